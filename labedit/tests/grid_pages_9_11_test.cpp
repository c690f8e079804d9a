// The result grid's pages 9, 10 and 11 as a user turns to them with the scroll bar: every caption, cell
// and flag of one visit with three earlier visits, byte for byte against one table per page, and the
// derived results that drawing these pages computes and stores.
#include "common/derived_results.h"
#include "common/sjis_text.h"
#include "entry_fixture.h"
#include "entry_rows_fixture.h"

#include <array>

namespace labedit_test {
namespace {

using qv::right_align;

// A stored value as the result table holds it: right-aligned in 10.
std::string ten(std::string_view text) { return right_align(text, 10); }
std::string blanks(std::size_t n) { return std::string(n, ' '); }

// The texts of one visit column.
struct Column {
    std::string sex, age, height, weight;
    std::map<int, std::string> results;  // item -> stored text
    std::array<std::string, 8> added;    // added items 1..7 as the WBCC file holds them
};

struct Limits {
    std::string low_m, high_m, low_f, high_f;
};

// The four visits of the shared fixture with their body measures, added items and reference ranges.
// Ranges not given are men 1-10, women 2-20.
class GridVisits : public FourVisits {
public:
    // `first` is the oldest visit of the chain: from 2 on, the first columns hold no visit.
    explicit GridVisits(const std::map<int, Limits>& ranges = {}, int first = 1) {
        for (int k = 1; k <= 4; ++k) {
            const int n = first + k - 1;
            data(4, qv::data_file::VISIT_LINK, n <= 4 ? std::to_string(n) : "", static_cast<std::size_t>(k));
        }
        KijunMaster kijun;
        for (int k = 1; k <= 160; ++k) {
            const auto at = ranges.find(k);
            const Limits l = at != ranges.end() ? at->second : Limits{"1", "10", "2", "20"};
            kijun.range(static_cast<std::size_t>(k), l.low_m, l.high_m, l.low_f, l.high_f);
        }
        master("KIJUN.DA", kijun.lines());
    }
    void column(long n, const Column& c) {
        data(n, qv::data_file::SEX, c.sex);
        data(n, qv::data_file::AGE, c.age);
        data(n, qv::data_file::HEIGHT, c.height);
        data(n, qv::data_file::WEIGHT, c.weight);
        for (const auto& [item, text] : c.results) result(n, item, text);
        std::vector<std::string> values(60);
        for (std::size_t k = 1; k <= 7; ++k) values[17 + k] = c.added[k];
        wbcc(n, values);
    }
    void added_items(const std::array<std::string, 8>& names, const std::array<std::string, 15>& limits) {
        qv::RecordFile nf(file("ZOU_TUKETA"), qv::zou_tuketa::RECORD_LENGTH);
        qv::Record r(qv::zou_tuketa::LAYOUT);
        for (std::size_t k = 1; k <= 7; ++k) r.set(qv::zou_tuketa::EXTRA_NAME, names[k], k);
        nf.write(1, r);
        qv::RecordFile lf(file("ZOU_TUKE_KIJUN"), qv::zou_tuke_kijun::RECORD_LENGTH);
        qv::Record l(qv::zou_tuke_kijun::LAYOUT);
        for (std::size_t k = 1; k <= 7; ++k) {
            l.set(qv::zou_tuke_kijun::EXTRA_LOW, limits[2 * k - 1], k);
            l.set(qv::zou_tuke_kijun::EXTRA_HIGH, limits[2 * k], k);
        }
        lf.write(1, l);
    }
};

// What one grid row shows: its caption, the cells of the three earlier visits, the value and the flag of
// the visit being entered.
struct ShownRow {
    std::string caption;
    std::array<std::string, 3> earlier;
    std::string value, flag;
};

std::string cell(int base, int row) { return "EDIT" + std::to_string(base + row); }

// Compares the whole page with its table, row by row.
void expect_page(qv::TestDriver& d, int page, const std::vector<ShownRow>& rows) {
    ASSERT_EQ(rows.size(), 25u);
    for (int r = 1; r <= 25; ++r) {
        const ShownRow& want = rows[static_cast<std::size_t>(r - 1)];
        SCOPED_TRACE("page " + std::to_string(page) + ", row " + std::to_string(r));
        EXPECT_EQ(d.text(cell(122, r)), want.caption) << "caption";
        EXPECT_EQ(d.text(cell(153, r)), want.earlier[0]) << "column 1";
        EXPECT_EQ(d.text(cell(184, r)), want.earlier[1]) << "column 2";
        EXPECT_EQ(d.text(cell(215, r)), want.earlier[2]) << "column 3";
        EXPECT_EQ(d.text(cell(246, r)), want.value) << "value of the visit being entered";
        EXPECT_EQ(d.text(cell(276, r)), want.flag) << "flag of the visit being entered";
    }
}

// clang-format off
// The reference ranges of the three pages; every other range is men 1-10, women 2-20.
const std::map<int, Limits> kRanges = {
    {104, Limits{"1", "5", "2", "6"}},    {107, Limits{"20", "50", "25", "55"}}, {108, Limits{"2", "8", "3", "9"}},
    {109, Limits{"40", "70", "45", "75"}}, {110, Limits{"", "", "20", "300"}},  {111, Limits{"50", "250", "", ""}},
    {112, Limits{"0", "10", "0", "8"}},   {113, Limits{"0", "85", "0", "90"}},  {114, Limits{"", "", "", ""}},
    {115, Limits{"10", "200", "10", "200"}},
    {130, Limits{"60", "200", "60", "200"}},
    {151, Limits{"60", "200", "50", "200"}}, {153, Limits{"0", "1.3", "0", "1.3"}}, {155, Limits{"", "", "0", "7"}},
    {156, Limits{"1", "3", "", ""}},         {157, Limits{"0", "1500", "0", "1500"}},
};

// Item -> stored texts of visit columns 1 to 4. Column 1 is a man's visit, column 2 a woman's, column 3
// has no sex code and the visit being entered is a man's.
const std::map<int, std::array<const char*, 4>> kStored = {
    // Page 9.
    {219, {"0.5", "6", "7", "0.5"}},   {220, {"-1", "1.2", "", " -1 "}}, {221, {"1", "2", "", "2"}},
    {222, {"1", "3", "", "2"}},        {223, {"10", "22", "", "60"}},    {224, {"8", "9.5", "5", "1"}},
    {225, {"45", "42", "80", ""}},     {226, {"5", "10", "5", "100"}},   {227, {"300", "120", "120", "100"}},
    {228, {"13.0", "7.5", "9.0", "99.9"}}, {229, {"1", "", "3", "2"}}, {230, {"90", "88", "", "85"}},
    {231, {"40", "40", "40", "50"}},   {232, {"5", "250", "100", ""}},   {233, {"0.5", "1", "15", "15"}},
    {234, {"0.5", "-1", "", "6"}},     {235, {"abc", "20", "21", "10"}}, {236, {"2", "", "3", "11"}},
    {237, {"", "", "", ""}},           {238, {"5", "5", "5", "5"}},      {239, {"1", "1", "1", "1"}},
    {240, {"10.5", "10.5", "10.5", "10.5"}}, {241, {"1", "2", "5", "-1"}}, {242, {"", "", "", "0"}},
    {243, {"-1", "", "", ""}},
    // Page 10, and the serum creatinine of its eGFR.
    {244, {"0.5", "1", "", "0.5"}},    {245, {"10", "20", "20", "10"}},  {246, {"11", "21", "21", "11"}},
    {247, {"abc", "5", "", ""}},       {248, {"", "", "", ""}},          {249, {"99.9", "99.9", "55.0", "99.9"}},
    {20, {"1.00", "1.00", "0.7", "1.0"}},
    {250, {"1", "2", "2", "1"}},       {251, {"0.9", "1.9", "1.9", "0.9"}}, {252, {"10.1", "20.1", "20.1", "10.1"}},
    {253, {"3", "3", "3", "3"}},       {254, {"-1", "-1", "-1", "-1"}},  {255, {"0.5", "-1", "7", "1"}},
    {256, {"", "", "", ""}},           {257, {"5", "5", "5", "5"}},      {258, {"15", "15", "15", "15"}},
    {259, {"1.5", "1.5", "1.5", "1.5"}}, {260, {"20", "20", "20", "20"}}, {261, {"", "", "", "5"}},
    // Page 11, and the inputs of the visit's FIB-4.
    {262, {"0.5", "25", "", "5"}},     {263, {"0.5", "-1", "", "2"}},    {264, {"1", "3", "4", "-1"}},
    {265, {"5", "", "0", ""}},         {266, {"", "", "", "0.5"}},       {267, {"10", "10", "10", "10"}},
    {268, {"0", "0", "0", "0"}},       {269, {"11", "11", "11", "11"}},  {270, {"", "", "", ""}},
    {271, {"2", "2", "2", "2"}},       {283, {"35.5", "", "30", "40"}},  {284, {"33", "", "", ""}},
    {285, {"1", "1", "1", "1"}},       {286, {"20", "20", "20", "20"}},  {287, {"", "", "", ""}},
    {288, {"70.0", "45.0", "40.0", "10.0"}}, {289, {"5", "5", "5", "5"}}, {290, {"2.00", "1.00", "", "0.10"}},
    {291, {"3", "3", "3", "3"}},       {292, {"9.0", "8.0", "8.0", "1.0"}}, {293, {"4.0", "4.0", "4.0", "9.9"}},
    {294, {"1600", "1000", "", "1"}},  {295, {"0.5", "", "", "1"}},
    {1, {"", "", "", "30"}}, {2, {"", "", "", "25"}}, {37, {"", "", "", "20"}},
};

// Added items 1..7 of each column as the WBCC files hold them, with their labels and limits.
const std::array<std::array<std::string, 8>, 4> kAdded = {{
    {"", "25%H", "1", "3", "-2", "20", "100", "101"},
    {"", "15%", "-1", "7", "60", "35", "", "-0.1"},
    {"", "", "0", "5", "<5", "10", "", "50"},
    {"", "5%L", "0", "5", "50", "40", "", "100.5"},
}};
const std::array<std::string, 8> kAddedNames = {"", "ＡＢＣガ", "ＡＢＣガ", "", "", "", "", ""};
const std::array<std::string, 15> kAddedLimits = {"", "10", "20", "", "", "5", "", "", "50", "30", "10",
                                                  "0", "100", "0", "100"};

const std::array<const char*, 4> kSex = {"1", "2", "", "1"};
const std::array<const char*, 4> kAge = {"50", "50", "45", "50"};
const std::array<const char*, 4> kHeight = {"170", "158", "160", "170"};
const std::array<const char*, 4> kWeight = {"65", "52", "55", "60"};
// clang-format on

// Opens visit 4 of `f` from the list. A visit whose Kawasaki salt intake has a value and whose Tanaka
// one has none is told so when it opens.
enum class TanakaWarning { Expected, None };
struct Opened {
    Session s;
    const Labedit& m;
    explicit Opened(GridVisits& f, TanakaWarning warning = TanakaWarning::None) : m(s.start(f)) {
        if (warning == TanakaWarning::Expected)
            s.d.expect_message("計算不能！", qv::piece("推定塩分摂取量(田中式)が計算不能です"));
        open_visit(s, 4);
    }
    qv::TestDriver& d() { return s.d; }
    const qv::labedit::EntryState& st() const { return entry(m); }
    void turn_to(int page) { d().scroll_to("VSCROLL1", 10 * page); }
};

// The four visits above, their added items and the ranges of the three pages.
void write_all_pages(GridVisits& f) {
    for (long n = 1; n <= 4; ++n) {
        const auto c = static_cast<std::size_t>(n - 1);
        Column col{kSex[c], kAge[c], kHeight[c], kWeight[c], {}, kAdded[c]};
        for (const auto& [item, texts] : kStored) col.results[item] = texts[c];
        f.column(n, col);
    }
    f.added_items(kAddedNames, kAddedLimits);
}

const std::string k3 = "   ";

// clang-format off
std::vector<ShownRow> page9_rows() {
    const std::string b6 = blanks(6), b8 = blanks(8);
    return {
        {"HCV抗体価  ", {ten("0.5") + "  L", ten("6") + k3, ten("7") + "  H"}, "  " + ten("0.5"), " L"},
        {"HCV-RNA定量", {"  検出せず" + k3, ten("1.2") + "  *", k3}, "    検出せず", k3},
        {"HCV-判定   ", {"感染の可能性が低い" + k3, "感染の可能性が高い  *", blanks(14) + k3}, "感染の可能性が高い", " *"},
        {"HCV-根拠   ", {"① 高 力 価   *", "③ RNA 陰性" + k3, blanks(11) + k3}, "② RNA 陽性", " *"},
        {"ﾘﾝﾊﾟ球(%)  ", {ten("10") + " L", ten("22") + " L", k3}, "  " + ten("60"), " H"},
        {"単球(%)    ", {ten("8") + k3, ten("9.5") + " H", ten("5") + k3}, "  " + ten("1"), " L"},
        {"顆粒球系(%)", {ten("45") + k3, ten("42") + " L", ten("80") + " H"}, "  ", k3},
        {"尿中Cr_spot    ", {ten("5") + k3, ten("10") + " L", ten("5") + " L"}, "  " + ten("100"), k3},
        {"尿中Na_spot    ", {ten("300") + " H", ten("120") + k3, ten("120") + " H"}, "  " + ten("100"), k3},
        {"塩分摂取量(川崎)", {ten("13.0") + " H", ten("7.5") + k3, ten("9.0") + " H"}, "  " + ten("11.6"), " H"},
        {"塩分摂取ｱﾝｹｰﾄ  ", {ten("1") + k3, k3, ten("3") + k3}, ten("2"), k3},
        {"腹  囲  ", {ten("90") + " H", ten("88") + k3, k3}, "  " + ten("85"), k3},
        {"尿中K_spot    ", {ten("40") + k3, ten("40") + k3, ten("40") + " H"}, "  " + ten("50"), k3},
        {"尿中Cl_spot    ", {ten("5") + " L", ten("250") + " H", ten("100") + k3}, "  ", k3},
        {"TT-INR(ﾄﾛﾝﾎﾞ)  ", {ten("0.5") + " L", ten("1") + " L", ten("15") + k3}, "  " + ten("15"), " H"},
        {"ﾄﾛﾎﾟﾆﾝＴ定性   ", {b6 + "(±)  *", b6 + "(－)" + k3, blanks(13)}, blanks(12), " *"},
        {"体脂肪率(%)    ", {ten("abc") + " L", ten("20") + k3, ten("21") + " H"}, "  " + ten("10"), k3},
        {"PT-INR(P T)    ", {ten("2") + k3, k3, ten("3") + k3}, "  " + ten("11"), " H"},
        {"亜鉛(Zn)       ", {k3, k3, k3}, "  ", k3},
        {"フェリチン     ", {ten("5") + k3, ten("5") + k3, ten("5") + k3}, "  " + ten("5"), k3},
        {"網状赤血球     ", {ten("1") + k3, ten("1") + " L", ten("1") + " L"}, "  " + ten("1"), k3},
        {"ｲﾝｽﾘﾝ(空腹時)  ", {ten("10.5") + " H", ten("10.5") + k3, ten("10.5") + k3}, "  " + ten("10.5"), " H"},
        {"ﾏｲｺ抗原(迅速)  ", {b6 + "(＋)  *", b6 + "(2+)  *", b6 + "(5+)  *"}, b8 + "(－)", k3},
        {"抗核抗体(ANA)  ", {k3, k3, k3}, "  " + ten("0"), " L"},
        {"抗CCP抗体      ", {ten("-1") + " L", k3, k3}, "  ", k3},
    };
}

std::vector<ShownRow> page10_rows() {
    const std::string b6 = blanks(6), b10 = blanks(10);
    return {
        {"抗TPO抗体    ", {ten("0.5") + "  L", ten("1") + "  L", k3}, "  " + ten("0.5"), " L"},
        {"MMP-3        ", {ten("10") + k3, ten("20") + k3, ten("20") + k3}, "  " + ten("10"), k3},
        {"NT-proBNP    ", {ten("11") + "  H", ten("21") + "  H", ten("21") + "  H"}, "  " + ten("11"), " H"},
        {"抗ｻｲﾛｸﾞﾛﾌﾞﾘﾝ抗体", {ten("abc") + "  L", ten("5") + k3, k3}, "  ", k3},
        {"TSHﾚｾﾌﾟﾀｰ抗体", {k3, k3, k3}, "  ", k3},
        // Each column's own eGFR; column 3 has no sex code, so no value.
        {"eGFR(/1.73m2)", {ten("63.1") + k3, ten("46.6") + "  L", k3}, "  " + ten("63.1"), k3},
        {"ｻｲﾛｸﾞﾛﾌﾞﾘﾝ   ", {ten("1") + k3, ten("2") + k3, ten("2") + k3}, "  " + ten("1"), k3},
        {"ｱﾙﾄﾞｽﾃﾛﾝ     ", {ten("0.9") + "  L", ten("1.9") + "  L", ten("1.9") + "  L"}, "  " + ten("0.9"), " L"},
        {"非特異IgE(RIST)", {ten("10.1") + "  H", ten("20.1") + "  H", ten("20.1") + "  H"}, "  " + ten("10.1"), " H"},
        {"ｴﾗｽﾀｰｾﾞ1       ", {ten("3") + k3, ten("3") + k3, ten("3") + k3}, "  " + ten("3"), k3},
        {"GTT_GL_30min   ", {ten("-1") + "  L", ten("-1") + "  L", ten("-1") + "  L"}, "  " + ten("-1"), " L"},
        {"GTT_尿糖_30min ", {b6 + "(±)  *", b6 + "(－)" + k3, b10 + "  *"}, blanks(8) + "(＋)", " *"},
        {"GTT_ｲﾝｽﾘﾝ_0hr", {k3, k3, k3}, "  ", k3},
        {"GTT_ｲﾝｽﾘﾝ_30min", {ten("5") + k3, ten("5") + k3, ten("5") + k3}, "  " + ten("5"), k3},
        {"GTT_ｲﾝｽﾘﾝ_1hr", {ten("15") + "  H", ten("15") + k3, ten("15") + k3}, "  " + ten("15"), " H"},
        {"GTT_ｲﾝｽﾘﾝ_2hr", {ten("1.5") + k3, ten("1.5") + "  L", ten("1.5") + "  L"}, "  " + ten("1.5"), k3},
        {"ABCｶﾞ(血液像)", {ten("25") + "  H", ten("15") + k3, b10 + k3}, "  " + ten("5"), " L"},
        {"ＡＢＣガ", {ten("1") + "  H", ten("-1") + "  L", ten("0") + k3}, "  " + ten("0"), k3},
        {"OTHER 3", {ten("3") + "  L", ten("7") + "  H", ten("5") + "  H"}, "  " + ten("5"), " H"},
        {"OTHER 4", {ten("-2") + "  L", ten("60") + "  H", ten("<5") + k3}, "  " + ten("50"), k3},
        {"OTHER 5", {ten("20") + "  L", ten("35") + "  H", ten("10") + "  L"}, "  " + ten("40"), " H"},
        {"OTHER 6", {ten("100") + k3, b10 + k3, b10 + k3}, "  " + b10, k3},
        {"OTHER 7", {ten("101") + "  H", ten("-0.1") + "  L", ten("50") + k3}, "  " + ten("100.5"), " H"},
        {"好中球(ST+SEG)", {ten("20") + "  H", ten("20") + k3, ten("20") + k3}, "  " + ten("20"), " H"},
        {"ﾊﾞﾙﾌﾟﾛ酸ﾅﾄﾘｳﾑ ", {k3, k3, k3}, "  " + ten("5"), k3},
    };
}

std::vector<ShownRow> page11_rows() {
    const std::string b6 = blanks(6), b8 = blanks(8), b13 = blanks(13);
    return {
        {"HCV-ｲﾝﾃﾞｯｸｽ", {ten("0.5") + "  L", ten("25") + "  H", k3}, "  " + ten("5"), k3},
        {"ﾉﾛｳｲﾙｽ迅速定性", {b6 + "(±)  *", b6 + "(－)" + k3, b13}, b8 + "(2+)" + k3, " *"},
        {"白癬菌(爪) *", {b6 + "(＋)  *", b6 + "(3+)  *", b6 + "(4+)  *"}, b8 + "(－)" + k3, k3},
        {"溶連菌迅速定性", {b6 + "(5+)  *", b13, b13}, blanks(15), k3},
        {"白癬菌(皮膚) *", {b13, b13, b13}, b8 + "(±)" + k3, " *"},
        {"ﾏｲｺﾌﾟﾗｽﾞﾏ抗体/PA", {ten("10") + k3, ten("10") + k3, ten("10") + k3}, "  " + ten("10"), k3},
        {"ﾋﾞﾀﾐﾝB12", {ten("0") + "  L", ten("0") + "  L", ten("0") + "  L"}, "  " + ten("0"), " L"},
        {"葉酸", {ten("11") + "  H", ten("11") + k3, ten("11") + k3}, "  " + ten("11"), " H"},
        {"KL-6", {k3, k3, k3}, "  ", k3},
        {"SP-D", {ten("2") + k3, ten("2") + k3, ten("2") + k3}, "  " + ten("2"), k3},
        {"握力(右) *", {ten("35.5") + k3, k3, ten("30") + k3}, "  " + ten("40"), ""},
        {"握力(左) *", {ten("33") + k3, k3, k3}, "  ", ""},
        {"(1-3)-β-D-ｸﾞﾙｶﾝ", {ten("1") + k3, ten("1") + "  L", ten("1") + "  L"}, "  " + ten("1"), k3},
        {"ｸﾞﾘｺｱﾙﾌﾞﾐﾝ", {ten("20") + "  H", ten("20") + k3, ten("20") + k3}, "  " + ten("20"), " H"},
        {"C-ﾍﾟﾌﾟﾁﾄﾞ(S)", {k3, k3, k3}, "  ", k3},
        // Earlier visits show what they stored; the visit being entered its own results of this redraw.
        {"eGFR(ml/min)", {ten("70.0") + k3, ten("45.0") + "  L", ten("40.0") + "  L"}, "  " + ten("61.8"), k3},
        {"1,5-AG", {ten("5") + k3, ten("5") + k3, ten("5") + k3}, "  " + ten("5"), k3},
        {"FIB-4index", {ten("2.00") + "  H", ten("1.00") + k3, k3}, "  " + ten("1.50"), " H"},
        {"風疹(HI)ｸｰﾎﾟﾝ", {ten("3") + k3, ten("3") + k3, ten("3") + k3}, "  " + ten("3"), k3},
        {"塩分摂取量(田中)", {ten("9.0") + k3, ten("8.0") + "  H", ten("8.0") + "  H"}, "  " + ten("8.7"), k3},
        {"Na/K比", {ten("4.0") + "  H", ten("4.0") + k3, ten("4.0") + "  H"}, "  " + ten("2.0"), k3},
        {"推定Ｋ排泄量", {ten("1600") + "  H", ten("1000") + k3, k3}, "  " + ten("1784"), " H"},
        {"SARS-CoV-2定性", {b6 + "(±)  *", b13, b13}, b8 + "(＋)" + k3, " *"},
        {"", {"  ", "  ", "  "}, "  ", ""},
        {"", {"  ", "  ", "  "}, "  ", ""},
    };
}
// clang-format on

TEST(GridPages9To11, EachPageShowsItsRowsForTheFourVisitsAsItsTableSays) {
    GridVisits f(kRanges);
    write_all_pages(f);
    Opened v(f);
    v.turn_to(9);
    expect_page(v.d(), 9, page9_rows());
    v.turn_to(10);
    expect_page(v.d(), 10, page10_rows());
    v.turn_to(11);
    expect_page(v.d(), 11, page11_rows());
    // Drawn again, the pages are the same: the replaced HCV-RNA code is no longer marked.
    v.turn_to(9);
    expect_page(v.d(), 9, page9_rows());
    EXPECT_EQ(v.st().RESULTS[1][220], "  検出せず");
    EXPECT_EQ(v.st().RESULTS[4][220], "  検出せず");
}

TEST(GridPages9To11, EveryVisitColumnComputesItsEgfrFromItsOwnCreatinineAgeAndSex) {
    struct Case {
        const char* sex;
        const char* age;
        const char* creatinine;
        const char* stored;
        std::string shown;  // item 249 afterwards, as row 6 shows it before its mark
    };
    // clang-format off
    const Case cases[] = {
        {"1", "50", "1.00", "99.9", ten("63.1")}, {"2", "50", "1.00", "99.9", ten("46.6")},
        {"2", "45", "0.7", "", ten("71.0")},      {"1", "18", "1.2", "99.9", ten("69.3")},
        // Missing inputs: the item stays as it was.
        {"1", "17", "1.2", "99.9", ten("99.9")},  {"1", "50", "0", "88.0", ten("88.0")},
        {"1", "50", "", "88.0", ten("88.0")},     {"1", "50", "abc", "88.0", ten("88.0")},
        // No formula for the sex: no value, never 0.0 or the eGFR of the column computed before it.
        {"1", "65", "1.2", "", ten("48.0")},      {"", "50", "1.0", "77.0", ""},
        {"1", "60", "100", "", ten("0.4")},       {"3", "50", "1.0", "77.0", ""},
        {"1", "", "1.0", "77.0", ten("77.0")},    {"1", "50", "-1", "", ""},
        // A creatinine beyond any number: no value, and the redraw goes on.
        {"1", "50", "1E+400", "77.0", ""},        {"2", "50", "9E+99", "77.0", ""},
    };
    // clang-format on
    for (std::size_t first = 0; first < std::size(cases); first += 4) {
        GridVisits f({{130, Limits{"0", "1000", "0", "1000"}}});
        for (long n = 1; n <= 4; ++n) {
            const Case& c = cases[first + static_cast<std::size_t>(n) - 1];
            f.column(n, Column{c.sex, c.age, "170", "65", {{20, c.creatinine}, {249, c.stored}}, {}});
        }
        Opened v(f);
        v.turn_to(10);
        for (int n = 1; n <= 4; ++n) {
            const Case& c = cases[first + static_cast<std::size_t>(n) - 1];
            const std::string where = std::string("sex \"") + c.sex + "\", age \"" + c.age + "\", creatinine \"" +
                                      c.creatinine + "\", stored \"" + c.stored + "\"";
            EXPECT_EQ(v.st().RESULTS[static_cast<std::size_t>(n)][249], c.shown) << where;
            const std::string shown = n < 4 ? v.d().text(cell(n == 1   ? 153
                                                              : n == 2 ? 184
                                                                       : 215,
                                                              6))
                                            : v.d().text(cell(246, 6)).substr(2);
            EXPECT_EQ(shown, c.shown + (n < 4 ? k3 : "")) << where;
        }
    }
}

// A creatinine typed on page 0 gives page 10 the eGFR of the new value, and of the old one when it is typed
// back: a page drawn again computes from what the visit holds then.
TEST(GridPages9To11, TheEgfrFollowsACreatinineTypedBetweenTwoTurnsToPage10) {
    GridVisits f({{130, Limits{"0", "1000", "0", "1000"}}});
    for (long n = 1; n <= 4; ++n) f.column(n, Column{"1", "50", "170", "65", {{20, "1.00"}, {249, "99.9"}}, {}});
    Opened v(f);
    const auto expected = [](const char* creatinine) {
        qv::VisitInputs in;
        in.sex = "1", in.age = "50", in.serum_creatinine = creatinine;
        return right_align(qv::egfr(in).text, 10);
    };
    for (const char* typed : {"2.00", "2.00", "1.00", "0.80"}) {
        enter_row(v.s, 0, 23, typed);  // CREA
        v.turn_to(10);
        v.turn_to(10);
        EXPECT_EQ(v.st().RESULTS[4][249], expected(typed)) << typed;
        EXPECT_EQ(v.d().text(cell(246, 6)), "  " + expected(typed)) << typed;
    }
    EXPECT_EQ(v.st().RESULTS[3][249], expected("1.00")) << "the earlier visit keeps its own";
}

TEST(GridPages9To11, Page9ComputesTheSaltIntakeOfTheVisitBeingEnteredByBothFormulas) {
    struct Case {
        const char* sex;
        const char* age;
        const char* height;
        const char* weight;
        const char* creatinine;
        const char* sodium;
        std::string kawasaki, tanaka;  // items 228 and 292 afterwards
    };
    // clang-format off
    const Case cases[] = {
        {"1", "50", "170", "65", "100", "150", ten("14.5"), ten("10.4")},
        {"2", "50", "170", "65", "100", "150", ten("12.4"), ten("10.4")},
        {"2", "45", "158", "52", "100", "150", ten("11.6"), ten("9.2")},
        {"2", "30", "90", "20", "50", "100", ten("8.7"), blanks(10)},     // Tanaka's prediction below 0
        {"1", "50", "89.9", "65", "100", "150", blanks(10), blanks(10)},
        {"1", "50", "170", "19.9", "100", "150", blanks(10), blanks(10)},
        {"1", "50", "170", "65", "0", "150", blanks(10), blanks(10)},
        {"1", "50", "170", "65", "100", "0", ten("0.0"), ten("0.0")},
        {"1", "50", "170", "65", "100", "0.2", ten("0.5"), ten("0.8")},
        {"1", "0", "170", "65", "100", "150", ten("17.3"), ten("10.7")},  // an age of 0 is an age
        // No formula for the sex: no Kawasaki value; the Tanaka one has no sex.
        {"", "50", "170", "65", "100", "150", blanks(10), ten("10.4")},
        {"9", "50", "170", "65", "100", "150", blanks(10), ten("10.4")},
        // A negative quantity under the root or the power: no value, and the program goes on.
        {"1", "80", "90", "20", "100", "150", blanks(10), blanks(10)},
        {"1", "50", "170", "65", "100", "-150", blanks(10), blanks(10)},
    };
    // clang-format on
    for (const Case& c : cases) {
        GridVisits f;
        f.column(4, Column{c.sex,
                           c.age,
                           c.height,
                           c.weight,
                           {{226, c.creatinine}, {227, c.sodium}, {228, "99.9"}, {292, "99.9"}},
                           {}});
        Opened v(f, c.kawasaki != blanks(10) && c.tanaka == blanks(10) ? TanakaWarning::Expected : TanakaWarning::None);
        v.turn_to(9);
        const std::string where = std::string("sex \"") + c.sex + "\", age " + c.age + ", " + c.height + " cm, " +
                                  c.weight + " kg, UCr " + c.creatinine + ", Na " + c.sodium;
        EXPECT_FALSE(v.d().ended()) << where;
        EXPECT_EQ(v.st().RESULTS[4][228], c.kawasaki) << where;
        EXPECT_EQ(v.st().RESULTS[4][292], c.tanaka) << where;
        EXPECT_EQ(v.d().text("EDIT256"), "  " + c.kawasaki) << where;
    }
}

TEST(GridPages9To11, CodesOutsideTheirTablesAndNumbersBeyondAnyRangeShowNoTextAndTheRedrawGoesOn) {
    GridVisits f;
    // clang-format off
    const std::array<std::array<const char*, 4>, 5> stored = {{
        {"9E+99", "-1", "3", "1E+400"},    // 221, HCV judgement
        {"11", "-3", "1E+400", "6"},       // 222, HCV grounds
        {"1E+400", "-1E+400", "9E+99", "1E+39"},  // 219, a flagged number
        {"1E+400", "1E+39", "-1E+400", "1E+400"},  // 234, a grade
        {"1E+400", "", "", ""},            // 220, HCV-RNA
    }};
    // clang-format on
    const int items[] = {221, 222, 219, 234, 220};
    for (long n = 1; n <= 4; ++n) {
        Column col{"1", "50", "170", "65", {}, {}};
        for (std::size_t k = 0; k < 5; ++k) col.results[items[k]] = stored[k][static_cast<std::size_t>(n - 1)];
        col.added[1] = n == 1 ? "1E+400" : "";
        f.column(n, col);
    }
    f.added_items({}, {"", "10", "20"});
    Opened v(f);
    v.turn_to(9);
    const std::string b6 = blanks(6);
    const std::vector<std::pair<std::string, std::string>> shown = {
        // Judgement: no text; a code above 1 is still marked, a code below it is not.
        {"EDIT156", "  *"},
        {"EDIT187", k3},
        {"EDIT218", "  *"},
        {"EDIT249", ""},
        {"EDIT279", " *"},
        // Grounds: no text; codes 3 and up are not marked.
        {"EDIT157", k3},
        {"EDIT188", k3},
        {"EDIT219", k3},
        {"EDIT250", ""},
        {"EDIT280", k3},
        // A number beyond any range is shown as stored and judged by its sign.
        {"EDIT154", ten("1E+400") + "  H"},
        {"EDIT185", ten("-1E+400") + "  L"},
        {"EDIT216", ten("9E+99") + "  H"},
        {"EDIT247", "  " + ten("1E+39")},
        {"EDIT277", " H"},
        // No grade of that size: four blanks, marked as above 0.
        {"EDIT169", b6 + "    " + "  *"},
        {"EDIT200", b6 + "    " + "  *"},
        {"EDIT231", b6 + "    " + k3},
        {"EDIT262", blanks(12)},
        {"EDIT292", " *"},
        {"EDIT155", ten("1E+400") + "  *"},
    };
    for (const auto& [control, text] : shown) EXPECT_EQ(v.d().text(control), text) << control;
    v.turn_to(10);
    EXPECT_EQ(v.d().text("EDIT170"), ten("1E+400") + "  H") << "an added item beyond any range";
    EXPECT_EQ(v.d().text("EDIT201"), blanks(10) + k3);
}

TEST(GridPages9To11, AddedItemsWithoutNamesOrLimitsAndColumnsWithoutAVisit) {
    GridVisits f({}, 3);  // two visits: columns 1 and 2 hold none
    f.column(3, Column{"2", "50", "158", "52", {}, {"", "1", "-1", "0", "", "", "", "12"}});
    f.column(4, Column{"1", "50", "170", "65", {}, {"", "-2", "2", "0", "", "", "", "abc"}});
    Opened v(f);
    v.turn_to(10);
    EXPECT_EQ(v.d().text("EDIT139"), "OTHER 1(血液像)");
    for (int k = 2; k <= 7; ++k) EXPECT_EQ(v.d().text(cell(122, 16 + k)), "OTHER " + std::to_string(k));
    // Without limits both are 0: above 0 is high, below 0 low, 0 and a word unmarked.
    const std::vector<std::pair<std::string, std::string>> shown = {
        {"EDIT170", k3},
        {"EDIT201", k3},  // no visit: empty, whatever the limits
        {"EDIT232", ten("1") + "  H"},
        {"EDIT233", ten("-1") + "  L"},
        {"EDIT234", ten("0") + k3},
        {"EDIT235", blanks(10) + k3},
        {"EDIT238", ten("12") + "  H"},
        {"EDIT263", "  " + ten("-2")},
        {"EDIT293", " L"},
        {"EDIT294", " H"},
        {"EDIT295", k3},
        {"EDIT299", k3},
        {"EDIT269", "  " + ten("abc")},
    };
    for (const auto& [control, text] : shown) EXPECT_EQ(v.d().text(control), text) << control;
}

TEST(GridPages9To11, Page11StoresTheDerivedResultsOfTheVisitBeingEnteredAndRegistrationKeepsThem) {
    struct Case {
        const char* sex;
        const char* age;
        const char* height;
        const char* weight;
        std::map<int, std::string> results, expected;  // item -> stored text before / after page 11
        TanakaWarning warning = TanakaWarning::None;
    };
    const std::map<int, std::string> inputs = {{20, "1.0"},  {1, "30"},    {2, "25"},   {37, "20"},
                                               {226, "100"}, {227, "100"}, {231, "50"}, {288, "99.9"}};
    // clang-format off
    const Case cases[] = {
        {"1", "50", "170", "60", inputs, {{228, ten("11.6")}, {292, ten("8.7")}, {293, ten("2.0")}, {294, ten("1784")},
                                          {288, ten("61.8")}, {290, ten("1.50")}, {249, ten("63.1")}}},
        {"2", "50", "170", "60", inputs, {{288, ten("45.7")}, {249, ten("46.6")}}},
        {"2", "60", "155", "50", {{20, "0.7"}, {226, "100"}, {227, "100"}}, {{228, ten("8.9")}, {288, ten("55.5")}}},
        // 90 cm and 20 kg: the salt group is computed, the eGFR in ml/min keeps what the visit stored.
        {"1", "50", "90", "20", {{20, "1.0"}, {288, "99.9"}, {226, "100"}, {227, "100"}},
         {{288, ten("99.9")}, {228, ten("4.9")}, {292, blanks(10)}}, TanakaWarning::Expected},
        {"1", "18", "90.1", "20.1", {{20, "1.0"}}, {{288, ten("32.9")}}},
        // No formula for the sex: no value for the Kawasaki salt or either eGFR, never 0.0.
        {"3", "50", "170", "60", inputs, {{228, blanks(10)}, {292, ten("8.7")}, {288, ""}, {249, ""}}},
        // Potassium 0: no ratio, an excretion of 0; platelets blank: no FIB-4.
        {"1", "50", "170", "60", {{226, "100"}, {227, "100"}, {231, "0"}, {1, "30"}, {2, "25"}, {290, "1.00"}},
         {{293, blanks(10)}, {294, ten("0")}, {290, ""}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        GridVisits f;
        f.column(4, Column{c.sex, c.age, c.height, c.weight, c.results, {}});
        Opened v(f, c.warning);
        v.turn_to(9);
        v.turn_to(10);
        v.turn_to(11);
        const std::string where =
            std::string("sex \"") + c.sex + "\", age " + c.age + ", " + c.height + " cm, " + c.weight + " kg";
        for (const auto& [item, text] : c.expected)
            EXPECT_EQ(v.st().RESULTS[4][static_cast<std::size_t>(item)], text) << where << ", item " << item;
        v.d().control("CHECK2").set_value(1);
        v.d().click("BUTTON15");
        for (const auto& [item, text] : c.expected)
            EXPECT_EQ(
                qv::trimmed(f.get(qv::tuketa_2::LAYOUT, 4, qv::companion::SLOT, static_cast<std::size_t>(item - 200))),
                qv::trimmed(text))
                << where << ", item " << item << " registered";
    }
}
}  // namespace
}  // namespace labedit_test
