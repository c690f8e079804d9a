// The list window shows one search at a time: a search field or list that takes the focus closes the
// memo board, sets the input mode for what is typed there, clears the progress display and empties
// every other search. The handlers of the window itself follow.
#include "labedit/list_window.h"

namespace qv::labedit {

namespace {

struct SearchFocus {
    const char* control;
    ImeMode ime;
};

// In the order of the controls on screen.
constexpr SearchFocus kSearchFocus[] = {
    {"COMBO1", ImeMode::Off}, {"EDIT3", ImeMode::HalfKatakana}, {"EDIT316", ImeMode::Off},
    {"EDIT5", ImeMode::Off},  {"EDIT12", ImeMode::Hiragana},    {"EDIT10", ImeMode::Hiragana},
    {"EDIT11", ImeMode::Off}, {"COMBO18", ImeMode::Off},        {"COMBO19", ImeMode::Off},
};

// What is emptied, in this order, leaving out the control that took the focus.
constexpr const char* kSearchFields[] = {"EDIT3", "EDIT5", "EDIT10", "EDIT11", "EDIT12", "EDIT316"};
constexpr const char* kSearchLists[] = {"COMBO1", "COMBO18", "COMBO19"};

}  // namespace

void ListWindow::COMBO1_SETFOCUS() { search_field_focus("COMBO1"); }
void ListWindow::EDIT3_SETFOCUS() { search_field_focus("EDIT3"); }
void ListWindow::EDIT5_SETFOCUS() { search_field_focus("EDIT5"); }
void ListWindow::EDIT12_SETFOCUS() { search_field_focus("EDIT12"); }
void ListWindow::EDIT10_SETFOCUS() { search_field_focus("EDIT10"); }
void ListWindow::EDIT11_SETFOCUS() { search_field_focus("EDIT11"); }
void ListWindow::COMBO18_SETFOCUS() { search_field_focus("COMBO18"); }
void ListWindow::COMBO19_SETFOCUS() { search_field_focus("COMBO19"); }

void ListWindow::search_field_focus(std::string_view control) {
    ImeMode ime = ImeMode::Off;
    for (const SearchFocus& f : kSearchFocus)
        if (f.control == control) ime = f.ime;
    close_form(FORM8);
    mainform().set_ime_mode(ime);
    strip().erase();
    for (const char* field : kSearchFields)
        if (field != control) ctl(field).set_text("");
    // A list without entries (no dated visit in COMBO1) is left as it is.
    for (const char* list : kSearchLists)
        if (list != control) select_first(ctl(list));
}

void ListWindow::MAINFORM_CLICK() {
    close_form(FORM8);
    mainform().set_ime_mode(ImeMode::Off);
    Control& list = ctl("LIST1");
    if (list.item_count() > 0) list.set_list_index(-1);
    s_.CHOSEN_RECORD_TEXT.clear();
    mainform().set_focus();
}

void ListWindow::MAINFORM_SETFOCUS() { mainform().set_ime_mode(ImeMode::Off); }

void ListWindow::MAINFORM_RESIZE() { close_form(FORM8); }

}  // namespace qv::labedit
