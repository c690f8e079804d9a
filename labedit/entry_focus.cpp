#include "labedit/entry_focus.h"

#include "common/sjis_text.h"
#include "labedit/entry_layout.h"
#include "labedit/reference_popup.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace qv::labedit {

namespace focus {

namespace {

// The entries of a table from entry 1 on, each trimmed, up to the first blank one or past `last`.
template <std::size_t N>
void add_entries(std::vector<std::string>& lines, const std::array<std::string, N>& table, std::size_t last) {
    for (std::size_t i = 1; i <= std::min(last, N - 1); ++i) {
        std::string entry = trimmed(table[i]);
        if (entry.empty()) break;
        lines.push_back(std::move(entry));
    }
}

}  // namespace

std::vector<std::string> pick_lines(const LabeditState& s, const PickTarget& target) {
    std::vector<std::string> lines;
    switch (target.source) {
    case ListSource::HcvJudgement: lines.assign(s.HCV_JUDGEMENT_TEXT.begin(), s.HCV_JUDGEMENT_TEXT.begin() + 3); break;
    case ListSource::HcvGrounds:
        lines.push_back(target.filler);
        for (int k = 1; k <= 5; ++k) lines.push_back(" " + s.HCV_GROUND_TEXT[static_cast<std::size_t>(k)]);
        break;
    case ListSource::Master:
        lines.push_back(target.filler);
        add_entries(lines, s.request.MASTER_COL[static_cast<std::size_t>(target.column)], RequestMaster::kEntries);
        break;
    case ListSource::Sediment: {
        // Only the lines that C_KEI.da gave: none at all when it gave none.
        const auto count = static_cast<std::size_t>(std::max(s.picks.CKEI_COUNT, 0));
        for (const auto* column : {&s.picks.CKEI_COL1, &s.picks.CKEI_COL2, &s.picks.CKEI_COL3}) {
            lines.push_back(target.filler);
            add_entries(lines, *column, count);
        }
        break;
    }
    }
    return lines;
}

}  // namespace focus

using focus::Cell;
using focus::Ime;

namespace {

constexpr int kFirstRowCell = 247;
constexpr int kFirstFlagCell = 277;
std::string cell_name(int number) { return "EDIT" + std::to_string(number); }

// The number in a control's name ("EDIT253" gives 253).
int number_of(const Control& control) {
    const std::string& name = control.name();
    return std::atoi(name.c_str() + name.find_first_of("0123456789"));
}

ImeMode ime_mode(Ime ime) { return ime == Ime::Hiragana ? ImeMode::Hiragana : ImeMode::Off; }

std::string printed_note(const char* caption) {
    return std::string("*") + caption + ":報告書(B4専用)ではｺﾒﾝﾄ欄に印刷されます";
}

}  // namespace

EntryFocus::EntryFocus(Module& module, LabeditContext& cx) : cx_(cx) {
    for (int row = 1; row <= kGridRows; ++row) {
        module.bind(*this, {
                               {cell_name(kFirstRowCell - 1 + row) + "_SETFOCUS", &EntryFocus::ROW_SETFOCUS},
                               {cell_name(kFirstFlagCell - 1 + row) + "_SETFOCUS", &EntryFocus::READ_ONLY_SETFOCUS},
                           });
    }
    module.bind(*this, {
                           {"EDIT272_SETFOCUS", &EntryFocus::READ_ONLY_SETFOCUS},
                           {"EDIT275_SETFOCUS", &EntryFocus::UNRAISED_SETFOCUS},
                           {"EDIT276_SETFOCUS", &EntryFocus::UNRAISED_SETFOCUS},
                           {"EDIT324_SETFOCUS", &EntryFocus::EDIT324_SETFOCUS},
                           {"EDIT326_SETFOCUS", &EntryFocus::EDIT326_SETFOCUS},
                           {"EDIT334_SETFOCUS", &EntryFocus::EDIT334_SETFOCUS},
                           {"FORM4_CLICK", &EntryFocus::FORM4_CLICK},
                       });
}

