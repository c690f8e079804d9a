#include "labedit/lipid_lines.h"

#include "common/derived_results.h"
#include "labedit/comment_lines.h"

namespace qv::labedit {

namespace {

using enum LipidRebuild;
using enum LipidLine;
using enum TgCutoff;
using enum MealTest;
using enum SexLimits;

struct LineRebuild {
    LipidRebuild when;
    LipidLine line;
    LipidRule rule;
};

// Every place's lines in the order it builds them. A committed TC leaves the ratio line alone, and a
// committed LDL-C both the calculated LDL-C line and the non-HDL-C line. The meal choice rebuilds only
// the two Friedewald lines; it keeps computing a TG of 399.5, and its LDL-C line flags any sex code
// but 1 against the female limits.
// clang-format off
constexpr LineRebuild kRebuilds[] = {
    {FormLoad,         CalculatedLdl, {Above399, Exact,   MenAndWomen}},
    {FormLoad,         CalculatedTc,  {Above399, Exact,   MenAndWomen}},
    {FormLoad,         LdlHdlRatio,   {}},
    {FormLoad,         NonHdl,        {}},
    {CommentFormStart, CalculatedLdl, {Above399, Exact,   MenAndWomen}},
    {CommentFormStart, CalculatedTc,  {Above399, Exact,   MenAndWomen}},
    {CommentFormStart, LdlHdlRatio,   {}},
    {CommentFormStart, NonHdl,        {}},
    {MealChoice,       CalculatedLdl, {From400,  Exact,   WomenUnlessMan}},
    {MealChoice,       CalculatedTc,  {From400,  Trimmed, MenAndWomen}},
    {Timer,            CalculatedLdl, {Above399, Exact,   MenAndWomen}},
    {Timer,            CalculatedTc,  {Above399, Exact,   MenAndWomen}},
    {Timer,            LdlHdlRatio,   {}},
    {Timer,            NonHdl,        {}},
    {TcCommit,         CalculatedLdl, {Above399, Exact,   MenAndWomen}},
    {TcCommit,         CalculatedTc,  {Above399, Exact,   MenAndWomen}},
    {TcCommit,         NonHdl,        {}},
    {HdlOrTgCommit,    CalculatedLdl, {Above399, Exact,   MenAndWomen}},
    {HdlOrTgCommit,    CalculatedTc,  {Above399, Exact,   MenAndWomen}},
    {HdlOrTgCommit,    LdlHdlRatio,   {}},
    {HdlOrTgCommit,    NonHdl,        {}},
    {LdlCommit,        CalculatedTc,  {Above399, Exact,   MenAndWomen}},
    {LdlCommit,        LdlHdlRatio,   {}},
};
// clang-format on

// The reference range a line is flagged against: total cholesterol's for its line, LDL-C's for the rest.
constexpr std::size_t kLdlRange = 49;
constexpr std::size_t kTcRange = 12;

RangeLimits limits_of(const ReferenceMaster& ref, LipidLine line) {
    const std::size_t n = line == CalculatedTc ? kTcRange : kLdlRange;
    return RangeLimits{ref.REF_LOW_M[n], ref.REF_HIGH_M[n], ref.REF_LOW_F[n], ref.REF_HIGH_F[n]};
}

}  // namespace

void rebuild_lipid_lines(LipidRebuild when, EntryState& st, const ReferenceMaster& ref, const RowEcho& rows) {
    const auto& r = st.RESULTS[kCurrent];
    using namespace derived_item;
    const LipidInputs in{
        .total_cholesterol = r[kTotalCholesterol],
        .hdl_cholesterol = r[kHdlCholesterol],
        .triglycerides = r[kTriglycerides],
        .ldl_cholesterol = r[kLdlCholesterol],
        .meal_timing = st.MEAL_TIMING,
        .sex = st.VISIT_SEX[kCurrent],
    };
    for (const LineRebuild& step : kRebuilds) {
        if (step.when != when) continue;
        place_comment_line(st, BIOCHEMISTRY_ROW_SLOTS, lipid_caption(step.line),
                           lipid_line(step.line, in, limits_of(ref, step.line), step.rule), rows);
    }
}

}  // namespace qv::labedit
