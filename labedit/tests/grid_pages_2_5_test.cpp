// Grid pages 2 to 5 (haematology, serology, urine, sediment and microbiology) drawn from a visit with
// three earlier visits: captions, the earlier visits' cells with their marks, the values and flag cells
// of the visit being entered, and the notes that pages 2 and 5 print on the form.
#include "common/sjis_text.h"
#include "demo/demo_builder.h"
#include "entry_fixture.h"

#include <array>
#include <map>

namespace labedit_test {
namespace {

// Sources of a row other than a result item.
constexpr int kUrineSg = -1;
constexpr int crystal(int k) { return -10 - k; }
constexpr int salt(int k) { return -20 - k; }

const qv::Rgb kBackground = qv::rgb(236, 233, 216);

// The four visits of the shared fixture with sex codes "1", "2", "1.0" and blank and ages 44, 45, 44.5
// and blank. Reference range k has the male limits k and k + 10 and the female limits k + 20 and k + 30,
// so that a row judged by another range or by the other sex's limits shows another mark. IRAI.DA names
// three simple stains, other findings and Gram materials.
class GridVisits : public FourVisits {
public:
    GridVisits() {
        KijunMaster kijun;
        for (int k = 1; k <= 110; ++k)
            kijun.range(static_cast<std::size_t>(k), std::to_string(k), std::to_string(k + 10), std::to_string(k + 20),
                        std::to_string(k + 30));
        master("KIJUN.DA", kijun.lines());
        std::vector<qv::MasterLine> lines;
        for (int k = 1; k <= 3; ++k) {
            qv::MasterLine line = irai_line("", k == 1 ? "内科" : "");
            line[4] = "stain " + std::to_string(k);
            line[6] = "other " + std::to_string(k);
            line[7] = "gram " + std::to_string(k);
            lines.push_back(line);
        }
        master("IRAI.DA", lines);
        const std::array<const char*, 4> sex = {"1", "2", "1.0", ""};
        const std::array<const char*, 4> age = {"44", "45", "44.5", ""};
        for (std::size_t c = 0; c < 4; ++c) person(static_cast<long>(c + 1), sex[c], age[c], "2024/05/10");
    }

    // Stores a value of visit column c: result item 1 to 300, or a text of the visit.
    void put(long c, int source, const std::string& value) {
        if (value.empty()) return;
        if (source == kUrineSg) {
            data(c, qv::data_file::URINE_SG, value);
        } else if (source <= -21) {
            set(qv::tuketa_2::LAYOUT, c, qv::companion::text_field(-20 - source), value);
        } else if (source <= -11) {
            set(qv::tuketa::LAYOUT, c, qv::companion::text_field(-10 - source), value);
        } else {
            result(c, source, value);
        }
    }
};

// One grid row: what the four visits store, and the six cells the page shows for it.
struct Row {
    std::string caption;
    int source;
    std::array<std::string, 4> stored;  // visits 1 to 4
    std::array<std::string, 3> earlier;
    std::string current, flag;
};
using Page = std::array<Row, 25>;

// A stored value as the loading holds it: right-aligned in 10.
std::string r10(const std::string& v) { return qv::right_align(v, 10); }
const std::string b6(6, ' '), b7(7, ' '), b8(8, ' '), b10(10, ' '), b12(12, ' '), b13(13, ' ');
const std::string none = "   ";

// A range row of range k whose four visits hold a value below the male range, above the female range,
// equal to the male upper limit (sex "1.0") and below the female range (blank sex).
Row ranged(std::string caption, int item, int k) {
    const auto t = [](int v) { return std::to_string(v); };
    return {std::move(caption),
            item,
            {t(k - 1), t(k + 31), t(k + 10), t(k + 19)},
            {r10(t(k - 1)) + "  L", r10(t(k + 31)) + "  H", r10(t(k + 10)) + none},
            "  " + r10(t(k + 19)),
            " L"};
}

// A text printed at the page note area (927, 645) to (1207, 676).
bool near_note_area(const qv::DrawOp& op) { return op.x1 >= 900 && op.x1 < 1240 && op.y1 >= 630 && op.y1 < 690; }

struct Drawn {
    GridVisits f;
    Session s;
    Drawn(const std::vector<const Page*>& pages, const std::vector<std::tuple<long, int, std::string>>& more = {}) {
        for (const Page* page : pages)
            for (const Row& row : *page)
                for (long n = 1; n <= 4; ++n) f.put(n, row.source, row.stored[static_cast<std::size_t>(n - 1)]);
        for (const auto& [n, source, value] : more) f.put(n, source, value);
        s.start(f);
        open_visit(s, 4);
    }
    void show(int value) { s.d.scroll_to("VSCROLL1", value); }
    std::string cell(int first, int row) { return s.d.text("EDIT" + std::to_string(first + row - 1)); }

