// Grid pages 6 (Gram stain, stool, parasite eggs, body measures, blood pressure), 7 (ECG findings and
// judgement, glucose tolerance test, first points of the daily glucose profile) and 8 (rest of the
// profile, TB stain and culture, FDP).
#include "labedit/grid_pages.h"

#include "runtime/colour.h"

namespace qv::labedit::grid {

namespace {

// What a row without a mark shows after an earlier visit's value or in its flag cell.
constexpr const char* kBlanks = "   ";
constexpr const char* kNothing = "";

constexpr Row ranged(int range) { return {.range = {.number = range}}; }
constexpr Row graded() { return {.kind = Kind::Graded, .mark = Mark::Positive}; }
// A text shown without its blanks; `after` follows it in the earlier visits, `flag` is its flag cell.
constexpr Row text(const char* after, const char* flag) {
    return {.kind = Kind::Text, .mark = Mark::None, .no_mark = after, .no_flag = flag};
}
// A time of day of the glucose profile.
constexpr Row time_of_day(const char* flag = kNothing) { return text(kNothing, flag); }
constexpr Row ecg_finding() { return {.kind = Kind::EcgFinding, .mark = Mark::None, .no_flag = kNothing}; }

// --- page 6 -----------------------------------------------------------------------------------------

constexpr int kStoolStates = 10;   // MASTER_COL10
constexpr int kStoolColours = 11;  // MASTER_COL11
constexpr int kBmiRange = 102;

constexpr Row gram_stain() { return text(kBlanks, kNothing); }
constexpr Row stool(int list) { return {.kind = Kind::Coded, .mark = Mark::None, .no_flag = kNothing, .list = list}; }
constexpr Row parasite_eggs() { return {.kind = Kind::PlainTrimmed, .mark = Mark::None, .no_flag = kNothing}; }
// Height and weight: right-aligned, never flagged.
constexpr Row body_measure() {
    return {.kind = Kind::Aligned, .mark = Mark::None, .no_mark = kNothing, .no_flag = kNothing};
}

constexpr Rgb kWhite = rgb(255, 255, 255);
constexpr Rgb kGrey = rgb(128, 128, 128);

// clang-format off
const Page kPage6 = on_grid(6, Page{
    .captions = {
        "ｸﾞﾗﾑ染色(01) *", "判定(01) *    ", "ｸﾞﾗﾑ染色(02) *", "判定(02) *   ", "ｸﾞﾗﾑ染色(03) *", "判定(03) * ",
        "便の状態 ", "便の色調", "便潜血(01)", "便潜血(02)", "便潜血(03)", "虫卵/直接法1", "判定/直接法1 ",
        "虫卵/直接法2", "判定/直接法2 ", "虫卵/浮遊法1  ", "判定/浮遊法1  ", "虫卵/浮遊法2 ", "判定/浮遊法2   ",
        "ｾﾛﾌｧﾝﾃｰﾌﾟ法  ", "身　長  ", "体　重  ", "ＢＭＩ  ", "血圧(収縮期)  ", "血圧(拡張期) ",
    },
    .rows = {
        gram_stain(), graded(), gram_stain(), graded(), gram_stain(), graded(),
        stool(kStoolStates), stool(kStoolColours),
        graded(), graded(), graded(),
        parasite_eggs(), graded(), parasite_eggs(), graded(),
        parasite_eggs(), graded(), parasite_eggs(), graded(), graded(),
        body_measure(), body_measure(),
        Row{.kind = Kind::Aligned, .range = {.number = kBmiRange}},
        ranged(66), ranged(67),
    },
    // Engraved: white lines, and grey ones a dot up and to the left over them.
    .note = {12, {{
        {928, 648, kWhite, kGramPrintLine1}, {928, 662, kWhite, kGramPrintLine2},
        {927, 647, kGrey, kGramPrintLine1},  {927, 661, kGrey, kGramPrintLine2},
    }}},
});

// --- page 7 -----------------------------------------------------------------------------------------

const Page kPage7 = on_grid(7, Page{
    .captions = {
        "EKG(01)", "EKG(02)  ", "EKG(03)", "EKG(04)  ", "EKG(05)  ", "EKG(06)　", "EKG(07)  ", "EKG(08)",
        "EKG(09) ", "EKG(10)  ", "EKG(判定)   ", "GTT_GL_0hr  ", "GTT_GL_1hr  ", "GTT_GL_2hr  ", "GTT_尿糖_0hr",
        "GTT_尿糖_1hr", "GTT_尿糖_2hr", "日内(時間01)     ", "GL(01)     ", "尿糖(01)   ", "日内(時間02)   ",
        "GL(02)   ", "尿糖(02)      ", "日内(時間03)     ", "GL(03) ",
    },
    .rows = {
        ecg_finding(), ecg_finding(), ecg_finding(), ecg_finding(), ecg_finding(), ecg_finding(),
        ecg_finding(), ecg_finding(), ecg_finding(), ecg_finding(),
        Row{.kind = Kind::EcgJudgement, .mark = Mark::Above1},
        ranged(44), ranged(45), ranged(46),
        graded(), graded(), graded(),
        time_of_day(), ranged(76), graded(),
        time_of_day(), ranged(77), graded(),
        time_of_day(), ranged(78),
    },
});

// --- page 8 -----------------------------------------------------------------------------------------

// The flag cells of the later times of day hold three blanks, those of the earlier ones nothing.
const Page kPage8 = on_grid(8, Page{
    .captions = {
        "尿糖(03)  ", "日内(時間04)      ", "GL(04)  ", "尿糖(04)", "日内(時間05)     ", "GL(05)     ", "尿糖(05)   ",
        "日内(時間06)     ", "GL(06)     ", "尿糖(06)      ", "日内(時間07)　", "GL(07)  ", "尿糖(07)",
        "日内(時間08) ", "GL(08)  ", "尿糖(08)   ", "日内(時間09)   ", "GL(09)     ", "尿糖(09)   ", "日内(時間10) ",
        "GL(10)    ", "尿糖(10)    ", "TB染色 ", "TB培養 ", "FDP  ",
    },
    .rows = {
        graded(),
        time_of_day(), ranged(79), graded(),
        time_of_day(), ranged(80), graded(),
        time_of_day(), ranged(81), graded(),
        time_of_day(kBlanks), ranged(82), graded(),
        time_of_day(kBlanks), ranged(83), graded(),
        time_of_day(kBlanks), ranged(84), graded(),
        time_of_day(kBlanks), ranged(85), graded(),
        graded(), graded(), ranged(103),
    },
});
// clang-format on

}  // namespace

const Page& page_6() { return kPage6; }
const Page& page_7() { return kPage7; }
const Page& page_8() { return kPage8; }

}  // namespace qv::labedit::grid
