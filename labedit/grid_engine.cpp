#include "labedit/grid_engine.h"

#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"
#include "common/split_text.h"
#include "common/visit_columns.h"
#include "labedit/entry_layout.h"
#include "labedit/grid_pages.h"
#include "labedit/reference_popup.h"
#include "runtime/runtime.h"
#include "runtime/text_metrics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace qv::labedit::grid {

namespace {

constexpr double kCurrentFontSize = 16;

// A row-group marker: a white (or silver) disc with a grey one over it, 2 or 3 dots higher and 3 to
// the left, so that a light crescent shows at its lower right.
struct Marker {
    int page;
    int light_y;
    int grey_y;
    bool silver = false;
};
constexpr int kLightX = 450;
constexpr int kGreyX = 447;
constexpr int kMarkerRadius = 3;

// clang-format off
constexpr Marker kMarkers[] = {
    {0, 413, 411},
    {1, 222, 220}, {1, 292, 290}, {1, 532, 530},
    {2, 125, 123}, {2, 437, 435}, {2, 607, 605},
    {3, 198, 196}, {3, 317, 315}, {3, 605, 603}, {3, 652, 650},
    {4, 149, 147}, {4, 198, 195}, {4, 244, 242}, {4, 437, 435},
    {5, 341, 339}, {5, 412, 410}, {5, 510, 508},
    {6, 246, 244}, {6, 294, 292}, {6, 582, 580}, {6, 654, 652},
    {7, 102, 100}, {7, 343, 341}, {7, 366, 364}, {7, 509, 507},
    {8, 629, 627},
    {9, 102, 100}, {9, 198, 196}, {9, 270, 268}, {9, 319, 317}, {9, 365, 363},
    {10, 342, 340}, {10, 388, 386}, {10, 485, 483}, {10, 654, 652, true},
    {11, 102, 100}, {11, 342, 340}, {11, 557, 555},
};
// clang-format on

// The areas the redraw paints over in the form colour.
struct Area {
    int x1, y1, x2, y2;
};
// The note strip below the grid, wide enough for the loading's ALP note (a dot of the white copy and a
// glyph's overhang included).
Area note_strip() {
    static const Area kArea = [] {
        Surface probe;
        probe.set_font_size(kLoadAlpNoteSize);
        constexpr int kOverhang = 3;
        return Area{10, 927, std::max(805, kLoadAlpNoteX + probe.text_width(kLoadAlpNote) + kOverhang), 947};
    }();
    return kArea;
}
constexpr Area kMarkerColumn{441, 89, 454, 687};
constexpr Area kPickListStrip{927, 645, 1207, 676};

void erase(Surface& s, const Area& a) {
    s.set_fill_colour(kFormBack);
    s.set_draw_colour(kFormBack);
    s.filled_box(a.x1, a.y1, a.x2, a.y2);
}

// The pick-list strip together with the extent of every page's note: a note line that runs past the
// strip is erased whole by the next page, whichever it is.
Area note_area() {
    static const Area kArea = [] {
        Area a = kPickListStrip;
        Surface probe;
        for (int n = 0; n < kPages; ++n) {
            const Note& note = page(n).note;
            probe.set_font_size(note.size);
            for (const NoteLine& line : note.lines) {
                if (line.text == nullptr || note.size <= 0) continue;
                // A glyph may reach a dot or two past its cell: those dots are erased too.
                constexpr int kOverhang = 2;
                a.x1 = std::min(a.x1, line.x - kOverhang);
                a.y1 = std::min(a.y1, line.y - kOverhang);
                a.x2 = std::max(a.x2, line.x + probe.text_width(line.text) + kOverhang);
                a.y2 = std::max(a.y2, line.y + probe.text_height() + kOverhang);
            }
        }
        return a;
    }();
    return kArea;
}

void print_note(Surface& s, const Note& note) {
    if (note.size == 0) return;
    s.set_font_size(note.size);
    for (const NoteLine& line : note.lines) {
        if (line.text == nullptr) continue;
        s.set_text_colour(line.colour);
        s.print_at(line.x, line.y, line.text);
    }
}

void draw_markers(Surface& s, int page) {
    erase(s, kMarkerColumn);
    for (const Marker& m : kMarkers) {
        if (m.page != page) continue;
        s.set_draw_colour(kWhite);
        s.set_fill_colour(m.silver ? kSilver : kWhite);
        s.disc(kLightX, m.light_y, kMarkerRadius);
        s.set_draw_colour(kGrey);
        s.set_fill_colour(kGrey);
        s.disc(kGreyX, m.grey_y, kMarkerRadius);
    }
}

// What the rules read of a visit column, read once for all the rows of a page.
struct ColumnFacts {
    int sex = kNeitherSex;  // `sex_code`: a man selects the male limits
    double age = 0;
};

ColumnFacts facts_of(const EntryState& e, int c) {
    const auto col = static_cast<std::size_t>(c);
    return {sex_code(e.VISIT_SEX[col]), val_unbounded(e.VISIT_AGE[col])};
}

int range_at(const Range& range, const ColumnFacts& f) {
    if (range.bands_for == Range::BandsFor::Males && f.sex != kMan) return range.number;
    for (const Range::Band& band : range.bands) {
        if (band.number != 0 && f.age < band.below_age) return band.number;
    }
    return range.number;
}

// The two limits of range n that a visit's sex selects; a range number outside the master has blank ones.
struct Limits {
    const ReferenceLimit& low;
    const ReferenceLimit& high;
};
Limits limits(const ReferenceMaster& ref, int n, bool male) {
    static const ReferenceLimit kBlank;
    const auto k = static_cast<std::size_t>(n);
    if (n < 0 || k > ReferenceMaster::kRanges) return {kBlank, kBlank};
    return male ? Limits{ref.REF_LOW_M[k], ref.REF_HIGH_M[k]} : Limits{ref.REF_LOW_F[k], ref.REF_HIGH_F[k]};
}

// A value read: its number, and whether it is blank (blanks, half- or full-width, or nothing).
ReadValue read_of(std::string_view text) { return {std::string(text), val_unbounded(text), is_blank(text)}; }
// The same, from what the slot kept where the text has not changed since.
const ReadValue& remember(ReadValue& slot, const std::string& text) {
    if (!same_text(slot.text, text)) slot = read_of(text);
    return slot;
}

// Whether a row's mark or cell text reads the number of its value; the others are not read.
bool uses_number(const Row& row) {
    return row.mark != Mark::None || row.kind == Kind::Graded || row.kind == Kind::EcgFinding;
}
const ReadValue kUnread;

// A value against the range of its row: no mark for a blank value.
RangeMark range_mark_of(const ReadValue& v, const Limits& l) {
    if (v.blank) return RangeMark::None;
    return range_mark(v.number, l.low.number(), l.high.number());
}

char letter(RangeMark m) { return m == RangeMark::Low ? 'L' : m == RangeMark::High ? 'H' : 0; }

// The text of a code table at the whole number of a stored code; none for a code outside the table.
template <std::size_t N>
std::string_view coded_text(const std::array<std::string, N>& table, const std::string& code) {
    const std::optional<std::size_t> n = code_entry(trimmed_view(code), N);
    return n ? std::string_view(table[*n]) : std::string_view();
}

// A result as it was kept, in single precision; a number beyond that range is an infinity of its sign.
float single_precision(double x) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (x > kMax) return std::numeric_limits<float>::infinity();
    if (x < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(x);
}

// The letter of an ECG judgement code: Ａ to Ｄ for 1 to 4, "?" for any other code, none for a blank one.
std::string judgement_letter(const std::string& code) {
    static constexpr const char* kLetters[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ"};
    if (is_blank(code)) return "";
    const auto grade = single_precision(val_unbounded(code));
    for (int k = 1; k <= 4; ++k) {
        if (grade == static_cast<float>(k)) return kLetters[k - 1];
    }
    return "?";
}

// What the value cells show of a value, before any mark: appended to `out`.
void append_shown(std::string& out, const Redraw& r, const Row& row, const std::string& value, const ReadValue& read,
                  int c) {
    const bool current = c == kCurrent;
    switch (row.kind) {
    case Kind::Ranged:
    case Kind::HcvRna:
        if (current) out += "  ";
        out += value;
        return;
    case Kind::Plain: out += value; return;
    case Kind::PlainTrimmed: out += current ? trimmed_view(value) : std::string_view(value); return;
    case Kind::Coded: out += coded_entry(r.s, row.list, value); return;
    case Kind::Graded:
        // The grade is compared as the single-precision number the result was kept in.
        out.append(current ? 8 : 6, ' ');
        out += qualitative_text(single_precision(read.number), kHighestGrade);
        return;
    case Kind::Text: out += trimmed_view(value); return;
    case Kind::Aligned:
        if (current) out += "  ";
        out += right_align(trimmed_view(value), 10);
        return;
    case Kind::EcgFinding: {
        const PickMasters& p = r.s.picks;
        const auto code = single_precision(read.number);
        out += r.controls.ecg_texts.text(p.ECG_CODES.data(), p.ECG_TEXTS.data(), p.ECG_CODES.size(), p.ECG_COUNT, code);
        return;
    }
    case Kind::EcgJudgement:
        out.append(current ? 8 : 6, ' ');
        out += judgement_letter(value);
        out += "  ";
        return;
    case Kind::HcvJudgement: out += coded_text(r.s.HCV_JUDGEMENT_TEXT, value); return;
    case Kind::HcvGrounds: out += coded_text(r.s.HCV_GROUND_TEXT, value); return;
    case Kind::Indented:
        out.append(current ? 9 : 7, ' ');
        out += trimmed_view(value);
        return;
    case Kind::Joined: {
        // The line, whole in its first item, at the width of the field that stores it, or of both.
        const SplitText* line = split_texts::sediment_line_of(row.source.item);
        if (line && !value.empty()) {
            const auto head = static_cast<int>(line->head.field->width);
            append_sjis_pad(out, value,
                            sjis_width(value) <= head ? head : head + static_cast<int>(line->tail.field->width));
        } else {
            out += value;
        }
        out += value_of(r.e, row.next, c);
        return;
    }
    case Kind::Empty: return;
    }
}

// An earlier visit's mark, as it follows the value.
std::string_view earlier_mark(const Row& row, char mark) {
    if (mark == 0) return row.no_mark;
    if (mark == '*') return row.style == Style::WideStar ? "   *" : "  *";
    const bool high = mark == 'H';
    if (row.style == Style::Short) return high ? " H" : " L";
    return high ? "  H" : "  L";
}

// A not-detected HCV-RNA result is held as its text from the first time it is shown.
void prepare(EntryState& e, const Row& row, int c) {
    if (row.kind != Kind::HcvRna) return;
    std::string& v = value_of(e, row.source, c);
    if (trimmed_view(v) == "-1") v = right_align(kNotDetected, 10);
}

// A cell written only where the write changes it: a cell that holds the text already, with the caret at
// its end and nothing selected, as a write would leave it, stays as it is.
void write_cell(Control& cell, std::string_view text) {
    if (cell.holds_as_set(text)) return;
    cell.set_text(std::string(text));
}

}  // namespace

void Controls::bind(Form& f) {
    // A form stays allocated while the program runs, so its controls keep their addresses.
    if (form == &f) return;
    form = &f;
    for (int r = 1; r <= kRows; ++r) {
        const auto k = static_cast<std::size_t>(r);
        caption[k] = &f.control(grid_cell(kCaptionBase, r));
        for (int c = 1; c <= kColumns; ++c)
            cell[static_cast<std::size_t>(c)][k] = &f.control(grid_cell(kColumnBase[static_cast<std::size_t>(c)], r));
        flag[k] = &f.control(grid_cell(kFlagBase, r));
    }
    notice = &f.control("EDIT272");
    scroll = &f.control("VSCROLL1");
    pick_list = &f.control("COMBO3");
    pick_caption = &f.control("EDIT317");
}

Page on_grid(int page, Page rows) {
    for (int r = 1; r <= kRows; ++r) rows.rows[static_cast<std::size_t>(r - 1)].source = source_of(page, r);
    return rows;
}

std::string& value_of(EntryState& e, const Source& source, int c) {
    static std::string nothing;
    const auto col = static_cast<std::size_t>(c);
    switch (source.from) {
    case Source::From::Result: return e.RESULTS[col][static_cast<std::size_t>(source.item)];
    case Source::From::Added: return e.EXTRA_ITEM[static_cast<std::size_t>(source.item)][col];
    case Source::From::Visit: return (e.*source.array)[col];
    case Source::From::VisitText: return companion_text(e, source.file, source.item)[col];
    case Source::From::Nothing: break;
    }
    nothing.clear();
    return nothing;
}

std::string_view coded_entry(const LabeditState& s, int list, const std::string& code) {
    return coded_text(s.request.MASTER_COL.at(static_cast<std::size_t>(list)), code);
}

LimitTexts limits(const ReferenceMaster& ref, int n) {
    const auto k = static_cast<std::size_t>(n);
    if (n < 0 || k > ReferenceMaster::kRanges) return {};
    return {ref.REF_LOW_M[k].text(), ref.REF_HIGH_M[k].text(), ref.REF_LOW_F[k].text(), ref.REF_HIGH_F[k].text()};
}

int range_at_age(const Range& range, double age) {
    for (const Range::Band& band : range.bands) {
        if (band.number != 0 && age < band.below_age) return band.number;
    }
    return range.number;
}

int range_for(const EntryState& e, const Range& range, int c) { return range_at(range, facts_of(e, c)); }

namespace {

// The mark of a row's value in column c, its value read; the added items' limits are kept in `read`
// (a caller without them passes none and they are read here).
char mark_with(const LabeditState& s, EntryState& e, const Row& row, int c, const ColumnFacts& facts,
               const std::string& value, const ReadValue& v, Controls* read) {
    const bool male = facts.sex == kMan;
    switch (row.mark) {
    case Mark::None: return 0;
    case Mark::Range: return letter(range_mark_of(v, limits(s.reference, range_at(row.range, facts), male)));
    case Mark::RangeOrBlank: {
        const Limits l = limits(s.reference, range_at(row.range, facts), male);
        if (facts.sex != kNeitherSex && l.low.blank() && l.high.blank()) return 0;
        return letter(range_mark_of(v, l));
    }
    case Mark::SingleRange: {
        // The same limits for both sexes.
        const auto k = static_cast<std::size_t>(row.source.item);
        if (k > SettingsValues::kExtraItems || v.blank) return 0;
        const std::string& low = s.settings.EXTRA_LOW[k];
        const std::string& high = s.settings.EXTRA_HIGH[k];
        const double low_number = read ? remember(read->extra_low[k], low).number : val_unbounded(low);
        const double high_number = read ? remember(read->extra_high[k], high).number : val_unbounded(high);
        return letter(range_mark(v.number, low_number, high_number));
    }
    case Mark::AlpDate: {
        const char mark = letter(range_mark_of(v, limits(s.reference, range_at(row.range, facts), male)));
        if (alp_by_former_method(v.number, e.VISIT_EXAM_DATE[static_cast<std::size_t>(c)])) {
            e.ALP_NOTE_FLAG = "1";
            return '*';
        }
        return mark;
    }
    // The star rules: tests of the number of the value.
    case Mark::Positive: return !v.blank && v.number > 0 ? '*' : 0;
    case Mark::Negative: return !v.blank && v.number < 0 ? '*' : 0;
    case Mark::Above1: return !v.blank && v.number > 1 ? '*' : 0;
    case Mark::Above1_5: return !v.blank && v.number > 1.5 ? '*' : 0;
    case Mark::HighAbove0: return v.number > 0 ? 'H' : 0;
    case Mark::HcvRna: return !v.blank && trimmed_view(value) != kNotDetected ? '*' : 0;
    case Mark::HcvJudgement: return !v.blank && v.number > 1 ? '*' : 0;
    case Mark::HcvGrounds: return v.number >= 1 && v.number < 3 ? '*' : 0;
    }
    return 0;
}

}  // namespace

char mark_of(const LabeditState& s, EntryState& e, const Row& row, int c) {
    const std::string& value = value_of(e, row.source, c);
    return mark_with(s, e, row, c, facts_of(e, c), value, read_of(value), nullptr);
}

int page_position(int value) {
    // Halves go up: 5 to 14 give 10.
    int v = value % 10 < 5 ? static_cast<int>(std::floor(value / 10.0 + 0.501)) * 10
                           : static_cast<int>(std::floor((value + 5) / 10.0 + 0.501)) * 10;
    if (v < 1) v = 0;
    if (v > 109) v = 110;
    return v;
}

const Page& page(int number) {
    using PageTable = const Page& (*)();
    static constexpr PageTable kTables[kPages] = {page_0, page_1, page_2, page_3, page_4,  page_5,
                                                  page_6, page_7, page_8, page_9, page_10, page_11};
    return number >= 0 && number < kPages ? kTables[number]() : page_without_rows();
}

const Page& page_without_rows() {
    static const Page kEmpty = [] {
        Page p{};
        p.captions.fill("");
        p.rows.fill(Row{.kind = Kind::Empty, .mark = Mark::None});
        return p;
    }();
    return kEmpty;
}

void draw_page(Redraw& r, const Page& page) {
    Controls& ctl = r.controls;
    ctl.pick_list->set_visible(false);
    ctl.pick_caption->set_visible(false);
    // The notes and whatever of them reaches past the strip go, then the strip is painted as such.
    erase(r.form.surface(), note_area());
    erase(r.form.surface(), kPickListStrip);
    for (int row = 1; row <= kRows; ++row)
        write_cell(*ctl.caption[static_cast<std::size_t>(row)], page.captions[static_cast<std::size_t>(row - 1)]);
    print_note(r.form.surface(), page.note);
    if (page.setup) page.setup(r);
    draw_cells(r, page);
    if (page.finish) page.finish(r);
}

void draw_cells(Redraw& r, const Page& page) {
    Controls& ctl = r.controls;
    const auto each_row = [&](const auto& draw) {
        for (int k = 1; k <= kRows; ++k) draw(page.rows[static_cast<std::size_t>(k - 1)], static_cast<std::size_t>(k));
    };
    std::array<ColumnFacts, kColumns + 1> facts;
    for (int c = 1; c <= kColumns; ++c) facts[static_cast<std::size_t>(c)] = facts_of(r.e, c);
    // The value of a row in column c once its hook has run, and what the last redraw read of it.
    const auto value_read = [&](const Row& row, int c,
                                std::size_t k) -> std::pair<const std::string&, const ReadValue&> {
        if (row.before) row.before(r, c);
        prepare(r.e, row, c);
        const std::string& value = value_of(r.e, row.source, c);
        return {value, uses_number(row) ? remember(ctl.read[static_cast<std::size_t>(c)][k], value) : kUnread};
    };
    std::string text;
    for (int c = 1; c < kCurrent; ++c) {
        const auto col = static_cast<std::size_t>(c);
        each_row([&](const Row& row, std::size_t k) {
            const auto [value, read] = value_read(row, c, k);
            text.clear();
            append_shown(text, r, row, value, read, c);
            if (row.kind != Kind::EcgFinding)
                text += earlier_mark(row, mark_with(r.s, r.e, row, c, facts[col], value, read, &ctl));
            write_cell(*ctl.cell[col][k], text);
        });
    }
    each_row([&](const Row& row, std::size_t k) {
        const auto [value, read] = value_read(row, kCurrent, k);
        text.clear();
        append_shown(text, r, row, value, read, kCurrent);
        text += row.current_tail;
        write_cell(*ctl.cell[kCurrent][k], text);
    });
    // The flags follow every current value: a row's hook may have changed the values of the rows below it.
    each_row([&](const Row& row, std::size_t k) {
        char mark = 0;
        if (row.mark != Mark::None) {
            const std::string& value = value_of(r.e, row.source, kCurrent);
            mark = mark_with(r.s, r.e, row, kCurrent, facts[kCurrent], value, remember(ctl.read[kCurrent][k], value),
                             &ctl);
        }
        if (mark == 0) {
            text = row.no_flag;
        } else {
            text.assign(1, ' ');
            text += mark;
        }
        write_cell(*ctl.flag[k], text);
    });
}

namespace {

void redraw_once(LabeditState& s, Form& form4, Runtime& rt, Controls& controls) {
    EntryState& e = s.entry;
    close_reference_popup(rt);
    controls.bind(form4);
    Surface& surface = form4.surface();
    e.ALP_NOTE_FLAG.clear();
    erase(surface, note_strip());
    // A font already set stays: setting it again would change nothing the user sees.
    static const Font kCurrentFont{kGothic, kCurrentFontSize};
    for (int row = 1; row <= kRows; ++row) {
        Control& cell = *controls.cell[kCurrent][static_cast<std::size_t>(row)];
        if (cell.font() != kCurrentFont) cell.set_font(kCurrentFont);
    }
    write_cell(*controls.notice, "");
    const int v = page_position(controls.scroll->value());
    controls.scroll->set_value(v);
    e.GRID_PAGE = v / 10;
    draw_markers(surface, e.GRID_PAGE);
    Redraw r{s, e, form4, rt, controls, e.GRID_PAGE};
    draw_page(r, page(e.GRID_PAGE));
}

}  // namespace

void redraw(LabeditState& s, Form& form4, Runtime& rt, Controls& controls) {
    if (controls.running) {
        controls.asked_again = true;
        return;
    }
    struct Running {
        Controls& c;
        explicit Running(Controls& controls) : c(controls) { c.running = true; }
        ~Running() { c.running = c.asked_again = false; }
    } running(controls);
    do {
        controls.asked_again = false;
        redraw_once(s, form4, rt, controls);
    } while (controls.asked_again && form4.is_window());
}

}  // namespace qv::labedit::grid