    void expect_page(int page, const Page& rows) {
        show(page * 10);
        ASSERT_EQ(s.d.control("VSCROLL1").value(), page * 10);
        for (int r = 1; r <= 25; ++r) {
            const Row& row = rows[static_cast<std::size_t>(r - 1)];
            const std::string at = "page " + std::to_string(page) + " row " + std::to_string(r);
            EXPECT_EQ(cell(123, r), row.caption) << at << ": caption";
            EXPECT_EQ(cell(154, r), row.earlier[0]) << at << ": earlier visit 1";
            EXPECT_EQ(cell(185, r), row.earlier[1]) << at << ": earlier visit 2";
            EXPECT_EQ(cell(216, r), row.earlier[2]) << at << ": earlier visit 3";
            EXPECT_EQ(cell(247, r), row.current) << at << ": current value";
            EXPECT_EQ(cell(277, r), row.flag) << at << ": flag";
        }
        EXPECT_FALSE(s.d.control("COMBO3").visible());
        EXPECT_FALSE(s.d.control("EDIT317").visible());
    }
    const qv::Surface& surface() { return s.d.surface("FORM4"); }
};

// clang-format off
// Page 2: platelets, white-cell differential, coagulation, hepatitis markers, qualitative CRP.
Page page2() {
    return {{
        ranged("PLT   ", 37, 43),
        ranged("BASO(血液像)", 106, 86),
        ranged("EOSIN  ", 107, 87),
        ranged("META   ", 108, 88),
        ranged("STAB   ", 109, 89),
        // The four sub-counts are never marked.
        {"SEG2  ", 110, {"0", "999", "", "5"}, {r10("0") + none, r10("999") + none, none}, "  " + r10("5"), none},
        {"SEG3    ", 111, {"1", "2", "3", "-4"}, {r10("1") + none, r10("2") + none, r10("3") + none},
         "  " + r10("-4"), none},
        {"SEG4   ", 112, {"", "", "", ""}, {none, none, none}, "  ", none},
        {"SEG5   ", 113, {"200", "", "1", "0"}, {r10("200") + none, none, r10("1") + none}, "  " + r10("0"), none},
        ranged("SEG-total  ", 114, 90),
        ranged("LYMPO", 115, 91),
        // Atypical lymphocytes: high whenever above 0.
        {"異形Lympo ", 116, {"0.1", "0", "-1", "0.5"}, {r10("0.1") + "  H", r10("0") + none, r10("-1") + none},
         "  " + r10("0.5"), " H"},
        ranged("Lympo-total", 117, 91),
        // A number too large for a double is above every limit.
        {"MONO  ", 118, {"91", "123", "1E+400", "111"}, {r10("91") + "  L", r10("123") + "  H", r10("1E+400") + "  H"},
         "  " + r10("111"), " L"},
        {"出血時間(分) ", 119, {"92", "124", "", "112"}, {r10("92") + "  L", r10("124") + "  H", none},
         "  " + r10("112"), " L"},
        {"P T(%)  ", 120, {"93", "125", "104", ""}, {r10("93") + "  L", r10("125") + "  H", r10("104") + none}, "  ",
         none},
        // Text that is no number reads 0.
        {"PTT(秒) ", 121, {"abc", "126", "105", "114"}, {r10("abc") + "  L", r10("126") + "  H", r10("105") + none},
         "  " + r10("114"), " L"},
        {"APTT(秒) ", 122, {"95", "127", "106", "126"}, {r10("95") + "  L", r10("127") + "  H", r10("106") + none},
         "  " + r10("126"), none},
        {"ﾄﾛﾝﾎﾞﾃｽﾄ(%)", 123, {"97", "129", "108", "116"}, {r10("97") + none, r10("129") + "  H", r10("108") + "  H"},
         "  " + r10("116"), " L"},
        {"HPT(%)", 124, {"97", "130", "108", "117"}, {r10("97") + "  L", r10("130") + "  H", r10("108") + none},
         "  " + r10("117"), " L"},
        {"ﾌｨﾌﾞﾘﾉｹﾞﾝ  ", 125, {"98", "131", "109", "150"}, {r10("98") + "  L", r10("131") + "  H", r10("109") + none},
         "  " + r10("150"), " H"},
        {"HBs抗原  ", 41, {"-1", "0.5", "5", ""}, {b6 + "(－)" + none, b6 + "(±)  *", b6 + "(5+)  *"}, b12, none},
        {"HBs抗体  ", 90, {"", "1.5", "1", "-1"}, {b13, b10 + "  *", b6 + "(＋)  *"}, b8 + "(－)", none},
        {"HCV抗体 ", 91, {"2", "0", "6", "0.5"}, {b6 + "(2+)  *", b13, b10 + "  *"}, b8 + "(±)", " *"},
        {"CRP定性  ", 38, {"3", "4", "1E+400", "5"}, {b6 + "(3+)  *", b6 + "(4+)  *", b10 + "  *"}, b8 + "(5+)", " *"},
    }};
}

// Page 3: serology.
Page page3() {
    return {{
        {"R A定性 ", 39, {"-1", "0.5", "5", ""}, {b6 + "(－)" + none, b6 + "(±)  *", b6 + "(5+)  *"}, b12, none},
        {"ASLO定性   ", 40, {"1", "2", "3", "4"}, {b6 + "(＋)  *", b6 + "(2+)  *", b6 + "(3+)  *"}, b8 + "(4+)", " *"},
        {"ｶﾞﾗｽ板法(RPR法)", 95, {"", "0", "6", "0.5"}, {b13, b13, b10 + "  *"}, b8 + "(±)", " *"},
        {"TPHA法  ", 96, {"1.5", "-2", "1E+400", "5"}, {b10 + "  *", b13, b10 + "  *"}, b8 + "(5+)", " *"},
        ranged("CRP定量 ", 92, 63),
        ranged("R F定量   ", 93, 64),
        ranged("ASLO定量  ", 94, 65),
        // The blood group: trimmed after seven blanks; its flag cell is empty.
        {"ABO式(型) ", 97, {"A", "", " AB", "O"}, {b7 + "A", b7, b7 + "AB"}, "  " + b7 + "O", ""},
        // Rh: marked when negative.
        {"Rh式   ", 98, {"-1", "1", "0.5", "-1"}, {b6 + "(－)  *", b6 + "(＋)" + none, b6 + "(±)" + none},
         b8 + "(－)", " *"},
        // Single precision makes 1.00000001 the grade 1.
        {"乳ビ(血清)  ", 101, {"1.00000001", "", "", ""}, {b6 + "(＋)  *", b13, b13}, b12, none},
        {"黄疸(血清)  ", 102, {"", "", "", "-1"}, {b13, b13, b13}, b8 + "(－)", none},
        {"溶血(血清)  ", 103, {"2", "", "", "1.00000001"}, {b6 + "(2+)  *", b13, b13}, b8 + "(＋)", " *"},
        ranged("CA15-3 ", 88, 61),
        ranged("PSA    ", 89, 62),
        ranged("BNP       ", 126, 70),
        ranged("ｱﾝﾓﾆｱ", 80, 53),
        ranged("ｼﾞｺﾞｷｼﾝ ", 127, 71),
        ranged("ｻｲﾛｲﾄﾞﾃｽﾄ", 128, 72),
        ranged("ﾏｲｸﾛｿﾞｰﾑﾃｽﾄ  ", 129, 73),
        // Urine NTx: range 74 below the age of 45 (44, 44.5, blank), range 106 from 45.
        {"尿中NTx  ", 130, {"90", "110", "100", "100"}, {r10("90") + "  H", r10("110") + "  L", r10("100") + "  H"},
         "  " + r10("100"), none},
        ranged("γ-Sm ", 131, 100),
        // Urine creatinine has no test.
        {"尿中Crea ", 132, {"1", "9999", "-5", ""}, {r10("1") + none, r10("9999") + none, r10("-5") + none}, "  ",
         none},
        ranged("Alb/Cr･ratio", 133, 75),
        {"ｲﾝﾌﾙｴﾝｻﾞ(AB)", 134, {"", "", "", "2"}, {b13, b13, b13}, b8 + "(2+)", " *"},
        {"ｲﾝﾌﾙｴﾝｻﾞ(A)", 135, {"", "", "", ""}, {b13, b13, b13}, b12, none},
    }};
}

// A sediment row: its first item as stored, raw in its field, and nothing marked.
Row sediment(std::string caption, int item) { return {std::move(caption), item, {}, {none, none, none}, "", none}; }

// Page 4: influenza B, MRSA, urinalysis and the urine sediment.
Page page4() {
    Page p = {{
        {"ｲﾝﾌﾙｴﾝｻﾞ(B)", 136, {"0.5", "-1", "", ""}, {b6 + "(±)  *", b6 + "(－)" + none, b13}, b12, none},
        {"MRSA *", 99, {"", "", "", "3"}, {b13, b13, b13}, b8 + "(3+)", " *"},
        {"色調(尿)  ", 137, {"淡黄", "", "yellow", "red"}, {r10("淡黄") + none, none, r10("yellow") + none},
         "  " + r10("red"), none},
        {"混濁(尿)", 138, {"clear", "", "", "(+)"}, {r10("clear") + none, none, none}, "  " + r10("(+)"), none},
        // Specific gravity, a text of the visit right-aligned in 10, range 47.
        {"尿比重  ", kUrineSg, {"46", "78", "57", "66"}, {r10("46") + "  L", r10("78") + "  H", r10("57") + none},
         "  " + r10("66"), " L"},
        ranged("pH ", 48, 101),
        {"尿  糖", 49, {"-1", "0.5", "1", "2"}, {b6 + "(－)" + none, b6 + "(±)  *", b6 + "(＋)  *"}, b8 + "(2+)", " *"},
        {"尿蛋白   ", 50, {"", "", "", ""}, {b13, b13, b13}, b12, none},
        {"尿潜血  ", 51, {"3", "", "", "-1"}, {b6 + "(3+)  *", b13, b13}, b8 + "(－)", none},
        // Urobilinogen: starred only above 1.5.
        {"ｳﾛﾋﾞﾘﾉｰｹﾞﾝ", 52, {"1", "2", "0.5", "1.5"}, {b6 + "(＋)" + none, b6 + "(2+)  *", b6 + "(±)" + none}, b12,
         none},
        {"ｹﾄﾝ体   ", 61, {"4", "", "", ""}, {b6 + "(4+)  *", b13, b13}, b12, none},
        {"ﾋﾞﾘﾙﾋﾞﾝ  ", 62, {"", "5", "", ""}, {b13, b6 + "(5+)  *", b13}, b12, none},
        {"白血球", 139, {"", "", "0.5", ""}, {b13, b13, b6 + "(±)  *"}, b12, none},
        {"亜硝酸塩   ", 140, {"", "", "", "0.5"}, {b13, b13, b13}, b8 + "(±)", " *"},
        sediment("赤血球(尿沈渣)  ", 63),
        sediment("白血球  ", 64),
        sediment("扁平上皮  ", 65),
        sediment("円形移行 ", 66),
        sediment("小円形   ", 67),
        sediment("他の移行上皮  ", 141),
        sediment("ｶﾞﾗｽ円柱 ", 68),
        sediment("顆粒円柱    ", 69),
        sediment("ﾛｳ様円柱", 70),
        sediment("白血球円柱 ", 71),
        sediment("細胞性円柱   ", 142),
    }};
    // Red cells: both parts joined as stored in their fields (7 and 10 bytes), nothing between them.
    p[14].stored = {"1-4", "", "5-9", "<1"};
    p[14].earlier = {"1-4    /HPF      " + none, none, "5-9    " + none};
    p[14].current = "<1     x         ";
    // Other transitional epithelia: a first part in a 10-byte field, no continuation.
    p[19].stored = {"", "many", "", ""};
    p[19].earlier = {none, "many      " + none, none};
    // Cellular casts: a first part and its continuation in the visit being entered.
    p[24].stored = {"", "", "", "a"};
    p[24].current = "a         b         ";
    return p;
}
// The continuations of page 4's sediment rows.
const std::vector<std::tuple<long, int, std::string>> kPage4More = {{1, 272, "/HPF"}, {4, 272, "x"}, {4, 282, "b"}};

// Page 5: crystals, microbiology, stains, salts and the coded findings.
Page page5() {
    return {{
        {"結晶(01)", crystal(1), {"ｼｭｳ酸Ca", "尿酸", "", "ﾘﾝ酸"}, {"ｼｭｳ酸Ca" + none, "尿酸" + none, none}, "ﾘﾝ酸",
         none},
        {"判定(01) ", 143, {"0.5", "1.00000001", "-1", "3"}, {b6 + "(±)  *", b6 + "(＋)  *", b6 + "(－)" + none},
         b8 + "(3+)", " *"},
        {"結晶(02)", crystal(2), {"", "x", "", ""}, {none, "x" + none, none}, "", none},
        {"判定(02)", 144, {"6", "", "0", "1.5"}, {b10 + "  *", b13, b13}, b12, " *"},
        {"結晶(03)", crystal(3), {"", "", "", "abc"}, {none, none, none}, "abc", none},
        // Beyond single precision: no grade, and starred or not by its sign.
        {"判定(03)", 145, {"1E+300", "-1E+300", "", ""}, {b10 + "  *", b13, b13}, b12, none},
        {"結晶(04)", crystal(4), {"", "", "y", ""}, {none, none, "y" + none}, "", none},
        {"判定(04)  ", 146, {"", "", "5", ""}, {b13, b13, b6 + "(5+)  *"}, b12, none},
        {"結晶(05)  ", crystal(5), {"z", "", "", ""}, {"z" + none, none, none}, "", none},
        {"判定(05)  ", 147, {"", "", "", "-1"}, {b13, b13, b13}, b8 + "(－)", none},
        {"細　菌  ", 72, {"1", "2", "", "-1"}, {b6 + "(＋)  *", b6 + "(2+)  *", b13}, b8 + "(－)", none},
        {"酵母様真菌 ", 73, {"", "", "", ""}, {b13, b13, b13}, b12, none},
        {"粘液糸 ", 74, {"", "", "", "4"}, {b13, b13, b13}, b8 + "(4+)", " *"},
        // Codes rounded half away from zero.
        {"単染色(01) *  ", 148, {"1", "2.5", "2.4", "3"}, {"stain 1" + none, "stain 3" + none, "stain 2" + none},
         "stain 3", none},
        {"判定(01) *  ", 149, {"", "", "", "0.5"}, {b13, b13, b13}, b8 + "(±)", " *"},
        // Codes outside the list, or no number at all, show nothing.
        {"単染色(02) *  ", 150, {"301", "-1", "9E+99", "1E+400"}, {none, none, none}, "", none},
        {"判定(02) *  ", 151, {"", "", "", ""}, {b13, b13, b13}, b12, none},
        {"塩類(01) *  ", salt(1), {"NaCl", "", "", ""}, {"NaCl" + none, none, none}, "", none},
        {"判定(01) *  ", 153, {"", "", "", ""}, {b13, b13, b13}, b12, none},
        {"塩類(02) *  ", salt(2), {"", "", "", "KCl"}, {none, none, none}, "KCl", none},
        {"判定(02) * ", 155, {"", "", "", ""}, {b13, b13, b13}, b12, none},
        {"ﾄﾘｺﾓﾅｽ *   ", 156, {"", "", "", "5"}, {b13, b13, b13}, b8 + "(5+)", " *"},
        {"異形細胞 *  ", 157, {"", "", "", ""}, {b13, b13, b13}, b12, none},
        // A code past the master's last line names no entry.
        {"その他 * ", 158, {"2", "", "4", "1"}, {"other 2" + none, none, none}, "other 1", none},
        {"ｸﾞﾗﾑ/材料 * ", 159, {"", "3", "", "2"}, {none, "gram 3" + none, none}, "gram 2", none},
    }};
}

// clang-format on

TEST(GridPages2To5, EveryCellOfPagesTwoToFiveFromFourVisitColumns) {
    const Page p2 = page2(), p3 = page3(), p4 = page4(), p5 = page5();
    Drawn d({&p2, &p3, &p4, &p5}, kPage4More);
    d.expect_page(2, p2);
    d.expect_page(3, p3);
    d.expect_page(4, p4);
    d.expect_page(5, p5);
    // Again in another order: nothing of one page stays in another's cells.
    d.expect_page(3, p3);
    d.expect_page(2, p2);
}

// Page 2 notice, EDIT272's warning, and page 5's print note; every page set-up erases them.
TEST(GridPages2To5, NotesOfPagesTwoAndFiveArePrintedOnceAndErasedByTheNextPage) {
    Drawn d({});
    const std::string line1 = "* 注意！：白血球像の入力では基本的に「白血球像｣メニュ";
    const std::string line2 = "          ーで入力し、可能な限り変更しないで下さい　";
    const std::string note1 = "* ｸﾞﾗﾑ染色､一部の一般･細菌検査項目は､総合印刷";
    const std::string note2 = "  (B4)ではコメント欄(一般検査)に印刷されます。";
    struct Printed {
        int x, y;
        std::string text;
        qv::Rgb colour;
        double size;
    };
    const std::vector<Printed> page2_notes = {
        {933, 651, line1, qv::kWhite, 10},
        {933, 662, line2, qv::kWhite, 10},
        {932, 650, line1, qv::rgb(255, 0, 0), 10},
        {932, 661, line2, qv::rgb(255, 0, 0), 10},
    };
    const std::vector<Printed> page5_notes = {
        {928, 648, note1, qv::kWhite, 12},
        {928, 662, note2, qv::kWhite, 12},
        {927, 647, note1, qv::rgb(128, 128, 128), 12},
        {927, 661, note2, qv::rgb(128, 128, 128), 12},
    };

    // The texts drawn since the last paint of the note area, which must cover every text drawn before.
    const auto check = [&](const std::vector<Printed>& expected, const std::string& when) {
        const auto& ops = d.surface().ops();
        std::size_t erase = ops.size();
        for (std::size_t i = 0; i < ops.size(); ++i) {
            const qv::DrawOp& op = ops[i];
            if (op.kind == qv::DrawKind::FilledBox && op.fill == kBackground && op.x1 <= 927 && op.y1 <= 645 &&
                op.x2 >= 1207 && op.y2 >= 676)
                erase = i;
        }
        ASSERT_LT(erase, ops.size()) << when << ": the note area is painted over";
        const qv::DrawOp& box = ops[erase];
        EXPECT_EQ(box.colour, kBackground) << when;
        for (std::size_t i = 0; i < erase; ++i) {
            const qv::DrawOp& op = ops[i];
            if (op.kind != qv::DrawKind::Text || !near_note_area(op)) continue;
            const int right = op.x1 + static_cast<int>(qv::sjis_width(op.text) * op.font.size / 2 + 0.5);
            const int bottom = op.y1 + static_cast<int>(op.font.size + 0.5);
            EXPECT_TRUE(box.x1 <= op.x1 && box.y1 <= op.y1 && right <= box.x2 && bottom <= box.y2)
                << when << ": \"" << op.text << "\" at " << op.x1 << "," << op.y1 << " is erased whole";
        }
        std::vector<Printed> after;
        for (std::size_t i = erase + 1; i < ops.size(); ++i) {
            const qv::DrawOp& op = ops[i];
            if (op.kind == qv::DrawKind::Text && near_note_area(op))
                after.push_back({op.x1, op.y1, op.text, op.colour, op.font.size});
        }
        ASSERT_EQ(after.size(), expected.size()) << when;
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].x, expected[i].x) << when << " note " << i;
            EXPECT_EQ(after[i].y, expected[i].y) << when << " note " << i;
            EXPECT_EQ(after[i].text, expected[i].text) << when << " note " << i;
            EXPECT_EQ(after[i].colour, expected[i].colour) << when << " note " << i;
            EXPECT_EQ(after[i].size, expected[i].size) << when << " note " << i;
            EXPECT_EQ(d.surface().text_at(expected[i].x, expected[i].y)->font.face, "ＭＳ 明朝") << when;
        }
    };

    const std::string warning = "注意：「白血球像」メニューを再度実行することで、データは初期化され        ます。";
    d.show(20);
    check(page2_notes, "page 2");
    EXPECT_EQ(d.s.d.text("EDIT272"), warning);
    d.show(24);  // still page 2: drawn afresh, once
    check(page2_notes, "page 2 again");
    d.show(50);
    check(page5_notes, "page 5 after page 2");
    EXPECT_EQ(d.s.d.text("EDIT272"), "");
    d.show(50);
    check(page5_notes, "page 5 again");
    d.show(40);
    check({}, "page 4 after page 5");
    EXPECT_EQ(d.surface().font().size, 12) << "page 4 leaves the form's text size";
    EXPECT_EQ(d.surface().text_colour(), qv::rgb(128, 128, 128)) << "and its grey";
    d.show(20);
    d.show(30);
    check({}, "page 3 after page 2");
}

