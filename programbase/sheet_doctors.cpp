// The judging doctors dialog: the doctors whose names a sheet prints, kept in HAN_ISI of the data
// folder. A visit names its doctor by position, so the list is read the same way here and by the run.
#include "common/masters.h"
#include "common/sjis_text.h"
#include "programbase/leaving.h"
#include "programbase/report_names_file.h"
#include "programbase/sheet_module.h"

namespace qv {

namespace {

// The number is cut and padded to four bytes and a blank follows, so the name starts at the same
// offset in the row for number 7 as for number 12.
std::string doctor_row(std::size_t k, const std::string& name) {
    return sjis_pad(sjis_left(std::to_string(k), 4), 4) + " " + name;
}

// Each text is printed twice, first in white one pixel to the right and below, then in grey at its
// own place, which makes it look raised. The grey copy has to come second, or the white one would
// cover it.
void draw_title(Form& dialog) {
    Surface& s = dialog.surface();
    s.box(24, 8, 263, 40, kNavy);
    s.line(263, 8, 263, 40, kWhite);
    s.line(24, 40, 263, 40, kWhite);
    s.set_font(Font{kMincho, 22});
    s.set_text_colour(kWhite);
    s.print_at(92, 14, "判定医師名");
    s.set_text_colour(kGrey);
    s.print_at(91, 13, "判定医師名");
    static constexpr struct {
        int x, y;
        const char* text;
    } kHint[] = {{20, 440, "* 判定する医師名を入力して下さい。"},
                 {25, 455, " (シングルクリックで修正、ダブルク "},
                 {25, 470, "  リックで削除) "}};
    // The three hint lines stand at y 440, 455 and 470, in the gap between the list, which ends at
    // 126 + 304 = 430, and the return button at 492.
    s.set_font(Font{kMincho, 14, false, true});
    for (const auto& h : kHint) {
        s.set_text_colour(kWhite);
        s.print_at(h.x + 1, h.y + 1, h.text);
        s.set_text_colour(kGrey);
        s.print_at(h.x, h.y, h.text);
    }
}

}  // namespace

// Ties the window events to the handlers by name. The button that opens the dialog is named by the
// sheet's configuration, and a sheet with an empty name gets no such event; the dialog's own
// events are bound in either case.
SheetDoctors::SheetDoctors(SheetModule& m) : m_(m) {
    if (const std::string button(m.config().doctors_button); !button.empty())
        m.bind(*this, {{button + "_ON", &SheetDoctors::BUTTON41_ON}});
    m.bind(*this, {{"FORM7_START", &SheetDoctors::FORM7_START},
                   {"EDIT47_SETFOCUS", &SheetDoctors::EDIT47_SETFOCUS},
                   {"LIST5_CLICK", &SheetDoctors::LIST5_CLICK},
                   {"BUTTON42_ON", &SheetDoctors::BUTTON42_ON},
                   {"LIST5_DBLCLICK", &SheetDoctors::LIST5_DBLCLICK},
                   {"FORM7_CLICK", &SheetDoctors::FORM7_CLICK},
                   {"BUTTON43_ON", &SheetDoctors::BUTTON43_ON},
                   {"FORM7_QUERYCLOSE", &SheetDoctors::FORM7_QUERYCLOSE}});
}

std::filesystem::path SheetDoctors::file() const { return m_.lab_file(names_list::HAN_ISI); }

// The file is read afresh on each call. When that gives nothing, the names that list_doctors last
// put in the state stand in.
std::vector<std::string> SheetDoctors::read_doctors() const {
    if (const auto read = read_names_file(file())) return read->names;
    return m_.state().DOCTOR_NAMES;
}

// Fills both the state's names and the list box from the file, so the two agree after each change.
// Rows are numbered from 1 while the vector counts from 0: doctor 3 is names[2]. When the read
// gives nothing, both become empty.
void SheetDoctors::list_doctors() {
    SheetState& s = m_.s();
    const auto read = read_names_file(file());
    s.DOCTOR_NAMES = read ? read->names : std::vector<std::string>{};
    std::vector<ListItem> rows;
    for (std::size_t k = 1; k <= s.DOCTOR_NAMES.size(); ++k)
        rows.push_back({doctor_row(k, s.DOCTOR_NAMES[k - 1]), 0, false});
    m_.rt().form("FORM7")["LIST5"].set_items(std::move(rows));
}

// The main window stays disabled for as long as the dialog is up. BUTTON43_ON and FORM7_QUERYCLOSE
// are the two ways back, and each of them has to enable it again.
void SheetDoctors::BUTTON41_ON() {
    Runtime& rt = m_.rt();
    m_.mainform().set_ime_mode(ImeMode::Off);
    m_.board().close();
    // A dialog that is already loaded is left as it is, with whatever has been typed into it.
    if (rt.find_form("FORM7")) return;
    rt.load_form("form7").set_always_on_top(true);
    m_.mainform().disable();
}

// The surface is cleared before the title is drawn, since clearing afterwards would wipe it. The
// focus is set last, on the empty name field, so the user can type a new doctor at once.
void SheetDoctors::FORM7_START(Event&) {
    Form& dialog = m_.rt().form("FORM7");
    dialog.show();
    dialog.set_back_colour(kWindowColour);
    dialog.surface().clear();
    draw_title(dialog);
    list_doctors();
    dialog["EDIT47"].set_text("");
    dialog["EDIT47"].set_focus();
}

// Names are typed in Japanese, so the input method is switched to hiragana when the name field
// gets the focus.
void SheetDoctors::EDIT47_SETFOCUS() { m_.rt().form("FORM7").set_ime_mode(ImeMode::Hiragana); }

// Takes the clicked doctor into the name field for a change. Only when the name has been fetched
// does DOCTOR_EDIT_MODE become 1, which makes BUTTON42_ON replace that doctor instead of adding
// one.
void SheetDoctors::LIST5_CLICK() {
    SheetState& s = m_.s();
    Form& dialog = m_.rt().form("FORM7");
    // The list counts from 0 and doctors from 1. No selection is -1 and gives 0, which the range
    // check below turns away, as it does a row past the end of the file as it now stands.
    s.DOCTOR_SEL = dialog["LIST5"].list_index() + 1;
    const auto read = read_names_file(file());
    if (!read || s.DOCTOR_SEL < 1 || static_cast<std::size_t>(s.DOCTOR_SEL) > read->names.size()) return;
    dialog["EDIT47"].set_text(read->names[static_cast<std::size_t>(s.DOCTOR_SEL) - 1]);
    s.DOCTOR_EDIT_MODE = 1;
}

// A new doctor is numbered after the last; a changed one keeps its number. The file is rewritten whole.
void SheetDoctors::BUTTON42_ON() {
    Runtime& rt = m_.rt();
    SheetState& s = m_.s();
    Form& dialog = rt.form("FORM7");
    Control& list = dialog["LIST5"];
    Control& field = dialog["EDIT47"];
    // The selection can be dropped here because the doctor to change is held in DOCTOR_SEL, not
    // read from the list.
    list.set_list_index(-1);
    // A name that does not pass this check stays in the field, and the edit mode is kept, so the
    // user can correct it and record again.
    if (!m_.storable(field)) return;
    const std::string name = clean_name(field.text());
    field.set_text(name);
    // Ends the entry on the paths below: no doctor is picked, the mode is back to adding, and the
    // field is empty.
    const auto done = [&] {
        s.DOCTOR_SEL = 0;
        s.DOCTOR_EDIT_MODE = 0;
        field.set_text("");
        list.set_list_index(-1);
    };
    if (name.empty()) {
        play_refusal(rt);
        done();
        return;
    }
    const auto read = read_names_file(file());
    std::vector<std::string> names = read ? read->names : std::vector<std::string>{};
    // Mode 0 adds a doctor, and only this branch checks the capacity, because a change does not
    // make the list longer.
    if (s.DOCTOR_EDIT_MODE == 0) {
        if (names.size() >= names_list::CAPACITY) {
            rt.msgbox("判定医師名は" + std::to_string(names_list::CAPACITY) + "名まで登録できます。", "判定医師名");
            done();
            return;
        }
        names.push_back(name);
        write_names_file(file(), names);
    } else if (read && s.DOCTOR_SEL >= 1 && static_cast<std::size_t>(s.DOCTOR_SEL) <= names.size()) {
        // With DOCTOR_SEL 3 this replaces names[2]; the other doctors keep their places and so
        // their numbers.
        names[static_cast<std::size_t>(s.DOCTOR_SEL) - 1] = name;
        write_names_file(file(), names);
    }
    // The rows are built from the file again rather than from the local names, so the list shows
    // what was stored.
    list_doctors();
    done();
}

// Deletes the selected doctor after a question. The name field, filled by LIST5_CLICK, serves as
// the sign that a doctor was picked: when it is blank the request is refused.
void SheetDoctors::LIST5_DBLCLICK() {
    Runtime& rt = m_.rt();
    SheetState& s = m_.s();
    Form& dialog = rt.form("FORM7");
    Control& list = dialog["LIST5"];
    Control& field = dialog["EDIT47"];
    // The click that picked the row set the mode to change. It goes back to adding here, so that
    // the next name recorded does not replace a doctor.
    s.DOCTOR_EDIT_MODE = 0;
    if (trimmed(field.text()).empty()) {
        play_refusal(rt);
        s.DOCTOR_SEL = 0;
        list.set_list_index(-1);
        return;
    }
    const Answer answer = rt.msgbox("選択した医師名を削除してよろしいですか ?      ", "判定医師名の削除",
                                    Buttons::YesNo, Icon::Information, &dialog);
    if (answer == Answer::Yes) {
        dialog.set_pointer(Pointer::Busy);
        // The row is taken from the list after the question is answered, then checked against the
        // file as it stands now, so an index outside the names deletes nothing.
        s.DOCTOR_SEL = list.list_index() + 1;
        if (auto read = read_names_file(file());
            read && s.DOCTOR_SEL >= 1 && static_cast<std::size_t>(s.DOCTOR_SEL) <= read->names.size()) {
            // The later doctors move up one number each.
            read->names.erase(read->names.begin() + (s.DOCTOR_SEL - 1));
            write_names_file(file(), read->names);
        }
        list_doctors();
        dialog.set_pointer(Pointer::Arrow);
    } else if (list.item_count() > 0) {
        list.set_list_index(-1);
    }
    // The field is emptied after Yes and after No alike, so the name of a doctor just deleted does
    // not stay ready to be recorded.
    field.set_text("");
    field.set_focus();
}

// A click beside the controls drops the highlight only. This handler leaves DOCTOR_SEL, the edit
// mode and the name field alone, so a change already begun can still be recorded.
void SheetDoctors::FORM7_CLICK() {
    Control& list = m_.rt().form("FORM7")["LIST5"];
    if (list.item_count() > 0) list.set_list_index(-1);
}

void SheetDoctors::BUTTON43_ON() {
    m_.rt().form("FORM7").close();
    m_.mainform().enable();
    m_.bring_to_front();
}

// The dialog closed from its title bar gives the main window back as "ＲＥＴＵＲＮ" does.
void SheetDoctors::FORM7_QUERYCLOSE(Event&) {
    m_.mainform().enable();
    m_.bring_to_front();
}

}  // namespace qv
