// The sections of grid rows 19 to 25: for each row in screen order, what it takes on each of the twelve
// pages, and the hooks of the sections that do more than store: the comment lines of the urine findings
// of page 5, the body measures of page 6 and what follows from them, and the eGFR at a creatinine.
#include "common/derived_results.h"
#include "common/result_marks.h"
#include "common/sjis_text.h"
#include "labedit/comment_lines.h"
#include "labedit/entry_form.h"
#include "labedit/entry_layout.h"
#include "labedit/entry_row_sections.h"
#include "labedit/entry_rows.h"
#include "runtime/runtime.h"

#include <array>

namespace qv::labedit::rows {

namespace {

constexpr int kFirstLowerRow = 19;

// The general tests' report comment rows: slots 11 to 20 of COMMENT_SLOTS_B.
constexpr const SlotOrder& kGeneralTestSlots = kSlotOrders[3];

// ---- the one-line results of page 5 -------------------------------------------------------------

// A grade of page 5 keeps one report comment line: its caption, the finding of its partner row as
// stored (a salt typed into the salt row without Enter was never chosen), and the grade's mark.
struct GradeLine {
    const char* caption;
    int salt;  // the urine salt (1 or 2) that the line names; 0 for none
};
constexpr GradeLine kGradeLines[] = {
    {"塩類１／", 1},
    {"塩類２／", 2},
    {"trichomonas：", 0},
    {"異形細胞：", 0},
};
enum GradeLineOf { kSalt1, kSalt2, kTrichomonas, kAtypicalCells };

// No grade stored removes the line; a grade replaces it in the first free slot.
template <GradeLineOf Line>
void grade_comment_line(Commit& c) {
    const GradeLine& g = kGradeLines[Line];
    std::optional<std::string> line;
    if (!is_blank(c.value())) {
        line = g.caption;
        if (g.salt != 0) *line += trimmed(c.e.VISIT_SALT[static_cast<std::size_t>(g.salt)][kCurrent]) + "：";
        *line += c.mark;
    }
    place_comment_line(c.e, kGeneralTestSlots, g.caption, line);
}

constexpr int kSalt2Judgement = 155;

// Emptying the second urine salt removes its line and its judgement.
void salt_2_cleared(Commit& c) {
    if (!c.entry.empty()) return;
    place_comment_line(c.e, kGeneralTestSlots, kGradeLines[kSalt2].caption, std::nullopt);
    c.next.set_text("");
    current(c.e, kSalt2Judgement).clear();
}

constexpr int kOtherFindingsList = 7;  // MASTER_COL7

// Emptying the other finding removes its line: a slot whose whole text is an entry of the list, and no
// other line that merely holds one.
void other_finding_cleared(Commit& c) {
    if (!c.entry.empty()) return;
    const Table<RequestMaster::kEntries>& list = c.s.request.MASTER_COL[kOtherFindingsList];
    CommentSlots& slots = slots_of(c.e, kGeneralTestSlots.table);
    for (const int slot : kGeneralTestSlots.slots) {
        std::string& text = slots[static_cast<std::size_t>(slot)];
        const std::string line = trimmed(text);
        if (line.empty()) continue;
        for (std::size_t k = 1; k < list.size(); ++k) {
            const std::string finding = trimmed(list[k]);
            if (finding.empty()) break;
            if (line == finding) {
                text.clear();
                break;
            }
        }
    }
    c.box.set_text("");
    c.value().clear();
}

// Emptying the Gram material removes its lines.
void gram_material_cleared(Commit& c) {
    if (c.entry.empty()) place_comment_line(c.e, kGeneralTestSlots, "GRAM染色_材料：", std::nullopt);
}

// ---- the body measures of page 6 ----------------------------------------------------------------

constexpr int kBmiRow = 23;
constexpr int kBmiRange = 102;
constexpr double kLowestHeight = 90, kLowestWeight = 20;
constexpr std::string_view kLowestHeightText = "90";
constexpr const char* kCannotTake = "この数値の大きさは入力できません。 ";

// The results that follow the height and the weight, in the order they are computed.
constexpr DerivedItemRule kBodySizeResults[] = {
    {derived_item::kSaltKawasaki, &salt_kawasaki}, {derived_item::kSaltTanaka, &salt_tanaka},
    {derived_item::kNaKRatio, &na_k_ratio},        {derived_item::kPotassiumExcretion, &potassium_excretion},
    {derived_item::kEgfrMlMin, &egfr_ml_min},
};

Control& bmi_box(Commit& c) { return c.form.control(grid_cell(kColumnBase[kCurrent], kBmiRow)); }
Control& bmi_flag(Commit& c) { return c.form.control(grid_cell(kFlagBase, kBmiRow)); }

// The BMI row's flag is the rows' own on this page: every change of the height or weight blanks it.
void blank_bmi_flag(Commit& c) { bmi_flag(c).set_text(""); }

void recompute_body_size(Commit& c) {
    const VisitInputs in = visit_inputs(c.e, kCurrent);
    for (const DerivedItemRule& r : kBodySizeResults) {
        std::string& stored = current(c.e, r.item);
        stored = r.compute(in).field(stored);
    }
}

// The height, the BMI and every result that follows from them without a value.
void clear_body_size(Commit& c, std::string& measure) {
    measure.clear();
    c.box.set_text("  ");
    c.e.VISIT_BMI[kCurrent].clear();
    bmi_box(c).set_text("  ");
    for (const DerivedItemRule& r : kBodySizeResults) current(c.e, r.item).clear();
}

// The BMI from the stored height and weight, shown in its row with its flag against its range.
void show_bmi(Commit& c) {
    const std::optional<DerivedNumber> b = bmi(c.e.VISIT_HEIGHT[kCurrent], c.e.VISIT_WEIGHT[kCurrent]);
    if (!b) return;
    std::string& stored = c.e.VISIT_BMI[kCurrent];
    stored = right_align(b->text, 10);
    bmi_box(c).set_text("  " + stored);
    const ReferenceMaster& ref = c.s.reference;
    const auto n = static_cast<std::size_t>(kBmiRange);
    const RangeLimits limits{ref.REF_LOW_M[n], ref.REF_HIGH_M[n], ref.REF_LOW_F[n], ref.REF_HIGH_F[n]};
    const RangeMark m = range_mark(stored, c.e.VISIT_SEX[kCurrent], limits);
    bmi_flag(c).set_text(m == RangeMark::Low ? " L" : m == RangeMark::High ? " H" : "   ");
}

// A committed height: below 90 cm (or no number), or too large for its standard weight and BMI to be
// computed, it is refused, and with it everything it gave.
void height_taken(Commit& c) {
    std::string& height = c.e.VISIT_HEIGHT[kCurrent];
    const bool blank = is_blank(height);
    if (blank || val_unbounded(height) < kLowestHeight || !standard_weight(height)) {
        if (!blank) c.rt.msgbox(kCannotTake, "CAUTION!");
        clear_body_size(c, height);
        place_comment_line(c.e, kSlotsB1To10, kStandardWeightCaption, std::nullopt);
        place_comment_line(c.e, BIOCHEMISTRY_ROW_SLOTS, kStandardWeightCaption, std::nullopt);
        return;
    }
    const std::optional<std::string> line = standard_weight_line(height);
    place_comment_line(c.e, kSlotsB1To10, kStandardWeightCaption, line);
    place_comment_line(c.e, BIOCHEMISTRY_ROW_SLOTS, kStandardWeightCaption, line);
    if (val_unbounded(c.e.VISIT_WEIGHT[kCurrent]) > 0) show_bmi(c);
    recompute_body_size(c);
}

// A committed weight: below 20 kg (or no number), or too large for a BMI even at the lowest height
// taken, it is refused, and with it everything it gave.
void weight_taken(Commit& c) {
    std::string& weight = c.e.VISIT_WEIGHT[kCurrent];
    const bool blank = is_blank(weight);
    if (blank || val_unbounded(weight) < kLowestWeight || !bmi(kLowestHeightText, weight)) {
        if (!blank) c.rt.msgbox(kCannotTake, "CAUTION!");
        clear_body_size(c, weight);
        place_comment_line(c.e, BIOCHEMISTRY_ROW_SLOTS, kWeightCaption, std::nullopt);
        return;
    }
    if (val_unbounded(c.e.VISIT_HEIGHT[kCurrent]) > 0) show_bmi(c);
}

// At every change of the weight row, Enter or not, the weight line and the results follow the weight
// stored.
void weight_follows(Commit& c) {
    const std::string& weight = c.e.VISIT_WEIGHT[kCurrent];
    if (is_blank(weight)) return;
    place_comment_line(c.e, BIOCHEMISTRY_ROW_SLOTS, kWeightCaption, weight_line(weight));
    recompute_body_size(c);
}

// ---- the serum creatinine of page 0 -------------------------------------------------------------

// Both eGFRs follow a committed creatinine; an emptied one takes them away and leaves the page as it
// stands.
void egfr_from_creatinine(Commit& c) {
    using namespace derived_item;
    if (is_blank(current(c.e, kSerumCreatinine))) {
        current(c.e, kEgfrMlMin).clear();
        current(c.e, kEgfr).clear();
        c.redraw = Redraw::None;
        return;
    }
    const VisitInputs in = visit_inputs(c.e, kCurrent);
    for (const DerivedItemRule& r : {DerivedItemRule{kEgfr, &egfr}, DerivedItemRule{kEgfrMlMin, &egfr_ml_min}}) {
        std::string& stored = current(c.e, r.item);
        stored = r.compute(in).field(stored);
    }
}

// ---- section builders -----------------------------------------------------------------------------

template <int K>
PerVisit& urine_salt(EntryState& e) {
    return e.VISIT_SALT[K];
}

constexpr Section added_num() { return {.kind = Kind::Num}; }
constexpr Section moving_to(Section s, int row) {
    s.next_row = row;
    return s;
}
// A result that the form computes: Enter keeps the figure, and any change hides the pick list.
constexpr Section computed_row() { return {.kind = Kind::Derived, .redraw = Redraw::None, .every_change = hide_aids}; }
// The last row: a commit turns the grid to the next page and moves to its first row.
constexpr Section turning(Section s) {
    s.redraw = Redraw::NextPage;
    s.next_row = kFirstRow;
    return s;
}
constexpr Section height_row() {
    return {.kind = Kind::Num, .redraw = Redraw::None, .before = blank_bmi_flag, .after = height_taken};
}
// The focus skips the BMI, which the weight computes.
constexpr Section weight_row() {
    return {.kind = Kind::Num,
            .redraw = Redraw::None,
            .next_row = kBmiRow + 1,
            .before = blank_bmi_flag,
            .after = weight_taken,
            .every_change = weight_follows};
}

// clang-format off
const std::array<RowSections, 7> kLowerRows = on_grid_rows<7>(kFirstLowerRow, {{
    // row 19
    {num(), num(), num(), num(), sediment(276, &EntryState::PICK_SED_SMALL_ROUND),
     with_after(qual(), grade_comment_line<kSalt1>), qual(), num(), qual(), num(), added_num(),
     moving_to(num(), 23)},
    // row 20
    {num(), num(), num(), num(), sediment(281, &EntryState::PICK_SED_OTHER_TRANSITIONAL),
     Section{.visit = urine_salt<2>, .kind = Kind::Pick, .redraw = Redraw::None, .after = salt_2_cleared},
     qual(), qual(), text(), num(), added_num(), computed_row()},
    // row 21
    {num(), num(), num(), num(), sediment(277, &EntryState::PICK_SED_HYALINE_CAST),
     with_after(qual(), grade_comment_line<kSalt2>), height_row(), text(), num(), num(),
     added_num(), computed_row()},
    // row 22
    {num(), num(), qual(), num_quiet(), sediment(278, &EntryState::PICK_SED_GRANULAR_CAST),
     with_after(qual(), grade_comment_line<kTrichomonas>), weight_row(), num(), qual(), num(),
     added_num(), computed_row()},
    // row 23
    {with_after(num(), egfr_from_creatinine), num(), qual(), num(),
     sediment(279, &EntryState::PICK_SED_WAXY_CAST), with_after(qual(), grade_comment_line<kAtypicalCells>),
     Section{.kind = Kind::Num}, qual(), qual(), qual(),
     added_num(), qual()},
    // row 24
    {num(), num(), qual(), qual(), sediment(280, &EntryState::PICK_SED_WBC_CAST),
     with_after(picked_item(nullptr), other_finding_cleared), num(), text(), qual(), num(), num(),
     none},
    // row 25
    {turning(num()), turning(num()), turning(qual()), turning(qual()),
     turning(sediment(282, &EntryState::PICK_SED_CELLULAR_CAST)),
     turning(with_after(picked_item(nullptr), gram_material_cleared)), turning(num()), turning(num()),
     turning(num()), turning(num()), turning(num()), none},
}});
// clang-format on

}  // namespace

const Section& lower_section(int row, int page) {
    const int k = row - kFirstLowerRow;
    if (k < 0 || k >= static_cast<int>(kLowerRows.size()) || page < 0 || page >= grid::kPages) return none;
    return kLowerRows[static_cast<std::size_t>(k)][static_cast<std::size_t>(page)];
}

}  // namespace qv::labedit::rows
