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

// Rows flagged L or H against their reference range.
bool ranged(RowKind kind) {
    return kind == RowKind::Numeric || kind == RowKind::DateStarred || kind == RowKind::AgeRange ||
           kind == RowKind::SexLines || kind == RowKind::AgeBandLines || kind == RowKind::LowOnly ||
           kind == RowKind::FlagReference || kind == RowKind::UsableRange || kind == RowKind::BloodCount ||
           kind == RowKind::Picture;
}

// Rows whose value is a grade printed as its mark.
bool qualitative(RowKind kind) {
    return kind == RowKind::Qualitative || kind == RowKind::QualitativeToPlus || kind == RowKind::PlainMark ||
           kind == RowKind::UnflaggedMark;
}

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

// The cells at the wide value place that show a name or a count: counts, crystals, salts, stains,
// parasite findings and code texts. False for the other rows.
bool ResultRowRules::named_cell(const ResultRow& row, const ReportColumn& c, int column, RowCells& out) const {
    const std::string grade = trimmed(value_of(c, row.item));
    const auto add = [&](std::string text) { out.cells.push_back({CellSlot::Wide, column, std::move(text)}); };
    switch (row.kind) {
    case RowKind::Count:
        // Both fields as stored, so the unit always starts at the same byte.
        add("  " + value_of(c, row.item) + value_of(c, row.second_item) + " ");
        return true;
    case RowKind::Crystal: add("  " + trimmed(c.*row.name_field) + " " + mark_of(grade) + "   " + " "); return true;
    case RowKind::Salt:
        add("  " + trimmed(c.*row.name_field) + " " + (grade.empty() ? "" : mark_of(grade)));
        return true;
    case RowKind::StainMark: {
        const std::optional<std::string> name =
            row.codes != nullptr ? code_name(st_.*row.codes, value_of(c, row.second_item)) : trimmed(c.*row.name_field);
        if (!name) return true;  // a code outside the table prints nothing
        const std::string flag = !grade.empty() && stored_val(grade) > 0 ? "*" : " ";
        add("  " + *name + " " + (grade.empty() ? "" : mark_of(grade)) + "   " + flag);
        return true;
    }
    case RowKind::Parasite:
    case RowKind::ParasiteStarred: {
        // The finding decides: a grade without a finding shows no mark.
        const std::string& finding = grade;
        const std::string parasite_grade = trimmed(value_of(c, row.second_item));
        const std::string flag = row.kind == RowKind::ParasiteStarred && stored_val(finding) > 0 ? "*" : " ";
        add("  " + finding + " " + (finding.empty() ? "" : mark_of(parasite_grade)) + "   " + flag);
        return true;
    }
    case RowKind::CodeText: {
        const std::optional<std::string> name = code_name(st_.*row.codes, grade);
        if (name) add("  " + *name + row.suffix);
        return true;
    }
    default: return false;
    }
}

