/*
 * Turns one visit's stored height, weight and waist into printable texts and grades. body_measures
 * formats the three measures first, and the derived values and the waist grade are then worked out
 * from those texts, not from the stored ones.
 */
#include "common/sheet_body_measures.h"

#include "common/derived_results.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"

namespace qv::grading {

namespace {

constexpr int kMeasureWidth = 6;

std::string right6(std::string_view text) {
    const std::string t = trimmed(text);
    return sjis_width(t) > kMeasureWidth ? t : right_align(t, kMeasureWidth);
}

bool all_blank(const Criterion& c) {
    for (int k = Criterion::ALow; k <= Criterion::B2High; ++k) {
        if (!c.blank(static_cast<Criterion::Bound>(k))) return false;
    }
    return true;
}

}  // namespace

std::string measure_text(std::string_view stored) {
    std::string x = trimmed(stored);
    // The order matters: "165" becomes "165.0" and ".5" becomes "0.5", while a blank grows to
    // "0.0" and is then caught by the zero test.
    if (x.find('.') == std::string::npos) x += ".0";
    if (x.starts_with('.')) x = "0" + x;
    if (val_unbounded(x) == 0) x = "  ";
    return right6(x);
}

BodyMeasures body_measures(std::string_view height, std::string_view weight, std::string_view waist,
                           const Criteria& criteria, int sex) {
    BodyMeasures m;
    m.height = measure_text(height);
    m.weight = measure_text(weight);
    m.waist = measure_text(waist);
    m.standard_weight = m.bmi = std::string(kMeasureWidth, ' ');
    const auto std_weight = standard_weight(m.height);
    const auto b = bmi(m.height, m.weight);
    // Both results are needed; otherwise the blanks set above and the grade None stay.
    if (std_weight && b) {
        m.standard_weight = right6(std_weight->text);
        m.bmi = right6(b->text);
        m.bmi_number = b->text;
        m.bmi_grade = grade_value(b->value, criteria.hantei[40]);
    }
    const Criterion& waist_criterion = criteria.hantei[sex == kWoman ? 47 : 46];
    // A waist stored as "0" is already blank here, so it gets no grade.
    if (!is_blank(m.waist) && !all_blank(waist_criterion)) {
        m.waist_grade = grade_value(val_unbounded(m.waist), waist_criterion);
    }
    return m;
}

}  // namespace qv::grading
