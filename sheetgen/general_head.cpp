// The head of the comprehensive sheet: the title band, the notice and the examinee header; the
// subjective-symptom panel; the past-history and family-history panels.
#include "common/questionnaire_lines.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"
#include "sheetgen/general_looks.h"
#include "sheetgen/general_sheet.h"

#include <cmath>

namespace qv::sheetgen {

namespace {

constexpr PixelRect kWaku6{0, 0, 121, 730};
constexpr PixelRect kWaku8{0, 0, 128, 730};
constexpr PixelRect kPanelSource{0, 0, 1050, 950};  // waku9 and waku99

// The header's values, in the order of its rows.
enum HeaderValue { DATE, AREA, ID, PERSONAL_NUMBER, NAME, BIRTH, AGE, SEX, HEADER_VALUES };

// The texts are turned, so x steps from line to line and y runs along a line: the date box covers
// x 2356 to 2411 and y 51 to 351, its label is anchored just inside the far edge, and its value
// follows beyond the box.
struct HeaderRow {
    double box_x, box_y, box_width, box_height;
    std::string_view label;
    double label_points, label_x, label_y;
    HeaderValue value;
    double value_x, value_y, value_points;
};

// clang-format off
constexpr HeaderRow kHeaderRows[] = {
    {2356, 51,   55, 300, "健診年月日", 12, 2407, 99,   DATE,            2407, 411,  12},
    {2296, 51,   55, 300, "地  区  名", 12, 2347, 99,   AREA,            2347, 411,  12},
    {2296, 739,  55, 200, " Ｉ  Ｄ",    12, 2347, 754,  ID,              2347, 984,  12},
    {2296, 1199, 55, 200, "個人番号",   10, 2343, 1232, PERSONAL_NUMBER, 2347, 1444, 12},
    {2236, 51,   55, 300, "氏      名", 12, 2287, 99,   NAME,            2293, 411,  16},
    {2176, 51,   55, 300, " 生年月日",  12, 2227, 99,   BIRTH,           2227, 411,  12},
    {2176, 739,  55, 200, " 年  齢",    12, 2227, 754,  AGE,             2227, 984,  12},
    {2176, 1199, 55, 200, " 性  別",    12, 2227, 1217, SEX,             2227, 1444, 12},
};
// clang-format on

std::string area_name(const SheetOptions& options, std::string_view code) {
    const double k = std::round(val_unbounded(trimmed(code)));
    // Tested on the double before the cast, because casting a value that std::size_t cannot hold
    // is undefined; the negation also turns away a NaN. With 12 entries the codes 1 to 11 have a
    // name.
    if (!(k >= 1 && k < static_cast<double>(options.area_names.size()))) return "";
    return trimmed(options.area_names[static_cast<std::size_t>(k)]);
}

}  // namespace

// Gathers the values by HeaderValue and lets kHeaderRows place them, so a new row needs an
// enumerator, its value here and a table line. Each box is added before the texts that lie on it.
void draw_head(Printer& printer, const GeneralSheet& sheet, const SheetOptions& options) {
    const CurrentVisit& c = sheet.current;
    std::array<std::string, HEADER_VALUES> values;
    values[DATE] = sheet.columns[1].date_text;
    values[AREA] = area_name(options, c.area_code);
    values[ID] = trimmed(c.patient_id);
    values[PERSONAL_NUMBER] = c.personal_number;
    values[NAME] = trimmed(c.name) + "  様";
    values[BIRTH] = trimmed(c.birth_text);
    values[AGE] = trimmed(c.age) + " 歳";
    // Only the codes 1 and 2 have a word: a sheet never shows the sex of the examinee before.
    const int sex = sex_code_by_text(c.sex);
    values[SEX] = sex == kMan ? "男" : sex == kWoman ? "女" : "";

    SheetItems items;
    items.add(PageFrame{"waku6", kWaku6, 2420, 50, 90, 1679});
    items.text(2493, 100, trimmed(c.title_first) + " " + trimmed(c.checkup_name) + "結果個人票", gothic(16));
    items.add(PageFrame{"waku8", kWaku8, 2356, 799, 55, 915});
    items.text(2403, 849, "精密検査には必ず健診結果個人票を持参して下さい", gothic(10, rgb(169, 215, 235)));
    for (const HeaderRow& row : kHeaderRows) {
        items.add(PageFrame{"waku6", kWaku6, row.box_x, row.box_y, row.box_width, row.box_height});
        items.text(row.label_x, row.label_y, std::string(row.label), gothic(row.label_points));
        items.text(row.value_x, row.value_y, values[row.value], bold_mincho(row.value_points));
        // Hung on the one row that carries the personal number, so it is added once, yet it stands
        // at x 2275, in the line of the name box. A number that reads as 0 counts as none.
        if (row.value == PERSONAL_NUMBER && !is_blank(c.phone) && val_unbounded(c.phone) != 0) {
            items.text(2275, 1299, "( ℡： " + trimmed(c.phone) + " )", bold_mincho(10));
        }
    }
    items.draw(printer);
}

namespace {

struct Place {
    int line, column;
};

// A complaint of the panel: its answer, its places and its labels from 2020-07-01 and before.
struct Complaint {
    int answer;
    Place place, older_place;
    std::string_view label, older_label;
};

// clang-format off
constexpr Complaint kComplaints[] = {
    {1,  {1, 1}, {1, 1}, "食欲がない", "食欲がない"},
    {2,  {1, 2}, {1, 2}, "物がつかえる", "物がつかえる"},
    {3,  {1, 3}, {1, 3}, "胃が痛む", "胃が痛む"},
    {4,  {1, 4}, {1, 4}, "胸やけ・胃もたれ", "胸やけ・胃もたれ"},
    {5,  {2, 1}, {2, 1}, "吐き気・嘔吐がある", "吐き気・嘔吐がある"},
    {6,  {2, 2}, {2, 2}, "便が黒いことがある", "便が黒いことがある"},
    {7,  {2, 3}, {2, 3}, "便に血が混じる", "便に血が混じる"},
    {8,  {2, 4}, {2, 4}, "下痢・便秘(交互)", "下痢・便秘(交互)"},
    {9,  {3, 1}, {3, 1}, "疲れやすい", "疲れやすい"},
    {10, {3, 2}, {3, 2}, "のどや口の渇きがある", "のどや口の渇きがある"},
    {11, {3, 3}, {3, 3}, "６ｶ月以上の血たん", "６ｶ月以上の血たん"},
    {12, {3, 4}, {3, 4}, "｢せき｣が１ｶ月以上続く", "セキ・痰が１ｶ月続く"},
    {13, {4, 1}, {4, 1}, "声がかすれてきた", "声がかすれてきた"},
    {14, {4, 2}, {4, 2}, "胸や背中の痛みがある", "胸や背中の痛みがある"},
    {15, {4, 3}, {4, 3}, "尿の出具合が悪い", "尿の出具合が悪い"},
    {16, {4, 4}, {4, 4}, "｢たん｣が１ｶ月以上続く", "尿に血が混じる"},
    {17, {5, 1}, {5, 1}, "胸が締め付けられる", "胸が締め付けられる"},
    {18, {5, 2}, {5, 2}, "息切れ", "息切れ"},
    {19, {5, 3}, {5, 3}, "頭痛・頭重", "頭痛・頭重"},
    {20, {5, 4}, {5, 4}, "尿に血が混じる", "腰や膝が痛い"},
    {21, {6, 1}, {6, 1}, "乳房痛・しこり", "乳房痛・しこり"},
    {22, {6, 2}, {6, 2}, "動悸がする（不快感）", "性器出血・おりもの"},
    {24, {6, 3}, {6, 3}, "失神を起こす", "すっぱいものが逆流する"},
    {25, {6, 4}, {6, 4}, "便が極端に細くなった", "便が極端に細くなった"},
    {26, {7, 1}, {7, 1}, "脈が乱れることがある", "脈が乱れることがある"},
    {27, {7, 2}, {7, 2}, "めまいがする", "排尿時に痛みがある"},
    {28, {7, 3}, {7, 3}, "胸部の不快感", "手足の関節に痛みや腫れ、朝のこわばりがある"},
    {23, {8, 1}, {8, 2}, "その他", "その他"},
    {29, {7, 4}, {8, 1}, "よく眠れない", "よく眠れない"},
};
// clang-format on

constexpr int kOtherComplaint = 23;
// Lies between 20200630, which takes the older labels, and 20200701, which takes the newer. A date
// of 0 takes the older ones.
constexpr long kNewComplaintsAfter = 20200700;
// The bracket of the other complaint's own words, 50 bytes.
const std::string kOtherBracket = "（  　" + std::string(11, ' ') + "　" + std::string(29, ' ') + "）";

}  // namespace

// Draws every complaint of the table; the answer only changes the ink and adds the tick. The
// examination date of the visit printed picks place and label together.
void draw_symptoms(Printer& printer, const GeneralSheet& sheet) {
    const CurrentVisit& c = sheet.current;
    const bool newer = sheet.current_date8 > kNewComplaintsAfter;
    SheetItems items;
    items.add(PageFrame{"waku9", kPanelSource, 1833, 47, 331, 1679});
    const double title_x[] = {2131, 2061, 1991, 1921};
    const std::string_view title[] = {"自", "覚", "症", "状"};
    for (std::size_t i = 0; i < std::size(title); ++i) items.text(title_x[i], 58, std::string(title[i]), gothic(12));

    for (const Complaint& k : kComplaints) {
        const Place p = newer ? k.place : k.older_place;
        const double x = 2155 - 40 * (p.line - 1), y = 195 + 400 * (p.column - 1);
        const bool present = val_unbounded(c.symptom_flags[static_cast<std::size_t>(k.answer)]) != 0;
        const Rgb ink = present ? kRed : kBlack;
        // Added before the tick, which its white fill would otherwise cover.
        items.add(cell_box(x - 30, y - 45, x, y - 15, kWhite, ink, 2));
        // Turned by 2 where the panel's other texts are turned by 3, so the look is spelled out
        // instead of taken from mincho.
        if (present) items.text(x + 5, y - 10, "ゝ", TextLook{kMincho, 10, kRed, true, 2});
        items.text(x, y, std::string(newer ? k.label : k.older_label), bold_mincho(8, ink));
        if (k.answer == kOtherComplaint) {
            // 80 beyond the label, which stands in column 1 (y 195) or, in the older layout,
            // column 2 (y 595). The bracket is printed even when the complaint is absent.
            const double bracket_y = newer ? 275 : 675;
            items.text(1875, bracket_y, kOtherBracket, bold_mincho(9));
            items.text(1874, bracket_y + 50, trimmed(c.kens_items[14]), bold_mincho(8));
        }
    }
    items.draw(printer);
}

namespace {

// Codes 0 and 5 have no word but are still states, so the disease keeps its name on the line; 6 is
// the first code beyond.
constexpr std::string_view kStates[] = {"", "治療中", "経過観察中", "治療済", "放置・中断", ""};

// The order of this table and the next is fixed by the answers: the relative changes with every
// flag, the disease with every fifth.
constexpr std::string_view kRelatives[] = {"祖父", "祖母", "父", "母", "兄弟姉妹"};
constexpr std::string_view kFamilyDiseases[] = {"がん", "心臓病", "脳卒中", "高脂血症", "糖尿病"};

// This sheet's names of the diseases that it words apart from the other sheets.
std::string disease_name(const questionnaire::DeclaredDisease& d) {
    if (d.index == 9) return "精神疾患";
    if (d.index == 34) return "他のがん疾患";
    return std::string(d.name);
}

}  // namespace

// The two panels, the examinee's own diseases and, from y 887, the family's, share their title
// positions and the counter, which starts again at 0 between them.
void draw_history(Printer& printer, const CurrentVisit& current) {
    SheetItems items;
    items.add(PageFrame{"waku99", kPanelSource, 1615, 47, 215, 833});
    const double title_x[] = {1798, 1748, 1698};
    const std::string_view past[] = {"既", "往", "歴"}, family[] = {"家", "族", "歴"};
    for (std::size_t i = 0; i < 3; ++i) items.text(title_x[i], 58, std::string(past[i]), gothic(12));

    questionnaire::Answers answers;
    answers.kaigo_answers = current.kaigo_answers;
    answers.toku_flags = current.toku_flags;
    std::size_t n = 0;
    for (const questionnaire::DeclaredDisease& d : questionnaire::declared_diseases(answers)) {
        // Twelve lines in two columns; the state is the nearest whole code, and a code beyond the states
        // keeps its place with an empty line.
        const double state = std::round(d.state);
        const std::string line = state < std::size(kStates)
                                     ? disease_name(d) + " " + std::string(kStates[static_cast<std::size_t>(state)])
                                     : std::string();
        // The lines fill the first column before the second: the eighth (n 7) lands at x 1788, y
        // 500. From the thirteenth on nothing is drawn.
        if (n < 12) items.text(1822 - 34 * static_cast<double>(n % 6), n < 6 ? 125 : 500, line, mincho(8));
        ++n;
    }

    items.add(PageFrame{"waku99", kPanelSource, 1615, 887, 215, 833});
    for (std::size_t i = 0; i < 3; ++i) items.text(title_x[i], 898, std::string(family[i]), gothic(12));
    n = 0;
    // Flags 42 to 66 are five diseases by five relatives. Flag 53 gives k 11, relative 1 and
    // disease 2, hence "祖母脳卒中". The limit of 15 lines keeps n / 5 within the three columns; later
    // answers are dropped.
    for (std::size_t flag = 42; flag <= 66 && n < 15; ++flag) {
        if (val_unbounded(current.kaigo_answers[flag]) <= 0) continue;
        const std::size_t k = flag - 42;
        const std::string label = std::string(kRelatives[k % 5]) + std::string(kFamilyDiseases[k / 5]);
        const double column_y[] = {965, 1230, 1490};
        items.text(1815 - 38 * static_cast<double>(n % 5), column_y[n / 5], label, mincho(9));
        ++n;
    }
    items.draw(printer);
}

}  // namespace qv::sheetgen