TEST(GridPages2To5, DemonstrationVisitsFillThePagesWithEarlierVisitsAndSomeMarks) {
    TempFolder tmp;
    build_demo_folder(tmp, 30);
    Session s;
    const Labedit& m = s.d.start<Labedit>(tmp.path);
    std::map<int, int> earlier_values, low_high, stars;
    int four_columns = 0;
    for (long n : s.records()) {
        if (four_columns == 5) break;
        open_visit(s, n);
        if (entry(m).VREC[1] != "0") {
            ++four_columns;
            for (int page = 2; page <= 5; ++page) {
                s.d.scroll_to("VSCROLL1", page * 10);
                for (int r = 1; r <= 25; ++r) {
                    for (const int first : {154, 185, 216}) {
                        const std::string text = s.d.text("EDIT" + std::to_string(first + r - 1));
                        earlier_values[page] += qv::trimmed(text).empty() ? 0 : 1;
                        low_high[page] += text.ends_with("  L") || text.ends_with("  H") ? 1 : 0;
                        stars[page] += text.ends_with("  *") ? 1 : 0;
                    }
                    const std::string flag = s.d.text("EDIT" + std::to_string(276 + r));
                    low_high[page] += flag == " L" || flag == " H" ? 1 : 0;
                    stars[page] += flag == " *" ? 1 : 0;
                }
            }
        }
        s.d.control("CHECK2").set_value(1);
        s.d.click("BUTTON15");
    }
    ASSERT_GT(four_columns, 0);
    for (int page = 2; page <= 5; ++page) {
        EXPECT_GT(earlier_values[page], 25) << "page " << page;
        EXPECT_GT(stars[page], 0) << "page " << page;
        if (page < 5) {
            EXPECT_GT(low_high[page], 0) << "page " << page << ": some results are low or high";
        }
    }
}

}  // namespace
}  // namespace labedit_test
