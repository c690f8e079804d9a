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

constexpr Row ranged(int item, int range) { return {.source = result(item), .range = {.number = range}}; }
constexpr Row graded(int item) { return {.source = result(item), .kind = Kind::Graded, .mark = Mark::Positive}; }
// A text shown without its blanks; `after` follows it in the earlier visits, `flag` is its flag cell.
constexpr Row text(Source source, const char* after, const char* flag) {
    return {.source = source, .kind = Kind::Text, .mark = Mark::None, .no_mark = after, .no_flag = flag};
}
// A time of day of the glucose profile.
constexpr Row time_of_day(int item, const char* flag = kNothing) { return text(result(item), kNothing, flag); }
constexpr Row ecg_finding(int item) {
    return {.source = result(item), .kind = Kind::EcgFinding, .mark = Mark::None, .no_flag = kNothing};
}

// --- page 6 -----------------------------------------------------------------------------------------

constexpr int kStoolStates = 10;   // MASTER_COL10
constexpr int kStoolColours = 11;  // MASTER_COL11
constexpr int kBmiRange = 102;

constexpr Row gram_stain(int k) { return text(visit_text(2, k + 2), kBlanks, kNothing); }
constexpr Row stool(int item, int list) {
    return {.source = result(item), .kind = Kind::Coded, .mark = Mark::None, .no_flag = kNothing, .list = list};
}
constexpr Row parasite_eggs(int item) {
    return {.source = result(item), .kind = Kind::PlainTrimmed, .mark = Mark::None, .no_flag = kNothing};
}
// Height and weight: right-aligned, never flagged.
constexpr Row body_measure(PerVisit EntryState::*array) {
    return {.source = per_visit(array),
            .kind = Kind::Aligned,
            .mark = Mark::None,
            .no_mark = kNothing,
            .no_flag = kNothing};
}

// clang-format off
const Page kPage6 = {
    .captions = {
        "ｸﾞﾗﾑ染色(01) *", "判定(01) *    ", "ｸﾞﾗﾑ染色(02) *", "判定(02) *   ", "ｸﾞﾗﾑ染色(03) *", "判定(03) * ",
        "便の状態 ", "便の色調", "便潜血(01)", "便潜血(02)", "便潜血(03)", "虫卵/直接法1", "判定/直接法1 ",
        "虫卵/直接法2", "判定/直接法2 ", "虫卵/浮遊法1  ", "判定/浮遊法1  ", "虫卵/浮遊法2 ", "判定/浮遊法2   ",
        "ｾﾛﾌｧﾝﾃｰﾌﾟ法  ", "身　長  ", "体　重  ", "ＢＭＩ  ", "血圧(収縮期)  ", "血圧(拡張期) ",
    },
    .rows = {
        gram_stain(1), graded(161), gram_stain(2), graded(163), gram_stain(3), graded(165),
        stool(166, kStoolStates), stool(167, kStoolColours),
        graded(100), graded(168), graded(169),
        parasite_eggs(170), graded(171), parasite_eggs(172), graded(173),
        parasite_eggs(174), graded(175), parasite_eggs(176), graded(177), graded(178),
        body_measure(&EntryState::VISIT_HEIGHT), body_measure(&EntryState::VISIT_WEIGHT),
        Row{.source = per_visit(&EntryState::VISIT_BMI), .kind = Kind::Aligned, .range = {.number = kBmiRange}},
        ranged(59, 66), ranged(60, 67),
    },
    // Engraved: white lines, and grey ones a dot up and to the left over them.
    .note = {12, {{
        {928, 648, kWhite, kGramPrintLine1}, {928, 662, kWhite, kGramPrintLine2},
        {927, 647, kGrey, kGramPrintLine1},  {927, 661, kGrey, kGramPrintLine2},
    }}},
};

// --- page 7 -----------------------------------------------------------------------------------------

const Page kPage7 = {
    .captions = {
        "EKG(01)", "EKG(02)  ", "EKG(03)", "EKG(04)  ", "EKG(05)  ", "EKG(06)　", "EKG(07)  ", "EKG(08)",
        "EKG(09) ", "EKG(10)  ", "EKG(判定)   ", "GTT_GL_0hr  ", "GTT_GL_1hr  ", "GTT_GL_2hr  ", "GTT_尿糖_0hr",
        "GTT_尿糖_1hr", "GTT_尿糖_2hr", "日内(時間01)     ", "GL(01)     ", "尿糖(01)   ", "日内(時間02)   ",
        "GL(02)   ", "尿糖(02)      ", "日内(時間03)     ", "GL(03) ",
    },
    .rows = {
        ecg_finding(53), ecg_finding(54), ecg_finding(55), ecg_finding(56), ecg_finding(57), ecg_finding(58),
        ecg_finding(179), ecg_finding(180), ecg_finding(181), ecg_finding(182),
        Row{.source = per_visit(&EntryState::VISIT_ECG_GRADE), .kind = Kind::EcgJudgement, .mark = Mark::Above1},
        ranged(42, 44), ranged(43, 45), ranged(44, 46),
        graded(45), graded(46), graded(47),
        time_of_day(183), ranged(184, 76), graded(185),
        time_of_day(186), ranged(187, 77), graded(188),
        time_of_day(189), ranged(190, 78),
    },
};

// --- page 8 -----------------------------------------------------------------------------------------

// The flag cells of the later times of day hold three blanks, those of the earlier ones nothing.
const Page kPage8 = {
    .captions = {
        "尿糖(03)  ", "日内(時間04)      ", "GL(04)  ", "尿糖(04)", "日内(時間05)     ", "GL(05)     ", "尿糖(05)   ",
        "日内(時間06)     ", "GL(06)     ", "尿糖(06)      ", "日内(時間07)　", "GL(07)  ", "尿糖(07)",
        "日内(時間08) ", "GL(08)  ", "尿糖(08)   ", "日内(時間09)   ", "GL(09)     ", "尿糖(09)   ", "日内(時間10) ",
        "GL(10)    ", "尿糖(10)    ", "TB染色 ", "TB培養 ", "FDP  ",
    },
    .rows = {
        graded(191),
        time_of_day(192), ranged(193, 79), graded(194),
        time_of_day(195), ranged(196, 80), graded(197),
        time_of_day(201), ranged(202, 81), graded(203),
        time_of_day(204, kBlanks), ranged(205, 82), graded(206),
        time_of_day(207, kBlanks), ranged(208, 83), graded(209),
        time_of_day(210, kBlanks), ranged(211, 84), graded(212),
        time_of_day(213, kBlanks), ranged(214, 85), graded(215),
        graded(216), graded(217), ranged(218, 103),
    },
};
// clang-format on

}  // namespace

const Page& page_6() { return kPage6; }
const Page& page_7() { return kPage7; }
const Page& page_8() { return kPage8; }

}  // namespace qv::labedit::grid