// A column's cells: its value and flag (or its name or sentence), and its re-test text.
void ResultRowRules::column_cells(const ResultRow& row, int column, ValuePad pad, RowCells& out) const {
    const ReportColumn& c = this->column(column);
    const RowKind kind = row.kind;
    const bool banded = kind == RowKind::AgeBandLines;
    const std::size_t added = added_index(row.item);
    const auto add = [&](CellSlot slot, std::string text) { out.cells.push_back({slot, column, std::move(text)}); };
    std::string value = kind == RowKind::AddedItem ? added_value(c, row.item) : trimmed(value_of(c, row));
    std::string flag = " ";
    const double x = val(value);
    if (kind == RowKind::HcvRna) {
        // The text as stored, one byte wider; anything but "not detected" is flagged.
        if (!value.empty() && value != kNotDetected) flag = " *";
        add(CellSlot::RaisedValue, " " + cell_value(value, 8, pad) + "  " + flag);
        return;
    }
    if (kind == RowKind::CodedSentence) {
        std::string text = " ";
        for (const CodedText& code : row.code_list) {
            if (!value.empty() && x == val(code.code)) {
                text = code.text;
                flag = code.flag;
                break;
            }
        }
        add(CellSlot::Sentence, text + flag);
        return;
    }
    if (kind == RowKind::Abo) {
        const auto group = std::find_if(row.code_list.begin(), row.code_list.end(),
                                        [&](const CodedText& code) { return value == code.code; });
        if (group == row.code_list.end()) return;  // an unknown group prints nothing
        add(CellSlot::Value, cell_value(group->text, 7, pad) + " 型" + "   " + flag);
        return;
    }
    if (kind == RowKind::AddedItem && value.empty()) return;
    if (row.second_item != 0 && (kind == RowKind::Numeric || kind == RowKind::Qualitative)) {
        // A glucose profile row: the column's time text before its value.
        const std::string time = trimmed(value_of(c, row.second_item));
        if (!time.empty()) add(CellSlot::Time, "(" + time + ")");
    }
    if (qualitative(kind)) {
        // The grade prints as its mark; a grade outside the normal range is flagged.
        if (!value.empty() && kind == RowKind::Qualitative && x > 0) flag = "*";
        if (!value.empty() && kind == RowKind::QualitativeToPlus && (x > 1 || x < 0.5)) flag = "*";
        value = value.empty() ? std::string() : trimmed(qualitative_mark(x, kHighestGrade));
    } else if (kind == RowKind::Rh) {
        value = trimmed(qualitative_mark(x, kHighestGrade));
    } else if (kind == RowKind::AddedItem) {
        // The item's own limits, each only when set, for either sex and any age.
        flag = "  ";
        if (!trimmed(added_.low[added]).empty() && x < val(added_.low[added])) flag = " L";
        if (!trimmed(added_.high[added]).empty() && x > val(added_.high[added])) flag = " H";
    } else if (kind == RowKind::PictureAtypical) {
        if (!value.empty() && x > 0) flag = "H";
    } else if (!value.empty() && ranged(kind) && !(banded && band_range(row, c) == 0)) {
        const bool male = male_by_text(sex_);
        int range = banded                                                ? band_range(row, c)
                    : kind == RowKind::AgeRange && val(c.COLUMN_AGE) > 59 ? row.range_from_60
                                                                          : row.range;
        // A girl too is flagged by the adult female range, as the data entry's grid flags her.
        if (kind == RowKind::BloodCount) range = male ? blood_range(row, c) : row.range + 2;
        const std::string& low = limit(male ? st_.REF_LOW_M : st_.REF_LOW_F, range);
        const std::string& high = limit(male ? st_.REF_HIGH_M : st_.REF_HIGH_F, range);
        if (x < val(low)) {
            flag = "L";
        } else if (x > val(high)) {
            flag = "H";
        }
        if (kind == RowKind::DateStarred && alp_by_former_method(x, c.COLUMN_EXAM_DATE)) {
            flag = "*";
            out.alp_starred = true;
        }
        if (kind == RowKind::UsableRange && !usable_limits(row.range)) flag = " ";
        if (kind == RowKind::FlagReference) {
            // Equal limits (both blank, both 0) make a range that flags nothing.
            if (val(low) == val(high)) flag = " ";
            if (flag != " ") add(CellSlot::LateReference, reference_text(st_, row.range, 7));
        }
    }
    if (named_cell(row, c, column, out)) return;
    if (kind == RowKind::EcgFinding) {
        add(CellSlot::Wide, "  " + trimmed(ecg_text(st_, x)));
        return;
    }
    if (kind == RowKind::EcgJudgement) value = judgement_letter(value);
    if (kind == RowKind::CodeValue) {
        const std::optional<std::string> name = code_name(st_.*row.codes, value);
        if (!name) return;  // a code outside the table prints nothing
        value = *name;
    }
    // An uncounted white-cell picture value is left out when the option says so.
    const std::string kept = trimmed(flag);
    const bool uncounted = zero_rule_ == ZeroRule::AnyZero ? !value.empty() && x == 0
                                                           : kept != "L" && kept != "H" && value.starts_with("0.0");
    if (picture_row(kind) && val(st_.ZERO_INS) == 1 && uncounted) return;
    // An added item's two-byte flag takes one of the three blanks.
    if (kind == RowKind::TextValue) {
        add(CellSlot::Value, " " + right_align(value, 8) + "   " + flag);
    } else if (pad == ValuePad::Narrow) {
        add(CellSlot::Value, cell_value(value, 7, pad) + " " + flag);
    } else {
        add(CellSlot::Value, "  " + cell_value(value, 7, pad) + (flag.size() == 2 ? "  " : "   ") + flag);
    }
    if (row.mark == 0) return;
    const auto set = [&](int mark) {
        return mark > 0 && stored_val(c.COLUMN_RETEST_MARK[static_cast<std::size_t>(mark)]) > 0;
    };
    const bool marked =
        stored_val(st_.SAIK_MK) > 0 && (set(row.mark) || set(row.mark2)) && !(row.retest_needs_value && value.empty());
    add(CellSlot::Retest, marked ? " A" : "  ");
}

}  // namespace qv
