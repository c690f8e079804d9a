#include "demo/demo_visits.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/data_path.h"
#include "common/derived_results.h"
#include "common/layouts_index.h"
#include "common/layouts_sheet.h"
#include "common/layouts_visit.h"
#include "common/result_marks.h"
#include "common/roster_files.h"
#include "common/runtime_error.h"
#include "common/sheet_files.h"
#include "common/sjis_text.h"
#include "common/split_text.h"
#include "common/text_master.h"
#include "demo/demo_masters.h"

namespace qv::demo {

namespace {

// The waist: result item 230, drawn against reference range 113.
constexpr int kWaistItem = 230;
constexpr int kWaistRange = 113;

// Appends whole records to a new file through a large buffer (a benchmark folder is written in seconds).
class RecordSink {
public:
    explicit RecordSink(const std::filesystem::path& path) : buffer_(std::make_unique<char[]>(kBuffer)) {
        out_.rdbuf()->pubsetbuf(buffer_.get(), kBuffer);
        out_.open(path, std::ios::binary | std::ios::trunc);
        if (!out_) throw RuntimeError(err::path_not_found, "cannot create " + path.string());
    }
    void put(const Record& r) { out_.write(r.bytes().data(), static_cast<std::streamsize>(r.bytes().size())); }
    void close() {
        out_.close();
        if (out_.fail()) throw RuntimeError(err::system_call, "cannot write a visit file");
    }

private:
    static constexpr std::size_t kBuffer = std::size_t{1} << 20;
    std::unique_ptr<char[]> buffer_;
    std::ofstream out_;
};

std::string number_text(double x, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    return buf;
}

// The name's first 20 bytes for DATA and the next 10 for TUKE_2021, cut between characters.
// A result around the range of the examinee's sex: mostly inside it, sometimes below or above.
double result_value(Random& random, const ReferenceRange& r, int sex) {
    const double low = sex == 1 ? r.low_male : r.low_female;
    const double high = sex == 1 ? r.high_male : r.high_female;
    const double span = high - low;
    const double u = random.unit();
    double x;
    if (u < 0.08 && low > 0) {
        x = low - span * (0.05 + 0.3 * random.unit());
    } else if (u > 0.90) {
        x = high + span * (0.05 + 0.6 * random.unit());
    } else {
        x = low + span * (0.1 + 0.8 * random.unit());
    }
    return x < 0 ? 0 : x;
}

std::string fiscal_year_text(const Date& d) {
    const int year = d.month >= 4 ? d.year : d.year - 1;
    const Era& era = era_of_date(Date{year, 4, 1});
    return std::string(era.name) + std::to_string(year - era.offset) + "年度";
}

struct VisitRecords {
    Record data{data_file::LAYOUT};
    Record tuketa{tuketa::LAYOUT};
    Record tuketa_2{tuketa_2::LAYOUT};
    Record tuke_2021{tuke_2021::LAYOUT};
    Record kens{kens::LAYOUT};
    Record kaigo{kaigo_dat::LAYOUT};
    Record sind2{sind2::LAYOUT};
    Record sind{sind::LAYOUT};
    Record toku{toku::LAYOUT};
    Record toku_2{toku::LAYOUT_2};
    Record insatu_kaigo{insatu_kaigo::LAYOUT};
    Record insatu{insatu::LAYOUT};
    std::vector<std::string> wbcc;  // empty: the visit has no per-visit file

