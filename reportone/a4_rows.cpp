// The result rows of the A4 report: one row engine over section tables, and the biochemistry section.
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/sjis_text.h"
#include "programbase/report_print_marks.h"
#include "reportone/a4_sheet.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qv::reportone {

namespace {

constexpr Rgb kBlack = rgb(0, 0, 0);
constexpr Rgb kGrey = rgb(128, 128, 128);
constexpr Rgb kNavy = rgb(0, 0, 128);
constexpr Rgb kRed = rgb(255, 0, 0);
constexpr int kLastRow = 52;
constexpr int kRowAfterHeader = 6;
constexpr double kNoUpperLimit = 9999;
constexpr double kJsccUntil = 20210401;
constexpr double kOlderBandAge = 45;  // the age-band row's older band, whatever its names say
constexpr double kValueX[] = {0, 440, 640};

// The biochemistry rows up to AMY, after which the ALP note may print, and the rows after it.
constexpr A4Row kBiochemistryToAmy[] = {
    {"乳  ビ", 101, 0, 0, RowKind::Qualitative},   {"黄  疸", 102, 0, 0, RowKind::Qualitative},
    {"溶  血", 103, 0, 0, RowKind::Qualitative},   {"A S T(GOT)", 1, 1, 1, RowKind::Numeric, 3},
    {"A L T(GPT)", 2, 2, 2, RowKind::Numeric, 4},  {"L  D  H", 3, 3, 3, RowKind::AgeRange, 2, 105},
    {"A  L  P", 4, 4, 4, RowKind::DateStarred, 5}, {"C  P  K", 5, 5, 5, RowKind::Numeric, 6},
    {"γ- GTP", 6, 6, 6, RowKind::Numeric, 1},      {"L  A  P", 7, 7, 7, RowKind::Numeric, 7},
    {"C  h  E", 8, 8, 8, RowKind::Numeric, 8},     {"A  M  Y", 9, 9, 9, RowKind::Numeric, 9},
};
constexpr A4Row kBiochemistryAfterAmy[] = {
    {"T  T  T", 75, 48, 48, RowKind::Numeric, 27},
    {"Z  T  T", 10, 10, 10, RowKind::Numeric, 28},
    {"T - BIL", 11, 11, 11, RowKind::Numeric, 11},
    {"D - BIL", 77, 50, 50, RowKind::Numeric, 10},
    {"T     C", 12, 12, 12, RowKind::Numeric, 13},
    {"HDL - c", 13, 13, 13, RowKind::Numeric, 15},
    {"T     G", 14, 14, 14, RowKind::Numeric, 14},
    {"LDL - c", 76, 49, 49, RowKind::Numeric, 12},
    {"T     P", 15, 15, 15, RowKind::Numeric, 16},
    {"A  L  B", 16, 16, 16, RowKind::Numeric, 17},
    {"A  /  G", 17, 17, 17, RowKind::Numeric, kBlankRetest},
    {"B  U  N", 18, 18, 18, RowKind::Numeric, 18},
    {"U     A", 19, 19, 19, RowKind::SexLines, 19},
    {"C  R  E", 20, 20, 20, RowKind::SexLines, 20},
    {"  N a  ", 21, 21, 21, RowKind::Numeric, 33},
    {"   K  ", 22, 22, 22, RowKind::Numeric, 34},
    {"  C l ", 23, 23, 23, RowKind::Numeric, 35},
    {"  C a ", 24, 24, 24, RowKind::Numeric, 23},
    {"  F e ", 25, 25, 25, RowKind::SexLines, 24},
    {"  I P ", 26, 26, 26, RowKind::Numeric, 26},
    {"T I B C", 29, 29, 29, RowKind::Numeric, 25},
    {"G     L", 27, 27, 27, RowKind::Numeric, 21, 0, 53},
    {"Hb-A1c", 28, 28, 28, RowKind::Numeric, 30, 0, 54},
    {"ﾌﾙｸﾄｻﾐﾝ", 78, 51, 51},
    {"尿中ALB", 79, 52, 52},
    {"C  E  A", 84, 57, 57},
    {"A  F  P", 85, 58, 58},
    {"CA19-9", 86, 59, 59},
    {"BCA225", 87, 60, 60},
    {"S  C  C", 105, 69, 69},
    {"T  S  H", 81, 54, 54},
    {"F - T 3", 82, 55, 55},
    {"F - T 4", 83, 56, 56},
    {"ｱﾝﾓﾆｱ", 80, 53, 53},
    {"C A15-3", 88, 61, 61, RowKind::Numeric, kBlankRetest},
    {"P  S  A", 89, 62, 62, RowKind::Numeric, 29},
    {"B  N  P", 126, 70, 70},
    {"ｼﾞｺﾞｷｼﾝ", 127, 71, 71},
    {"ｻｲﾛｲﾄﾞﾃｽﾄ", 128, 72, 72},
    {"ﾏｲｸﾛｿﾞ-ﾑﾃｽﾄ", 129, 73, 73},
    {"尿中NTx(40歳未満)", 130, 74, 106, RowKind::AgeBandLines, 0, 106, 0, "", "尿中NTx(40歳以上)"},
    {"尿中Crea", 132, 0, 0, RowKind::NoReference, 0, 0, 0, "mg/dl"},
};

constexpr const char* kAlpNote =
    "* が併記されているＡＬＰはJSCC法(現行法はIFCC法)による検査結果値のため基準値が異なります(JSCC法基準値:106～322)";

// Items whose value in either column opens the biochemistry section with its heading.
constexpr ItemRun kBiochemistryPresence[] = {
    {1, 29},    {75, 89},   {101, 103}, {105, 105}, {126, 133}, {228, 228}, {231, 232},
    {237, 238}, {240, 251}, {253, 253}, {261, 261}, {268, 269}, {286, 290}, {292, 294},
};

// An added item's value: its stored text without "%", "L" and "H".
std::string added_value(const A4Column& c, int n) {
    return wbcc::added_item_value(c.COLUMN_EXTRA[static_cast<std::size_t>(std::clamp(n, 1, 7))]);
}

// The value of a cell: right-aligned in `bytes`; a section that pads with six blanks leaves an empty
// or short value that many bytes short.
std::string cell_value(const std::string& value, int bytes, ValuePad pad) {
    const int kept = pad == ValuePad::SixBlanks ? std::min(bytes, sjis_width(value) + 6) : bytes;
    return right_align(value, kept);
}

// The white-cell picture rows, whose uncounted values the ZERO_INS option leaves out.
bool picture_row(RowKind kind) {
    return kind == RowKind::Picture || kind == RowKind::PictureUnranged || kind == RowKind::PictureAtypical ||
           kind == RowKind::AddedItem;
}

constexpr const char* kHcvNotDetected = "検出せず";
constexpr double kSentenceX[] = {0, 375, 585};
constexpr int kAddedNameBytes = 14;

// "YYYY/MM/DD" as the number YYYYMMDD; a blank date is 0.
double date_number(const std::string& date) {
    return val(sjis_mid(date, 1, 4) + sjis_mid(date, 6, 2) + sjis_mid(date, 9, 2));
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

// The cells at the wide value place that show a name or a count: counts, crystals, salts, stains,
// parasite findings and code texts. False for the other rows.
bool print_named_cell(Printer& p, const ReportState& st, const A4Row& row, const A4Column& c, double x, double y) {
    const std::string grade = trimmed(value_of(c, row.item));
    const auto mark_of = [](const std::string& g) { return trimmed(qualitative_mark(val(g))); };
    switch (row.kind) {
    case RowKind::Count:
        // Both fields as stored, so the unit always starts at the same byte.
        p.print_at(x, y, "  " + value_of(c, row.item) + value_of(c, row.second_item) + " ");
        return true;
    case RowKind::Crystal:
        p.print_at(x, y, "  " + trimmed(c.*row.name_field) + " " + mark_of(grade) + "   " + " ");
        return true;
    case RowKind::Salt:
        p.print_at(x, y, "  " + trimmed(c.*row.name_field) + " " + (grade.empty() ? "" : mark_of(grade)));
        return true;
    case RowKind::StainMark: {
        const std::optional<std::string> name =
            row.codes != nullptr ? code_name(st.*row.codes, value_of(c, row.second_item)) : trimmed(c.*row.name_field);
        if (!name) return true;  // a code outside the table prints nothing
        const std::string flag = !grade.empty() && stored_val(grade) > 0 ? "*" : " ";
        p.print_at(x, y, "  " + *name + " " + (grade.empty() ? "" : mark_of(grade)) + "   " + flag);
        return true;
    }
    case RowKind::Parasite:
    case RowKind::ParasiteStarred: {
        // The finding decides: a grade without a finding shows no mark.
        const std::string& finding = grade;
        const std::string parasite_grade = trimmed(value_of(c, row.second_item));
        const std::string flag = row.kind == RowKind::ParasiteStarred && stored_val(finding) > 0 ? "*" : " ";
        p.print_at(x, y, "  " + finding + " " + (finding.empty() ? "" : mark_of(parasite_grade)) + "   " + flag);
        return true;
    }
    case RowKind::CodeText: {
        const std::optional<std::string> name = code_name(st.*row.codes, grade);
        if (name) p.print_at(x, y, "  " + *name + row.suffix);
        return true;
    }
    default: return false;
    }
}

}  // namespace

const std::string& value_of(const A4Column& c, int item) {
    if (item <= 100) return c.DATA_VALUES[static_cast<std::size_t>(item)];
    if (item <= 200) return c.TUKETA_VALUES[static_cast<std::size_t>(item - 100)];
    return c.TUKETA2_VALUES[static_cast<std::size_t>(item - 200)];
}

const std::string& value_of(const A4Column& c, const A4Row& row) {
    return row.fact != nullptr ? c.*row.fact : value_of(c, row.item);
}

bool present(const A4Column& c, int item) { return !trimmed(value_of(c, item)).empty(); }

bool any_present(const A4Visit& v, std::span<const ItemRun> runs) {
    return std::any_of(runs.begin(), runs.end(), [&](ItemRun run) {
        for (int item = run.first; item <= run.last; ++item) {
            if (present(v.columns[1], item) || present(v.columns[2], item)) return true;
        }
        return false;
    });
}

void A4Sheet::print_heading(Printer& p, A4Visit& v, const char* heading) {
    ROW_ADVANCE(p, v);
    p.set_text_color(kNavy);
    p.set_font_size(10);
    p.print_at(15, 20 * v.PAGE_ROW + 50, heading);
    p.set_text_color(kBlack);
}

void A4Sheet::ROW_ADVANCE(Printer& p, A4Visit& v) {
    if (v.PAGE_ROW % kLastRow == 0) {
        v.PAGE_ROW = kRowAfterHeader;
        p.new_page();
        PRINT_PAGE_HEADER(p, v);
    }
    ++v.PAGE_ROW;
}

void A4Sheet::biochemistry(Printer& p, A4Visit& v) {
    if (any_present(v, kBiochemistryPresence)) print_heading(p, v, "◆ 生化学検査");
    print_rows(p, v, kBiochemistryToAmy);
    if (stored_val(v.ALP_NOTE_FLAG) > 0) {
        p.set_text_color(kRed);
        p.set_font_size(8);
        p.print_at(15, 5, kAlpNote);
    }
    p.set_font_size(10);
    p.set_text_color(kBlack);
    print_rows(p, v, kBiochemistryAfterAmy);
    biochemistry_end(p, v);
}

void A4Sheet::print_rows(Printer& p, A4Visit& v, std::span<const A4Row> rows, ValuePad pad) {
    for (const A4Row& row : rows) {
        if (!row_present(v, row)) continue;
        ROW_ADVANCE(p, v);
        print_row(p, v, row, pad);
    }
}

bool A4Sheet::row_present(const A4Visit& v, const A4Row& row) const {
    if (row.kind == RowKind::AddedItem) {
        // An added item prints once the clinic has named it (its placeholder is no name).
        const std::string name = trimmed(EXTRA_NAME[static_cast<std::size_t>(std::clamp(row.item, 1, 7))]);
        if (name.empty() || name == "OTHER " + std::to_string(row.item)) return false;
        return !added_value(v.columns[1], row.item).empty() || !added_value(v.columns[2], row.item).empty();
    }
    const std::string& now = value_of(v.columns[1], row);
    const std::string& before = value_of(v.columns[2], row);
    if (trimmed(now).empty() && trimmed(before).empty()) return false;
    // A code row names nothing below code 1.
    const bool coded = row.kind == RowKind::CodeText || row.kind == RowKind::CodeValue;
    return !(coded && val(now) < 1 && val(before) < 1);
}

void A4Sheet::print_row(Printer& p, A4Visit& v, const A4Row& row, ValuePad pad) {
    const ReportState& st = m_.state();
    const double y = 20 * v.PAGE_ROW + 50;
    const auto at = [](const auto& table, int range) -> const std::string& {
        return table[static_cast<std::size_t>(std::clamp(range, 0, static_cast<int>(table.size()) - 1))];
    };
    const auto upper = [](const std::string& high) { return val(high) >= kNoUpperLimit ? std::string() : high; };
    const auto high_text = [&](int range) { return upper(at(st.REF_HIGH_M, range)); };
    const auto reference_line = [&](int range, int low_bytes) {
        return right_align(at(st.REF_LOW_M, range), low_bytes) + " ～ " + high_text(range);
    };
    const auto female_line = [&](int range) {
        return right_align(at(st.REF_LOW_F, range), 5) + " ～ " + upper(at(st.REF_HIGH_F, range));
    };
    const RowKind kind = row.kind;
    const bool two_ranges = kind == RowKind::AgeRange;
    const bool banded = kind == RowKind::AgeBandLines;
    // Rows flagged L or H against their reference range.
    const bool ranged = kind == RowKind::Numeric || kind == RowKind::DateStarred || kind == RowKind::AgeRange ||
                        kind == RowKind::SexLines || kind == RowKind::AgeBandLines || kind == RowKind::LowOnly ||
                        kind == RowKind::FlagReference || kind == RowKind::BloodCount || kind == RowKind::Picture;
    // Rows whose value is a grade printed as its mark.
    const bool qualitative =
        kind == RowKind::Qualitative || kind == RowKind::QualitativeToPlus || kind == RowKind::PlainMark;
    // Rows with a fixed reference text.
    const bool fixed_reference = kind == RowKind::Qualitative || kind == RowKind::QualitativeToPlus ||
                                 kind == RowKind::TextValue || kind == RowKind::StainMark;
    const std::size_t added = static_cast<std::size_t>(std::clamp(row.item, 1, 7));
    // The age band of a column: its range, or 0 for an age between the bands (44.5 belongs to neither).
    const auto band_range = [&](const A4Column& c) {
        const double age = val(c.COLUMN_AGE);
        if (age <= kOlderBandAge - 1) return row.range;
        if (age >= kOlderBandAge) return row.range_from_60;
        return 0;
    };
    // A blood count's range for an age: the child's, the youth's from 13, the adult's from 16.
    const auto blood_range = [&](const A4Column& c) {
        const double age = val(c.COLUMN_AGE);
        return row.range + (age < 13 ? 0 : age < 16 ? 1 : 2);
    };
    const int printed_band = band_range(v.columns[1]);
    // The unit of a range, four units further left when it begins with "μ".
    const auto print_unit = [&](int range, double x, double dy) {
        const std::string& unit = at(st.REF_UNIT, range);
        const int unit_offset = sjis_left(trimmed(unit), 2) == "μ" ? -16 : -12;
        p.print_at(x + unit_offset, y + dy, right_align(unit, 13));
    };

    // The fixed cells: name, reference and unit.
    p.set_font_size(row.name_points);
    if (kind == RowKind::AddedItem) {
        p.print_at(20, y, "白血球像 " + sjis_left(trimmed(EXTRA_NAME[added]), kAddedNameBytes));
    } else if (!banded) {
        p.print_at(20, y + row.name_dy, row.name);
    } else if (printed_band != 0) {
        p.print_at(20, y, printed_band == row.range ? row.name : row.older_name);
    }
    p.set_font_size(10);
    p.set_text_color(kGrey);
    if (banded) {
        if (printed_band != 0) {
            p.set_font_size(7);
            p.print_at(180, y - 5, "M" + reference_line(printed_band, 5));
            p.print_at(180, y + 5, "F" + female_line(printed_band));
        }
        p.set_font_size(8);
        print_unit(row.unit_range, 290, 1);
        p.set_font_size(10);
    } else if (kind == RowKind::NoReference) {
        // No reference cell; the unit in the row's size.
        p.print_at(288, y, right_align(row.unit_text, 13));
    } else if (fixed_reference) {
        p.print_at(180, y, right_align(row.reference_text, 15));
    } else if (two_ranges && val(st.LDH_INS) == 0) {
        p.set_font_size(7);
        p.print_at(180, y - 5, "60歳未満" + reference_line(row.range, 5));
        p.print_at(180, y + 5, "60歳以上" + reference_line(row.range_from_60, 5));
        p.set_font_size(10);
    } else if (kind == RowKind::SexLines || kind == RowKind::BloodCount) {
        const int range = kind == RowKind::BloodCount ? blood_range(v.columns[1]) : row.range;
        p.set_font_size(7);
        p.print_at(180, y - 5, "M" + reference_line(range, 5));
        p.print_at(180, y + 5, "F" + female_line(range));
        p.set_font_size(10);
    } else if (kind == RowKind::LowOnly) {
        p.print_at(180, y, right_align(at(st.REF_LOW_M, row.range), 7) + " ～ ");
    } else if (kind == RowKind::PictureAtypical) {
        p.print_at(180, y, right_align("0.0", 7) + " ～ 0.0");
    } else if (kind == RowKind::AddedItem) {
        // The range only when both limits are set.
        if (!trimmed(EXTRA_LOW[added]).empty() && !trimmed(EXTRA_HIGH[added]).empty())
            p.print_at(180, y, right_align(trimmed(EXTRA_LOW[added]), 7) + " ～ " + upper(trimmed(EXTRA_HIGH[added])));
    } else if (kind == RowKind::HcvRna) {
        p.print_at(180, y - 2, right_align(kHcvNotDetected, 13));
    } else if (ranged && kind != RowKind::FlagReference) {
        p.print_at(180, y, reference_line(row.range, 7));
    }
    const bool literal_unit = kind == RowKind::Measure || kind == RowKind::PictureUnranged ||
                              kind == RowKind::PictureAtypical || kind == RowKind::AddedItem || kind == RowKind::HcvRna;
    if ((ranged && !banded) || literal_unit) {
        p.set_font_size(8);
        if (*row.unit_text != '\0') {
            p.print_at(288, y, right_align(row.unit_text, 13));
        } else if (row.unit_x != 0) {
            p.print_at(row.unit_x, y, right_align(at(st.REF_UNIT, row.unit_range), 13));  // whatever it begins with
        } else if (row.unit_range != 0) {
            print_unit(row.unit_range, 300, 0);
        }
    }
    p.set_text_color(kBlack);
    p.set_font_size(10);

    for (int column = 1; column <= 2; ++column) {
        const A4Column& c = v.columns[static_cast<std::size_t>(column)];
        const double wide_x = column == 1 ? 370 : 580;
        std::string value = kind == RowKind::AddedItem ? added_value(c, row.item) : trimmed(value_of(c, row));
        std::string flag = " ";
        const double x = val(value);
        if (kind == RowKind::HcvRna) {
            // The text as stored, one byte wider; anything but "not detected" is flagged.
            if (!value.empty() && value != kHcvNotDetected) flag = " *";
            p.print_at(kValueX[column], y - 1, " " + cell_value(value, 8, pad) + "  " + flag);
            continue;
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
            p.set_font_size(8);
            p.print_at(kSentenceX[column], y + 1, text + flag);
            if (column == 2) p.set_font_size(10);
            continue;
        }
        if (kind == RowKind::Abo) {
            const auto group = std::find_if(row.code_list.begin(), row.code_list.end(),
                                            [&](const CodedText& code) { return value == code.code; });
            if (group == row.code_list.end()) continue;  // an unknown group prints nothing
            p.print_at(kValueX[column], y, cell_value(group->text, 7, pad) + " 型" + "   " + flag);
            continue;
        }
        if (kind == RowKind::AddedItem && value.empty()) continue;
        if (row.second_item != 0 && (kind == RowKind::Numeric || kind == RowKind::Qualitative)) {
            // A glucose profile row: the column's time text before its value.
            const std::string time = trimmed(value_of(c, row.second_item));
            if (!time.empty()) p.print_at(column == 1 ? 375 : 585, y, "(" + time + ")");
        }
        if (qualitative) {
            // The grade prints as its mark; a grade outside the normal range is flagged.
            if (!value.empty() && kind == RowKind::Qualitative && x > 0) flag = "*";
            if (!value.empty() && kind == RowKind::QualitativeToPlus && (x > 1 || x < 0.5)) flag = "*";
            value = value.empty() ? std::string() : trimmed(qualitative_mark(x));
        } else if (kind == RowKind::Rh) {
            value = trimmed(qualitative_mark(x));
        } else if (kind == RowKind::AddedItem) {
            // The item's own limits, each only when set, for either sex and any age.
            flag = "  ";
            if (!trimmed(EXTRA_LOW[added]).empty() && x < val(EXTRA_LOW[added])) flag = " L";
            if (!trimmed(EXTRA_HIGH[added]).empty() && x > val(EXTRA_HIGH[added])) flag = " H";
        } else if (kind == RowKind::PictureAtypical) {
            if (!value.empty() && x > 0) flag = "H";
        } else if (!value.empty() && ranged && !(banded && band_range(c) == 0)) {
            const bool male = v.SEX_CODE == "1";
            int range = banded ? band_range(c) : two_ranges && val(c.COLUMN_AGE) > 59 ? row.range_from_60 : row.range;
            // A girl too is flagged by the adult female range, as the data entry's grid flags her.
            if (kind == RowKind::BloodCount) range = male ? blood_range(c) : row.range + 2;
            const std::string& low = at(male ? st.REF_LOW_M : st.REF_LOW_F, range);
            const std::string& high = at(male ? st.REF_HIGH_M : st.REF_HIGH_F, range);
            if (x < val(low)) {
                flag = "L";
            } else if (x > val(high)) {
                flag = "H";
            }
            if (kind == RowKind::DateStarred && x > 0 && date_number(c.COLUMN_EXAM_DATE) < kJsccUntil) {
                flag = "*";
                v.ALP_NOTE_FLAG = "1";
            }
            if (kind == RowKind::FlagReference) {
                // Equal limits (both blank, both 0) make a range that flags nothing.
                if (val(low) == val(high)) flag = " ";
                if (flag != " ") {
                    p.set_text_color(kGrey);
                    p.print_at(180, y, reference_line(row.range, 7));
                    p.set_text_color(kBlack);
                }
            }
        }
        if (print_named_cell(p, st, row, c, wide_x, y)) continue;
        if (kind == RowKind::EcgFinding) {
            p.print_at(wide_x, y, "  " + trimmed(ecg_text(st, x)));
            continue;
        }
        if (kind == RowKind::EcgJudgement) value = judgement_letter(value);
        if (kind == RowKind::CodeValue) {
            const std::optional<std::string> name = code_name(st.*row.codes, value);
            if (!name) continue;  // a code outside the table prints nothing
            value = *name;
        }
        // An uncounted white-cell picture value is left out when the option says so.
        const std::string kept = trimmed(flag);
        if (picture_row(kind) && val(st.ZERO_INS) == 1 && kept != "L" && kept != "H" && value.starts_with("0.0"))
            continue;
        // An added item's two-byte flag takes one of the three blanks.
        const std::string cell = kind == RowKind::TextValue
                                     ? " " + right_align(value, 8) + "   " + flag
                                     : "  " + cell_value(value, 7, pad) + (flag.size() == 2 ? "  " : "   ") + flag;
        if (row.mark == 0) {
            p.print_at(kValueX[column], y, cell);
            continue;
        }
        const auto set = [&](int mark) {
            return mark > 0 && stored_val(c.COLUMN_RETEST_MARK[static_cast<std::size_t>(mark)]) > 0;
        };
        const bool marked = stored_val(st.SAIK_MK) > 0 && (set(row.mark) || set(row.mark2)) &&
                            !(row.retest_needs_value && value.empty());
        p.print_at(kValueX[column], y, cell, LineEnd::Keep);
        p.set_text_color(kGrey);
        p.print(marked ? " A" : "  ");
        p.set_text_color(kBlack);
    }
}

}  // namespace qv::reportone
