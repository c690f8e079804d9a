// Grid pages 2 to 5: haematology and coagulation, serology, urinalysis with the urine sediment, and the
// sediment findings with microbiology.
#include "labedit/grid_pages.h"

#include "runtime/colour.h"
#include "runtime/surface.h"

namespace qv::labedit::grid {

namespace {

// A result judged against one reference range.
constexpr Row ranged(int range) { return {.range = {.number = range}}; }
// A result shown as held, never marked.
constexpr Row unmarked() { return {.mark = Mark::None}; }
// A qualitative result shown by its grade mark.
constexpr Row graded(Mark mark = Mark::Positive) { return {.kind = Kind::Graded, .mark = mark}; }
// A sediment finding kept in two items, shown joined: the row's item and its continuation.
constexpr Row sediment(int continuation) {
    return {.kind = Kind::Joined, .mark = Mark::None, .next = result(continuation)};
}
// A text of the visit, shown without its blanks: a urine crystal or salt.
constexpr Row text() { return {.kind = Kind::Text, .mark = Mark::None}; }
// A code of a request-master list, shown as its entry.
constexpr Row coded(int list) { return {.kind = Kind::Coded, .mark = Mark::None, .list = list}; }

// --- page 2 -----------------------------------------------------------------------------------------

constexpr const char* kDifferentialLine1 = "* 注意！：白血球像の入力では基本的に「白血球像｣メニュ";
constexpr const char* kDifferentialLine2 = "          ーで入力し、可能な限り変更しないで下さい　";
constexpr const char* kDifferentialWarning =
    "注意：「白血球像」メニューを再度実行することで、データは初期化され        ます。";

void differential_warning(Redraw& r) { r.controls.notice->set_text(kDifferentialWarning); }

// clang-format off
const Page kPage2 = on_grid(2, Page{
    .captions = {
        "PLT   ", "BASO(血液像)", "EOSIN  ", "META   ", "STAB   ", "SEG2  ", "SEG3    ", "SEG4   ", "SEG5   ",
        "SEG-total  ", "LYMPO", "異形Lympo ", "Lympo-total", "MONO  ", "出血時間(分) ", "P T(%)  ", "PTT(秒) ",
        "APTT(秒) ", "ﾄﾛﾝﾎﾞﾃｽﾄ(%)", "HPT(%)", "ﾌｨﾌﾞﾘﾉｹﾞﾝ  ", "HBs抗原  ", "HBs抗体  ", "HCV抗体 ", "CRP定性  ",
    },
    .rows = {
        ranged(43), ranged(86), ranged(87), ranged(88), ranged(89),
        unmarked(), unmarked(), unmarked(), unmarked(),
        ranged(90), ranged(91),
        Row{.mark = Mark::HighAbove0},
        ranged(91), ranged(92), ranged(93), ranged(94), ranged(95), ranged(96),
        ranged(97), ranged(98), ranged(99),
        graded(), graded(), graded(), graded(),
    },
    .setup = differential_warning,
    .note = {10, {{
        {933, 651, kWhite, kDifferentialLine1}, {933, 662, kWhite, kDifferentialLine2},
        {932, 650, kRed, kDifferentialLine1},   {932, 661, kRed, kDifferentialLine2},
    }}},
});

// --- page 3 -----------------------------------------------------------------------------------------

// Urine NTx: range 74 below the age of 45, range 106 from 45 on.
constexpr Range kNtxRange = {.number = 106, .bands = {{{45, 74}, {}}}};

const Page kPage3 = on_grid(3, Page{
    .captions = {
        "R A定性 ", "ASLO定性   ", "ｶﾞﾗｽ板法(RPR法)", "TPHA法  ", "CRP定量 ", "R F定量   ", "ASLO定量  ",
        "ABO式(型) ", "Rh式   ", "乳ビ(血清)  ", "黄疸(血清)  ", "溶血(血清)  ", "CA15-3 ", "PSA    ",
        "BNP       ", "ｱﾝﾓﾆｱ", "ｼﾞｺﾞｷｼﾝ ", "ｻｲﾛｲﾄﾞﾃｽﾄ", "ﾏｲｸﾛｿﾞｰﾑﾃｽﾄ  ", "尿中NTx  ", "γ-Sm ", "尿中Crea ",
        "Alb/Cr･ratio", "ｲﾝﾌﾙｴﾝｻﾞ(AB)", "ｲﾝﾌﾙｴﾝｻﾞ(A)",
    },
    .rows = {
        graded(), graded(), graded(), graded(),
        ranged(63), ranged(64), ranged(65),
        // The blood group: no mark, and an empty flag cell.
        Row{.kind = Kind::Indented, .mark = Mark::None, .no_mark = "", .no_flag = ""},
        graded(Mark::Negative),
        graded(), graded(), graded(),
        ranged(61), ranged(62), ranged(70), ranged(53), ranged(71), ranged(72),
        ranged(73),
        Row{.range = kNtxRange},
        ranged(100), unmarked(), ranged(75),
        graded(), graded(),
    },
});

// --- page 4 -----------------------------------------------------------------------------------------

// The page leaves the form's print size and colour as the page-5 note uses them.
void note_font(Redraw& r) {
    Surface& s = r.form.surface();
    s.set_font_size(12);
    s.set_text_colour(kWhite);
    s.set_text_colour(kGrey);
}

const Page kPage4 = on_grid(4, Page{
    .captions = {
        "ｲﾝﾌﾙｴﾝｻﾞ(B)", "MRSA *", "色調(尿)  ", "混濁(尿)", "尿比重  ", "pH ", "尿  糖", "尿蛋白   ", "尿潜血  ",
        "ｳﾛﾋﾞﾘﾉｰｹﾞﾝ", "ｹﾄﾝ体   ", "ﾋﾞﾘﾙﾋﾞﾝ  ", "白血球", "亜硝酸塩   ", "赤血球(尿沈渣)  ", "白血球  ",
        "扁平上皮  ", "円形移行 ", "小円形   ", "他の移行上皮  ", "ｶﾞﾗｽ円柱 ", "顆粒円柱    ", "ﾛｳ様円柱",
        "白血球円柱 ", "細胞性円柱   ",
    },
    .rows = {
        graded(), graded(), unmarked(), unmarked(),
        Row{.kind = Kind::Aligned, .range = {.number = 47}},
        ranged(101),
        graded(), graded(), graded(), graded(Mark::Above1_5), graded(), graded(), graded(),
        graded(),
        sediment(272), sediment(273), sediment(274), sediment(275), sediment(276),
        sediment(281), sediment(277), sediment(278), sediment(279), sediment(280),
        sediment(282),
    },
    .finish = note_font,
});

// --- page 5 -----------------------------------------------------------------------------------------

constexpr int kStains = 5;         // MASTER_COL5: the simple stains
constexpr int kOtherFindings = 7;  // MASTER_COL7
constexpr int kGramMaterials = 8;  // MASTER_COL8


const Page kPage5 = on_grid(5, Page{
    .captions = {
        "結晶(01)", "判定(01) ", "結晶(02)", "判定(02)", "結晶(03)", "判定(03)", "結晶(04)", "判定(04)  ",
        "結晶(05)  ", "判定(05)  ", "細　菌  ", "酵母様真菌 ", "粘液糸 ", "単染色(01) *  ", "判定(01) *  ",
        "単染色(02) *  ", "判定(02) *  ", "塩類(01) *  ", "判定(01) *  ", "塩類(02) *  ", "判定(02) * ",
        "ﾄﾘｺﾓﾅｽ *   ", "異形細胞 *  ", "その他 * ", "ｸﾞﾗﾑ/材料 * ",
    },
    .rows = {
        text(), graded(), text(), graded(),
        text(), graded(), text(), graded(),
        text(), graded(),
        graded(), graded(), graded(),
        coded(kStains), graded(), coded(kStains), graded(),
        text(), graded(), text(), graded(),
        graded(), graded(),
        coded(kOtherFindings), coded(kGramMaterials),
    },
    .note = {12, {{
        {928, 648, kWhite, kGramPrintLine1}, {928, 662, kWhite, kGramPrintLine2},
        {927, 647, kGrey, kGramPrintLine1},  {927, 661, kGrey, kGramPrintLine2},
    }}},
});
// clang-format on

}  // namespace

const Page& page_2() { return kPage2; }
const Page& page_3() { return kPage3; }
const Page& page_4() { return kPage4; }
const Page& page_5() { return kPage5; }

}  // namespace qv::labedit::grid
