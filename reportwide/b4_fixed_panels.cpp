// The values of the two panels whose rows are fixed: GTT and physiology, and general. Every row has its
// place on the frame; a row without a value leaves it empty.
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"
#include "common/split_text.h"
#include "programbase/report_print_marks.h"
#include "reportwide/b4_sheet.h"
#include "runtime/font.h"

#include <optional>
#include <span>

namespace qv::reportwide {

namespace {

// How a fixed row prints its value.
enum class CellForm {
    Flagged,      // "  ", the value right-aligned in 7, " ", the flag
    WideFlagged,  // "  ", the value right-aligned in 7, "   ", the flag
    Plain,        // "  ", the value right-aligned in 7; printed even when empty
    Mark,         // " ", the grade's mark right-aligned in 7, " ", "* " above 0
    Text,         // the value as it stands
};

struct FixedCell {
    int item;  // 0: the visit field `fact`
    int range;
    CellForm form;
    double x, y;
    std::string ReportColumn::*fact = nullptr;
};

// clang-format off
constexpr FixedCell kGttCells[] = {
    // The glucose tolerance test: glucose, urine sugar, insulin at fasting, 30 min, 1 h, 2 h.
    {42, 44, CellForm::Flagged, 780, 210}, {254, 135, CellForm::Flagged, 780, 226},
    {43, 45, CellForm::Flagged, 780, 242}, {44, 46, CellForm::Flagged, 780, 258},
    {45, 0, CellForm::Mark, 875, 210},     {255, 0, CellForm::Mark, 875, 226},
    {46, 0, CellForm::Mark, 875, 242},     {47, 0, CellForm::Mark, 875, 258},
    {256, 136, CellForm::Flagged, 955, 210}, {257, 137, CellForm::Flagged, 955, 226},
    {258, 138, CellForm::Flagged, 955, 242}, {259, 139, CellForm::Flagged, 955, 258},
    // Body measures and blood pressure.
    {0, 0, CellForm::Plain, 780, 498, &ReportColumn::COLUMN_HEIGHT},
    {0, 0, CellForm::Plain, 780, 514, &ReportColumn::COLUMN_WEIGHT},
    {0, 102, CellForm::WideFlagged, 780, 530, &ReportColumn::COLUMN_BMI},
    {230, 113, CellForm::WideFlagged, 780, 546}, {235, 117, CellForm::WideFlagged, 780, 562},
    {59, 66, CellForm::WideFlagged, 780, 578},   {60, 67, CellForm::WideFlagged, 780, 594},
};
// clang-format on

// The daily glucose profile: ten rows of three items in a run, rows 1-5 from TUKETA, 6-10 from TUKETA_2,
// printed column by column.
struct ProfileColumn {
    int offset;  // within the row's run of three
    CellForm form;
    double x;
    bool ranged;
};
constexpr ProfileColumn kProfileColumns[] = {
    {0, CellForm::Text, 790, false}, {1, CellForm::Flagged, 865, true}, {2, CellForm::Mark, 964, false}};
constexpr int kProfileFirstItem[] = {183, 201};  // of rows 1 and 6
constexpr int kProfileRange = 75;                // + the row

constexpr int kEcgFindingItems[] = {53, 54, 55, 56, 57, 58, 179, 180, 181, 182};
constexpr const char* kJudgementLetters[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ"};

// The general panel's rows by their rule.
enum class GeneralRule {
    Value,         // a flagged number
    Grade,         // a grade's mark, "* " above 0
    Urobilinogen,  // the same, "* " below (±) or above (＋)
    Appearance,    // a text right-aligned in 8 after 7 blanks
    Sediment,      // the line as stored, whole over its two fields
    Crystal,       // a crystal name and the mark of its grade up to (6+)
    List,          // the entry of an IRAI.DA list that the item numbers
    OccultBlood,   // a prefix and the grade's mark, at its own place
    Eggs,          // "(1)" name, mark, " (2)" name, mark on one line
};

struct GeneralRow {
    GeneralRule rule;
    double y;
    int item;
    double x = 1175;
    double points = 10;
    int range = 0;
    std::string ReportColumn::*fact = nullptr;  // a crystal's name, the urine's specific gravity
    const ReportTable<ReportState::REF_ENTRIES> ReportState::*list = nullptr;
    const char* prefix = "";
    std::array<int, 4> eggs = {};  // name 1, judgement 1, name 2, judgement 2
};

using enum GeneralRule;

// clang-format off
const GeneralRow kGeneralRows[] = {
    {.rule = Appearance, .y = 209, .item = 137, .x = 1133},
    {.rule = Appearance, .y = 225, .item = 138, .x = 1133},
    {.rule = Value, .y = 242, .item = 0, .range = 47, .fact = &ReportColumn::COLUMN_URINE_SG},
    {.rule = Value, .y = 258, .item = 48, .range = 101},
    {.rule = Grade, .y = 274, .item = 49},
    {.rule = Grade, .y = 290, .item = 50},
    {.rule = Grade, .y = 306, .item = 51},
    {.rule = Urobilinogen, .y = 322, .item = 52},
    {.rule = Grade, .y = 338, .item = 61},
    {.rule = Grade, .y = 354, .item = 62},
    {.rule = Grade, .y = 370, .item = 139},
    {.rule = Grade, .y = 386, .item = 140},
    {.rule = Sediment, .y = 417, .item = 63, .x = 1166},
    {.rule = Sediment, .y = 433, .item = 64, .x = 1166},
    {.rule = Sediment, .y = 449, .item = 65, .x = 1166},
    {.rule = Sediment, .y = 465, .item = 66, .x = 1166},
    {.rule = Sediment, .y = 481, .item = 67, .x = 1166},
    {.rule = Sediment, .y = 497, .item = 141, .x = 1166},
    {.rule = Sediment, .y = 513, .item = 68, .x = 1166},
    {.rule = Sediment, .y = 529, .item = 69, .x = 1166},
    {.rule = Sediment, .y = 545, .item = 70, .x = 1166},
    {.rule = Sediment, .y = 561, .item = 71, .x = 1166},
    {.rule = Sediment, .y = 577, .item = 142, .x = 1166},
    {.rule = Crystal, .y = 595, .item = 143, .x = 1166, .points = 8, .fact = &ReportColumn::COLUMN_CRYSTAL_1},
    {.rule = Crystal, .y = 611, .item = 144, .x = 1166, .points = 8, .fact = &ReportColumn::COLUMN_CRYSTAL_2},
    {.rule = Crystal, .y = 627, .item = 145, .x = 1166, .points = 8, .fact = &ReportColumn::COLUMN_CRYSTAL_3},
    {.rule = Crystal, .y = 643, .item = 146, .x = 1166, .points = 8, .fact = &ReportColumn::COLUMN_CRYSTAL_4},
    {.rule = Crystal, .y = 659, .item = 147, .x = 1166, .points = 8, .fact = &ReportColumn::COLUMN_CRYSTAL_5},
    {.rule = Grade, .y = 674, .item = 72},
    {.rule = Grade, .y = 690, .item = 73},
    {.rule = Grade, .y = 706, .item = 74},
    {.rule = Grade, .y = 819, .item = 216},
    {.rule = Grade, .y = 835, .item = 217},
    {.rule = List, .y = 867, .item = 166, .x = 1165, .list = &ReportState::STOOL_STATE_TEXT},
    {.rule = List, .y = 883, .item = 167, .x = 1165, .list = &ReportState::STOOL_COLOUR_TEXT},
    {.rule = OccultBlood, .y = 899, .item = 100, .x = 1163, .prefix = "①"},
    {.rule = OccultBlood, .y = 899, .item = 168, .x = 1233, .prefix = ",②"},
    {.rule = OccultBlood, .y = 899, .item = 169, .x = 1313, .prefix = ",③"},
    {.rule = Eggs, .y = 917, .item = 0, .x = 1163, .points = 8, .eggs = {170, 171, 172, 173}},
    {.rule = Eggs, .y = 933, .item = 0, .x = 1163, .points = 8, .eggs = {174, 175, 176, 177}},
    {.rule = Grade, .y = 948, .item = 178},
};
// clang-format on

std::string mark_of(double grade) { return trimmed(qualitative_mark(grade, kHighestGrade)); }

// A fixed cell's text, with the flag of its value; nothing for an empty value, but for a plain cell.
std::optional<std::string> fixed_cell(const std::string& value, CellForm form, const std::string& flag) {
    if (value.empty() && form != CellForm::Plain) return std::nullopt;
    switch (form) {
    case CellForm::Flagged: return "  " + right_align(value, 7) + " " + flag;
    case CellForm::WideFlagged: return "  " + right_align(value, 7) + "   " + flag;
    case CellForm::Plain: return "  " + right_align(value, 7);
    case CellForm::Mark: return " " + right_align(mark_of(val(value)), 7) + " " + (val(value) > 0 ? "* " : "");
    case CellForm::Text: return value;
    }
    return std::nullopt;
}

}  // namespace

std::string B4Sheet::printable(int item) const { return trimmed(value_of(visit_.column, item)); }

std::string B4Sheet::flag(const std::string& value, int range) const {
    const ReportState& st = m_.state();
    const auto r = static_cast<std::size_t>(range);
    switch (range_mark_for(value, male_by_text(visit_.header.SEX),
                           LimitTexts{st.REF_LOW_M[r], st.REF_HIGH_M[r], st.REF_LOW_F[r], st.REF_HIGH_F[r]})) {
    case RangeMark::Low: return "L";
    case RangeMark::High: return "H";
    case RangeMark::None: break;
    }
    return " ";
}

void B4Sheet::gtt_values(Printer& p) {
    const double shift = panel_shift(Panel::Gtt);
    const ReportColumn& c = visit_.column;
    p.set_font_name(kGothic);
    p.set_font_size(10);
    p.set_text_colour(kBlack);
    const auto put = [&](const std::string& value, int range, CellForm form, double x, double y) {
        if (const std::optional<std::string> text = fixed_cell(value, form, range != 0 ? flag(value, range) : ""))
            p.print_at(x - shift, y, *text);
    };
    // The glucose tolerance test, the daily profile, then the body measures.
    for (const FixedCell& cell : std::span(kGttCells).first(12))
        put(printable(cell.item), cell.range, cell.form, cell.x, cell.y);
    for (int half = 0; half < 2; ++half) {
        for (const ProfileColumn& column : kProfileColumns) {
            for (int k = 1; k <= 5; ++k) {
                const int row = 5 * half + k;
                const int item = kProfileFirstItem[half] + 3 * (k - 1) + column.offset;
                put(printable(item), column.ranged ? kProfileRange + row : 0, column.form, column.x, 290 + 16 * row);
            }
        }
    }
    for (const FixedCell& cell : std::span(kGttCells).subspan(12))
        put(cell.fact ? trimmed(c.*cell.fact) : printable(cell.item), cell.range, cell.form, cell.x, cell.y);
    for (int k = 1; k <= 10; ++k) {
        const std::string finding = printable(kEcgFindingItems[k - 1]);
        if (finding.empty()) continue;
        const std::string text = trimmed(ecg_text(m_.state(), val(finding)));
        if (!text.empty()) p.print_at(805 - shift, 610 + 16 * k, text);
    }
    const std::string grade = trimmed(c.COLUMN_ECG_GRADE);
    for (int k = 1; k <= 4; ++k) {
        if (grade == std::to_string(k)) p.print_at(805 - shift, 786, kJudgementLetters[k - 1]);
    }
}

void B4Sheet::general_values(Printer& p) {
    const double shift = panel_shift(Panel::General);
    const ReportColumn& c = visit_.column;
    p.set_font_name(kGothic);
    p.set_text_colour(kBlack);
    for (const GeneralRow& row : kGeneralRows) {
        p.set_font_size(row.points);
        const std::string value = row.fact && row.rule == Value ? trimmed(c.*row.fact) : printable(row.item);
        const double x = val(value);
        std::string text;
        switch (row.rule) {
        case Value:
            if (value.empty()) continue;
            text = "  " + right_align(value, 7) + "   " + flag(value, row.range);
            break;
        case Grade:
        case Urobilinogen: {
            if (value.empty()) continue;
            const bool flagged = row.rule == Grade ? x > 0 : (x > 1 || x < 0.5);
            text = "  " + right_align(mark_of(x), 7) + "   " + (flagged ? "* " : " ");
            break;
        }
        case Appearance:
            if (value.empty()) continue;
            text = std::string(7, ' ') + right_align(value, 8) + "   " + " ";
            break;
        case Sediment: {
            // The line is whole in its first item, at the width of its two fields.
            const SplitText* line = split_texts::sediment_line_of(row.item);
            const auto head = static_cast<int>(line->head.field->width);
            const std::string& stored = value_of(c, row.item);
            if (trimmed(sjis_left(stored, head)).empty()) continue;
            text = sjis_pad(stored, head + static_cast<int>(line->tail.field->width)) + "   ";
            break;
        }
        case Crystal: {
            const std::string mark = x == -1 ? "" : trimmed(qualitative_mark(x, kCrystalHighestGrade));
            text = sjis_left(trimmed(c.*row.fact), 16) + " " + (mark.empty() ? " " : mark);
            break;
        }
        case List: {
            if (value.empty()) continue;
            const ReportTable<ReportState::REF_ENTRIES>& list = m_.state().*row.list;
            const std::optional<std::size_t> entry = code_entry(value, list.size());
            if (!entry) continue;  // a number the list has no place for
            text = list[*entry];
            break;
        }
        case OccultBlood:
            if (value.empty()) continue;
            text = std::string(row.prefix) + mark_of(x) + " " + (x > 0 ? "* " : "  ");
            break;
        case Eggs: {
            // Every part that has a value, on the row: a later part never strays from it.
            const auto part = [&](int n) { return printable(row.eggs[static_cast<std::size_t>(n)]); };
            const auto judged = [&](const std::string& grade) {
                return grade.empty() ? std::string() : mark_of(val(grade)) + " " + (val(grade) > 0 ? "" : " ");
            };
            if (!part(0).empty()) text += "(1)" + part(0);
            text += judged(part(1));
            if (!part(2).empty()) text += " (2)" + part(2);
            text += judged(part(3));
            break;
        }
        }
        if (!trimmed(text).empty() || row.rule == Crystal) p.print_at(row.x - shift, row.y, text);
    }
    p.set_font_size(10);
}

}  // namespace qv::reportwide
