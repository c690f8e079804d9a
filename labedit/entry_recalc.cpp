// The derived results of the visit being entered, computed again when its sex, birth date or examination date is
// taken, and grid page 0 drawn again with them.
#include "common/derived_results.h"
#include "common/sjis_text.h"
#include "labedit/comment_lines.h"
#include "labedit/entry_form.h"
#include "labedit/lipid_lines.h"

namespace qv::labedit {

namespace {

// The items that depend on the sex: the two eGFRs and the two salt-intake estimates.
bool depends_on_sex(int item) {
    using namespace derived_item;
    return item == kEgfr || item == kSaltKawasaki || item == kSaltTanaka || item == kEgfrMlMin;
}

bool is_egfr(int item) { return item == derived_item::kEgfr || item == derived_item::kEgfrMlMin; }

}  // namespace

VisitInputs visit_inputs(const EntryState& st, int c) {
    const auto col = static_cast<std::size_t>(c);
    const auto& r = st.RESULTS[col];
    using namespace derived_item;
    const auto item = [&](int n) { return r[static_cast<std::size_t>(n)]; };
    return VisitInputs{
        .sex = st.VISIT_SEX[col],
        .age = st.VISIT_AGE[col],
        .height = st.VISIT_HEIGHT[col],
        .weight = st.VISIT_WEIGHT[col],
        .serum_creatinine = item(kSerumCreatinine),
        .urine_creatinine = item(kUrineCreatinine),
        .urine_sodium = item(kUrineSodium),
        .urine_potassium = item(kUrinePotassium),
        .ast = item(kAst),
        .alt = item(kAlt),
        .platelets = item(kPlatelets),
    };
}

void EntryForm::recalc_derived(Recalc scope) {
    derive_results(scope);
    redraw_grid();
}

void EntryForm::derive_results(Recalc scope) {
    EntryState& st = e();
    auto& results = st.RESULTS[kCurrent];
    for (const DerivedItemRule& rule : kDerivedItemRules) {
        if (scope == Recalc::Sex && !depends_on_sex(rule.item)) continue;
        const VisitInputs in = visit_inputs(st, kCurrent);
        std::string& stored = results[static_cast<std::size_t>(rule.item)];
        // An eGFR computed for the former age is not this visit's once a date takes the age out of range.
        if (scope == Recalc::Dates && is_egfr(rule.item) && !egfr_age_in_range(in)) {
            stored.clear();
            continue;
        }
        const DerivedItem d = rule.compute(in);
        stored = d.field(stored);
        // The sex's eGFR shows at once, before the rest is computed.
        if (scope == Recalc::Sex && rule.item == derived_item::kEgfr && d.computed()) redraw_grid();
    }
}

// The calculated comment lines of a loaded visit: its weight and standard weight, then its lipid lines.
void EntryForm::place_calculated_lines() {
    EntryState& st = e();
    if (const std::optional<std::string> line = weight_line(st.VISIT_WEIGHT[kCurrent]))
        place_comment_line(st, BIOCHEMISTRY_ROW_SLOTS, kWeightCaption, line);
    const std::string height = trimmed(st.VISIT_HEIGHT[kCurrent]);
    if (!height.empty()) {
        const std::optional<std::string> line = standard_weight_line(height);
        place_comment_line(st, kSlotsB1To10, kStandardWeightCaption, line);
        place_comment_line(st, BIOCHEMISTRY_ROW_SLOTS, kStandardWeightCaption, line);
    }
    rebuild_lipid_lines(LipidRebuild::FormLoad, st, s_.reference);
}

// The grid back on its first page, drawn from the result table.
void EntryForm::redraw_grid() {
    e().GRID_PAGE = 0;
    ctl("VSCROLL1").set_value(0);
    VSCROLL1_CHANGE();
}

}  // namespace qv::labedit
