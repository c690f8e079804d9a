// Grid pages 6 (general tests, body measures, blood pressure), 7 (ECG, glucose tolerance, first glucose
// profile points) and 8 (rest of the glucose profile, TB, FDP): four visit columns drawn by turning the
// scroll bar, every caption and cell compared byte for byte; the note of page 6 and its erasing.
#include "common/sjis_text.h"
#include "demo/demo_builder.h"
#include "entry_fixture.h"

#include <array>

namespace labedit_test {
namespace {

using qv::DrawKind;
using qv::rgb;

// Where a row's value is kept in a visit's files.
enum class Kept { Item, Gram1, Gram2, Gram3, Height, Weight, Bmi, EcgGrade };

// Only Kept::Item reads the item number. The other kinds name a fixed field of their own and leave
// it at 0, which is why the tables can write them as {Kept::Gram1}.
struct Source {
    Kept kept;
    int item = 0;
};
constexpr Source item(int n) { return {Kept::Item, n}; }

// One row of a page: what visits 1 to 4 store, what columns 1 to 3 show, and the current value and flag.
struct GridRow {
    // The blanks at the end of a caption belong to the expected text, and their count differs from
    // row to row, so trimming or evening them out breaks the comparison.
    std::string caption;
    Source source;
    // Entry c - 1 goes to visit column c, so the position also decides the sex and with it the
    // limits: entries 0 and 2 are judged by the male limits, 1 and 3 by the female ones.
    std::array<std::string, 4> stored;
    // The whole cell, padding and mark included. A number is set right in ten places and followed
    // by a mark of three: "64" gives eight blanks, 64 and "  L". In a graded row, 1 shows (＋) with
    // a star and -1 shows (－) without one, while 6 has no grade text and still gets its star.
    std::array<std::string, 3> earlier;
    // Column 4 splits text and mark over two controls. The text is set right in twelve places
    // instead of ten, and the mark is two characters, such as " L". An unmarked row expects either
    // nothing or three blanks, and the two are not interchangeable.
    std::string value, flag;
};
using PageTable = std::array<GridRow, 25>;

// Sex codes of visits 1 to 4: male, female, male written as "1.0", blank (the female limits).
const std::array<std::string, 4> kSexes = {"1", "2", "1.0", ""};

// Limits are inclusive: 139 passes a high limit of 139. A blank limit acts as 0 in the expected
// marks. With the blank female high limit of range 67, a pressure of 60 is marked H, and with the
// blank low limit of range 103, an FDP of -1 is marked L.
struct Limits {
    int range;
    std::string low_m, high_m, low_f, high_f;
};
// clang-format off
const Limits kLimits[] = {
    {44, "70", "109", "65", "105"}, {45, "0", "180", "0", "170"}, {46, "10", "100", "5", "135"},
    {66, "90", "139", "85", "134"}, {67, "50", "89", "45", ""},
    {76, "70", "110", "60", "100"}, {77, "70", "110", "60", "100"}, {78, "70", "110", "60", "100"},
    {79, "70", "110", "60", "100"}, {80, "70", "110", "60", "100"}, {81, "70", "110", "60", "100"},
    {82, "70", "110", "60", "100"}, {83, "70", "110", "60", "100"}, {84, "70", "110", "60", "100"},
    {85, "70", "110", "60", "100"},
    {102, "18.5", "25", "18.5", "25"}, {103, "", "5.0", "", "4.0"},
};
// clang-format on

// Stool states (list 10) and colours (list 11) of the request master.
const std::string kStool[] = {"普通便", "軟便", "下痢便"};
// Kept parallel to kStool, since the constructor writes entry k of both into the same request
// line. A different length would need the loop there changed too.
const std::string kColour[] = {"黄褐色", "褐色", "黒色"};

// A code is matched as trimmed text, not as a number: a stored "2" finds " 2 ", but a stored "12"
// passes over "012" and takes the later "12". Of the two entries coded "1" the first wins, so
// "二番目" must never appear in a cell.
struct Ecg {
    std::string code, text;
};
// The long ECG texts; the short master holds a single entry, which must not bound the long one's search.
const Ecg kEcgLong[] = {
    {"1", "洞調律"}, {" 2 ", "ST-T変化を認めます"}, {"012", "先頭ゼロ"}, {"12", "A右脚ブロック完全型"}, {"1", "二番目"},
};

// Builds the data folder in its constructor: masters first, then the visits, then their sex codes.
// Tests add the values they need through store and only then let Opened start a session on the
// folder.
class GridVisits : public EntryFolder {
public:
    // `count` visits of one examinee, visit k's chain 1..k: the last one opens in visit column 4 with the
    // others before it, so that columns 1 to 4 - count hold no visit.
    explicit GridVisits(int count = 4) {
        // 103 is the highest range number in kLimits. A limit with a higher number would need a
        // larger master here.
        KijunMaster kijun(103);
        for (const Limits& l : kLimits)
            kijun.range(static_cast<std::size_t>(l.range), l.low_m, l.high_m, l.low_f, l.high_f);
        master("KIJUN.DA", kijun.lines());
        std::vector<qv::MasterLine> requests;
        // Request line k carries entry k of both lists, so code 1 means the line at index 0. With
        // three lines, codes above 3 have no text.
        for (std::size_t k = 0; k < 3; ++k) {
            qv::MasterLine line = irai_line("", "内科");
            // List 10 sits at index 9 because fields count from zero, and list 11 likewise at
            // index 10.
            line[9] = kStool[k];
            line[10] = kColour[k];
            requests.push_back(line);
        }
        master("IRAI.DA", requests);
        std::vector<qv::MasterLine> ecg;
        for (const Ecg& e : kEcgLong) ecg.push_back({e.code, e.text});
        master("EKG_LONG", ecg);
        master("EKG_SHORT", {{"9", "短い"}});
        std::vector<Visit> all;
        for (int k = 1; k <= count; ++k) {
            std::vector<long> chain;
            // Each chain ends in the visit's own number: visit 3 gets 1, 2, 3. This is what puts
            // the older visits in the columns to the left of the one opened.
            for (int j = 1; j <= k; ++j) chain.push_back(j);
            Visit v = visit_with_chain(chain);
            v.requester = "1";
            all.push_back(v);
        }
        entry_visits(all);
        // The last visit must land in column 4: four visits start in column 1, two in column 3 and
        // a single one in column 4.
        first_ = 5 - count;
        // The sex follows the column, not the visit number, so a column keeps its limits whatever
        // the count. With count 1, visit 1 takes index 4 + 1 - 2 = 3, the blank code, and is
        // judged by the female limits.
        for (int k = 1; k <= count; ++k) data(k, qv::data_file::SEX, kSexes[static_cast<std::size_t>(first_ + k - 2)]);
    }