    // The reception programs create a visit's records blank, the byte ranges outside the fields too.
    void clear() {
        for (Record* r : {&data, &tuketa, &tuketa_2, &tuke_2021, &kens, &kaigo, &sind2, &sind, &toku, &toku_2,
                          &insatu_kaigo, &insatu}) {
            r->bytes().assign(r->layout().record_length, ' ');
        }
        wbcc.clear();
    }
};

void fill_results(VisitRecords& v, const Examinee& e, int age, Random& random) {
    std::map<int, double> values;
    for (const DemoItem& item : demo_items()) {
        if (random.chance(0.06)) continue;  // not measured this time
        const int range = item.range_from_60 != 0 && age >= 60 ? item.range_from_60 : item.range;
        const ReferenceRange& r = reference_range(range);
        values[item.item] = result_value(random, r, e.sex);
    }
    // A/G follows total protein and albumin.
    if (values.contains(15) && values.contains(16)) {
        if (values[16] > values[15] - 1.0) values[16] = values[15] * 0.6;
        values[17] = values[16] / (values[15] - values[16]);
    } else {
        values.erase(17);
    }
    for (const DemoItem& item : demo_items()) {
        const auto found = values.find(item.item);
        if (found == values.end()) continue;
        const ReferenceRange& r = reference_range(item.range);
        v.data.set(data_file::ITEM_VALUE, number_text(found->second, r.decimals), static_cast<std::size_t>(item.item));
    }
}

// Result item 1 to 300 of a visit, in DATA, TUKETA or TUKETA_2.
void put_item(VisitRecords& v, int item, const std::string& text) {
    const ItemPlace at = item_place(item);
    Record& r = at.layout == &data_file::LAYOUT ? v.data : at.layout == &tuketa::LAYOUT ? v.tuketa : v.tuketa_2;
    r.set(*at.field, text, at.index);
}

// Result item 1 to 300 of a visit as it stands, trimmed.
std::string item_text(const VisitRecords& v, int item) {
    const ItemPlace at = item_place(item);
    const Record& r = at.layout == &data_file::LAYOUT ? v.data : at.layout == &tuketa::LAYOUT ? v.tuketa : v.tuketa_2;
    return r.get(*at.field, at.index);
}

// The salt group that the data-entry form derives from the spot urine and stores with the visit; true
// when the visit has an estimated salt intake.
bool derive_salt_group(VisitRecords& v) {
    VisitInputs in;
    in.sex = v.data.get(data_file::SEX);
    in.age = v.data.get(data_file::AGE);
    in.height = v.data.get(data_file::HEIGHT);
    in.weight = v.data.get(data_file::WEIGHT);
    in.urine_creatinine = item_text(v, 226);
    in.urine_sodium = item_text(v, 227);
    in.urine_potassium = item_text(v, 231);
    struct Derived {
        int item;
        DerivedItem (*compute)(const VisitInputs&);
    };
    static constexpr Derived kSaltGroup[] = {{derived_item::kSaltKawasaki, &salt_kawasaki},
                                             {derived_item::kSaltTanaka, &salt_tanaka},
                                             {derived_item::kNaKRatio, &na_k_ratio},
                                             {derived_item::kPotassiumExcretion, &potassium_excretion}};
    bool salt = false;
    for (const Derived& d : kSaltGroup) {
        const DerivedItem result = d.compute(in);
        if (!result.computed()) continue;
        put_item(v, d.item, value10(result.text));
        salt = salt || d.item == derived_item::kSaltTanaka;
    }
    return salt;
}

// A result judged against a reference range, and a qualitative result drawn from a list of grades.
struct Measured {
    int item, range;
};

// Values around their ranges, now and then not measured.
void fill_measured(VisitRecords& v, const Examinee& e, Random& random, std::span<const Measured> items) {
    for (const Measured& m : items) {
        if (random.chance(0.06)) continue;  // not measured this time
        const ReferenceRange& range = reference_range(m.range);
        put_item(v, m.item, number_text(result_value(random, range, e.sex), range.decimals));
    }
}

void fill_graded(VisitRecords& v, Random& random, std::span<const int> items,
                 std::span<const std::string_view> grades) {
    for (int item : items) {
        if (!random.chance(0.06)) put_item(v, item, std::string(random.pick(grades)));
    }
}

// The results of the grid's pages 6 to 8: Gram stains, stool, occult blood, parasite eggs, blood pressure,
// ECG findings, the glucose tolerance test and the daily glucose profile, TB and FDP. Most grades are
// negative and most values within their ranges; some are low or high.
void fill_general_tests(VisitRecords& v, const Examinee& e, Random& random) {
    static constexpr Measured measured[] = {
        {59, 66},  {60, 67},  {42, 44},  {43, 45},  {44, 46},  {184, 76}, {187, 77}, {190, 78},
        {193, 79}, {196, 80}, {202, 81}, {205, 82}, {208, 83}, {211, 84}, {214, 85}, {218, 103},
    };
    static constexpr int graded[] = {161, 163, 165, 100, 168, 169, 171, 173, 175, 177, 178, 45,  46,
                                     47,  185, 188, 191, 194, 197, 203, 206, 209, 212, 215, 216, 217};
    static constexpr std::string_view grades[] = {"-1", "-1", "-1", "-1", "0.5", "1", "2", "3"};
    static constexpr int eggs[] = {170, 172, 174, 176};
    static constexpr int ecg_rows[] = {53, 54, 55, 56, 57, 58, 179, 180, 181, 182};
    static constexpr int times[] = {183, 186, 189, 192, 195, 201, 204, 207, 210, 213};
    static constexpr std::string_view gram_stains[] = {"GPC(ｸﾗｽﾀｰ)", "GNR", "GPR"};
    const auto set_item = [&](int item, const std::string& text) { put_item(v, item, text); };
    fill_measured(v, e, random, measured);
    fill_graded(v, random, graded, grades);
    for (int item : eggs) set_item(item, random.chance(0.9) ? "(-)" : "回虫卵");
    for (int item : {166, 167}) set_item(item, std::to_string(random.between(1, 5)));
    for (std::size_t k = 1; k <= 3; ++k) {
        if (random.chance(0.3))
            v.tuketa_2.set(companion::text_field(static_cast<int>(k) + 2),
                           random.pick(std::span<const std::string_view>(gram_stains)));
    }
    // The first finding of every ECG, and further ones now and then (codes of EKG_LONG).
    for (std::size_t k = 0; k < std::size(ecg_rows); ++k) {
        if (k == 0 || random.chance(0.15)) set_item(ecg_rows[k], std::to_string(k == 0 ? 1 : random.between(2, 16)));
    }
    for (std::size_t k = 0; k < std::size(times); ++k) set_item(times[k], std::to_string(7 + k) + ":00");
}

// The results of the grid's pages 2 to 5: platelets, the white-cell differential, coagulation, hepatitis
// markers, serology, the urinalysis and sediment, crystals, stains and salts. Most grades are negative and
// most values within their ranges; some are low or high.
void fill_haematology_and_urine(VisitRecords& v, const Examinee& e, int age, Random& random) {
    static constexpr Measured measured[] = {
        {37, 43},  {106, 86}, {107, 87}, {108, 88}, {109, 89}, {114, 90}, {115, 91},  {117, 91}, {118, 92}, {119, 93},
        {120, 94}, {121, 95}, {122, 96}, {123, 97}, {124, 98}, {125, 99}, {92, 63},   {93, 64},  {94, 65},  {88, 61},
        {89, 62},  {126, 70}, {80, 53},  {127, 71}, {128, 72}, {129, 73}, {131, 100}, {133, 75}, {48, 101},
    };
    static constexpr int graded[] = {41, 90, 91, 38,  39,  40,  95,  96,  101, 103, 134, 135, 136, 99,  49,  50,
                                     51, 61, 62, 139, 140, 143, 144, 145, 72,  73,  74,  149, 151, 153, 156, 157};
    static constexpr std::string_view grades[] = {"-1", "-1", "-1", "-1", "-1", "0.5", "1", "2"};
    static constexpr std::string_view blood_groups[] = {"A", "O", "B", "AB"};
    static constexpr std::string_view colours[] = {"淡黄色", "黄色", "褐色"};
    static constexpr std::string_view counts[] = {"<1", "1-4", "1-4", "5-9", "10-19"};
    static constexpr std::string_view crystals[] = {"シュウ酸Ca", "尿酸", "リン酸Ca"};
    static constexpr std::string_view salts[] = {"無晶性尿酸塩", "無晶性リン酸塩"};
    const auto set_item = [&](int item, const std::string& text) { put_item(v, item, text); };
    fill_measured(v, e, random, measured);
    const Measured ntx{130, age < 45 ? 74 : 106};
    fill_measured(v, e, random, std::span(&ntx, 1));
    const ReferenceRange& sg = reference_range(47);
    v.data.set(data_file::URINE_SG, number_text(result_value(random, sg, e.sex), sg.decimals));
    fill_graded(v, random, graded, grades);
    // Urobilinogen is (±) or (＋) as a rule, Rh positive, and atypical lymphocytes seldom seen.
    set_item(52, random.chance(0.85) ? "0.5" : "2");
    set_item(98, random.chance(0.95) ? "1" : "-1");
    set_item(116, random.chance(0.9) ? "0" : "1");
    for (int k = 0; k < 4; ++k) set_item(110 + k, std::to_string(random.between(2, 20)));
    set_item(97, std::string(random.pick(std::span<const std::string_view>(blood_groups))));
    set_item(137, std::string(random.pick(std::span<const std::string_view>(colours))));
    set_item(138, random.chance(0.85) ? "(-)" : "(+)");
    set_item(132, std::to_string(random.between(20, 300)));
    for (int item : {63, 64, 65, 67})
        set_item(item, std::string(random.pick(std::span<const std::string_view>(counts))));
    if (random.chance(0.3)) {
        v.tuketa.set(companion::text_field(1), random.pick(std::span<const std::string_view>(crystals)));
        set_item(143, "1");
    }
    if (random.chance(0.2))
        v.tuketa_2.set(companion::text_field(1), random.pick(std::span<const std::string_view>(salts)));
    // Now and then a second salt, with its judgement.
    if (random.chance(0.1)) {
        v.tuketa_2.set(companion::text_field(2), random.pick(std::span<const std::string_view>(salts)));
        set_item(155, std::string(random.pick(std::span<const std::string_view>(grades))));
    }
    // Codes of the simple-stain, other-findings and Gram-material lists of IRAI.DA.
    if (random.chance(0.3)) set_item(148, std::to_string(random.between(1, 5)));
    if (random.chance(0.2)) set_item(158, std::to_string(random.between(1, 3)));
    if (random.chance(0.3)) set_item(159, std::to_string(random.between(1, 5)));
}

// The results of the grid's page 1 (electrolytes, glucose, tumour markers, thyroid, blood count) and of
// pages 9 to 11 (HCV work-up, spot urine, special tests). The blood count of a boy follows his age band.
// The spot-urine values have no reference range: the form derives the salt intake and eGFR from them.
void fill_chemistry_and_special(VisitRecords& v, const Examinee& e, int age, Random& random) {
    static constexpr Measured measured[] = {
        {23, 23},   {24, 24},   {25, 25},
        {26, 26},   {29, 29},   {27, 27},
        {28, 28},   {78, 51},   {79, 52},
        {84, 57},   {85, 58},   {86, 59},
        {87, 60},   {104, 68},  {105, 69},
        {81, 54},   {82, 55},   {83, 56},
        {31, 33},   {34, 40},   {35, 41},
        {36, 42},   {219, 104}, {223, 107},
        {224, 108}, {225, 109}, {kWaistItem, kWaistRange},
        {233, 116}, {235, 117}, {236, 118},
        {237, 119}, {238, 120}, {239, 121},
        {240, 122}, {242, 123}, {243, 124},
        {244, 125}, {245, 126}, {246, 127},
        {247, 128}, {248, 129}, {250, 131},
        {251, 132}, {252, 133}, {253, 134},
        {254, 135}, {256, 136}, {257, 137},
        {258, 138}, {259, 139}, {260, 140},
        {261, 141}, {262, 142}, {267, 143},
        {268, 144}, {269, 145}, {270, 146},
        {271, 147}, {285, 148}, {286, 149},
        {287, 150}, {289, 152}, {291, 154},
    };
    struct Unranged {
        int item;
        double low, high;
        int decimals;
    };
    static constexpr Unranged unranged[] = {
        {226, 30, 250, 1}, {227, 40, 250, 0}, {231, 20, 100, 1}, {232, 50, 250, 0}, {283, 15, 50, 1}, {284, 15, 50, 1},
    };
    static constexpr int graded[] = {234, 241, 255, 263, 264, 265, 266, 295};
    static constexpr std::string_view grades[] = {"-1", "-1", "-1", "-1", "-1", "-1", "0.5", "1"};
    fill_measured(v, e, random, measured);
    // RBC, Hb and Ht: a boy under 13 and under 16 has ranges of his own.
    const int band = e.sex == 1 && age < 13 ? 0 : e.sex == 1 && age < 16 ? 1 : 2;
    const Measured blood[] = {{30, 30 + band}, {32, 34 + band}, {33, 37 + band}};
    fill_measured(v, e, random, blood);
    // The waist's range has no lower limit, so its draw is moved into the band where waists lie, past the
    // limit as often as before.
    if (const std::string drawn = item_text(v, kWaistItem); !drawn.empty()) {
        const ReferenceRange& r = reference_range(kWaistRange);
        const double limit = e.sex == 1 ? r.high_male : r.high_female;
        const double x = std::strtod(drawn.c_str(), nullptr);
        put_item(v, kWaistItem, number_text(x < limit ? 62 + (limit - 62) * x / limit : limit + 0.4 * (x - limit), 1));
    }
    for (const Unranged& u : unranged) {
        if (!random.chance(0.1)) put_item(v, u.item, number_text(u.low + (u.high - u.low) * random.unit(), u.decimals));
    }
    fill_graded(v, random, graded, grades);
    // One examinee in ten has the HCV work-up: RNA not detected or a load, the judgement and its grounds.
    if (random.chance(0.1)) {
        const bool detected = random.chance(0.3);
        put_item(v, 220, detected ? number_text(3 + 3 * random.unit(), 1) : "-1");
        put_item(v, 221, detected ? "2" : "1");
        put_item(v, 222, detected ? "2" : std::to_string(random.between(3, 5)));
    }
}

void fill_visit(VisitRecords& v, const Plan& plan, std::size_t k, const Date& recent, Random& random) {
    using namespace data_file;
    const Visit& visit = plan.visits[k];
    const Examinee& e = plan.examinees[static_cast<std::size_t>(visit.examinee_index)];
    const long record = static_cast<long>(k + 1);
    const int age = age_in_years(e.birth, visit.date);
    const bool checkup = age >= 18 && random.chance(0.35);
    const bool settled = visit.date < recent;  // printed and reported by now

    // DATA
    fill_results(v, e, age, random);
    fill_general_tests(v, e, random);
    fill_haematology_and_urine(v, e, age, random);
    fill_chemistry_and_special(v, e, age, random);
    std::size_t i = 1;
    for (long r : e.records) {
        v.data.set(VISIT_LINK, std::to_string(r), i++);
        if (r == record) break;
    }
    v.data.set(PATIENT_ID, std::to_string(e.number));
    // A long name is cut at bytes 20 and 30 as the other suite cuts it, inside a character where the
    // count falls there.
    for (const auto& [text, name] :
         {std::pair{&split_texts::KANJI_NAME, &e.kanji_name}, std::pair{&split_texts::KANA_NAME, &e.kana_name}}) {
        const SplitBytes parts = cut_split(*text, *name);
        put_split(*text, parts, v.data);
        put_split(*text, parts, v.tuke_2021);
    }
    if (visit.deleted)
        v.data.set_cp932(KANA_NAME_1, std::string(DELETED_MARK) + std::string(trim_cp932(v.data.cp932(KANA_NAME_1))));
    v.data.set(SEX, std::to_string(e.sex));
    v.data.set(BIRTH_DATE, e.birth_text);
    v.data.set(AGE, std::to_string(age));
    const double height = e.height + (random.unit() - 0.5);
    const double weight = e.weight * (0.95 + 0.1 * random.unit());
    v.data.set(HEIGHT, number_text(height, 1));
    v.data.set(WEIGHT, number_text(weight, 1));
    v.data.set(BMI, number_text(weight / (height / 100) / (height / 100), 1));
    v.data.set(SEL_COMBO4, std::to_string(e.area));
    v.data.set(SEL_COMBO5, std::to_string(e.insurance));
    const long requester = checkup ? random.between(4, 6) : std::array<long, 4>{1, 2, 3, 7}[random.between(0, 3)];
    const long checkup_name = checkup ? random.between(1, static_cast<long>(checkup_names().size())) : 0;
    v.data.set(REQUESTER_INDEX, std::to_string(requester));
    v.data.set(CHECKUP_INDEX, std::to_string(checkup_name));
    const long comment = random.chance(0.3) ? random.between(1, static_cast<long>(comment_lines().size())) : 0;
    v.data.set(SEL_COMBO8, std::to_string(comment));
    for (int combo = 9; combo <= 15; ++combo)
        v.data.set(choice_field(combo), combo == 13 && !checkup ? std::to_string(random.between(1, 4)) : "0");
    v.data.set(EXAM_DATE, format_date(visit.date));
    if (random.chance(0.1)) v.data.set(REMARKS, remarks_text("次回は空腹で来院して下さい。", "", "服薬中"));
    v.data.set(URINE_SG, number_text(1.005 + 0.001 * static_cast<double>(random.between(0, 25)), 3));
    if (checkup) v.data.set(ECG_GRADE, std::to_string(random.chance(0.7) ? 1 : random.between(2, 4)));

    // TUKETA, TUKETA_2, TUKE_2021
    v.tuketa.set(tuketa::CHART_ID, e.chart_id);
    const bool printable = random.chance(0.85);
    v.tuketa.set(tuketa::PRINT_STATUS, settled ? (printable ? "1" : "2") : (random.chance(0.5) ? "0" : ""));
    if (settled && printable && random.chance(0.4)) v.tuketa.set(tuketa::REPORTED_B4, "1");
    if (comment > 0) v.tuketa.set(companion::COMMENT_LINE, comment_lines()[static_cast<std::size_t>(comment - 1)], 1);
    if (random.chance(0.05)) v.tuketa.set(companion::TEXT_1, "シュウ酸Ca");
    if (settled && printable && random.chance(0.7)) v.tuketa_2.set(tuketa_2::REPORTED_A4, "1");
    // Most settled salt visits have had their salt intake report (every third one not yet).
    if (derive_salt_group(v) && settled && record % 3 != 0) v.tuke_2021.set(tuke_2021::SALT_REPORTED, "1");
    v.tuketa_2.set(tuketa_2::BIRTH_YEAR_WESTERN, std::to_string(e.birth.year));

    // KENS, KAIGO_DAT
    const double meal = random.unit();
    v.kens.set(kens::MEAL_TIMING, meal < 0.7 ? "1" : meal < 0.9 ? "2" : "0");
    v.kens.set_cp932(kens::KENS_NOTE30, cut_cp932(e.kanji_name, kens::KENS_NOTE30.width));
    v.kaigo.set_cp932(kaigo_dat::KAIGO_NOTE50, cut_cp932(e.kanji_name, kaigo_dat::KAIGO_NOTE50.width));
    if (checkup) {
        v.kens.set(kens::KENS_TEXT_15, fiscal_year_text(visit.date));
        // The comprehensive sheet's header and body measures, as the entry program stores them: this
        // visit's height, weight, standard weight and BMI in the first group.
        v.kens.set(kens::KENS_AREA_CODE, std::to_string(e.area));
        v.kens.set(kens::KENS_ID, std::to_string(e.number));
        v.kens.set(kens::KENS_BIRTH_TEXT, e.birth_text);
        v.kens.set(kens::KENS_AGE, std::to_string(age));
        v.kens.set(kens::KENS_SEX, std::to_string(e.sex));
        const double metres = height / 100;
        const double measures[] = {height, weight, 22 * metres * metres, weight / metres / metres};
        for (std::size_t m = 0; m < std::size(measures); ++m)
            v.kens.set(kens::KENS_VALUE, number_text(measures[m], 1), m + 1);
        v.kens.set(kens::KENS_TEXT, std::to_string(random.between(1, 15)), 1);  // drinking habit
        v.kens.set(kens::KENS_TEXT, std::to_string(random.between(1, 3)), 5);   // smoking
        if (random.chance(0.2)) v.kens.set(kens::KENS_CODE, "1", static_cast<std::size_t>(random.between(1, 25)));
        v.kens.set(kens::OVERALL_JUDGEMENT, std::to_string(random.chance(0.5) ? 1 : random.between(2, 5)));
        if (random.chance(0.3))
            v.kaigo.set(kaigo_dat::ANSWER, std::to_string(random.between(1, 4)),
                        static_cast<std::size_t>(random.between(28, 37)));
    }

    // SIND2, TOKU_2
    if (random.chance(0.03)) v.sind2.set(sind2::MEMO_LINE, "次回、空腹で採血予定", 1);
    if (checkup) {
        v.toku_2.set(toku::TOKU_FLAG, "1", toku::JUDGING_DOCTOR_NO);
        v.toku_2.set(toku::TOKU_FLAG, "2", toku::OPINION_DOCTOR_NO);
        // The comprehensive sheet of a settled check-up may be printed.
        if (settled) v.toku_2.set(toku::TOKU_FLAG, "1", toku::PRINTABLE_MARK);
        if (settled) v.insatu.set(insatu::PRINTABLE_FLAG, "1");
        if (settled && random.chance(0.5)) v.toku_2.set(toku::TOKU_FLAG, "1", toku::REPORTED_MARK);
        if (requester == 5) v.toku_2.set(toku::TOKU_TEXT20, "製造部", toku::DEPARTMENT);
    }
    // TOKU: the specific check-up's ticket number, judging doctor and marks (every other settled sheet
    // reported already).
    if (checkup_name == 1) {
        v.toku.set(toku::TOKU_TEXT20, std::to_string(24000000 + record), 2);
        v.toku.set(toku::TOKU_FLAG, "1", toku::JUDGING_DOCTOR_NO);
        if (settled) v.toku.set(toku::TOKU_FLAG, "1", toku::PRINTABLE_MARK);
        if (settled && record % 2 == 0) v.toku.set(toku::TOKU_FLAG, "1", toku::REPORTED_MARK);
    }

    // WBCC: the named added items, with their flags
    if (random.chance(0.08)) {
        v.wbcc.assign(wbcc::VALUE_COUNT, "");
        for (const AddedItem& a : added_items()) {
            const double x = a.low + (a.high - a.low) * (random.unit() * 1.4 - 0.2);
            const std::string flag = x < a.low ? " L" : x > a.high ? " H" : "";
            v.wbcc[static_cast<std::size_t>(wbcc::ADDED_ITEM_BASE + a.number - 1)] =
                number_text(x < 0 ? 0 : x, a.decimals) + "%" + flag;
        }
    }
}

// The chest examination's judgement code (1 ａ, 2 ｂ, 3 ｃ, 5 ＊) and its two finding lines.
struct ChestFinding {
    const char* code;
    const char* line_1;
    const char* line_2;
};
constexpr ChestFinding kChestFindings[] = {
    {"1", "異常なし", ""},
    {"1", "異常なし", ""},
    {"1", "異常なし", ""},
    {"1", "異常なし", ""},
    {"2", "陳旧性炎症性変化（右上肺野）", "経過観察"},
    {"2", "胸膜肥厚（両側肺尖部）", ""},
    {"3", "左下肺野に結節影を認めます。ＣＴでの精密検査をお勧めします。", ""},
    {"5", "肺結核　治療中", "主治医の指示に従って下さい"},
};

// The ECG judgement codes of an examinee's earlier visits of each check-up, the newest last.
using EcgHistory = std::map<std::pair<long, std::string>, std::vector<std::string>>;

// SIND of a check-up visit: its ECG judgement (1 ａ, 2 ｂ, 3 ｃ, 5 ＊ from the ECG grade of DATA), the ECG
// judgements of the two visits of the same check-up before it, and the chest examination.
void fill_sind(VisitRecords& v, long examinee, bool deleted, EcgHistory& history, Random& random) {
    const std::string checkup = trimmed(v.data.get(data_file::CHECKUP_INDEX));
    const std::string grade = trimmed(v.data.get(data_file::ECG_GRADE));
    if (grade.empty() || checkup == "0") return;
    const std::string ecg = grade == "4" ? "5" : grade;
    std::vector<std::string>& earlier = history[{examinee, checkup}];
    v.sind.set(sind::STATUS_CODE, ecg, sind::ECG_JUDGEMENT);
    if (!earlier.empty()) v.sind.set(sind::SIND_CODE_1, earlier.back());
    if (earlier.size() >= 2) v.sind.set(sind::SIND_CODE_2, earlier[earlier.size() - 2]);
    const ChestFinding& chest = kChestFindings[random.next() % std::size(kChestFindings)];
    v.sind.set(sind::STATUS_CODE, chest.code, sind::CHEST_JUDGEMENT);
    v.sind.set(sind::NOTE_B, chest.line_1, 1);
    v.sind.set(sind::NOTE_B, chest.line_2, 2);
    if (!deleted) earlier.push_back(ecg);
}

void write_index(const std::filesystem::path& labfiles, const Plan& plan) {
    RecordSink idno_file(labfiles / idno::FILE_NAME), reco_file(labfiles / reco::FILE_NAME);
    Record id(idno::LAYOUT), heads(reco::LAYOUT);
    for (const Examinee& e : plan.examinees) {
        id.set(idno::INDEX_ID, std::to_string(e.number));
        idno_file.put(id);
        const reco::Position at = reco::position(e.number);
        heads.set(reco::VISIT_RECNO, e.records.empty() ? "" : std::to_string(e.records.back()), at.slot);
        if (at.slot == reco::SLOTS_PER_RECORD || e.number == plan.examinees.back().number) {
            reco_file.put(heads);
            heads.clear();
        }
    }
    idno_file.close();
    reco_file.close();
}

void write_rosters(const std::filesystem::path& labfiles, const Plan& plan) {
    std::map<std::string_view, std::vector<MasterLine>> files;
    files[roster::Z_ZENT];
    for (std::string_view f : roster::ROW_FILES) files[f];
    for (const Examinee& e : plan.examinees) {
        // The kana name fills its 16 bytes so that the roster windows' columns line up.
        MasterLine line = {
            std::to_string(e.number), e.kanji_name, sjis_pad(e.kana_name, static_cast<int>(roster::KANA_COLUMN)),
            std::to_string(e.sex),    e.birth_text, std::to_string(e.area)};
        files[roster::Z_ZENT].push_back(line);
        const std::string_view row = roster::row_file(e.kana_name);
        if (!row.empty()) files[row].push_back(line);
    }
    for (const auto& [name, lines] : files) write_text_master(labfiles / name, lines);
}

}  // namespace

long write_visit_files(const std::filesystem::path& labfiles, const Plan& plan, Random& random) {
    RecordSink data(labfiles / data_file::FILE_NAME), tuketa_file(labfiles / tuketa::FILE_NAME),
        tuketa_2_file(labfiles / tuketa_2::FILE_NAME), tuke_2021_file(labfiles / tuke_2021::FILE_NAME),
        kens_file(labfiles / kens::FILE_NAME), kaigo_file(labfiles / kaigo_dat::FILE_NAME),
        sind2_file(labfiles / sind2::FILE_NAME), sind_file(labfiles / sind::FILE_NAME),
        toku_file(labfiles / toku::FILE_NAME), toku_2_file(labfiles / toku::FILE_NAME_2),
        insatu_kaigo_file(labfiles / insatu_kaigo::FILE_NAME), insatu_file(labfiles / insatu::FILE_NAME);
    std::filesystem::create_directories(labfiles / wbcc::FOLDER);
    const Date recent = plan.visits.empty() ? Date{} : date_of_day(day_number(plan.visits.back().date) - 60);
    long deleted = 0;
    VisitRecords v;
    // The chest findings come from a stream of their own, so that the visits' other values stay as they were.
    Random findings(Random(random).next() ^ 0x53494E44u);
    EcgHistory ecg_history;
    for (std::size_t k = 0; k < plan.visits.size(); ++k) {
        v.clear();
        fill_visit(v, plan, k, recent, random);
        fill_sind(v, plan.visits[k].examinee_index, plan.visits[k].deleted, ecg_history, findings);
        deleted += plan.visits[k].deleted ? 1 : 0;
        data.put(v.data);
        tuketa_file.put(v.tuketa);
        tuketa_2_file.put(v.tuketa_2);
        tuke_2021_file.put(v.tuke_2021);
        kens_file.put(v.kens);
        kaigo_file.put(v.kaigo);
        sind2_file.put(v.sind2);
        sind_file.put(v.sind);
        toku_file.put(v.toku);
        toku_2_file.put(v.toku_2);
        insatu_kaigo_file.put(v.insatu_kaigo);
        insatu_file.put(v.insatu);
        if (!v.wbcc.empty()) {
            std::ofstream out(data_path(labfiles.string() + "/", wbcc::relative_path(static_cast<long>(k + 1))),
                              std::ios::binary | std::ios::trunc);
            // Written plainly rather than through the synced rewrite: a benchmark folder has thousands.
            out << wbcc::file_bytes(v.wbcc);
            if (!out) throw RuntimeError(err::system_call, "cannot write a WBCC file");
        }
    }
    for (RecordSink* s : {&data, &tuketa_file, &tuketa_2_file, &tuke_2021_file, &kens_file, &kaigo_file, &sind2_file,
                          &sind_file, &toku_file, &toku_2_file, &insatu_kaigo_file, &insatu_file}) {
        s->close();
    }
    write_index(labfiles, plan);
    write_rosters(labfiles, plan);
    return deleted;
}

}  // namespace qv::demo
