// The commit of a grid row: at every change of a row box its flag cell is blanked and, once the text holds
// the Enter mark, the item of the page on view takes the entry by its kind, the section's hooks run, the
// focus moves on and the page is redrawn where the section says so.
#include "labedit/entry_rows.h"

#include "common/cp932.h"
#include "common/layouts_visit.h"
#include "common/result_marks.h"
#include "common/sjis_text.h"
#include "labedit/entry_focus.h"
#include "labedit/entry_form.h"
#include "labedit/entry_layout.h"
#include "programbase/storable_text.h"
#include "runtime/runtime.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace qv::labedit {

namespace rows {

namespace {

constexpr const char* kEnterMark = "\r\n";
constexpr const char* kChooseFromList = "右下のコンボ・ボックスから選択して下さい。 ";
constexpr int kAddedItemWidth = 10;
constexpr const char* kGradeTooHigh = "定性検査の入力は、(5+)までです！    ";

std::string row_box(int row) { return grid_cell(kColumnBase[kCurrent], row); }

// The typed text without its first Enter mark, trimmed; none while no Enter was pressed.
std::optional<std::string> entered(const Control& box) {
    std::string text = box.text();
    const std::size_t at = text.find(kEnterMark);
    if (at == std::string::npos) return std::nullopt;
    text.erase(at, 2);
    return trimmed(text);
}

void take_num(Commit& c) {
    c.box.set_text(numeric_display(c.entry));
    const bool clears = c.entry.empty() && c.section.empty == EmptyNum::Clears;
    c.value() = clears ? std::string() : value10(c.entry);
    c.focus = &c.next;
}

void take_text(Commit& c) {
    c.box.set_text(c.entry);
    c.value() = c.entry;
    c.focus = &c.next;
}

void take_qual(Commit& c) {
    c.entry = grade_code(c.entry);
    c.box.set_text(c.entry);
    c.value() = c.entry;
    hide_aids(c.form);
    c.mark = ROW_QUAL_MARK(c.rt, static_cast<float>(val_unbounded(c.entry)));
    c.box.set_text(qualitative_display(c.mark));
    if (trimmed(c.mark).empty()) c.value().clear();
    if (c.section.mark_box != nullptr) c.form.control(c.section.mark_box).set_text(c.mark);
    c.focus = &c.next;
}

// The value that the pick list had set, with its rest where it takes two items.
void clear_picked(Commit& c) {
    c.value().clear();
    if (c.section.rest.from != grid::Source::From::Nothing) grid::value_of(c.e, c.section.rest, kCurrent).clear();
}

void take_pick(Commit& c) {
    c.box.set_text(c.entry);
    if (c.entry.empty()) {
        c.focus = &c.next;
        clear_picked(c);
    } else {
        c.rt.msgbox(kChooseFromList, "BAD DATA");
        c.box.set_text("");
        c.box.set_focus();
        clear_picked(c);
        c.refused = true;
    }
}

void take_ecg(Commit& c) {
    c.box.set_text(numeric_display(c.entry));
    c.value() = c.entry.empty() ? std::string() : value10(c.entry);
    hide_aids(c.form);
    const PickMasters& p = c.s.picks;
    const auto code = static_cast<float>(val_unbounded(c.entry));
    c.box.set_text(ecg_finding_text(p.ECG_CODES.data(), p.ECG_TEXTS.data(), p.ECG_CODES.size(), p.ECG_COUNT, code));
    c.focus = &c.next;
}

// The typed text goes; the box shows the value that the form computed.
void take_derived(Commit& c) {
    c.box.set_text(numeric_display(trimmed(c.value())));
    c.focus = &c.next;
}

}  // namespace

std::string& Commit::value() const {
    if (section.visit != nullptr) return section.visit(e)[kCurrent];
    return grid::value_of(e, section.target, kCurrent);
}

std::string stored_grade_mark(const std::string& grade) {
    return is_blank(grade) ? std::string() : trimmed(qualitative_mark(val_unbounded(trimmed(grade))));
}

void hide_aids(Form& form) {
    form.control("COMBO3").set_visible(false);
    form.control("EDIT317").set_visible(false);
}

std::string ROW_QUAL_MARK(Runtime& rt, double code) {
    const std::string mark = qualitative_mark(code);
    if (trimmed(mark).empty() && code != 0) rt.msgbox(kGradeTooHigh, "CAUTION!");
    return mark;
}

namespace {

// Full-width digits, signs and points in their half-width form. A row that takes its entry with the
// input method off never receives full-width text on the clinic's other workstations, so a figure that
// an input method left on typed is the figure meant.
std::string half_width_figures(std::string_view text) {
    static constexpr std::pair<std::string_view, char> kFigures[] = {
        {"０", '0'}, {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'}, {"５", '5'}, {"６", '6'},
        {"７", '7'}, {"８", '8'}, {"９", '9'}, {"＋", '+'}, {"－", '-'}, {"．", '.'},
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto figure = std::find_if(std::begin(kFigures), std::end(kFigures),
                                         [&](const auto& f) { return text.substr(at, f.first.size()) == f.first; });
        if (figure != std::end(kFigures)) {
            out += figure->second;
            at += figure->first.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

// The width of the record field that keeps a section's value (an added item, whose file has no widths,
// is kept right-aligned in 10 as every result); none for the sediment lines, which the pick list sets.
std::optional<int> stored_width(const Section& sec) {
    using grid::Source;
    const Source& s = sec.target;
    switch (s.from) {
    case Source::From::Result:
        if (is_sediment_item(s.item)) return std::nullopt;
        return static_cast<int>(item_place(s.item).field->width);
    case Source::From::Visit:
        for (const VisitField& f : kDataHeader)
            if (static_cast<PerVisit EntryState::*>(f.column) == s.array) return static_cast<int>(f.field->width);
        return std::nullopt;
    case Source::From::VisitText: return static_cast<int>(companion::text_field(s.item).width);
    case Source::From::Added: return kAddedItemWidth;
    case Source::From::Nothing: break;
    }
    return std::nullopt;
}

// What the entry stores: a grade as its code, any other entry as it stands.
std::string stored_form(const Commit& c) { return c.section.kind == Kind::Qual ? grade_code(c.entry) : c.entry; }

// An entry longer than the field that keeps it would lose its head or its tail unseen: it is refused,
// and the row keeps it to be corrected.
bool fits_or_told(Commit& c) {
    if (c.section.kind == Kind::Pick || c.section.kind == Kind::Derived) return true;
    const std::optional<int> width = stored_width(c.section);
    if (!width || sjis_width(stored_form(c)) <= *width) return true;
    const std::string n = std::to_string(*width);
    c.rt.msgbox("この項目に入力できるのは半角" + n + "文字(全角" + std::to_string(*width / 2) +
                    "文字)までです。   \r\n入力を確認して下さい。",
                "BAD DATA");
    c.box.set_text(c.entry);
    c.box.set_focus();
    c.refused = true;
    return false;
}

// The commit of an entry by the section's kind, with its hooks.
void commit(Commit& c) {
    const Section& sec = c.section;
    if (!storable_or_told(c.rt, c.entry)) {
        c.box.set_text("");
        c.box.set_focus();
        c.refused = true;
        return;
    }
    // A grade typed as its mark keeps the mark's full-width sign.
    if (focus::cell(c.row, c.page).ime == focus::Ime::Off && (sec.kind != Kind::Qual || grade_code(c.entry) == c.entry))
        c.entry = half_width_figures(c.entry);
    if (sec.check != nullptr) sec.check(c);
    if (c.refused || !fits_or_told(c)) return;
    switch (sec.kind) {
    case Kind::Num: take_num(c); break;
    case Kind::Text: take_text(c); break;
    case Kind::Qual: take_qual(c); break;
    case Kind::Pick: take_pick(c); break;
    case Kind::Ecg: take_ecg(c); break;
    case Kind::Derived: take_derived(c); break;
    case Kind::None: return;
    }
    if (sec.kind != Kind::Qual && sec.kind != Kind::Ecg) hide_aids(c.form);
    if (c.refused) return;
    if (sec.after != nullptr) sec.after(c);
}

}  // namespace

}  // namespace rows

void EntryForm::row_change(int row) {
    using namespace rows;
    Control& box = ctl(rows::row_box(row));
    ctl(grid_cell(kFlagBase, row)).set_text("");
    const int page = e().GRID_PAGE;
    if (page < 0 || page >= grid::kPages) return;
    const Section& sec = section(row, page);
    if (sec.kind == Kind::None) return;
    if (sec.pick_flag != nullptr) e().*sec.pick_flag = 0;
    Commit c{
        s_, e(), form(), rt(), sec, row, page, box, ctl(rows::row_box(sec.next_row != 0 ? sec.next_row : row + 1))};
    c.redraw = sec.redraw;
    if (sec.before != nullptr) sec.before(c);
    if (std::optional<std::string> entry = entered(box)) {
        c.entered = true;
        c.entry = *entry;
        commit(c);
    }
    if (sec.every_change != nullptr && !c.refused) sec.every_change(c);
    if (!c.entered || c.refused) return;
    if (c.focus != nullptr) c.focus->set_focus();
    switch (c.redraw) {
    case Redraw::None: return;
    case Redraw::Page:
        e().GRID_PAGE = page;
        ctl("VSCROLL1").set_value(10 * page);
        VSCROLL1_CHANGE();
        form().set_pointer(Pointer::Arrow);
        return;
    case Redraw::NextPage:
        // The last row turns the grid forward; the scroll value alone names the page.
        ctl("VSCROLL1").set_value(10 * (page + 1));
        VSCROLL1_CHANGE();
        return;
    }
}

}  // namespace qv::labedit
