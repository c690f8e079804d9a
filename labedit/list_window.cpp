/*
 * Ties the list window's handlers to the module by name and supplies the small helpers its other
 * methods build on: the busy pointer, closing a child form, leaving for the menu and reading a
 * search field. Construction comes first, then attach(), which supplies the form that mainform()
 * and ctl() dereference without a test. A typed search passes through entered_key and then
 * typed_text_storable before it scans, and either one can end the action early.
 */
#include "labedit/list_window.h"

#include "common/cp932.h"
#include "common/sjis_text.h"
#include "programbase/storable_text.h"

namespace qv::labedit {

// memo_ is the last member declared, so cx_, s_ and the null form pointers are already set when
// the board receives *this.
ListWindow::ListWindow(Module& module, LabeditContext& cx) : cx_(cx), s_(cx.s), memo_(module, cx, *this) {
    module.bind(*this, {
                           {"MAINFORM_START", &ListWindow::MAINFORM_START},
                           {"MAINFORM_QUERYCLOSE", &ListWindow::MAINFORM_QUERYCLOSE},
                           {"MAINFORM_CLICK", &ListWindow::MAINFORM_CLICK},
                           {"BUTTON56_ON", &ListWindow::BUTTON56_ON},
                           {"KENSUU_ON", &ListWindow::KENSUU_ON},
                           {"BUTTON57_ON", &ListWindow::BUTTON57_ON},
                           {"BUTTON3_ON", &ListWindow::BUTTON3_ON},
                           {"LIST1_CLICK", &ListWindow::LIST1_CLICK},
                           {"LIST1_DBLCLICK", &ListWindow::LIST1_DBLCLICK},
                           {"RADIO5_ON", &ListWindow::RADIO5_ON},
                           {"RADIO6_ON", &ListWindow::RADIO6_ON},
                           {"COMBO1_CHANGE", &ListWindow::COMBO1_CHANGE},
                           {"BUTTON74_ON", &ListWindow::BUTTON74_ON},
                           {"BUTTON75_ON", &ListWindow::BUTTON75_ON},
                           {"BUTTON76_ON", &ListWindow::BUTTON76_ON},
                           {"EDIT3_CHANGE", &ListWindow::EDIT3_CHANGE},
                           {"EDIT5_CHANGE", &ListWindow::EDIT5_CHANGE},
                           {"EDIT3_SETFOCUS", &ListWindow::EDIT3_SETFOCUS},
                           {"EDIT5_SETFOCUS", &ListWindow::EDIT5_SETFOCUS},
                           {"EDIT316_CHANGE", &ListWindow::EDIT316_CHANGE},
                           {"EDIT316_SETFOCUS", &ListWindow::EDIT316_SETFOCUS},
                           {"BUTTON17_ON", &ListWindow::BUTTON17_ON},
                           {"EDIT10_CHANGE", &ListWindow::EDIT10_CHANGE},
                           {"EDIT11_CHANGE", &ListWindow::EDIT11_CHANGE},
                           {"EDIT12_CHANGE", &ListWindow::EDIT12_CHANGE},
                           {"COMBO18_CHANGE", &ListWindow::COMBO18_CHANGE},
                           {"COMBO19_CHANGE", &ListWindow::COMBO19_CHANGE},
                           {"COMBO1_SETFOCUS", &ListWindow::COMBO1_SETFOCUS},
                           {"EDIT10_SETFOCUS", &ListWindow::EDIT10_SETFOCUS},
                           {"EDIT11_SETFOCUS", &ListWindow::EDIT11_SETFOCUS},
                           {"EDIT12_SETFOCUS", &ListWindow::EDIT12_SETFOCUS},
                           {"COMBO18_SETFOCUS", &ListWindow::COMBO18_SETFOCUS},
                           {"COMBO19_SETFOCUS", &ListWindow::COMBO19_SETFOCUS},
                           {"MAINFORM_SETFOCUS", &ListWindow::MAINFORM_SETFOCUS},
                           {"MAINFORM_RESIZE", &ListWindow::MAINFORM_RESIZE},
                       });
}

// The handlers are bound before this runs, so none that touches the form may fire earlier:
// MAINFORM is still null until here.
void ListWindow::attach() { MAINFORM = &rt().main_form(); }

// Calls are not counted: one busy(false) restores the arrow however many busy(true) came before.
// reset_list_window ends with busy(false), so FILTER_BY_VISIT_KIND turns the busy pointer on only
// after calling it.
void ListWindow::busy(bool on) { mainform().set_pointer(on ? Pointer::Busy : Pointer::Arrow); }

// The caller's pointer is not cleared, so is_window must be asked again before the form is next
// used, as LIST1_CLICK does with FORM8.
void ListWindow::close_form(Form*& form) {
    if (is_window(form)) form->close();
}

// The main window's close and its end button leave for the menu.
void ListWindow::MAINFORM_QUERYCLOSE(Event& event) {
    cx_.leave_to_menu(event.reason);
    event.cancel = true;  // the lock still taken: labedit stays
}
// There is no event to cancel here; if the call returns, the window simply stays open.
void ListWindow::BUTTON56_ON() { cx_.leave_to_menu(CloseReason::User); }

// An empty optional means Enter has not been pressed, while an empty string means Enter on a blank
// field, which SEARCH_EXAMINEE_LIST answers by moving the focus. "2021/04/01\r\n" has its break at
// position 10; erasing two characters leaves the ten that the date search requires.
std::optional<std::string> ListWindow::entered_key(Control& field) {
    std::string text = field.text();
    const std::size_t line_break = text.find("\r\n");
    if (line_break == std::string::npos) return std::nullopt;
    // Only the first line break goes; a second one (pasted text) stays in the key.
    text.erase(line_break, 2);
    std::string key = trimmed(text);
    // Should writing the text raise the change handler again, that call finds no line break left
    // and returns without a second search.
    field.set_text(key);
    return key;
}

// Called after entered_key, so the text tested is the trimmed key. On false the field is already
// emptied and focused, and the caller only has to return before converting the key or scanning.
bool ListWindow::typed_text_storable(Control& field) {
    if (storable_or_told(rt(), field.text())) return true;
    refuse();
    field.set_text("");
    field.set_focus();
    return false;
}

}  // namespace qv::labedit
