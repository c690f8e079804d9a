/*
 * Turns the stored answers of one visit into printable lines: past diseases with their state, and
 * symptom texts laid out two to a row. Constant tables tie each line to the answer that feeds it,
 * and table order is print order. Both paths read answers through value, where a number above 0
 * counts as marked. past_history_lines words what declared_diseases finds, while symptom_lines
 * keeps a running row from which other_symptoms_row then places its line.
 */
#include "common/questionnaire_lines.h"

#include "common/result_marks.h"

#include <array>

namespace qv::questionnaire {

namespace {

enum class Table { Kaigo, Toku, Kens, NoteB };

// An entry outside the table, as when a span is short or empty, gives an empty text instead of a
// read past the end. The view points into the caller's strings and lasts no longer than they do.
std::string_view answer(const Answers& a, Table table, int entry) {
    std::span<const std::string> values;
    switch (table) {
    case Table::Kaigo: values = a.kaigo_answers; break;
    case Table::Toku: values = a.toku_flags; break;
    case Table::Kens: values = a.kens_codes; break;
    case Table::NoteB: values = a.note_b; break;
    }
    if (entry < 1 || static_cast<std::size_t>(entry) >= values.size()) return {};
    return values[static_cast<std::size_t>(entry)];
}

double value(const Answers& a, Table table, int entry) { return val_unbounded(answer(a, table, entry)); }

struct Disease {
    Table table;
    int entry;
    const char* name;  // null: the sheet's own name for the tenth disease
};

// clang-format off
constexpr Disease kDiseases[] = {
    {Table::Kaigo, 28, "高血圧"},   {Table::Kaigo, 29, "脳卒中"},         {Table::Kaigo, 30, "狭心症"},
    {Table::Kaigo, 31, "心筋梗塞"}, {Table::Kaigo, 32, "不整脈"},         {Table::Kaigo, 33, "循環器系疾患"},
    {Table::Kaigo, 34, "糖尿病"},   {Table::Kaigo, 35, "脂質異常症"},     {Table::Kaigo, 36, "骨粗鬆症"},
    {Table::Kaigo, 37, nullptr},
    {Table::Toku, 1, "心不全"},     {Table::Toku, 2, "その他の心疾患"},   {Table::Toku, 3, "脳血管障害"},
    {Table::Toku, 4, "胃･十二指腸潰瘍"}, {Table::Toku, 5, "大腸疾患"},    {Table::Toku, 6, "痔疾患"},
    {Table::Toku, 7, "尿路結石"},   {Table::Toku, 8, "慢性腎炎･腎不全"},  {Table::Toku, 9, "その他の腎疾患"},
    {Table::Toku, 10, "前立腺疾患"}, {Table::Toku, 11, "前立腺がん"},     {Table::Toku, 12, "痛風"},
    {Table::Toku, 13, "肝障害"},    {Table::Toku, 14, "脂肪肝"},          {Table::Toku, 15, "慢性肝炎"},
    {Table::Toku, 16, "胆のう･胆管疾患"}, {Table::Toku, 17, "膵臓疾患"},  {Table::Toku, 18, "肺結核"},
    {Table::Toku, 19, "肺疾患"},    {Table::Toku, 20, "眼疾患"},          {Table::Toku, 21, "聴力障害"},
    {Table::Toku, 22, "貧血"},      {Table::Toku, 23, "整形外科疾患"},    {Table::Toku, 24, "甲状腺疾患"},
    {Table::Toku, 25, "その他のがん疾患"},
    {Table::Toku, 51, "大動脈瘤"},  {Table::Toku, 52, "食道疾患"},        {Table::Toku, 53, "胃ポリープ"},
    {Table::Toku, 54, "胃がん"},    {Table::Toku, 55, "大腸がん"},        {Table::Toku, 56, "肺炎"},
    {Table::Toku, 57, "ＣＯＰＤ"},  {Table::Toku, 58, "気管支喘息"},      {Table::Toku, 59, "肺がん"},
    {Table::Toku, 60, "白内障"},    {Table::Toku, 61, "乳がん"},          {Table::Toku, 62, "子宮がん"},
    {Table::Toku, 63, "膠原病"},
};

// Indexed by the state code itself, so 2 gives "経過観察中"; the empty first slot only keeps the codes
// aligned.
constexpr std::array<const char*, 5> kStateWords = {"", "治療中", "経過観察中", "治癒", "放置・中断"};

struct Symptom {
    Table table;
    int entry;
    const char* text;         // from 2020-07-01
    const char* older = nullptr;  // before, where the wording changed
};

// The same entry can mean another symptom before the change of wording: "尿に血が混じる" belongs to Kens
// entry 16 in the older set and to entry 20 in the newer.
constexpr Symptom kSymptoms[] = {
    {Table::Kens, 1, "食欲がない   "},
    {Table::Kens, 2, "物がつかえる "},
    {Table::Kens, 3, "胃が痛む       "},
    {Table::Kens, 4, "胸やけ・胃もたれ  "},
    {Table::Kens, 5, "吐き気・嘔吐 "},
    {Table::Kens, 6, "便が黒いことがある "},
    {Table::Kens, 7, "便に血が混じる  "},
    {Table::Kens, 8, "下痢と便秘が交互にくる "},
    {Table::Kens, 9, "疲れやすい "},
    {Table::Kens, 10, "のどや口の渇き  "},
    {Table::Kens, 11, "6ヶ月以内の「血たん」 "},
    {Table::Kens, 12, "｢せき｣が1ｶ月以上続く　", "せきやたんが続く　"},
    {Table::Kens, 13, "声がかすれてきた　　"},
    {Table::Kens, 14, "胸や背中の痛みがある　"},
    {Table::Kens, 15, "尿の出が悪い  　　"},
    {Table::Kens, 16, "｢たん｣が1ｶ月以上続く　　", "尿に血が混じる　　"},
    {Table::Kens, 17, "胸が締めつけられる　"},
    {Table::Kens, 18, "息切れが強い　"},
    {Table::Kens, 19, "頭痛・頭重感   　　"},
    {Table::Kens, 20, "尿に血が混じる　　", "腰や膝が痛い　　"},
    {Table::Kens, 21, "乳房痛・しこり　"},
    {Table::Kens, 22, "動悸がする(不快感)　", "性器出血・おりもの　"},
    {Table::Kens, 24, "湿疹を起こす　", "すっぱいものが逆流する　"},
    {Table::Kens, 25, "便が極端に細くなった"},
    {Table::NoteB, 1, "脈のみだれ　"},
    {Table::NoteB, 2, "めまいがする　", "排尿時に痛みがある　"},
    {Table::NoteB, 3, "胸部の不快感　", "手足に痛み・こわばり　"},
    {Table::NoteB, 4, "よく眠れない      "},
};
// clang-format on

constexpr int kHistorySuppressed = 68;  // KAIGO_DAT answer: no past history is printed
constexpr int kNoSymptoms = 26;         // TOKU flag: no symptom is printed
constexpr long kNewWordingAfter = 20200700;
// Rows 0 to 6 at two texts each hold 14, the same as kMaxLines. symptom_lines stops by this row
// and not by kMaxLines, so the two must change together.
constexpr int kLastRow = 6;

}  // namespace

std::vector<DeclaredDisease> declared_diseases(const Answers& answers) {
    std::vector<DeclaredDisease> declared;
    for (std::size_t i = 0; i < std::size(kDiseases); ++i) {
        const Disease& d = kDiseases[i];
        const double state = value(answers, d.table, d.entry);
        // The null name becomes an empty one, which past_history_lines takes as the cue for the
        // caller's wording.
        if (state > 0) declared.push_back({i, d.name ? d.name : "", state});
    }
    return declared;
}

std::vector<std::string> past_history_lines(const Answers& answers, std::string_view tenth_disease) {
    std::vector<std::string> lines;
    if (value(answers, Table::Kaigo, kHistorySuppressed) > 0) return lines;
    for (const DeclaredDisease& d : declared_diseases(answers)) {
        if (lines.size() == kMaxLines) break;
        const double state = d.state;
        // The state is a double that becomes an index, so only the exact codes pass: 5 would run
        // past the words and 2.5 would be cut to 2. Such a mark still uses up a line.
        const bool worded = state == 1 || state == 2 || state == 3 || state == 4;
        lines.push_back(worded ? std::string(d.name.empty() ? tenth_disease : d.name) +
                                     kStateWords[static_cast<std::size_t>(state)]
                               : std::string("   "));
    }
    return lines;
}

SymptomLines symptom_lines(const Answers& answers) {
    SymptomLines out;
    out.suppressed = value(answers, Table::Toku, kNoSymptoms) > 0;
    if (out.suppressed) return out;
    int entry = 0;
    for (const Symptom& s : kSymptoms) {
        if (value(answers, s.table, s.entry) <= 0) continue;
        ++out.marked;
        // Marks 1 and 2 fall on row 0, mark 3 opens row 1, and marks 13 and 14 fall on row 6.
        if (++entry == 3) entry = 1, ++out.last_row;
        // A fifteenth mark reaches row 7 and ends the list with marked at 15, 14 texts and
        // complete still false.
        if (out.last_row > kLastRow) return out;
        // A blank date is 0 and so takes the older wording, as 20200630 does.
        out.texts.push_back(s.older && answers.date8 <= kNewWordingAfter ? s.older : s.text);
    }
    out.complete = true;
    return out;
}

int other_symptoms_row(const SymptomLines& lines) {
    // A suppressed list also has no marks and gives 0, so only its suppressed flag tells the two
    // cases apart.
    if (lines.marked == 0) return 0;
    if (lines.last_row == 0) return 1;
    // Five marks end on row 2 and give row 3; thirteen or more leave no free row and give 6.
    if (lines.last_row <= kLastRow - 1) return lines.last_row + 1;
    return kLastRow;
}

}  // namespace qv::questionnaire
