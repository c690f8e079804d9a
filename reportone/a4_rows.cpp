// The result rows of the A4 report: one row engine over section tables, and the biochemistry section.
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/sjis_text.h"
#include "programbase/report_print_marks.h"
#include "reportone/a4_sheet.h"

#include <algorithm>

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

// The rows whose unit is that of a reference range.
bool unit_from_range(RowKind kind) {
    switch (kind) {
    case RowKind::Qualitative:
    case RowKind::NoReference:
    case RowKind::AgeBandLines:
    case RowKind::PictureUnranged:
    case RowKind::PictureAtypical:
    case RowKind::AddedItem:
    case RowKind::HcvRna:
    case RowKind::CodedSentence:
    case RowKind::Abo:
    case RowKind::Rh: return false;
    default: return true;
    }
}

constexpr const char* kHcvNotDetected = "検出せず";
constexpr double kSentenceX[] = {0, 375, 585};
constexpr int kAddedNameBytes = 14;

// "YYYY/MM/DD" as the number YYYYMMDD; a blank date is 0.
double date_number(const std::string& date) {
    return val(sjis_mid(date, 1, 4) + sjis_mid(date, 6, 2) + sjis_mid(date, 9, 2));
}

}  // namespace

const std::string& value_of(const A4Column& c, int item) {
    if (item <= 100) return c.DATA_VALUES[static_cast<std::size_t>(item)];
    if (item <= 200) return c.TUKETA_VALUES[static_cast<std::size_t>(item - 100)];
    return c.TUKETA2_VALUES[static_cast<std::size_t>(item - 200)];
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
    if (val(v.ALP_NOTE_FLAG) > 0) {
        p.set_text_color(kRed);
        p.set_font_size(8);
        p.print_at(15, 5, kAlpNote);
    }
    p.set_font_size(10);
    p.set_text_color(kBlack);
    print_rows(p, v, kBiochemistryAfterAmy);
}

void A4Sheet::print_heading(Printer& p, A4Visit& v, const char* heading) {
    ROW_ADVANCE(p, v);
    p.set_text_color(kNavy);
    p.set_font_size(10);
    p.print_at(15, 20 * v.PAGE_ROW + 50, heading);
    p.set_font_size(10);
    p.set_text_color(kBlack);
}

void A4Sheet::print_rows(Printer& p, A4Visit& v, std::span<const A4Row> rows, ValuePad pad) {
    for (const A4Row& row : rows) {
        if (!row_present(v, row)) continue;
        ROW_ADVANCE(p, v);
        print_row(p, v, row, pad);
    }
}

bool A4Sheet::row_present(const A4Visit& v, const A4Row& row) const {
    if (row.kind != RowKind::AddedItem) return present(v.columns[1], row.item) || present(v.columns[2], row.item);
    // An added item prints once the clinic has named it (its placeholder is no name).
    const std::string name = trimmed(EXTRA_NAME[static_cast<std::size_t>(std::clamp(row.item, 1, 7))]);
    if (name.empty() || name == "OTHER " + std::to_string(row.item)) return false;
    return !added_value(v.columns[1], row.item).empty() || !added_value(v.columns[2], row.item).empty();
}

