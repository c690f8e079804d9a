// The derived results of the visit being entered, computed again when its sex, birth date or examination date is
// taken, and grid page 0 drawn again with them.
#include "common/derived_results.h"
#include "common/sjis_text.h"
#include "labedit/comment_lines.h"
#include "labedit/entry_form.h"

namespace qv::labedit {

namespace {

constexpr std::string_view kWeightCaption = "* 体重：";
// The reference ranges that the calculated lipid values are flagged against.
constexpr std::size_t kLdlRange = 49;
constexpr std::size_t kTcRange = 12;

// The items that depend on the sex: the two eGFRs and the two salt-intake estimates.
bool depends_on_sex(int item) {
    using namespace derived_item;
    return item == kEgfr || item == kSaltKawasaki || item == kSaltTanaka || item == kEgfrMlMin;
}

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
        const DerivedItem d = rule.compute(visit_inputs(st, kCurrent));
        std::string& stored = results[static_cast<std::size_t>(rule.item)];
        stored = d.field(stored);
        // The sex's eGFR shows at once, before the rest is computed.
        if (scope == Recalc::Sex && rule.item == derived_item::kEgfr && d.computed()) redraw_grid();
    }
}

// The calculated comment lines of a loaded visit: its weight and standard weight, then its lipid lines.
void EntryForm::place_calculated_lines() {
    EntryState& st = e();
    const std::string weight = trimmed(st.VISIT_WEIGHT[kCurrent]);
    if (!weight.empty())
        place_comment_line(st.COMMENT_SLOTS_A, MEAL_LIPID_SLOTS, kWeightCaption,
                           std::string(kWeightCaption) + weight + " (kg)");
    const std::string height = trimmed(st.VISIT_HEIGHT[kCurrent]);
    if (!height.empty()) {
        const std::optional<std::string> line = standard_weight_line(height);
        place_comment_line(st.COMMENT_SLOTS_B, kSlotSetB, kStandardWeightCaption, line);
        place_comment_line(st.COMMENT_SLOTS_A, MEAL_LIPID_SLOTS, kStandardWeightCaption, line);
    }
    const auto& r = st.RESULTS[kCurrent];
    using namespace derived_item;
    const LipidInputs lipids{
        .total_cholesterol = r[kTotalCholesterol],
        .hdl_cholesterol = r[kHdlCholesterol],
        .triglycerides = r[kTriglycerides],
        .ldl_cholesterol = r[kLdlCholesterol],
        .meal_timing = trimmed(st.MEAL_TIMING),
        .sex = st.VISIT_SEX[kCurrent],
    };
    const ReferenceMaster& ref = s_.reference;
    const auto range = [&](std::size_t n) {
        return RangeLimits{ref.REF_LOW_M[n], ref.REF_HIGH_M[n], ref.REF_LOW_F[n], ref.REF_HIGH_F[n]};
    };
    auto& slots = st.COMMENT_SLOTS_A;
    place_comment_line(slots, MEAL_LIPID_SLOTS, kCalcLdlCaption, calculated_ldl_line(lipids, range(kLdlRange)));
    place_comment_line(slots, MEAL_LIPID_SLOTS, kCalcTcCaption, calculated_tc_line(lipids, range(kTcRange)));
    place_comment_line(slots, MEAL_LIPID_SLOTS, kLdlHdlRatioCaption, ldl_hdl_ratio_line(lipids));
    place_comment_line(slots, MEAL_LIPID_SLOTS, kNonHdlCaption, non_hdl_line(lipids, range(kLdlRange)));
}

// The grid back on its first page, drawn from the result table.
void EntryForm::redraw_grid() {
    e().GRID_PAGE = 0;
    ctl("VSCROLL1").set_value(0);
    VSCROLL1_CHANGE();
}

}  // namespace qv::labedit