    // Stores a value for visit column c (1 to 4).
    void store(const Source& s, int c, const std::string& value) {
        // With two visits first_ is 3, so column 3 is visit 1 and column 4 is visit 2. Columns 1
        // and 2 give -1 and 0.
        const long n = c - first_ + 1;
        // A column without a visit has no record to write to, so its value is dropped. This lets a
        // full table be stored whatever the number of visits.
        if (n < 1) return;
        using namespace qv;
        switch (s.kept) {
        case Kept::Item: {
            // An item number alone does not say where its value lies: item_place supplies the
            // layout, the field and the index within that field.
            const ItemPlace at = item_place(s.item);
            set(*at.layout, n, *at.field, value, at.index);
            break;
        }
        // The three Gram stain texts are separate fields of one tuketa_2 record and have no item
        // number, unlike the judgement rows between them, which are stored as items.
        case Kept::Gram1: set(tuketa_2::LAYOUT, n, companion::TEXT_3, value); break;
        case Kept::Gram2: set(tuketa_2::LAYOUT, n, companion::TEXT_4, value); break;
        case Kept::Gram3: set(tuketa_2::LAYOUT, n, companion::TEXT_5, value); break;
        case Kept::Height: data(n, data_file::HEIGHT, value); break;
        case Kept::Weight: data(n, data_file::WEIGHT, value); break;
        case Kept::Bmi: data(n, data_file::BMI, value); break;
        case Kept::EcgGrade: data(n, data_file::ECG_GRADE, value); break;
        }
    }
    // Blank entries are written as well, so a table fixes the content of every row it lists, in
    // each column that holds a visit.
    void store(const PageTable& table) {
        for (const GridRow& row : table)
            for (int c = 1; c <= 4; ++c) store(row.source, c, row.stored[static_cast<std::size_t>(c - 1)]);
    }
    // The visit of column 4.
    long current() const { return 4 - first_ + 1; }

private:
    int first_ = 1;  // the visit column of visit 1
};

// Rows count from 1, so first_control is one below the control of the first row: cell(122, 1) is
// EDIT123. The bases are 122 for captions, 153, 184 and 215 for the earlier visits, 246 for the
// current value and 276 for its flag.
std::string cell(int first_control, int row) { return "EDIT" + std::to_string(first_control + row); }

// Turns the scroll bar to `value` and checks every caption and cell of the page against the table.
void expect_page(Session& s, int value, const PageTable& table) {
    // Turning the bar is what draws the page, so it has to come before any cell is read.
    s.d.scroll_to("VSCROLL1", value);
    for (int r = 1; r <= 25; ++r) {
        const GridRow& row = table[static_cast<std::size_t>(r - 1)];
        // Names the scroll value, row and caption, because the checks do not stop at the first
        // failure and one run can report many cells.
        const std::string at =
            "scroll " + std::to_string(value) + ", row " + std::to_string(r) + " (" + row.caption + ")";
        EXPECT_EQ(s.d.text(cell(122, r)), row.caption) << at;
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(s.d.text(cell(153 + 31 * (c - 1), r)), row.earlier[static_cast<std::size_t>(c - 1)])
                << at << ", column " << c;
        EXPECT_EQ(s.d.text(cell(246, r)), row.value) << at << ", value";
        EXPECT_EQ(s.d.text(cell(276, r)), row.flag) << at << ", flag";
    }
    // These two controls must stay hidden on pages 6, 7 and 8 alike, so the check is made after
    // every turn of the bar.
    EXPECT_FALSE(s.d.control("COMBO3").visible());
    EXPECT_FALSE(s.d.control("EDIT317").visible());
}

// The session must be declared before the reference: members are initialised in order of
// declaration, and m is bound to what s.start returns.
struct Opened {
    Session s;
    const Labedit& m;
    // Opens the last visit, the one shown in column 4. The folder has to be filled before this
    // point, as the tests do.
    explicit Opened(GridVisits& f) : m(s.start(f)) { open_visit(s, f.current()); }
};

// clang-format off
const PageTable kPage6 = {{
    {"ｸﾞﾗﾑ染色(01) *", {Kept::Gram1}, {"GPC", "", "ｸﾞﾗﾑ陽性桿菌", "GNR"},
        {"GPC   ", "   ", "ｸﾞﾗﾑ陽性桿菌   "}, "GNR", ""},
    {"判定(01) *    ", item(161), {"1", "-1", "", "0.5"},
        {"      (＋)  *", "      (－)   ", "             "}, "        (±)", " *"},
    {"ｸﾞﾗﾑ染色(02) *", {Kept::Gram2}, {"", "GNC", "", ""},
        {"   ", "GNC   ", "   "}, "", ""},
    {"判定(02) *   ", item(163), {"2", "", "0", "6"},
        {"      (2+)  *", "             ", "             "}, "            ", " *"},
    {"ｸﾞﾗﾑ染色(03) *", {Kept::Gram3}, {"", "", "酵母様真菌", "　芽胞　"},
        {"   ", "   ", "酵母様真菌   "}, "芽胞", ""},
    {"判定(03) * ", item(165), {"3", "4", "5", ""},
        {"      (3+)  *", "      (4+)  *", "      (5+)  *"}, "            ", "   "},
    {"便の状態 ", item(166), {"3", " 3 ", "2.5", "3.0"},
        {"下痢便   ", "下痢便   ", "下痢便   "}, "下痢便", ""},
    {"便の色調", item(167), {"1", "2.4", "", "2"},
        {"黄褐色   ", "褐色   ", "   "}, "褐色", ""},
    {"便潜血(01)", item(100), {"-1", "0.5", "1", "1"},
        {"      (－)   ", "      (±)  *", "      (＋)  *"}, "        (＋)", " *"},
    {"便潜血(02)", item(168), {"", "", "", "-1"},
        {"             ", "             ", "             "}, "        (－)", "   "},
    {"便潜血(03)", item(169), {"2", "", "", ""},
        {"      (2+)  *", "             ", "             "}, "            ", "   "},
    {"虫卵/直接法1", item(170), {"陰性", "", "ﾏﾝｿﾝ", "回虫卵"},
        {"      陰性   ", "   ", "      ﾏﾝｿﾝ   "}, "回虫卵", ""},
    {"判定/直接法1 ", item(171), {"", "1", "", ""},
        {"             ", "      (＋)  *", "             "}, "            ", "   "},
    {"虫卵/直接法2", item(172), {"", "蟯虫卵", "", ""},
        {"   ", "    蟯虫卵   ", "   "}, "", ""},
    {"判定/直接法2 ", item(173), {"", "", "", "2"},
        {"             ", "             ", "             "}, "        (2+)", " *"},
    {"虫卵/浮遊法1  ", item(174), {"", "", "なし", "なし"},
        {"   ", "   ", "      なし   "}, "なし", ""},
    {"判定/浮遊法1  ", item(175), {"5", "", "", ""},
        {"      (5+)  *", "             ", "             "}, "            ", "   "},
    {"虫卵/浮遊法2 ", item(176), {"x", "", "", ""},
        {"         x   ", "   ", "   "}, "", ""},
    {"判定/浮遊法2   ", item(177), {"", "0.5", "", ""},
        {"             ", "      (±)  *", "             "}, "            ", "   "},
    {"ｾﾛﾌｧﾝﾃｰﾌﾟ法  ", item(178), {"", "", "-1", "3"},
        {"             ", "             ", "      (－)   "}, "        (3+)", " *"},
    {"身　長  ", {Kept::Height}, {"170.5", "", "158", "165.2"},
        {"     170.5", "          ", "       158"}, "       165.2", ""},
    {"体　重  ", {Kept::Weight}, {"65.4", "50", "", ""},
        {"      65.4", "        50", "          "}, "            ", ""},
    {"ＢＭＩ  ", {Kept::Bmi}, {"18.5", "18.4", "25.1", ""},
        {"      18.5   ", "      18.4  L", "      25.1  H"}, "            ", "   "},
    {"血圧(収縮期)  ", item(59), {"139", "135", "135", "abc"},
        {"       139   ", "       135  H", "       135   "}, "         abc", " L"},
    {"血圧(拡張期) ", item(60), {"", "60", "49", "45"},
        {"   ", "        60  H", "        49  L"}, "          45", " H"},
}};

// ECG texts fill fourteen bytes, two for a full-width character: 洞調律 gets eight blanks,
// ST-T変化を認めます is cut after め, and the twelve text ends in one blank where half a character would
// be left. An unlisted number is shown as a number (" 0123" as 123), while "0" and "abc" leave
// eight blanks. In the glucose rows 171 is unmarked in column 1 but H in column 2, as the high
// limit falls from 180 to 170. " 12 3" is unmarked, so it is not read as 123, which would exceed
// 100.
const PageTable kPage7 = {{
    {"EKG(01)", item(53), {"1", "", "0", "12"},
        {"洞調律        ", "        ", "        "}, "A右脚ブロック ", ""},
    {"EKG(02)  ", item(54), {"2", "123", " 0123", "abc"},
        {"ST-T変化を認め", "123", "123"}, "        ", ""},
    {"EKG(03)", item(55), {"", "", "", "1"},
        {"        ", "        ", "        "}, "洞調律        ", ""},
    {"EKG(04)  ", item(56), {"2", "", "", ""},
        {"ST-T変化を認め", "        ", "        "}, "        ", ""},
    {"EKG(05)  ", item(57), {"", "12", "", ""},
        {"        ", "A右脚ブロック ", "        "}, "        ", ""},
    {"EKG(06)　", item(58), {"", "", "1", ""},
        {"        ", "        ", "洞調律        "}, "        ", ""},
    {"EKG(07)  ", item(179), {"", "", "", "2"},
        {"        ", "        ", "        "}, "ST-T変化を認め", ""},
    {"EKG(08)", item(180), {"-5", "", "", ""},
        {"-5", "        ", "        "}, "        ", ""},
    {"EKG(09) ", item(181), {"", "7", "", ""},
        {"        ", "7", "        "}, "        ", ""},
    {"EKG(10)  ", item(182), {"", "", "99", ""},
        {"        ", "        ", "99"}, "        ", ""},
    {"EKG(判定)   ", {Kept::EcgGrade}, {"1", "2", "5", "0"},
        {"      Ａ     ", "      Ｂ    *", "      ?    *"}, "        ?  ", "   "},
    {"GTT_GL_0hr  ", item(42), {"70", "64", "110", "105"},
        {"        70   ", "        64  L", "       110  H"}, "         105", "   "},
    {"GTT_GL_1hr  ", item(43), {"171", "171", "abc", ""},
        {"       171   ", "       171  H", "       abc   "}, "  ", "   "},
    {"GTT_GL_2hr  ", item(44), {" 12 3", "１２", "100", "4"},
        {"      12 3   ", "      １２  L", "       100   "}, "           4", " L"},
    {"GTT_尿糖_0hr", item(45), {"-1", "0.5", "6", "1"},
        {"      (－)   ", "      (±)  *", "            *"}, "        (＋)", " *"},
    {"GTT_尿糖_1hr", item(46), {"0", "1.0", "5", "-1"},
        {"             ", "      (＋)  *", "      (5+)  *"}, "        (－)", "   "},
    {"GTT_尿糖_2hr", item(47), {"2", "3", "4", "0.5"},
        {"      (2+)  *", "      (3+)  *", "      (4+)  *"}, "        (±)", " *"},
    {"日内(時間01)     ", item(183), {"  8:30", "10:00", "", "11:15"},
        {"8:30", "10:00", ""}, "11:15", ""},
    {"GL(01)     ", item(184), {"111", "100", "69", "59"},
        {"       111  H", "       100   ", "        69  L"}, "          59", " L"},
    {"尿糖(01)   ", item(185), {"3", "", "-1", "6"},
        {"      (3+)  *", "             ", "      (－)   "}, "            ", " *"},
    {"日内(時間02)   ", item(186), {"12:00", "", "13:00", ""},
        {"12:00", "", "13:00"}, "", ""},
    {"GL(02)   ", item(187), {"", "101", "70", "101"},
        {"   ", "       101  H", "        70   "}, "         101", " H"},
    {"尿糖(02)      ", item(188), {"4", "5", "", ""},
        {"      (4+)  *", "      (5+)  *", "             "}, "            ", "   "},
    {"日内(時間03)     ", item(189), {"", "14:00", "", "15:30"},
        {"", "14:00", ""}, "15:30", ""},
    {"GL(03) ", item(190), {"60", "60", "", "x"},
        {"        60  L", "        60   ", "   "}, "           x", " L"},
}};

// The profile goes on with its repeating rows of time, glucose and urine sugar. Item numbers jump
// from 197 to 201 after point 05, so they cannot be computed from the row. Times lose their outer
// blanks, " 8:00" becoming 8:00. The flag of a time row is empty up to point 06 and three blanks
// from point 07 on. Glucose 69 is L in column 3, where the low limit is 70, while 60 in column 4
// lies on the female limit and stays unmarked.
const PageTable kPage8 = {{
    {"尿糖(03)  ", item(191), {"-1", "0.5", "1", "6"},
        {"      (－)   ", "      (±)  *", "      (＋)  *"}, "            ", " *"},
    {"日内(時間04)      ", item(192), {" 8:00", "", "9:00", "10:00"},
        {"8:00", "", "9:00"}, "10:00", ""},
    {"GL(04)  ", item(193), {"120", "100", "69", "101"},
        {"       120  H", "       100   ", "        69  L"}, "         101", " H"},
    {"尿糖(04)", item(194), {"0", "2", "", "-1"},
        {"             ", "      (2+)  *", "             "}, "        (－)", "   "},
    {"日内(時間05)     ", item(195), {"", "11:00", "", ""},
        {"", "11:00", ""}, "", ""},
    {"GL(05)     ", item(196), {"", "59", "110", ""},
        {"   ", "        59  L", "       110   "}, "  ", "   "},
    {"尿糖(05)   ", item(197), {"", "", "", "0.5"},
        {"             ", "             ", "             "}, "        (±)", " *"},
    {"日内(時間06)     ", item(201), {"", "", "12:00", "12:30"},
        {"", "", "12:00"}, "12:30", ""},
    {"GL(06)     ", item(202), {"", "", "", "abc"},
        {"   ", "   ", "   "}, "         abc", " L"},
    {"尿糖(06)      ", item(203), {"3", "", "", ""},
        {"      (3+)  *", "             ", "             "}, "            ", "   "},
    {"日内(時間07)　", item(204), {"13:00", "", "", "13:30"},
        {"13:00", "", ""}, "13:30", "   "},
    {"GL(07)  ", item(205), {"105", "105", "", ""},
        {"       105   ", "       105  H", "   "}, "  ", "   "},
    {"尿糖(07)", item(206), {"", "", "4", ""},
        {"             ", "             ", "      (4+)  *"}, "            ", "   "},
    {"日内(時間08) ", item(207), {"", "", "", ""},
        {"", "", ""}, "", "   "},
    {"GL(08)  ", item(208), {"", "", "", "60"},
        {"   ", "   ", "   "}, "          60", "   "},
    {"尿糖(08)   ", item(209), {"", "5", "", "1"},
        {"             ", "      (5+)  *", "             "}, "        (＋)", " *"},
    {"日内(時間09)   ", item(210), {"", "", "17:00", ""},
        {"", "", "17:00"}, "", "   "},
    {"GL(09)     ", item(211), {"69", "", "", ""},
        {"        69  L", "   ", "   "}, "  ", "   "},
    {"尿糖(09)   ", item(212), {"1.5", "", "", ""},
        {"            *", "             ", "             "}, "            ", "   "},
    {"日内(時間10) ", item(213), {"", "", "", "  20:00"},
        {"", "", ""}, "20:00", "   "},
    {"GL(10)    ", item(214), {"", "", "111", ""},
        {"   ", "   ", "       111  H"}, "  ", "   "},
    {"尿糖(10)    ", item(215), {"", "", "", ""},
        {"             ", "             ", "             "}, "            ", "   "},
    {"TB染色 ", item(216), {"1", "", "", "-1"},
        {"      (＋)  *", "             ", "             "}, "        (－)", "   "},
    {"TB培養 ", item(217), {"", "-1", "", "2"},
        {"             ", "      (－)   ", "             "}, "        (2+)", " *"},
    {"FDP  ", item(218), {"5.0", "4.1", "4.1", "-1"},
        {"       5.0   ", "       4.1  H", "       4.1   "}, "          -1", " L"},
}};
// clang-format on

TEST(GridPages6To8, EveryCellOfFourVisitsFollowsItsRowTable) {
    // Pairs a position of the bar with the table of the page it must bring up. Several positions
    // lead to the same table.
    struct Page {
        int scroll;
        const PageTable* table;
    };
    // The scroll values a dragged thumb can leave: each rounds to its page.
    const Page pages[] = {{60, &kPage6}, {74, &kPage7}, {75, &kPage8}, {55, &kPage6}, {66, &kPage7}, {84, &kPage8}};
    // One folder serves all three pages: no item or special field occurs in two tables, so storing
    // one page leaves the others' values alone.
    GridVisits f;
    for (const PageTable* t : {&kPage6, &kPage7, &kPage8}) f.store(*t);
    Opened o(f);
    // The list runs through pages 6, 7 and 8 twice, so in the second round each page is drawn over
    // another one, and text left behind by that page would show up as a wrong cell.
    for (const Page& p : pages) {
        expect_page(o.s, p.scroll, *p.table);
        // The bar itself must settle on the page's value. In whole numbers 74 gives 79 / 10 * 10 =
        // 70, and 75 gives 80 / 10 * 10 = 80.
        EXPECT_EQ(o.s.d.control("VSCROLL1").value(), (p.scroll + 5) / 10 * 10);
    }
}

TEST(GridPages6To8, ColumnsWithoutAVisitShowTheEmptyFormOfEachRowKind) {
    // Per row, by the kind of the row: b three blanks, g thirteen blanks (graded, or aligned with a
    // range), a ten blanks (aligned), e eight blanks (ECG finding), j eleven blanks (ECG judgement),
    // n nothing (the times of day).
    const std::map<char, std::string> empty = {{'b', "   "},
                                               {'g', std::string(13, ' ')},
                                               {'a', std::string(10, ' ')},
                                               {'e', std::string(8, ' ')},
                                               {'j', std::string(11, ' ')},
                                               {'n', ""}};
    // The letter at position r - 1 gives the kind of row r, so each string needs 25 letters in the
    // order of the page's table.
    const std::pair<int, std::string> pages[] = {
        {60, "bgbgbgbbgggbgbgbgbggaagbb"},
        {70, "eeeeeeeeeejbbbgggnbgnbgnb"},
        {80, "gnbgnbgnbgnbgnbgnbgnbgggb"},
    };
    // A single visit opens in column 4, which leaves columns 1 to 3 without any visit, as opposed
    // to visits whose values are blank.
    GridVisits f(1);
    Opened o(f);
    for (const auto& [scroll, kinds] : pages) {
        o.s.d.scroll_to("VSCROLL1", scroll);
        for (int r = 1; r <= 25; ++r) {
            // Column 4 is left out because it holds the open visit.
            for (int c = 1; c <= 3; ++c)
                EXPECT_EQ(o.s.d.text(cell(153 + 31 * (c - 1), r)), empty.at(kinds[static_cast<std::size_t>(r - 1)]))
                    << "page " << scroll / 10 << ", row " << r << ", column " << c;
        }
    }
}

TEST(GridPages6To8, AStoolCodeShowsTheListEntryOfItsNearestWholeNumber) {
    struct Case {
        std::string code, entry;
    };
    // Halves go up: 2.5 takes entry 3, where rounding to the even number would give 2, and 1.5
    // takes entry 2. -0.4 rounds to 0, which like a blank code or plain text has no entry.
    const Case cases[] = {
        {"3", "下痢便"},
        {" 3 ", "下痢便"},
        {"3.0", "下痢便"},
        {"2.5", "下痢便"},
        {"2.4", "軟便"},
        {"1.5", "軟便"},
        {"0", ""},
        {"-0.4", ""},
        {"", ""},
        {"abc", ""},
        {"4", ""},
        {"300", ""},
        // Outside the list, or too large for any number: no text, and the redraw goes on.
        {"301", ""},
        {"-1", ""},
        {"9E+99", ""},
        {"1E+400", ""},
        {"-1E+400", ""},
    };
    for (const Case& c : cases) {
        // Two visits put the same code into column 3 and column 4, which are drawn in different
        // forms. Each code gets a fresh folder and session.
        GridVisits f(2);
        f.store(item(166), 3, c.code);
        f.store(item(166), 4, c.code);
        // Feeds the last row of the page. The blank sex of column 4 selects the blank high limit
        // of range 67, so 95 must be marked H.
        f.store(item(60), 4, "95");
        Opened o(f);
        o.s.d.scroll_to("VSCROLL1", 60);
        // Stool state is row 7: 215 + 7 is the cell of column 3, 246 + 7 the current value and 276
        // + 7 its flag. Only the earlier column adds three blanks, and it keeps them when there is
        // no entry.
        EXPECT_EQ(o.s.d.text("EDIT222"), c.entry + "   ") << "code \"" << c.code << "\", earlier visit";
        EXPECT_EQ(o.s.d.text("EDIT253"), c.entry) << "code \"" << c.code << "\", current visit";
        EXPECT_EQ(o.s.d.text("EDIT283"), "");
        // EDIT301 is the flag of row 25. It is filled only if drawing got past the stool row to
        // the end of the page.
        EXPECT_EQ(o.s.d.text("EDIT301"), " H") << "code \"" << c.code << "\": the rows after it are drawn";
    }
}

TEST(GridPages6To8, TheEcgJudgementShowsItsGradeLetterAndStarsGradesAboveA) {
    struct Case {
        std::string grade, value, flag;
    };
    // The letter needs exactly 1, 2, 3 or 4 as a number, so " 02" is Ｂ, but 1.5 is not rounded and
    // shows "?". The star depends only on the number being above 1: 1.5 and 5 are starred, while
    // 0, -1 and "C" show "?" without one. A blank grade shows no "?" at all.
    const Case cases[] = {
        {"", "          ", "   "},    {"1", "        Ａ  ", "   "},  {"2", "        Ｂ  ", " *"},
        {"3", "        Ｃ  ", " *"},  {"4", "        Ｄ  ", " *"},   {"5", "        ?  ", " *"},
        {"1.5", "        ?  ", " *"}, {"0", "        ?  ", "   "},   {"-1", "        ?  ", "   "},
        {"C", "        ?  ", "   "},  {" 02", "        Ｂ  ", " *"},
    };
    for (const Case& c : cases) {
        GridVisits f(1);
        f.store({Kept::EcgGrade}, 4, c.grade);
        Opened o(f);
        o.s.d.scroll_to("VSCROLL1", 70);
        // The judgement is row 11 of page 7, hence 246 + 11 here and 276 + 11 for the flag.
        EXPECT_EQ(o.s.d.text("EDIT257"), c.value) << "grade \"" << c.grade << "\"";
        EXPECT_EQ(o.s.d.text("EDIT287"), c.flag) << "grade \"" << c.grade << "\"";
    }
}

TEST(GridPages6To8, OnlyASexCodeThatReadsAsOneTakesTheMaleLimits) {
    // Glucose 105 at profile point 04: within the male limits (70 to 110), above the female ones (60 to 100).
    const std::pair<std::string, std::string> cases[] = {
        {"1", "   "}, {" 1", "   "}, {"1.0", "   "}, {"01", "   "}, {"2", " H"}, {"", " H"}, {"M", " H"}, {"0", " H"},
    };
    for (const auto& [sex, flag] : cases) {
        GridVisits f(1);
        // Replaces the blank code that the constructor gave to the only visit.
        f.data(1, qv::data_file::SEX, sex);
        f.store(item(193), 4, "105");
        Opened o(f);
        o.s.d.scroll_to("VSCROLL1", 80);
        // Point 04 is row 3 of page 8, so its flag is 276 + 3. Text such as "M" and other numbers
        // fall to the female limits in the same way as a blank.
        EXPECT_EQ(o.s.d.text("EDIT279"), flag) << "sex \"" << sex << "\"";
    }
}

TEST(GridPages6To8, ANumberTooLargeForAnyTypeNeverStopsTheRedraw) {
    // The row must be the one its source has in kPage7, because the checks find the cells by row
    // while store finds the field by source.
    struct Case {
        Source source;
        int row;
        std::string stored, value, flag;
    };
    // 1E+400 lies beyond the range of a double, and each kind of row has its own answer. An ECG
    // finding is left empty, not even padded, the judgement shows "?" with a star, glucose repeats
    // the stored text and is marked H, and urine sugar has no grade text but keeps its star.
    const Case cases[] = {
        {item(53), 1, "1E+400", "", ""},
        {item(54), 2, "-1E+400", "", ""},
        {{Kept::EcgGrade}, 11, "1E+400", "        ?  ", " *"},
        {item(42), 12, "1E+400", "      1E+400", " H"},
        {item(45), 15, "1E+400", "            ", " *"},
    };
    // All cases share one visit and one redraw, as each sits in a different row, so every
    // oversized value is present while the page is drawn.
    GridVisits f(1);
    for (const Case& c : cases) f.store(c.source, 4, c.stored);
    // Glucose at point 03 is the last row of page 7. 50 is below the female limit of 60, so its L
    // shows that drawing reached the end.
    f.store(item(190), 4, "50");
    Opened o(f);
    o.s.d.scroll_to("VSCROLL1", 70);
    for (const Case& c : cases) {
        EXPECT_EQ(o.s.d.text(cell(246, c.row)), c.value) << "row " << c.row << " holding " << c.stored;
        EXPECT_EQ(o.s.d.text(cell(276, c.row)), c.flag) << "row " << c.row << " holding " << c.stored;
    }
    EXPECT_EQ(o.s.d.text("EDIT301"), " L") << "the last row is drawn";
}

// The note area beside the pick list, which page 6 prints its note into and every page erases.
bool is_note_area(const qv::DrawOp& op) {
    // Position, size, fill and outline must all match. Outline and fill share one colour, so the
    // box covers the area evenly, and a box of any other extent does not count as erasing the
    // note.
    return op.kind == DrawKind::FilledBox && op.x1 == 927 && op.y1 == 645 && op.x2 == 1207 && op.y2 == 676 &&
           op.fill == rgb(236, 233, 216) && op.colour == rgb(236, 233, 216);
}

TEST(GridPages6To8, PagingBetweenThePagesWithNotesKeepsTheFormsDrawingFromGrowing) {
    GridVisits f(1);
    Opened o(f);
    // Each round ends on page 6, so the counts returned are taken in the same state and can be
    // compared.
    const auto page_through = [&](int times) {
        for (int k = 0; k < times; ++k)
            for (int scroll : {50, 60}) o.s.d.scroll_to("VSCROLL1", scroll);
        return o.s.d.surface("FORM4").ops().size();
    };
    // The first three rounds give the count to measure against. If a note stayed in the list, the
    // thirty further rounds would each add to it and the second count would be larger.
    const std::size_t after_a_few = page_through(3);
    EXPECT_EQ(page_through(30), after_a_few) << "every note drawn is erased whole by the next page";
}

TEST(GridPages6To8, Page6PrintsItsEngravedNoteOverTheErasedNoteAreaAndTheNextPageErasesIt) {
    const std::string line1 = "* ｸﾞﾗﾑ染色､一部の一般･細菌検査項目は､総合印刷";
    const std::string line2 = "  (B4)ではコメント欄(一般検査)に印刷されます。";
    // One expected text operation. The four of them must follow the erasing box directly and in
    // this order.
    struct Printed {
        int x, y;
        qv::Rgb colour;
        std::string text;
    };
    // The engraved look comes from drawing the text twice: both lines in white first, then both in
    // grey one pixel further left and up. Grey has to come last to lie on top.
    const Printed note[] = {
        {928, 648, rgb(255, 255, 255), line1},
        {928, 662, rgb(255, 255, 255), line2},
        {927, 647, rgb(128, 128, 128), line1},
        {927, 661, rgb(128, 128, 128), line2},
    };
    GridVisits f(1);
    Opened o(f);
    // The second pass turns the bar to the page already shown, and the note must again be found
    // complete behind an erased area.
    for (int redraw = 1; redraw <= 2; ++redraw) {
        o.s.d.scroll_to("VSCROLL1", 60);
        const auto& ops = o.s.d.surface("FORM4").ops();
        // The size of the list stands for "not found" and makes the assertion below fail. The
        // search runs to the end, so the last erasing box counts and older ones are ignored.
        std::size_t erased = ops.size();
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (is_note_area(ops[i])) erased = i;
        // Stops the test here because the loop below reads the four operations after the box and
        // would otherwise run past the end of the list.
        ASSERT_LT(erased + 4, ops.size()) << "the note area is erased, then the note printed (redraw " << redraw << ")";
        for (std::size_t k = 0; k < 4; ++k) {
            const qv::DrawOp& op = ops[erased + 1 + k];
            EXPECT_EQ(op.kind, DrawKind::Text);
            EXPECT_EQ(op.text, note[k].text);
            EXPECT_EQ(op.x1, note[k].x);
            EXPECT_EQ(op.y1, note[k].y);
            EXPECT_EQ(op.colour, note[k].colour);
            EXPECT_EQ(op.font.size, 12);
        }
    }
    for (int scroll : {70, 80, 90}) {
        // Going back to page 6 first puts a new note on the form, so each of the three pages has
        // one to erase.
        o.s.d.scroll_to("VSCROLL1", 60);
        o.s.d.scroll_to("VSCROLL1", scroll);
        const auto& ops = o.s.d.surface("FORM4").ops();
        // Both start at 0, so a form without an erasing box fails the comparison below, whether or
        // not the note is still listed.
        std::size_t note_at = 0, erased = 0;
        for (std::size_t i = 0; i < ops.size(); ++i) {
            // The last match for the second line is its grey copy, the final operation of the
            // note, so a box after it comes after the whole note.
            if (ops[i].kind == DrawKind::Text && ops[i].text == line2) note_at = i;
            if (is_note_area(ops[i])) erased = i;
        }
        EXPECT_GT(erased, note_at) << "page " << scroll / 10 << " paints the note area over page 6's note";
        EXPECT_FALSE(o.s.d.control("COMBO3").visible());
        EXPECT_FALSE(o.s.d.control("EDIT317").visible());
    }
}

TEST(GridPages6To8, DemonstrationVisitsFillThePagesWithEarlierVisitsAndSomeMarks) {
    TempFolder tmp;
    build_demo_folder(tmp, 30);
    Session s;
    const Labedit& m = s.d.start<Labedit>(tmp.path);
    // Per page: values shown in the earlier visits, and low/high and star marks in all four columns.
    std::map<int, int> earlier_values, low_high, stars;
    // Counts the visits whose pages were read. It limits the work to five and later shows that
    // there was at least one.
    int four_columns = 0;
    for (long n : s.records()) {
        open_visit(s, n);
        // Only a visit with something in column 1 has all four columns filled. Once five have been
        // read, the remaining visits are still opened and left, but their pages are not examined.
        if (entry(m).VREC[1] != "0" && four_columns < 5) {
            ++four_columns;
            for (int page : {6, 7, 8}) {
                s.d.scroll_to("VSCROLL1", page * 10);
                for (int r = 1; r <= 25; ++r) {
                    for (int c = 1; c <= 3; ++c) {
                        const std::string text = s.d.text(cell(153 + 31 * (c - 1), r));
                        // A cell of blanks only is the empty form of its row and does not count as
                        // a value.
                        earlier_values[page] += qv::trimmed(text).empty() ? 0 : 1;
                        // Earlier cells carry the mark in their last three characters, so the test
                        // looks at the ending. The conditional applies to the whole "or", and a
                        // cell adds at most one.
                        low_high[page] += text.ends_with("  L") || text.ends_with("  H") ? 1 : 0;
                        stars[page] += text.ends_with("  *") ? 1 : 0;
                    }
                    // Column 4 has its mark in a control of its own and in the two-character form,
                    // so it is compared whole and not by its ending.
                    const std::string flag = s.d.text(cell(276, r));
                    low_high[page] += flag == " L" || flag == " H" ? 1 : 0;
                    stars[page] += flag == " *" ? 1 : 0;
                }
            }
        }
        // Done for every visit, read or not, before the loop opens the next one.
        s.d.control("CHECK2").set_value(1);
        s.d.click("BUTTON15");
    }
    // Without a visit that fills four columns the totals below would all be zero. This failure
    // names the cause instead.
    ASSERT_GT(four_columns, 0);
    for (int page : {6, 7, 8}) {
        // The totals cover up to five visits with 75 earlier cells each, so more than 25 values
        // asks for a filled page without tying the test to particular demonstration data.
        EXPECT_GT(earlier_values[page], 25) << "page " << page;
        EXPECT_GT(low_high[page], 0) << "page " << page;
        EXPECT_GT(stars[page], 0) << "page " << page;
    }
}

}  // namespace
}  // namespace labedit_test