// Each line that either column keeps after the filters takes a row: its label, then both columns' text
// whole, all in size 8.
void A4Sheet::print_comments(Printer& p, A4Visit& v, const A4CommentBlock& block) {
    const ReportState& st = m_.state();
    const auto left_out = [&](const std::string& line) {
        if (std::any_of(block.excluded.begin(), block.excluded.end(),
                        [&](const char* word) { return sjis_contains(line, word); }))
            return true;
        if (!block.other_findings) return false;
        for (std::size_t k = 1; k < st.IRAI_LIST7.size(); ++k) {
            const std::string finding = trimmed(st.IRAI_LIST7[k]);
            if (finding.empty()) return false;
            if (sjis_contains(line, finding)) return true;
        }
        return false;
    };
    p.set_font_size(8);
    int label = 0;
    for (const int n : block.numbers) {
        ++label;
        const auto line = static_cast<std::size_t>(n);
        for (int column = 1; column <= 2; ++column) {
            std::string& text = (v.columns[static_cast<std::size_t>(column)].*block.lines)[line];
            if (left_out(trimmed(text))) text.clear();
        }
        const std::string now = trimmed((v.columns[1].*block.lines)[line]);
        const std::string before = trimmed((v.columns[2].*block.lines)[line]);
        if (now.empty() && before.empty()) continue;
        ROW_ADVANCE(p, v);
        const double y = 20 * v.PAGE_ROW + 52;
        p.set_text_color(kGrey);
        p.set_font_size(8);
        p.print_at(15, y, std::string(block.label) + "(" + std::to_string(label) + ")");
        p.set_text_color(kBlack);
        p.print_at(365, y, "  " + now);
        p.print_at(575, y, "  " + before);
    }
    p.set_font_size(10);
    p.set_text_color(kBlack);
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
    const bool two_ranges = row.kind == RowKind::AgeRange;
    const bool qualitative = row.kind == RowKind::Qualitative;
    const bool banded = row.kind == RowKind::AgeBandLines;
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

    // The fixed cells: name, reference and unit.
    p.set_font_size(row.name_points);
    if (row.kind == RowKind::AddedItem) {
        p.print_at(20, y, "白血球像 " + sjis_left(trimmed(EXTRA_NAME[added]), kAddedNameBytes));
    } else if (!banded) {
        p.print_at(20, y, row.name);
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
        const std::string& unit = at(st.REF_UNIT, row.unit_range);
        const int unit_offset = sjis_left(trimmed(unit), 2) == "μ" ? -16 : -12;
        p.print_at(290 + unit_offset, y + 1, right_align(unit, 13));
        p.set_font_size(10);
    } else if (row.kind == RowKind::NoReference) {
        // No reference cell; the unit in the row's size.
        p.print_at(288, y, right_align(row.unit_text, 13));
    } else if (qualitative) {
        p.print_at(180, y, right_align("(－)", 15));
    } else if (two_ranges && val(st.LDH_INS) == 0) {
        p.set_font_size(7);
        p.print_at(180, y - 5, "60歳未満" + reference_line(row.range, 5));
        p.print_at(180, y + 5, "60歳以上" + reference_line(row.range_from_60, 5));
        p.set_font_size(10);
    } else if (row.kind == RowKind::SexLines || row.kind == RowKind::BloodCount) {
        const int range = row.kind == RowKind::BloodCount ? blood_range(v.columns[1]) : row.range;
        p.set_font_size(7);
        p.print_at(180, y - 5, "M" + reference_line(range, 5));
        p.print_at(180, y + 5, "F" + female_line(range));
        p.set_font_size(10);
    } else if (row.kind == RowKind::PictureAtypical) {
        p.print_at(180, y, right_align("0.0", 7) + " ～ 0.0");
    } else if (row.kind == RowKind::AddedItem) {
        // The range only when both limits are set.
        if (!trimmed(EXTRA_LOW[added]).empty() && !trimmed(EXTRA_HIGH[added]).empty())
            p.print_at(180, y, right_align(trimmed(EXTRA_LOW[added]), 7) + " ～ " + upper(trimmed(EXTRA_HIGH[added])));
    } else if (row.kind == RowKind::HcvRna) {
        p.print_at(180, y - 2, right_align(kHcvNotDetected, 13));
    } else if (unit_from_range(row.kind)) {
        p.print_at(180, y, reference_line(row.range, 7));
    }
    if (unit_from_range(row.kind)) {
        p.set_font_size(8);
        const std::string& unit = at(st.REF_UNIT, row.unit_range);
        const int unit_offset = sjis_left(trimmed(unit), 2) == "μ" ? -16 : -12;
        p.print_at(row.unit_x != 0 ? row.unit_x : 300 + unit_offset, y, right_align(unit, 13));
    } else if (*row.unit_text != '\0' && row.kind != RowKind::NoReference) {
        p.set_font_size(8);
        p.print_at(288, y, right_align(row.unit_text, 13));
    }
    p.set_text_color(kBlack);
    p.set_font_size(10);

    for (int column = 1; column <= 2; ++column) {
        const A4Column& c = v.columns[static_cast<std::size_t>(column)];
        std::string value = row.kind == RowKind::AddedItem ? added_value(c, row.item) : trimmed(value_of(c, row.item));
        std::string flag = " ";
        const double x = val(value);
        if (row.kind == RowKind::HcvRna) {
            // The text as stored, one byte wider; anything but "not detected" is flagged.
            if (!value.empty() && value != kHcvNotDetected) flag = " *";
            p.print_at(kValueX[column], y - 1, " " + cell_value(value, 8, pad) + "  " + flag);
            continue;
        }
        if (row.kind == RowKind::CodedSentence) {
            std::string text = " ";
            for (const CodedText& code : row.codes) {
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
        if (row.kind == RowKind::Abo) {
            const auto group = std::find_if(row.codes.begin(), row.codes.end(),
                                            [&](const CodedText& code) { return value == code.code; });
            if (group == row.codes.end()) continue;  // an unknown group prints nothing
            p.print_at(kValueX[column], y, cell_value(group->text, 7, pad) + " 型" + "   " + flag);
            continue;
        }
        if (row.kind == RowKind::AddedItem && value.empty()) continue;
        if (qualitative) {
            // The grade prints as its mark; a grade from (±) up is flagged.
            if (!value.empty() && x > 0) flag = "*";
            value = value.empty() ? std::string() : trimmed(qualitative_mark(x));
        } else if (row.kind == RowKind::Rh) {
            value = trimmed(qualitative_mark(x));
        } else if (row.kind == RowKind::AddedItem) {
            // The item's own limits, each only when set, for either sex and any age.
            flag = "  ";
            if (!trimmed(EXTRA_LOW[added]).empty() && x < val(EXTRA_LOW[added])) flag = " L";
            if (!trimmed(EXTRA_HIGH[added]).empty() && x > val(EXTRA_HIGH[added])) flag = " H";
        } else if (row.kind == RowKind::PictureAtypical) {
            if (!value.empty() && x > 0) flag = "H";
        } else if (!value.empty() && row.kind != RowKind::NoReference && row.kind != RowKind::PictureUnranged &&
                   !(banded && band_range(c) == 0)) {
            const bool male = v.SEX_CODE == "1";
            int range = row.range;
            if (banded) {
                range = band_range(c);
            } else if (two_ranges && val(c.COLUMN_AGE) > 59) {
                range = row.range_from_60;
            } else if (row.kind == RowKind::BloodCount) {
                // A girl too is flagged by the adult female range, as the data entry's grid flags her.
                range = male ? blood_range(c) : row.range + 2;
            }
            if (x < val(at(male ? st.REF_LOW_M : st.REF_LOW_F, range))) {
                flag = "L";
            } else if (x > val(at(male ? st.REF_HIGH_M : st.REF_HIGH_F, range))) {
                flag = "H";
            }
            if (row.kind == RowKind::DateStarred && x > 0 && date_number(c.COLUMN_EXAM_DATE) < kJsccUntil) {
                flag = "*";
                v.ALP_NOTE_FLAG = "1";
            }
        }
        // An uncounted white-cell picture value is left out when the option says so.
        const std::string kept = trimmed(flag);
        if (picture_row(row.kind) && val(st.ZERO_INS) == 1 && kept != "L" && kept != "H" && value.starts_with("0.0"))
            continue;
        const std::string cell = "  " + cell_value(value, 7, pad) + (flag.size() == 2 ? "  " : "   ") + flag;
        if (row.mark == 0) {
            p.print_at(kValueX[column], y, cell);
            continue;
        }
        const auto set = [&](int mark) {
            return mark > 0 && val(c.COLUMN_RETEST_MARK[static_cast<std::size_t>(mark)]) > 0;
        };
        const bool marked = val(st.SAIK_MK) > 0 && (set(row.mark) || set(row.mark2));
        p.print_at(kValueX[column], y, cell, LineEnd::Keep);
        p.set_text_color(kGrey);
        p.print(marked ? " A" : "  ");
        p.set_text_color(kBlack);
    }
}

}  // namespace qv::reportone
