// Grid pages 2 to 5: haematology and coagulation, serology, urinalysis with the urine sediment, and the
// sediment findings with microbiology.
#include "labedit/grid_pages.h"

#include "runtime/colour.h"
#include "runtime/surface.h"

namespace qv::labedit::grid {

namespace {

// A result judged against one reference range.
constexpr Row ranged(int item, int range) { return {.source = result(item), .range = {.number = range}}; }
// A result shown as held, never marked.
constexpr Row unmarked(int item) { return {.source = result(item), .mark = Mark::None}; }
// A qualitative result shown by its grade mark.
constexpr Row graded(int item, Mark mark = Mark::Positive) {
    return {.source = result(item), .kind = Kind::Graded, .mark = mark};
}
// A sediment finding kept in two items, shown joined.
constexpr Row sediment(int first, int continuation) {
    return {.source = result(first), .kind = Kind::Joined, .mark = Mark::None, .next = result(continuation)};
}
// A text of the visit, shown without its blanks: urine crystal k (TUKETA's TEXT_k) or urine salt k
// (TUKETA_2's TEXT_k).
constexpr Row text(Source source) { return {.source = source, .kind = Kind::Text, .mark = Mark::None}; }
constexpr Source crystal(int k) { return visit_text(1, k); }
constexpr Source salt(int k) { return visit_text(2, k); }
// A code of a request-master list, shown as its entry.
constexpr Row coded(int item, int list) {
    return {.source = result(item), .kind = Kind::Coded, .mark = Mark::None, .list = list};
}

const Rgb kWhite = text_colour(7, true);
const Rgb kRed = text_colour(2, true);
const Rgb kGrey = text_colour(0, false);

// --- page 2 -----------------------------------------------------------------------------------------

constexpr const char* kDifferentialLine1 = "* 注意！：白血球像の入力では基本的に「白血球像｣メニュ";
constexpr const char* kDifferentialLine2 = "          ーで入力し、可能な限り変更しないで下さい　";
constexpr const char* kDifferentialWarning =
    "注意：「白血球像」メニューを再度実行することで、データは初期化され        ます。";

void differential_warning(Redraw& r) { r.controls.notice->set_text(kDifferentialWarning); }

// clang-format off
const Page kPage2 = {
    .captions = {
        "PLT   ", "BASO(血液像)", "EOSIN  ", "META   ", "STAB   ", "SEG2  ", "SEG3    ", "SEG4   ", "SEG5   ",
        "SEG-total  ", "LYMPO", "異形Lympo ", "Lympo-total", "MONO  ", "出血時間(分) ", "P T(%)  ", "PTT(秒) ",
        "APTT(秒) ", "ﾄﾛﾝﾎﾞﾃｽﾄ(%)", "HPT(%)", "ﾌｨﾌﾞﾘﾉｹﾞﾝ  ", "HBs抗原  ", "HBs抗体  ", "HCV抗体 ", "CRP定性  ",
    },
    .rows = {
        ranged(37, 43), ranged(106, 86), ranged(107, 87), ranged(108, 88), ranged(109, 89),
        unmarked(110), unmarked(111), unmarked(112), unmarked(113),
        ranged(114, 90), ranged(115, 91),
        Row{.source = result(116), .mark = Mark::HighAbove0},
        ranged(117, 91), ranged(118, 92), ranged(119, 93), ranged(120, 94), ranged(121, 95), ranged(122, 96),
        ranged(123, 97), ranged(124, 98), ranged(125, 99),
        graded(41), graded(90), graded(91), graded(38),
    },
    .setup = differential_warning,
    .note = {10, {{
        {933, 651, kWhite, kDifferentialLine1}, {933, 662, kWhite, kDifferentialLine2},
        {932, 650, kRed, kDifferentialLine1},   {932, 661, kRed, kDifferentialLine2},
    }}},
};

// --- page 3 -----------------------------------------------------------------------------------------

// Urine NTx: range 74 below the age of 45, range 106 from 45 on.
constexpr Range kNtxRange = {.number = 106, .bands = {{{45, 74}, {}}}};

const Page kPage3 = {
    .captions = {
        "R A定性 ", "ASLO定性   ", "ｶﾞﾗｽ板法(RPR法)", "TPHA法  ", "CRP定量 ", "R F定量   ", "ASLO定量  ",
        "ABO式(型) ", "Rh式   ", "乳ビ(血清)  ", "黄疸(血清)  ", "溶血(血清)  ", "CA15-3 ", "PSA    ",
        "BNP       ", "ｱﾝﾓﾆｱ", "ｼﾞｺﾞｷｼﾝ ", "ｻｲﾛｲﾄﾞﾃｽﾄ", "ﾏｲｸﾛｿﾞｰﾑﾃｽﾄ  ", "尿中NTx  ", "γ-Sm ", "尿中Crea ",
        "Alb/Cr･ratio", "ｲﾝﾌﾙｴﾝｻﾞ(AB)", "ｲﾝﾌﾙｴﾝｻﾞ(A)",
    },
    .rows = {
        graded(39), graded(40), graded(95), graded(96),
        ranged(92, 63), ranged(93, 64), ranged(94, 65),
        // The blood group: no mark, and an empty flag cell.
        Row{.source = result(97), .kind = Kind::Indented, .mark = Mark::None, .no_mark = "", .no_flag = ""},
        graded(98, Mark::Negative),
        graded(101), graded(102), graded(103),
        ranged(88, 61), ranged(89, 62), ranged(126, 70), ranged(80, 53), ranged(127, 71), ranged(128, 72),
        ranged(129, 73),
        Row{.source = result(130), .range = kNtxRange},
        ranged(131, 100), unmarked(132), ranged(133, 75),
        graded(134), graded(135),
    },
};

// --- page 4 -----------------------------------------------------------------------------------------

// The page leaves the form's print size and colour as the page-5 note uses them.
void note_font(Redraw& r) {
    Surface& s = r.form.surface();
    s.set_font_size(12);
    s.set_text_colour(kWhite);
    s.set_text_colour(kGrey);
}

const Page kPage4 = {
    .captions = {
        "ｲﾝﾌﾙｴﾝｻﾞ(B)", "MRSA *", "色調(尿)  ", "混濁(尿)", "尿比重  ", "pH ", "尿  糖", "尿蛋白   ", "尿潜血  ",
        "ｳﾛﾋﾞﾘﾉｰｹﾞﾝ", "ｹﾄﾝ体   ", "ﾋﾞﾘﾙﾋﾞﾝ  ", "白血球", "亜硝酸塩   ", "赤血球(尿沈渣)  ", "白血球  ",
        "扁平上皮  ", "円形移行 ", "小円形   ", "他の移行上皮  ", "ｶﾞﾗｽ円柱 ", "顆粒円柱    ", "ﾛｳ様円柱",
        "白血球円柱 ", "細胞性円柱   ",
    },
    .rows = {
        graded(136), graded(99), unmarked(137), unmarked(138),
        Row{.source = per_visit(&EntryState::VISIT_URINE_SG), .kind = Kind::Aligned, .range = {.number = 47}},
        ranged(48, 101),
        graded(49), graded(50), graded(51), graded(52, Mark::Above1_5), graded(61), graded(62), graded(139),
        graded(140),
        sediment(63, 272), sediment(64, 273), sediment(65, 274), sediment(66, 275), sediment(67, 276),
        sediment(141, 281), sediment(68, 277), sediment(69, 278), sediment(70, 279), sediment(71, 280),
        sediment(142, 282),
    },
    .finish = note_font,
};

// --- page 5 -----------------------------------------------------------------------------------------

constexpr int kStains = 5;         // MASTER_COL5: the simple stains
constexpr int kOtherFindings = 7;  // MASTER_COL7
constexpr int kGramMaterials = 8;  // MASTER_COL8


const Page kPage5 = {
    .captions = {
        "結晶(01)", "判定(01) ", "結晶(02)", "判定(02)", "結晶(03)", "判定(03)", "結晶(04)", "判定(04)  ",
        "結晶(05)  ", "判定(05)  ", "細　菌  ", "酵母様真菌 ", "粘液糸 ", "単染色(01) *  ", "判定(01) *  ",
        "単染色(02) *  ", "判定(02) *  ", "塩類(01) *  ", "判定(01) *  ", "塩類(02) *  ", "判定(02) * ",
        "ﾄﾘｺﾓﾅｽ *   ", "異形細胞 *  ", "その他 * ", "ｸﾞﾗﾑ/材料 * ",
    },
    .rows = {
        text(crystal(1)), graded(143), text(crystal(2)), graded(144),
        text(crystal(3)), graded(145), text(crystal(4)), graded(146),
        text(crystal(5)), graded(147),
        graded(72), graded(73), graded(74),
        coded(148, kStains), graded(149), coded(150, kStains), graded(151),
        text(salt(1)), graded(153), text(salt(2)), graded(155),
        graded(156), graded(157),
        coded(158, kOtherFindings), coded(159, kGramMaterials),
    },
    .note = {12, {{
        {928, 648, kWhite, kGramPrintLine1}, {928, 662, kWhite, kGramPrintLine2},
        {927, 647, kGrey, kGramPrintLine1},  {927, 661, kGrey, kGramPrintLine2},
    }}},
};
// clang-format on

}  // namespace

const Page& page_2() { return kPage2; }
const Page& page_3() { return kPage3; }
const Page& page_4() { return kPage4; }
const Page& page_5() { return kPage5; }

}  // namespace qv::labedit::grid