// The frame, then what the row's item on the page on show asks for. The reference-value pop-up stays
// open: it shows the limits of the row being entered.
void EntryFocus::ROW_SETFOCUS(Event& event) {
    Control& row = *event.control;
    const Cell& c = focus::cell(number_of(row) - kFirstRowCell + 1, cx_.s.entry.GRID_PAGE);
    hide_pick_list();
    erase_hint_area();
    FOCUS_OFF(form());
    if (!trimmed(row.text()).empty()) row.select(0, -1);

    if (c.ime != Ime::Unchanged) form().set_ime_mode(ime_mode(c.ime));
    if (c.printed) ctl("EDIT272").set_text(printed_note(c.printed));
    if (c.note) ctl("EDIT272").set_text(c.note);
    if (c.hint) draw(*c.hint);
    if (c.pick) open_pick_list(c, row);
    if (c.refusal) refuse(*c.refusal, row);
    if (c.to_form) form().set_focus();
}

// Kept under their names with the other focus handlers of the form; no control of labedit raises them.
void EntryFocus::UNRAISED_SETFOCUS() {}

// A cell that the program writes and the user only reads never keeps the focus.
void EntryFocus::READ_ONLY_SETFOCUS() {
    close_popup();
    form().set_focus();
}

void EntryFocus::EDIT324_SETFOCUS() {
    form().set_ime_mode(ImeMode::Hiragana);
    close_popup();
}

void EntryFocus::EDIT326_SETFOCUS() {
    form().set_ime_mode(ImeMode::HalfKatakana);
    close_popup();
}

// The age follows from the birth date; the box only shows it.
void EntryFocus::EDIT334_SETFOCUS() {
    close_popup();
    rt().msgbox("年齢は生年月日で変更して下さい！      ", "年齢変更", Buttons::Ok, Icon::Information, &form());
    ctl("EDIT334").select(-1, 0);
    form().set_focus();
}

// A click on the form's free surface withdraws the pick list, the hint and the note. Page 0 keeps what
// its hint area shows.
void EntryFocus::FORM4_CLICK() {
    close_popup();
    hide_pick_list();
    if (cx_.s.entry.GRID_PAGE > 0) erase_hint_area();
    FOCUS_OFF(form());
}

void EntryFocus::close_popup() const { close_reference_popup(rt()); }

void EntryFocus::hide_pick_list() const {
    ctl("COMBO3").set_visible(false);
    ctl("EDIT317").set_visible(false);
}

void EntryFocus::erase_hint_area() const { labedit::erase_hint_area(form().surface()); }

void FOCUS_OFF(Form& form4) { form4.control("EDIT272").set_text(""); }

// Every line in white one dot right of and below its point first, then every line in the hint's colour.
void EntryFocus::draw(const focus::Hint& hint) const {
    const focus::HintForm& f = *hint.form;
    const std::string line1 = hint.compose ? hint.compose(cx_.s) : hint.line1;
    Surface& surface = form().surface();
    surface.set_font_size(f.size);
    for (const int shift : {1, 0}) {
        if (shift) surface.set_text_colour(7, true);
        else surface.set_text_colour(f.colour, f.bright);
        surface.print_at(f.x + shift, f.y1 + shift, line1);
        if (hint.line2) surface.print_at(f.x + shift, f.y2 + shift, hint.line2);
    }
    if (hint.then_black) surface.set_text_colour(kBlack);
}

// The pick list of the row's target: every flag cleared, the title and the list shown, the row's flag
// set. The sediment rows show their value unselected while the list is open.
void EntryFocus::open_pick_list(const Cell& c, Control& row) const {
    EntryState& e = cx_.s.entry;
    for (int k = 0; k < focus::kTargets; ++k) e.*(focus::target(k).flag) = 0;
    if (c.pick->source == focus::ListSource::Sediment) row.select(-1, 0);
    Control& title = ctl("EDIT317");
    title.set_visible(true);
    title.set_text(c.pick->title);
    Control& list = ctl("COMBO3");
    list.set_visible(true);
    std::vector<ListItem> items;
    for (std::string& line : focus::pick_lines(cx_.s, *c.pick)) {
        items.emplace_back();
        items.back().text = std::move(line);
    }
    list.set_items(std::move(items));
    e.*(c.pick->flag) = static_cast<std::int16_t>(c.value);
}

// An item that the grid computes is not typed: the user is told what to enter instead, and the focus
// leaves the row. Closing the message gives the focus back to the form, not to the row, so the message
// shows once for each entry into the row.
void EntryFocus::refuse(const focus::Refusal& r, Control& row) const {
    row.select(-1, 0);
    rt().msgbox(std::string("自動計算項目なので入力できません。   \r\n") + r.reason, r.title, Buttons::Ok,
                Icon::Information, &form());
    form().set_focus();
}

}  // namespace qv::labedit
