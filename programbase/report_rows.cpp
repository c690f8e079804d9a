#include "programbase/report_rows.h"

#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"
#include "programbase/report_print_marks.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qv {

namespace {

constexpr double kNoUpperLimit = 9999;
constexpr double kOlderBandAge = 45;  // the age-band row's older band, whatever its names say
constexpr int kAddedNameBytes = 14;

// Where a column finds the limits that judge its value.
enum class Judging {
    None,       // no reference range judges it
    Row,        // the row's range
    LateRow,    // the row's range, whose reference text prints again beside a flagged value
    AgeBand,    // the range of the column's age band; none between the bands
    From60,     // the range from age 60 once the column's age is above 59
    BloodCount  // by the column's age for a man (the row's range under 13, the next under 16, the one after it
                // from 16), the adult range for a woman or girl
};

// How a column's value prints.
enum class ValueForm {
    Number,       // as stored, in the value cell
    AddedNumber,  // the same; a blank prints nothing
    Mark,         // a grade as its mark; a blank stays blank
    MarkOfBlank,  // a grade as its mark, a blank read as grade 0
    Text,         // a stored text, one byte further right
    Letter,       // the ECG judgement letter of a grade
    CodeName,     // the entry that a code names in the row's code table; nothing outside the table
    Raised,       // the stored text, raised and one byte wider, with no re-test text
    Sentence,     // the sentence of the row's code list, with no re-test text
    BloodGroup,   // the blood-group letters and " 型"; nothing for an unknown group, no re-test text
    Wide,         // a name or a count at the wide value place, with no re-test text
};

// What flags a column's value.
enum class FlagRule {
    None,             // nothing
    Range,            // "L" below and "H" above the judging limits
    FormerMethod,     // the same, or "*" for a value measured by the former ALP method
    UsableRange,      // the same while the examinee's limits differ; equal limits flag nothing
    GradeAboveZero,   // "*" for a grade above 0
    OutsideToPlus,    // "*" below (±) and above (＋)
    AboveZeroHigh,    // "H" above 0
    StoredAboveZero,  // "*" for a stored grade or finding above 0
    OwnLimits,        // " L" or " H" against the added item's own limits, each only when set; "  " within
    Detected,         // " *" for any text but "not detected"
    Coded,            // the flag that the row's code list gives the code
};

struct KindRule {
    RowKind kind;
    Judging judging;
    ValueForm form;
    FlagRule flag;
};

// The three rules of every row kind, in the order of RowKind.
constexpr KindRule kKindRules[] = {
    {RowKind::Numeric, Judging::Row, ValueForm::Number, FlagRule::Range},
    {RowKind::Qualitative, Judging::None, ValueForm::Mark, FlagRule::GradeAboveZero},
    {RowKind::DateStarred, Judging::Row, ValueForm::Number, FlagRule::FormerMethod},
    {RowKind::AgeRange, Judging::From60, ValueForm::Number, FlagRule::Range},
    {RowKind::SexLines, Judging::Row, ValueForm::Number, FlagRule::Range},
    {RowKind::NoReference, Judging::None, ValueForm::Number, FlagRule::None},
    {RowKind::AgeBandLines, Judging::AgeBand, ValueForm::Number, FlagRule::Range},
    {RowKind::LowOnly, Judging::Row, ValueForm::Number, FlagRule::Range},
    {RowKind::FlagReference, Judging::LateRow, ValueForm::Number, FlagRule::UsableRange},
    {RowKind::UsableRange, Judging::Row, ValueForm::Number, FlagRule::UsableRange},
    {RowKind::Measure, Judging::None, ValueForm::Number, FlagRule::None},
    {RowKind::TextValue, Judging::None, ValueForm::Text, FlagRule::None},
    {RowKind::QualitativeToPlus, Judging::None, ValueForm::Mark, FlagRule::OutsideToPlus},
    {RowKind::PlainMark, Judging::None, ValueForm::Mark, FlagRule::None},
    {RowKind::Count, Judging::None, ValueForm::Wide, FlagRule::None},
    {RowKind::Crystal, Judging::None, ValueForm::Wide, FlagRule::None},
    {RowKind::Salt, Judging::None, ValueForm::Wide, FlagRule::None},
    {RowKind::StainMark, Judging::None, ValueForm::Wide, FlagRule::StoredAboveZero},
    {RowKind::Parasite, Judging::None, ValueForm::Wide, FlagRule::None},
    {RowKind::ParasiteStarred, Judging::None, ValueForm::Wide, FlagRule::StoredAboveZero},
    {RowKind::CodeText, Judging::None, ValueForm::Wide, FlagRule::None},
    {RowKind::CodeValue, Judging::None, ValueForm::CodeName, FlagRule::None},
    {RowKind::EcgFinding, Judging::None, ValueForm::Wide, FlagRule::None},
    {RowKind::EcgJudgement, Judging::None, ValueForm::Letter, FlagRule::None},
    {RowKind::BloodCount, Judging::BloodCount, ValueForm::Number, FlagRule::Range},
    {RowKind::Picture, Judging::Row, ValueForm::Number, FlagRule::Range},
    {RowKind::PictureUnranged, Judging::None, ValueForm::Number, FlagRule::None},
    {RowKind::PictureAtypical, Judging::None, ValueForm::Number, FlagRule::AboveZeroHigh},
    {RowKind::AddedItem, Judging::None, ValueForm::AddedNumber, FlagRule::OwnLimits},
    {RowKind::HcvRna, Judging::None, ValueForm::Raised, FlagRule::Detected},
    {RowKind::CodedSentence, Judging::None, ValueForm::Sentence, FlagRule::Coded},
    {RowKind::Abo, Judging::None, ValueForm::BloodGroup, FlagRule::None},
    {RowKind::Rh, Judging::None, ValueForm::MarkOfBlank, FlagRule::None},
    {RowKind::UnflaggedMark, Judging::None, ValueForm::Mark, FlagRule::None},
};

constexpr bool rules_in_kind_order() {
    for (std::size_t k = 0; k < std::size(kKindRules); ++k)
        if (kKindRules[k].kind != static_cast<RowKind>(k)) return false;
    return std::size(kKindRules) == static_cast<std::size_t>(RowKind::UnflaggedMark) + 1;
}
static_assert(rules_in_kind_order(), "one rule for each row kind, in its order");

const KindRule& rule_of(RowKind kind) { return kKindRules[static_cast<std::size_t>(kind)]; }

// Rows whose values a reference range judges.
bool ranged(RowKind kind) { return rule_of(kind).judging != Judging::None; }

// Rows with a fixed reference text.
bool fixed_reference(RowKind kind) {
    return kind == RowKind::Qualitative || kind == RowKind::QualitativeToPlus || kind == RowKind::TextValue ||
           kind == RowKind::StainMark || kind == RowKind::UnflaggedMark;
}

// Rows whose unit is their own text (or none), whatever their range.
bool literal_unit(RowKind kind) {
    return kind == RowKind::Measure || kind == RowKind::PictureUnranged || kind == RowKind::PictureAtypical ||
           kind == RowKind::AddedItem || kind == RowKind::HcvRna;
}

// The white-cell picture rows, whose uncounted values the ZERO_INS option leaves out.
bool picture_row(RowKind kind) {
    return kind == RowKind::Picture || kind == RowKind::PictureUnranged || kind == RowKind::PictureAtypical ||
           kind == RowKind::AddedItem;
}

std::size_t added_index(int item) { return static_cast<std::size_t>(std::clamp(item, 1, 7)); }

// An added item's value: its stored text without "%", "L" and "H".
std::string added_value(const ReportColumn& c, int n) { return wbcc::added_item_value(c.COLUMN_EXTRA[added_index(n)]); }

std::string upper_limit(const std::string& high) { return val(high) >= kNoUpperLimit ? std::string() : high; }

// The value of a cell: right-aligned in `bytes`; a section that pads with six blanks leaves an empty
// or short value that many bytes short.
std::string cell_value(const std::string& value, int bytes, ValuePad pad) {
    const int kept = pad == ValuePad::Full ? bytes : std::min(bytes, sjis_width(value) + 6);
    return right_align(value, kept);
}

// The entry that a stored code names in a code table; nothing for a code outside the table.
std::optional<std::string> code_name(const ReportTable<ReportState::REF_ENTRIES>& table, const std::string& code) {
    const std::optional<std::size_t> n = code_entry(code, table.size());
    if (!n) return std::nullopt;
    return trimmed(table[*n]);
}

// The letters of the ECG judgement grades 1 to 4.
std::string judgement_letter(const std::string& grade) {
    static constexpr const char* kLetters[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ"};
    for (int k = 1; k <= 4; ++k) {
        if (grade == std::to_string(k)) return kLetters[k - 1];
    }
    return "";
}

// A blood count's range for an age: the child's, the youth's from 13, the adult's from 16.
int blood_range(const ResultRow& row, const ReportColumn& c) {
    const double age = val(c.COLUMN_AGE);
    return row.range + (age < 13 ? 0 : age < 16 ? 1 : 2);
}

std::string mark_of(const std::string& grade) { return trimmed(qualitative_mark(val(grade), kHighestGrade)); }

// The entry of a coded sentence's list that a column's value names: the first with its number.
const CodedText* sentence_of(const ResultRow& row, const std::string& value, double x) {
    if (value.empty()) return nullptr;
    const auto code = std::find_if(row.code_list.begin(), row.code_list.end(),
                                   [&](const CodedText& entry) { return x == val(entry.code); });
    return code == row.code_list.end() ? nullptr : &*code;
}

}  // namespace

const std::string& value_of(const ReportColumn& c, int item) {
    if (item <= 100) return c.DATA_VALUES[static_cast<std::size_t>(item)];
    if (item <= 200) return c.TUKETA_VALUES[static_cast<std::size_t>(item - 100)];
    return c.TUKETA2_VALUES[static_cast<std::size_t>(item - 200)];
}

const std::string& value_of(const ReportColumn& c, const ResultRow& row) {
    return row.fact != nullptr ? c.*row.fact : value_of(c, row.item);
}

bool present(const ReportColumn& c, int item) { return !trimmed(value_of(c, item)).empty(); }

std::string reference_text(const ReportState& st, int range, int low_bytes) {
    const auto at = [&](const ReportTable<ReportState::REF_ENTRIES>& table) -> const std::string& {
        return table[static_cast<std::size_t>(std::clamp(range, 0, static_cast<int>(ReportState::REF_ENTRIES)))];
    };
    return right_align(at(st.REF_LOW_M), low_bytes) + " ～ " + upper_limit(at(st.REF_HIGH_M));
}

// Limits that can judge a value: the examinee's own pair, not blank alike, not equal.
bool ResultRowRules::usable_limits(int range) const {
    const bool male = male_by_text(sex_);
    return val(limit(male ? st_.REF_LOW_M : st_.REF_LOW_F, range)) !=
           val(limit(male ? st_.REF_HIGH_M : st_.REF_HIGH_F, range));
}

const std::string& ResultRowRules::limit(const ReportTable<ReportState::REF_ENTRIES>& table, int range) const {
    return table[static_cast<std::size_t>(std::clamp(range, 0, static_cast<int>(table.size()) - 1))];
}

// The age band of a column: its range, or 0 for an age between the bands (44.5 belongs to neither).
int ResultRowRules::band_range(const ResultRow& row, const ReportColumn& c) const {
    const double age = val(c.COLUMN_AGE);
    if (age <= kOlderBandAge - 1) return row.range;
    if (age >= kOlderBandAge) return row.range_from_60;
    return 0;
}

bool ResultRowRules::present(const ResultRow& row) const {
    if (row.kind == RowKind::AddedItem) {
        // An added item prints once the clinic has named it (its placeholder is no name).
        const std::string name = trimmed(added_.name[added_index(row.item)]);
        if (name.empty() || name == added_item_placeholder(row.item)) return false;
        return !added_value(column(1), row.item).empty() || !added_value(column(2), row.item).empty();
    }
    const std::string& now = value_of(column(1), row);
    const std::string& before = value_of(column(2), row);
    if (trimmed(now).empty() && trimmed(before).empty()) return false;
    // A code row names nothing below code 1.
    const bool coded = row.kind == RowKind::CodeText || row.kind == RowKind::CodeValue;
    return !(coded && val(now) < 1 && val(before) < 1);
}

RowCells ResultRowRules::cells(const ResultRow& row, ValuePad pad) const {
    RowCells out;
    fixed_cells(row, out);
    for (int c = 1; c <= 2; ++c) column_cells(row, c, pad, out);
    return out;
}

// The name, reference and unit cells, printed whether or not a column has a value.
void ResultRowRules::fixed_cells(const ResultRow& row, RowCells& out) const {
    const RowKind kind = row.kind;
    const bool banded = kind == RowKind::AgeBandLines;
    const int printed_band = band_range(row, column(1));
    const std::size_t added = added_index(row.item);
    const auto add = [&](CellSlot slot, std::string text) { out.cells.push_back({slot, 0, std::move(text)}); };
    const auto two_lines = [&](const std::string& upper, const std::string& lower) {
        add(CellSlot::UpperReference, upper);
        add(CellSlot::LowerReference, lower);
    };
    const auto sex_lines = [&](int range) {
        two_lines("M" + reference_text(st_, range, 5), "F" + right_align(limit(st_.REF_LOW_F, range), 5) + " ～ " +
                                                           upper_limit(limit(st_.REF_HIGH_F, range)));
    };
    const auto unit = [&](CellSlot slot, int range) {
        const std::string& text = limit(st_.REF_UNIT, range);
        out.cells.push_back({.slot = slot, .text = right_align(text, 13), .micro = sjis_left(trimmed(text), 2) == "μ"});
    };

    if (kind == RowKind::AddedItem) {
        out.cells.push_back({.slot = CellSlot::Name,
                             .text = "白血球像 " + sjis_left(trimmed(added_.name[added]), kAddedNameBytes),
                             .points = row.name_points});
    } else if (!banded) {
        out.cells.push_back({.slot = CellSlot::Name, .text = row.name, .points = row.name_points, .dy = row.name_dy});
    } else if (printed_band != 0) {
        out.cells.push_back({.slot = CellSlot::Name,
                             .text = printed_band == row.range ? row.name : row.older_name,
                             .points = row.name_points});
    }

    if (banded) {
        if (printed_band != 0) sex_lines(printed_band);
        unit(CellSlot::TwoLineUnit, row.unit_range);
    } else if (kind == RowKind::NoReference) {
        add(CellSlot::PlainUnit, right_align(row.unit_text, 13));
    } else if (fixed_reference(kind)) {
        add(CellSlot::Reference, right_align(row.reference_text, 15));
    } else if (kind == RowKind::AgeRange && val(st_.LDH_INS) == 0) {
        two_lines("60歳未満" + reference_text(st_, row.range, 5),
                  "60歳以上" + reference_text(st_, row.range_from_60, 5));
    } else if (kind == RowKind::SexLines || kind == RowKind::BloodCount) {
        sex_lines(kind == RowKind::BloodCount ? blood_range(row, column(1)) : row.range);
    } else if (kind == RowKind::LowOnly) {
        add(CellSlot::Reference, right_align(limit(st_.REF_LOW_M, row.range), 7) + " ～ ");
    } else if (kind == RowKind::PictureAtypical) {
        add(CellSlot::Reference, right_align("0.0", 7) + " ～ 0.0");
    } else if (kind == RowKind::AddedItem) {
        // The range only when both limits are set.
        if (!trimmed(added_.low[added]).empty() && !trimmed(added_.high[added]).empty())
            add(CellSlot::Reference,
                right_align(trimmed(added_.low[added]), 7) + " ～ " + upper_limit(trimmed(added_.high[added])));
    } else if (kind == RowKind::HcvRna) {
        add(CellSlot::RaisedReference, right_align(kNotDetected, 13));
    } else if (kind == RowKind::UsableRange) {
        if (usable_limits(row.range)) add(CellSlot::Reference, reference_text(st_, row.range, 7));
    } else if (ranged(kind) && kind != RowKind::FlagReference) {
        add(CellSlot::Reference, reference_text(st_, row.range, 7));
    }

    if ((ranged(kind) && !banded) || literal_unit(kind)) {
        if (*row.unit_text != '\0') {
            add(CellSlot::RowUnit, right_align(row.unit_text, 13));
        } else if (row.unit_x != 0) {
            // Whatever it begins with.
            out.cells.push_back({.slot = CellSlot::RowUnit,
                                 .text = right_align(limit(st_.REF_UNIT, row.unit_range), 13),
                                 .x = static_cast<double>(row.unit_x)});
        } else if (row.unit_range != 0) {
            unit(CellSlot::Unit, row.unit_range);
        }
    }
}

// The range whose limits judge a column's value; none for a row that no range judges, or a column
// between the age bands.
std::optional<int> ResultRowRules::judging_range(const ResultRow& row, const ReportColumn& c) const {
    switch (rule_of(row.kind).judging) {
    case Judging::None: return std::nullopt;
    case Judging::AgeBand: {
        const int band = band_range(row, c);
        if (band == 0) return std::nullopt;
        return band;
    }
    case Judging::From60: return val(c.COLUMN_AGE) > 59 ? row.range_from_60 : row.range;
    // A girl too is flagged by the adult female range, as the data entry's grid flags her.
    case Judging::BloodCount: return male_by_text(sex_) ? blood_range(row, c) : row.range + 2;
    case Judging::Row:
    case Judging::LateRow: break;
    }
    return row.range;
}

// "L" below and "H" above the examinee's own limits of a range.
std::string ResultRowRules::range_flag(int range, double x) const {
    const bool male = male_by_text(sex_);
    if (x < val(limit(male ? st_.REF_LOW_M : st_.REF_LOW_F, range))) return "L";
    if (x > val(limit(male ? st_.REF_HIGH_M : st_.REF_HIGH_F, range))) return "H";
    return " ";
}

// A column's flag by its row's flag rule.
std::string ResultRowRules::column_flag(const ResultRow& row, const ReportColumn& c, const std::string& value, double x,
                                        RowCells& out) const {
    const FlagRule rule = rule_of(row.kind).flag;
    switch (rule) {
    case FlagRule::None: return " ";
    case FlagRule::GradeAboveZero: return !value.empty() && x > 0 ? "*" : " ";
    case FlagRule::OutsideToPlus: return !value.empty() && (x > 1 || x < 0.5) ? "*" : " ";
    case FlagRule::AboveZeroHigh: return !value.empty() && x > 0 ? "H" : " ";
    case FlagRule::StoredAboveZero: return !value.empty() && stored_val(value) > 0 ? "*" : " ";
    case FlagRule::Detected: return !value.empty() && value != kNotDetected ? " *" : " ";
    case FlagRule::Coded: {
        const CodedText* code = sentence_of(row, value, x);
        return code != nullptr ? code->flag : " ";
    }
    case FlagRule::OwnLimits: {
        // For either sex and any age.
        const std::size_t added = added_index(row.item);
        const bool low_set = !trimmed(added_.low[added]).empty(), high_set = !trimmed(added_.high[added]).empty();
        if (high_set && x > val(added_.high[added])) return " H";
        if (low_set && x < val(added_.low[added])) return " L";
        return "  ";
    }
    case FlagRule::Range:
    case FlagRule::FormerMethod:
    case FlagRule::UsableRange: break;
    }
    const std::optional<int> range = judging_range(row, c);
    if (value.empty() || !range) return " ";
    if (rule == FlagRule::UsableRange && !usable_limits(*range)) return " ";
    if (rule == FlagRule::FormerMethod && alp_by_former_method(x, c.COLUMN_EXAM_DATE)) {
        out.alp_starred = true;
        return "*";
    }
    return range_flag(*range, x);
}

// The text at the wide value place: a count, a crystal, salt or stain with the mark of its grade, a
// parasite finding, a code's text or an ECG finding; nothing for a code outside its table.
std::optional<std::string> ResultRowRules::wide_text(const ResultRow& row, const ReportColumn& c, double x,
                                                     const std::string& flag) const {
    const std::string grade = trimmed(value_of(c, row.item));
    const std::string mark = grade.empty() ? "" : mark_of(grade);
    switch (row.kind) {
    case RowKind::Count:
        // Both fields as stored, so the unit always starts at the same byte.
        return "  " + value_of(c, row.item) + value_of(c, row.second_item) + " ";
    case RowKind::Crystal: return "  " + trimmed(c.*row.name_field) + " " + mark_of(grade) + "   " + flag;
    case RowKind::Salt: return "  " + trimmed(c.*row.name_field) + " " + mark;
    case RowKind::StainMark: {
        const std::optional<std::string> name =
            row.codes != nullptr ? code_name(st_.*row.codes, value_of(c, row.second_item)) : trimmed(c.*row.name_field);
        if (!name) return std::nullopt;
        return "  " + *name + " " + mark + "   " + flag;
    }
    case RowKind::Parasite:
    case RowKind::ParasiteStarred: {
        // The finding decides: a grade without a finding shows no mark.
        const std::string& finding = grade;
        const std::string parasite_mark = finding.empty() ? "" : mark_of(trimmed(value_of(c, row.second_item)));
        return "  " + finding + " " + parasite_mark + "   " + flag;
    }
    case RowKind::CodeText: {
        const std::optional<std::string> name = code_name(st_.*row.codes, grade);
        if (!name) return std::nullopt;
        return "  " + *name + row.suffix;
    }
    case RowKind::EcgFinding: return "  " + trimmed(ecg_text(st_, x));
    default: return std::nullopt;
    }
}

// What a value cell shows of a column's value by the row's value form; nothing: no value cell.
std::optional<std::string> ResultRowRules::shown_value(const ResultRow& row, const std::string& value, double x) const {
    switch (rule_of(row.kind).form) {
    case ValueForm::AddedNumber:
        if (value.empty()) return std::nullopt;
        return value;
    case ValueForm::Mark:
        if (value.empty()) return value;
        return trimmed(qualitative_mark(x, kHighestGrade));
    case ValueForm::MarkOfBlank: return trimmed(qualitative_mark(x, kHighestGrade));
    case ValueForm::Letter: return judgement_letter(value);
    case ValueForm::CodeName: return code_name(st_.*row.codes, value);
    default: return value;
    }
}

// A column's cells: its value and flag (or its name or sentence), and its re-test text.
void ResultRowRules::column_cells(const ResultRow& row, int column, ValuePad pad, RowCells& out) const {
    const ReportColumn& c = this->column(column);
    const KindRule& rule = rule_of(row.kind);
    const auto add = [&](CellSlot slot, std::string text) { out.cells.push_back({slot, column, std::move(text)}); };
    const std::string value = row.kind == RowKind::AddedItem ? added_value(c, row.item) : trimmed(value_of(c, row));
    const double x = val(value);
    if (row.second_item != 0 && (row.kind == RowKind::Numeric || row.kind == RowKind::Qualitative)) {
        // A glucose profile row: the column's time text before its value.
        const std::string time = trimmed(value_of(c, row.second_item));
        if (!time.empty()) add(CellSlot::Time, "(" + time + ")");
    }
    const std::string flag = column_flag(row, c, value, x, out);
    if (flag != " " && rule.judging == Judging::LateRow)
        add(CellSlot::LateReference, reference_text(st_, row.range, 7));

    switch (rule.form) {
    case ValueForm::Raised: add(CellSlot::RaisedValue, " " + cell_value(value, 8, pad) + "  " + flag); return;
    case ValueForm::Sentence: {
        const CodedText* code = sentence_of(row, value, x);
        add(CellSlot::Sentence, (code != nullptr ? std::string(code->text) : " ") + flag);
        return;
    }
    case ValueForm::BloodGroup: {
        const auto group = std::find_if(row.code_list.begin(), row.code_list.end(),
                                        [&](const CodedText& code) { return value == code.code; });
        if (group != row.code_list.end()) add(CellSlot::Value, cell_value(group->text, 7, pad) + " 型" + "   " + flag);
        return;
    }
    case ValueForm::Wide:
        if (std::optional<std::string> text = wide_text(row, c, x, flag)) add(CellSlot::Wide, std::move(*text));
        return;
    default: break;
    }

    const std::optional<std::string> shown = shown_value(row, value, x);
    if (!shown || left_out(row, *shown, x, flag)) return;
    if (rule.form == ValueForm::Text) {
        add(CellSlot::Value, " " + right_align(*shown, 8) + "   " + flag);
    } else if (pad == ValuePad::Narrow) {
        add(CellSlot::Value, cell_value(*shown, 7, pad) + " " + flag);
    } else {
        // An added item's two-byte flag takes one of the three blanks.
        add(CellSlot::Value, "  " + cell_value(*shown, 7, pad) + (flag.size() == 2 ? "  " : "   ") + flag);
    }
    if (row.mark != 0) add(CellSlot::Retest, retest_text(row, c, *shown));
}

// An uncounted white-cell picture value, which the ZERO_INS option leaves out.
bool ResultRowRules::left_out(const ResultRow& row, const std::string& shown, double x, const std::string& flag) const {
    if (!picture_row(row.kind) || val(st_.ZERO_INS) != 1) return false;
    if (zero_rule_ == ZeroRule::AnyZero) return !shown.empty() && x == 0;
    const std::string kept = trimmed(flag);
    return kept != "L" && kept != "H" && shown.starts_with("0.0");
}

// " A" while the re-test option is on and either of the row's marks is set for the column (beside a
// value only, for a row that asks for one); two blanks otherwise.
std::string ResultRowRules::retest_text(const ResultRow& row, const ReportColumn& c, const std::string& shown) const {
    const auto set = [&](int mark) {
        return mark > 0 && stored_val(c.COLUMN_RETEST_MARK[static_cast<std::size_t>(mark)]) > 0;
    };
    const bool marked =
        stored_val(st_.SAIK_MK) > 0 && (set(row.mark) || set(row.mark2)) && !(row.retest_needs_value && shown.empty());
    return marked ? " A" : "  ";
}

}  // namespace qv
