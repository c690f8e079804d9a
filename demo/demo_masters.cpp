// The tables of this file are laid out by hand, a row a line.
// clang-format off
#include "demo/demo_masters.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/layout.h"
#include "common/masters.h"
#include "common/masters_criteria.h"
#include "common/record_file.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/sheet_files.h"
#include "common/text_file.h"
#include "common/text_master.h"

namespace qv::demo {

namespace {

// Chemistry ranges of the grid's first page; LDH has its own range from the age of 60 (105).
constexpr ReferenceRange kRanges[] = {
    {1, 13, 30, 13, 30, 0, "U/L"},          {2, 10, 42, 7, 23, 0, "U/L"},
    {3, 124, 222, 124, 222, 0, "U/L"},      {4, 38, 113, 38, 113, 0, "U/L"},
    {5, 59, 248, 41, 153, 0, "U/L"},        {6, 13, 64, 9, 32, 0, "U/L"},
    {7, 30, 70, 30, 70, 0, "U/L"},          {8, 240, 486, 201, 421, 0, "U/L"},
    {9, 44, 132, 44, 132, 0, "U/L"},        {10, 4.0, 12.0, 4.0, 12.0, 1, "KU"},
    {11, 0.4, 1.5, 0.4, 1.5, 1, "mg/dL"},   {12, 142, 248, 142, 248, 0, "mg/dL"},
    {13, 38, 90, 48, 103, 0, "mg/dL"},      {14, 40, 234, 30, 117, 0, "mg/dL"},
    {15, 6.6, 8.1, 6.6, 8.1, 1, "g/dL"},    {16, 4.1, 5.1, 4.1, 5.1, 1, "g/dL"},
    {17, 1.32, 2.23, 1.32, 2.23, 2, ""},    {18, 8, 20, 8, 20, 0, "mg/dL"},
    {19, 3.7, 7.8, 2.6, 5.5, 1, "mg/dL"},   {20, 0.65, 1.07, 0.46, 0.79, 2, "mg/dL"},
    {21, 138, 145, 138, 145, 0, "mEq/L"},   {22, 3.6, 4.8, 3.6, 4.8, 1, "mEq/L"},
    {48, 0.0, 4.0, 0.0, 4.0, 1, "KU"},      {49, 65, 139, 65, 139, 0, "mg/dL"},
    {50, 0.0, 0.4, 0.0, 0.4, 1, "mg/dL"},   {105, 130, 250, 130, 250, 0, "U/L"},
    // Blood pressure, glucose tolerance, the daily glucose profile, BMI and FDP of pages 6 to 8.
    {44, 70, 109, 70, 109, 0, "mg/dL"},     {45, 80, 179, 80, 179, 0, "mg/dL"},
    {46, 70, 139, 70, 139, 0, "mg/dL"},     {66, 90, 129, 90, 129, 0, "mmHg"},
    {67, 50, 84, 50, 84, 0, "mmHg"},        {76, 70, 109, 70, 109, 0, "mg/dL"},
    {77, 70, 139, 70, 139, 0, "mg/dL"},     {78, 70, 139, 70, 139, 0, "mg/dL"},
    {79, 70, 139, 70, 139, 0, "mg/dL"},     {80, 70, 139, 70, 139, 0, "mg/dL"},
    {81, 70, 139, 70, 139, 0, "mg/dL"},     {82, 70, 139, 70, 139, 0, "mg/dL"},
    {83, 70, 139, 70, 139, 0, "mg/dL"},     {84, 70, 139, 70, 139, 0, "mg/dL"},
    {85, 70, 139, 70, 139, 0, "mg/dL"},     {102, 18.5, 24.9, 18.5, 24.9, 1, ""},
    {103, 0.0, 5.0, 0.0, 5.0, 1, "μg/mL"},
    // Platelets, the white-cell differential and coagulation of page 2.
    {43, 15.8, 34.8, 15.8, 34.8, 1, "万/μL"}, {86, 0.0, 2.0, 0.0, 2.0, 1, "%"},
    {87, 0.0, 6.0, 0.0, 6.0, 1, "%"},       {88, 0.0, 1.0, 0.0, 1.0, 1, "%"},
    {89, 0.5, 6.5, 0.5, 6.5, 1, "%"},       {90, 38.0, 74.0, 38.0, 74.0, 1, "%"},
    {91, 16.5, 49.5, 16.5, 49.5, 1, "%"},   {92, 2.0, 10.0, 2.0, 10.0, 1, "%"},
    {93, 1.0, 5.0, 1.0, 5.0, 1, "分"},      {94, 70, 130, 70, 130, 0, "%"},
    {95, 25.0, 40.0, 25.0, 40.0, 1, "秒"},  {96, 24.0, 39.0, 24.0, 39.0, 1, "秒"},
    {97, 70, 130, 70, 130, 0, "%"},         {98, 70, 130, 70, 130, 0, "%"},
    {99, 200, 400, 200, 400, 0, "mg/dL"},
    // Serology and urinalysis of pages 3 and 4; urine NTx has its own range from the age of 45 (106).
    {63, 0.00, 0.14, 0.00, 0.14, 2, "mg/dL"}, {64, 0, 15, 0, 15, 0, "IU/mL"},
    {65, 0, 239, 0, 239, 0, "IU/mL"},       {61, 0.0, 25.0, 0.0, 25.0, 1, "U/mL"},
    {62, 0.0, 4.0, 0.0, 4.0, 2, "ng/mL"},   {70, 0.0, 18.4, 0.0, 18.4, 1, "pg/mL"},
    {53, 12, 66, 12, 66, 0, "μg/dL"},       {71, 0.8, 2.0, 0.8, 2.0, 1, "ng/mL"},
    {72, 0, 99, 0, 99, 0, "倍"},            {73, 0, 99, 0, 99, 0, "倍"},
    {74, 13.0, 66.2, 9.3, 54.3, 1, "nmol"}, {106, 13.0, 66.2, 14.3, 89.0, 1, "nmol"},
    {100, 0.0, 4.0, 0.0, 4.0, 1, "ng/mL"},  {75, 0.0, 29.9, 0.0, 29.9, 1, "mg/gCr"},
    {47, 1.005, 1.030, 1.005, 1.030, 3, ""}, {101, 5.0, 7.5, 5.0, 7.5, 1, ""},
    // Electrolytes, glucose, tumour markers, thyroid and the blood count of page 1; the RBC, Hb and Ht of
    // boys under 13 (30, 34, 37) and under 16 (31, 35, 38) beside the adults' (32, 36, 39).
    {23, 101, 108, 101, 108, 0, "mEq/L"},   {24, 8.8, 10.1, 8.8, 10.1, 1, "mg/dL"},
    {25, 40, 188, 40, 180, 0, "μg/dL"},     {26, 2.7, 4.6, 2.7, 4.6, 1, "mg/dL"},
    {29, 246, 410, 262, 452, 0, "μg/dL"},   {27, 73, 109, 73, 109, 0, "mg/dL"},
    {28, 4.9, 6.0, 4.9, 6.0, 1, "%"},       {51, 205, 285, 205, 285, 0, "μmol/L"},
    {52, 0.0, 29.9, 0.0, 29.9, 1, "mg/L"},  {57, 0.0, 5.0, 0.0, 5.0, 1, "ng/mL"},
    {58, 0.0, 10.0, 0.0, 10.0, 1, "ng/mL"}, {59, 0, 37, 0, 37, 0, "U/mL"},
    {60, 0, 160, 0, 160, 0, "U/mL"},        {68, 0, 40, 0, 40, 0, "mAU/mL"},
    {69, 0.0, 1.5, 0.0, 1.5, 1, "ng/mL"},   {54, 0.50, 5.00, 0.50, 5.00, 2, "μIU/mL"},
    {55, 2.30, 4.00, 2.30, 4.00, 2, "pg/mL"}, {56, 0.90, 1.70, 0.90, 1.70, 2, "ng/dL"},
    {30, 400, 520, 400, 520, 0, "万/μL"},   {31, 410, 530, 410, 530, 0, "万/μL"},
    {32, 435, 555, 386, 492, 0, "万/μL"},   {33, 33, 86, 33, 86, 0, "百/μL"},
    {34, 11.5, 15.0, 11.5, 15.0, 1, "g/dL"}, {35, 12.0, 16.0, 12.0, 16.0, 1, "g/dL"},
    {36, 13.7, 16.8, 11.6, 14.8, 1, "g/dL"}, {37, 35.0, 45.0, 35.0, 45.0, 1, "%"},
    {38, 37.0, 48.0, 37.0, 48.0, 1, "%"},   {39, 40.7, 50.1, 35.1, 44.4, 1, "%"},
    {40, 83.6, 98.2, 83.6, 98.2, 1, "fL"},  {41, 27.5, 33.2, 27.5, 33.2, 1, "pg"},
    {42, 31.7, 35.3, 31.7, 35.3, 1, "%"},
    // The HCV titre, cell ratios, waist and the special tests of pages 9 to 11. The spot-urine rows keep
    // blank ranges (110, 111, 112, 114, 115, 155 to 157): they show no mark.
    {104, 0.0, 0.9, 0.0, 0.9, 1, "COI"},    {107, 16.5, 49.5, 16.5, 49.5, 1, "%"},
    {108, 2.0, 10.0, 2.0, 10.0, 1, "%"},    {109, 40.0, 75.0, 40.0, 75.0, 1, "%"},
    {113, 0.0, 84.9, 0.0, 89.9, 1, "cm"},   {116, 0.80, 1.20, 0.80, 1.20, 2, ""},
    {117, 10.0, 19.9, 20.0, 29.9, 1, "%"},  {118, 0.85, 1.15, 0.85, 1.15, 2, ""},
    {119, 80, 130, 80, 130, 0, "μg/dL"},    {120, 39.9, 465.0, 6.2, 138.0, 1, "ng/mL"},
    {121, 0.8, 2.2, 0.8, 2.2, 1, "%"},      {122, 1.7, 10.4, 1.7, 10.4, 1, "μU/mL"},
    {123, 0, 39, 0, 39, 0, "倍"},           {124, 0.0, 4.4, 0.0, 4.4, 1, "U/mL"},
    {125, 0.0, 15.9, 0.0, 15.9, 1, "IU/mL"}, {126, 36.9, 121.0, 17.3, 59.7, 1, "ng/mL"},
    {127, 0, 125, 0, 125, 0, "pg/mL"},      {128, 0.0, 27.9, 0.0, 27.9, 1, "IU/mL"},
    {129, 0.0, 1.9, 0.0, 1.9, 1, "IU/L"},   {130, 60.0, 999.0, 60.0, 999.0, 1, "mL/min/1.73m2"},
    {131, 0.0, 33.7, 0.0, 33.7, 1, "ng/mL"}, {132, 29.9, 159.0, 29.9, 159.0, 1, "pg/mL"},
    {133, 0, 170, 0, 170, 0, "IU/mL"},      {134, 0, 300, 0, 300, 0, "ng/dL"},
    {135, 70, 199, 70, 199, 0, "mg/dL"},    {136, 1.7, 10.4, 1.7, 10.4, 1, "μU/mL"},
    {137, 10.0, 80.0, 10.0, 80.0, 1, "μU/mL"}, {138, 10.0, 90.0, 10.0, 90.0, 1, "μU/mL"},
    {139, 5.0, 60.0, 5.0, 60.0, 1, "μU/mL"}, {140, 40.0, 75.0, 40.0, 75.0, 1, "%"},
    {141, 50.0, 100.0, 50.0, 100.0, 1, "μg/mL"}, {142, 0.0, 0.9, 0.0, 0.9, 1, ""},
    {143, 0, 39, 0, 39, 0, "倍"},           {144, 233, 914, 233, 914, 0, "pg/mL"},
    {145, 3.6, 12.9, 3.6, 12.9, 1, "ng/mL"}, {146, 0, 499, 0, 499, 0, "U/mL"},
    {147, 0.0, 109.9, 0.0, 109.9, 1, "ng/mL"}, {148, 0.0, 20.0, 0.0, 20.0, 1, "pg/mL"},
    {149, 11.0, 16.0, 11.0, 16.0, 1, "%"},  {150, 0.80, 2.50, 0.80, 2.50, 2, "ng/mL"},
    {151, 60.0, 999.0, 60.0, 999.0, 1, "mL/min"}, {152, 14.0, 99.9, 14.0, 99.9, 1, "μg/mL"},
    {153, 0.00, 1.29, 0.00, 1.29, 2, ""},   {154, 0, 255, 0, 255, 0, "倍"},
};

// The third column names a row of kRanges, which need not equal the item number: TTT is item 75
// but takes range 48. LDH alone fills the last column, so from 60 on its limits go from 124-222
// (range 3) to 130-250 (range 105). Each range named here must have a row in kRanges, as
// reference_range throws for a number it does not find.
constexpr DemoItem kItems[] = {
    {1, "GOT(AST)", 1, 0}, {2, "GPT(ALT)", 2, 0}, {3, "LDH", 3, 105}, {4, "ALP", 4, 0},   {5, "CPK", 5, 0},
    {6, "gGTP", 6, 0},     {7, "LAP", 7, 0},      {8, "ChE", 8, 0},    {9, "AMY", 9, 0},   {75, "TTT", 48, 0},
    {10, "ZTT", 10, 0},    {11, "T-Bil", 11, 0},  {77, "D-Bil", 50, 0}, {12, "T C", 12, 0}, {13, "HDLc", 13, 0},
    {14, "T G", 14, 0},    {76, "LDLc", 49, 0},   {15, "T P", 15, 0},  {16, "ALB", 16, 0}, {17, "A/G", 17, 0},
    {18, "BUN", 18, 0},    {19, "U A", 19, 0},    {20, "CREA", 20, 0}, {21, "N a", 21, 0}, {22, "K", 22, 0},
};

// The position counts: write_irai puts entry k on line k as the second value, so an insertion in
// the middle renumbers the sources after it.
constexpr std::string_view kRequesters[] = {
    "外来", "入院", "内科外来", "健診センター", "東工業(株)", "みどり市役所", "訪問診療",
};
// These names serve twice: as the third value of the IRAI.DA lines and, repeated by hand in
// write_courses, as the names of the course files. A name changed here has to change there too, or
// its course file keeps the old name.
constexpr std::string_view kCheckups[] = {"特定健診", "事業所健診", "人間ドック", "生活習慣病健診", "雇入時健診"};
// An examinee's area is a 1-based index into this list, drawn up to its size, so an added name
// comes into use by itself. write_kijun puts the names on the first lines of KIJUN.DA, one a line.
constexpr std::string_view kAreas[] = {"中央区", "北区", "東区", "西区", "南区", "緑区", "港区", "市外"};
// Written to two places, the first value of the IRAI.DA lines and the comment master of
// write_names. With ten entries it is the longest column of IRAI.DA and so sets that file's number
// of lines.
constexpr std::string_view kComments[] = {
    "特に異常を認めません。",   "脂質異常症の疑いがあります。", "肝機能障害の疑いがあります。",
    "腎機能の低下を認めます。", "血糖値が高めです。",           "3ヶ月後の再検査をお勧めします。",
    "食事療法をお勧めします。", "運動療法をお勧めします。",     "精密検査を受けて下さい。",
    "引き続き経過観察して下さい。",
};

// The first value is the element that the item fills in both added-item files. Numbers 1 and 3
// leave element 2 unset between them, so the numbers are not simply the positions in this array.
constexpr AddedItem kAdded[] = {{1, "ﾌｪﾘﾁﾝ", 20, 250, 0}, {3, "ﾍﾞｰﾀ2MG", 0.9, 2.0, 1}};

// Writes a number with a fixed count of decimals, keeping trailing zeros: 4.0 with one decimal
// gives "4.0", and 13 with none gives "13". A row whose decimals are too few for its limits would
// have them rounded, as 1.32 with one decimal becomes "1.3".
std::string number_text(double x, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    return buf;
}

// KIJUN.DA: the reference ranges by line, with the option lists of the data-entry form on the first
// lines and the list titles on every line (the readers take them from the last one).
void write_kijun(const std::filesystem::path& labfiles) {
    static constexpr std::string_view insurance[] = {"社保", "国保", "後期高齢", "自費"};
    // The first index is the list and the second the line of the file, so each row here runs down
    // one column of KIJUN.DA. The empty strings fill up the lists with fewer than four options.
    static constexpr std::string_view lists[4][4] = {
        {"1病棟", "2病棟", "3病棟", ""}, {"内科", "外科", "整形外科", "小児科"},
        {"血清", "血漿", "全血", "尿"},   {"A班", "B班", "", ""},
    };
    // In the same order as the rows of lists: title n heads list n, because both are placed by the
    // same loop index.
    static constexpr std::string_view titles[] = {"病棟", "診療科", "検体", "採血"};
    // The highest range number, now 154, sets the number of lines. The size of kRanges would not
    // do, since its rows are out of order and some numbers, such as 110, have no row.
    int last = 0;
    for (const ReferenceRange& r : kRanges) last = std::max(last, r.number);
    std::vector<MasterLine> lines;
    for (int k = 1; k <= last; ++k) {
        // The line starts at its full width with blank values, so the assignments below can go
        // straight to a position. The kijun_da constants count values from 1 and the vector from
        // 0, hence each "- 1".
        MasterLine v(kijun_da::FORMAT.value_count);
        v[kijun_da::KIJUN_V1 - 1] = std::to_string(k);
        for (const ReferenceRange& r : kRanges) {
            // The whole table is searched with no stop at the first match, so of two rows with one
            // number the later would reach the file, while reference_range returns the earlier.
            // Numbers must stay unique for the file and the lookups to agree.
            if (r.number != k) continue;
            v[kijun_da::LOW_MALE - 1] = number_text(r.low_male, r.decimals);
            v[kijun_da::HIGH_MALE - 1] = number_text(r.high_male, r.decimals);
            v[kijun_da::LOW_FEMALE - 1] = number_text(r.low_female, r.decimals);
            v[kijun_da::HIGH_FEMALE - 1] = number_text(r.high_female, r.decimals);
            v[kijun_da::UNIT - 1] = std::string(r.unit);
        }
        // The area and insurance lists are shorter than the file; past their ends the value stays
        // blank and the bounds check keeps k - 1 inside the array.
        if (k <= static_cast<int>(std::size(kAreas))) v[kijun_da::AREA_NAME - 1] = kAreas[k - 1];
        if (k <= static_cast<int>(std::size(insurance))) v[kijun_da::KIJUN_V8 - 1] = insurance[k - 1];
        for (int list = 0; list < 4; ++list) {
            // The test guards the second index, as each list has four places. The title below
            // stands outside it because it goes on every line.
            if (k <= 4) v[kijun_da::KIJUN_V9 - 1 + list] = lists[list][k - 1];
            v[kijun_da::KIJUN_V13 - 1 + list] = titles[list];
        }
        lines.push_back(std::move(v));
    }
    write_text_master(labfiles / kijun_da::FORMAT.name, lines);
}

// Turns eleven separate lists into the lines of IRAI.DA: value c of line k is entry k of list c.
// The lists have nothing to do with each other beyond sharing a line.
void write_irai(const std::filesystem::path& labfiles) {
    static constexpr std::string_view crystals[] = {"シュウ酸Ca", "尿酸", "リン酸Ca", "ビリルビン", "シスチン"};
    static constexpr std::string_view stains[] = {"(-)", "(±)", "(+)", "(2+)", "(3+)"};
    static constexpr std::string_view salts[] = {"無晶性尿酸塩", "無晶性リン酸塩", "炭酸Ca"};
    static constexpr std::string_view others[] = {"少数", "中等量", "多数"};
    static constexpr std::string_view materials[] = {"喀痰", "尿", "咽頭ぬぐい液", "膿", "便"};
    static constexpr std::string_view grams[] = {"GPC(ｸﾗｽﾀｰ)", "GPC(連鎖)", "GNR", "GPR", "GNC"};
    static constexpr std::string_view stool_states[] = {"普通便", "軟便", "泥状便", "水様便", "硬便"};
    static constexpr std::string_view stool_colours[] = {"黄褐色", "茶褐色", "緑色", "灰白色", "黒色"};
    // The order here is the order of the values in the file, so a new list belongs at the end
    // unless the readers' positions change as well. Spans let arrays of different lengths stand in
    // one table.
    const std::span<const std::string_view> columns[] = {
        kComments, kRequesters, kCheckups, crystals, stains, salts, others, materials, grams, stool_states, stool_colours,
    };
    // The longest list decides how many lines there are, so no entry of any list is cut off.
    std::size_t rows = 0;
    for (const auto& c : columns) rows = std::max(rows, c.size());
    std::vector<MasterLine> lines;
    for (std::size_t k = 0; k < rows; ++k) {
        MasterLine v;
        for (const auto& c : columns) v.emplace_back(k < c.size() ? c[k] : std::string_view());
        lines.push_back(std::move(v));
    }
    write_text_master(labfiles / irai_da::FORMAT.name, lines);
}

// Writes three option lists side by side, one option of each on a line. The loop runs over counts,
// so counts must stay the longest: entries of the other two beyond its eight would not be written.
void write_pick_list(const std::filesystem::path& labfiles) {
    static constexpr std::string_view counts[] = {"<1/HPF", "1-4/HPF", "5-9/HPF", "10-19", "20-29", "30-49", "50-99", "100以上"};
    static constexpr std::string_view grades[] = {"(-)", "(±)", "(+)", "(2+)", "(3+)"};
    static constexpr std::string_view amounts[] = {"少数", "中等量", "多数"};
    std::vector<MasterLine> lines;
    for (std::size_t k = 0; k < std::size(counts); ++k) {
        MasterLine v(c_kei_da::FORMAT.value_count);
        v[0] = counts[k];
        if (k < std::size(grades)) v[1] = grades[k];
        if (k < std::size(amounts)) v[2] = amounts[k];
        lines.push_back(std::move(v));
    }
    write_text_master(labfiles / c_kei_da::FORMAT.name, lines);
}

// Both ECG files come from one table and one loop, so a number stands for the same finding in its
// long and its short wording. With two separate tables the numbering could drift apart.
void write_ecg(const std::filesystem::path& labfiles) {
    struct Finding { std::string_view long_text, short_text; };
    static constexpr Finding findings[] = {
        {"正常範囲", "正常"},           {"洞性徐脈", "洞徐脈"},         {"洞性頻脈", "洞頻脈"},
        {"洞性不整脈", "洞不整"},       {"心室性期外収縮", "VPC"},      {"上室性期外収縮", "SVPC"},
        {"完全右脚ブロック", "CRBBB"},  {"不完全右脚ブロック", "IRBBB"}, {"左室肥大", "LVH"},
        {"ST-T変化", "ST-T"},           {"左軸偏位", "左軸"},           {"右軸偏位", "右軸"},
        {"心房細動", "Af"},             {"Ⅰ度房室ブロック", "Ⅰ°AVB"},  {"低電位差", "低電位"},
        {"陰性T波", "陰性T"},
    };
    std::vector<MasterLine> long_lines, short_lines;
    for (std::size_t k = 0; k < std::size(findings); ++k) {
        // The number is the place in the table, from 1: finding 5 is 心室性期外収縮 in the long file and
        // VPC in the short one. New findings go at the end, since an insertion would renumber
        // those after it.
        long_lines.push_back({std::to_string(k + 1), std::string(findings[k].long_text)});
        short_lines.push_back({std::to_string(k + 1), std::string(findings[k].short_text)});
    }
    write_text_master(labfiles / ekg::EKG_LONG.name, long_lines);
    write_text_master(labfiles / ekg::EKG_SHORT.name, short_lines);
}

// The three name lists go through names_list_lines, which makes the file lines from the names; the
// comment master takes its texts as they are, one a line.
void write_names(const std::filesystem::path& labfiles) {
    write_lines(labfiles / names_list::TANTOUI_SYA, names_list_lines({"山本 健一", "佐藤 恵子", "ﾐﾗｰ ｼﾞｮﾝ"}));
    write_lines(labfiles / names_list::KENSASYA, names_list_lines({"高橋 由美", "中村 誠"}));
    write_lines(labfiles / names_list::HAN_ISI, names_list_lines({"山本 健一", "佐藤 恵子"}));
    // kComments holds string views, so the texts are copied into strings for write_lines.
    std::vector<std::string> comments(std::begin(kComments), std::end(kComments));
    write_lines(labfiles / kome_da::FILE_NAME, comments);
}

// Makes a file that holds a single record, number 1, in the record's own layout. The added items,
// the criteria and the courses are all stored this way, with their many values as elements of that
// one record.
void write_record(const std::filesystem::path& path, const Record& record) {
    RecordFile file(path, record.layout(), OpenMode::create);
    file.write(1, record);
}

// Name and limits go to two files but under the same element number, which is what ties them
// together. Item 3 sets its name in one record and "0.9" and "2.0" at element 3 of the other.
void write_added_items(const std::filesystem::path& labfiles) {
    Record names(zou_tuketa::LAYOUT), limits(zou_tuke_kijun::LAYOUT);
    for (const AddedItem& a : kAdded) {
        names.set(zou_tuketa::EXTRA_NAME, a.name, a.number);
        limits.set(zou_tuke_kijun::EXTRA_LOW, number_text(a.low, a.decimals), a.number);
        limits.set(zou_tuke_kijun::EXTRA_HIGH, number_text(a.high, a.decimals), a.number);
    }
    write_record(labfiles / zou_tuketa::FILE_NAME, names);
    write_record(labfiles / zou_tuke_kijun::FILE_NAME, limits);
}

// Check-up grading limits: a range, then up to two b ranges; "20000" is an open upper end. Every item
// that a sheet grades or the guide prints is filled, with ordinary reference values of Japanese
// check-ups (PSA 15 and 16 by age, creatinine 35/36 and uric acid 37/38 by sex, BMI 40, waist 46/47).
void write_criteria(const std::filesystem::path& labfiles) {
    // The six limits are three pairs of lower and upper end: the a range, then the b ranges, with
    // empty strings for a pair not used. For number 40 a value of 22 lies in 18.5-24.9 (a), 27 in
    // 25.0-29.9 (second b), and 31 in none of them.
    struct Criterion { int number; std::string_view limits[6]; };
    // The rows may stand in any order, because the number and not the position decides where the
    // limits go. The array shares its name with the namespace hantei; a name before :: is never
    // looked up as a variable, so hantei::LIMITS still means the namespace.
    static constexpr Criterion hantei[] = {
        {1, {"0", "129", "130", "159", "", ""}},      {2, {"0", "84", "85", "99", "", ""}},
        {3, {"-1", "-1", "0.5", "0.5", "", ""}},      {4, {"-1", "-1", "0.5", "0.5", "", ""}},
        {8, {"400", "539", "360", "399", "540", "599"}}, {9, {"360", "489", "330", "359", "490", "549"}},
        {10, {"13.1", "16.6", "12.1", "13.0", "16.7", "18.0"}}, {11, {"12.1", "14.6", "11.1", "12.0", "14.7", "16.0"}},
        {12, {"38.5", "48.9", "35.4", "38.4", "49.0", "50.9"}}, {13, {"35.5", "43.9", "32.4", "35.4", "44.0", "47.9"}},
        {14, {"80", "100", "79", "79", "101", "102"}}, {17, {"0", "30", "31", "50", "", ""}},
        {18, {"0", "30", "31", "50", "", ""}},        {19, {"0", "50", "51", "100", "", ""}},
        {15, {"0", "2.5", "2.6", "4.0", "", ""}},     {16, {"0", "4.0", "4.1", "10.0", "", ""}},
        {24, {"0", "1.29", "1.30", "2.66", "", ""}},  {27, {"1.2", "2.0", "1.0", "1.1", "2.1", "2.5"}},
        {28, {"140", "199", "200", "259", "120", "139"}}, {29, {"60", "119", "120", "139", "", ""}},
        {30, {"30", "149", "150", "299", "", ""}},    {31, {"40", "20000", "35", "39", "", ""}},
        {32, {"0", "99", "100", "125", "", ""}},      {33, {"0", "5.5", "5.6", "6.4", "", ""}},
        {34, {"8", "20", "21", "30", "", ""}},        {35, {"0", "1.00", "1.01", "1.29", "", ""}},
        {36, {"0", "0.70", "0.71", "0.99", "", ""}},  {37, {"2.1", "7.0", "7.1", "8.9", "", ""}},
        {38, {"2.1", "7.0", "7.1", "8.9", "", ""}},   {39, {"0", "0.04", "", "", "", ""}},
        {40, {"18.5", "24.9", "0", "18.4", "25.0", "29.9"}}, {42, {"60", "20000", "45", "59.9", "", ""}},
        {44, {"0", "0", "", "", "", ""}},             {46, {"0", "84.9", "85", "89.9", "", ""}},
        {47, {"0", "89.9", "90", "94.9", "", ""}},    {54, {"30", "174", "175", "299", "", ""}},
        // The comprehensive sheet's own: urine occult blood by sex, urobilinogen, LDH by age, ALP, ChE,
        // total protein, albumin, and the children's red cells, haemoglobin and haematocrit.
        {5, {"-1", "-1", "0.5", "0.5", "", ""}},      {6, {"-1", "-1", "0.5", "1", "", ""}},
        {7, {"0.5", "0.5", "-1", "-1", "1", "1"}},    {20, {"124", "222", "223", "300", "", ""}},
        {21, {"124", "245", "246", "300", "", ""}},   {22, {"38", "113", "114", "200", "", ""}},
        {23, {"201", "486", "150", "200", "487", "550"}}, {25, {"6.6", "8.1", "6.2", "6.5", "8.2", "9.0"}},
        {26, {"4.0", "5.2", "3.7", "3.9", "", ""}},   {48, {"400", "520", "360", "399", "521", "560"}},
        {49, {"400", "539", "360", "399", "540", "580"}}, {50, {"11.5", "15.0", "10.5", "11.4", "15.1", "16.0"}},
        {51, {"12.0", "16.0", "11.0", "11.9", "16.1", "17.0"}}, {52, {"34.0", "44.0", "32.0", "33.9", "44.1", "46.0"}},
        {53, {"35.0", "46.0", "33.0", "34.9", "46.1", "48.0"}},
    };
    static constexpr Criterion hantei_2[] = {{1, {"0", "139", "140", "199", "", ""}}};
    // Fills one record and writes it under the layout's own file name. Both criteria files use the
    // constants of hantei, so the two layouts must share the field and the element numbering.
    // Numbers without a row are left as the new record has them.
    auto write = [&](const Layout& layout, std::span<const Criterion> criteria) {
        Record r(layout);
        for (const Criterion& c : criteria) {
            // k counts from 1, as hantei::element is called with it, while the limits array counts
            // from 0. LIMITS must not exceed the six strings of a Criterion.
            for (std::size_t k = 1; k <= hantei::LIMITS; ++k) {
                r.set(hantei::CRITERION, c.limits[k - 1], hantei::element(c.number, k));
            }
        }
        write_record(labfiles / layout.name, r);
    };
    write(hantei::LAYOUT, hantei);
    write(hantei::LAYOUT_2, hantei_2);

    // The position is all that tells these values apart: the judgement set fills elements 1 to 8,
    // the guidance set 9 to 18 and the rest 19 to 25. The "5.6" is element 14, for instance; a
    // value added in between would shift all that follow.
    static constexpr std::string_view metabolic[] = {
        "85", "90", "110", "6.0", "150", "40", "130", "85",       // judgement set
        "85", "90", "25", "25", "100", "5.6", "150", "40", "130", "85",  // guidance set
        "1", "1", "1", "25", "25", "0", "0",
    };
    Record t(tokutei_h::LAYOUT);
    for (std::size_t s = 0; s < std::size(metabolic); ++s) t.set(tokutei_h::CRITERION_FIELD, metabolic[s], s + 1);
    write_record(labfiles / tokutei_h::FILE_NAME, t);

}

// The course file of each check-up, named after it: the comprehensive sheet grades the items it holds.
// The employment check-up leaves out PSA, salt, hepatitis and occult blood; the specific one PSA and
// occult blood.
void write_courses(const std::filesystem::path& labfiles) {
    // The numbers in left_out are item numbers from 1. The lists live as long as the courses
    // array, which is initialised from them directly; a copied Course would not keep its list
    // alive, so the loop below takes each by reference.
    struct Course {
        std::string_view checkup;
        std::initializer_list<std::size_t> left_out;
    };
    // The names have to match kCheckups, from which the visits' check-ups are named. An empty list
    // means that the course holds every item.
    const Course courses[] = {
        {"特定健診", {11, 40}}, {"事業所健診", {}}, {"人間ドック", {}}, {"生活習慣病健診", {}},
        {"雇入時健診", {11, 30, 31, 32, 34, 40}},
    };
    for (const Course& c : courses) {
        Record r(checkup_course::LAYOUT);
        // Each item is written explicitly as "1" or "0", so none depends on what a new record
        // holds. For 特定健診 items 11 and 40 get "0" and the others "1".
        for (std::size_t i = 1; i <= checkup_course::ITEMS; ++i) {
            const bool out = std::find(c.left_out.begin(), c.left_out.end(), i) != c.left_out.end();
            r.set(checkup_course::ITEM_FLAG, out ? "0" : "1", i);
        }
        write_record(labfiles / c.checkup, r);
    }
}

}  // namespace

// These give views of the constant tables above without copying; the tables last as long as the
// program, so the spans may be kept.
std::span<const ReferenceRange> reference_ranges() { return kRanges; }
std::span<const DemoItem> demo_items() { return kItems; }
std::span<const std::string_view> requesters() { return kRequesters; }
std::span<const std::string_view> checkup_names() { return kCheckups; }
std::span<const std::string_view> area_names() { return kAreas; }
std::span<const std::string_view> comment_lines() { return kComments; }
std::span<const AddedItem> added_items() { return kAdded; }

// Takes a range number, not an item number: pass DemoItem::range or, where it applies,
// range_from_60. The table is not sorted by number, so it is searched from the start, and the
// reference returned stays valid for the whole run.
const ReferenceRange& reference_range(int number) {
    for (const ReferenceRange& r : kRanges) {
        if (r.number == number) return r;
    }
    // A number without a row, such as 110, ends here; there is no blank range to fall back on, so
    // callers must not ask for one.
    throw RuntimeError(err::out_of_range, "reference range " + std::to_string(number));
}

// A subset of write_masters for a folder that may not exist yet: the reference ranges, the grading
// criteria and an empty item master, without the name lists, pick lists and courses.
void write_first_run_masters(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    write_kijun(folder);
    write_criteria(folder);
    // write_criteria also writes this file, which does not belong to the first-run set, so the
    // removal has to come after that call. Removing a file that is not there is no error.
    std::filesystem::remove(folder / tokutei_h::FILE_NAME);
    // The analyser links' item master: none of the suite's programs here reads it, so it starts empty.
    std::ofstream(folder / KOUMOKU_HL7, std::ios::binary | std::ios::trunc);
}

// Unlike write_first_run_masters this does not create the folder, so it must exist before the
// call. No step reads what another has written, and the tokutei_h file from write_criteria stays
// in place here.
void write_masters(const std::filesystem::path& labfiles) {
    write_kijun(labfiles);
    write_irai(labfiles);
    write_pick_list(labfiles);
    write_ecg(labfiles);
    write_names(labfiles);
    write_added_items(labfiles);
    write_criteria(labfiles);
    write_courses(labfiles);
    // Opening with trunc is the whole work: it creates the file or empties an old one, and the
    // temporary stream closes it at the end of the statement.
    std::ofstream(labfiles / KOUMOKU_HL7, std::ios::binary | std::ios::trunc);
}

}  // namespace qv::demo
// clang-format on
