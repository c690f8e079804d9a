// The doctor and examiner lists: the choice list of each report section with its saved choice, and
// the names window FORM3 in which the lists are kept.
#include "common/numbers.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "programbase/action_write.h"
#include "programbase/report_module.h"
#include "programbase/report_names_file.h"

#include <cmath>

namespace qv {

namespace {

const std::string kBlanks42(42, ' ');

// Ties four choice lists to their two files, the names in the database folder and the saved
// choices in the program folder. Position k in `combos` matches occurrence k + 1 of
// SECTION_CHOICE, so their order must stay as it is.
struct ChoiceRow {
    std::string_view names_file;
    const Layout* saved;
    std::array<const char*, 4> combos;  // by section: 生化学検査, 血液･免疫, 生理検査, 一般検査
};
const ChoiceRow kDoctors{"TANTOUI_SYA", &section_choice::TANTOU_B, {"COMBO6", "COMBO7", "COMBO8", "COMBO9"}};
const ChoiceRow kExaminers{"KENSASYA", &section_choice::KENSAS_B, {"COMBO2", "COMBO3", "COMBO4", "COMBO5"}};

// Works from the two files as they are now, not from the combo boxes or the names held in the
// state. If either file gives nothing, all four names stay empty.
std::array<std::string, 4> chosen_names(const ReportModule& m, const ChoiceRow& row) {
    std::array<std::string, 4> chosen;
    const std::optional<NamesFile> file = read_names_file(m.db_file(row.names_file));
    const std::optional<Record> saved = read_first_record(m.env().program_file(row.saved->name), *row.saved);
    if (!file || !saved) return chosen;
    for (std::size_t k = 0; k < 4; ++k) {
        const double choice = val(trimmed(saved->get(section_choice::SECTION_CHOICE, k + 1)));
        // Saved choices count from 1, with 0 for the blank entry: with five names, 3 gives
        // names[2], while 0, 2.5 and 6 leave the section empty.
        if (choice >= 1 && choice == std::floor(choice) && choice <= static_cast<double>(file->names.size()))
            chosen[k] = file->names[static_cast<std::size_t>(choice) - 1];
    }
    return chosen;
}

// The section choices of `row`'s lists stored on a change of one of them. A change that could not be stored
// gives the lists back the choices stored, `stored` (as last read or written).
void store_choices(ReportModule& m, const ChoiceRow& row, std::array<int, 4>& stored) {
    std::array<int, 4> chosen{};
    Record record(*row.saved);
    for (std::size_t k = 0; k < 4; ++k) {
        // Index 0 is the blank entry put in by fill_choice_lists, so a list index is already the
        // number of the name, counted from 1.
        chosen[k] = m.ctl(row.combos[k]).list_index();
        record.set(section_choice::SECTION_CHOICE, std::to_string(chosen[k]), k + 1);
    }
    if (written_or_told(m.mainform(), row.saved->name,
                        [&] { write_first_record(m.env().program_file(row.saved->name), record); })) {
        stored = chosen;
        return;
    }
    for (std::size_t k = 0; k < 4; ++k) m.ctl(row.combos[k]).set_list_index(stored[k]);
}

std::string names_row(std::size_t k, const std::string& name) { return sjis_pad(std::to_string(k), 4) + " " + name; }

}  // namespace

// The eight combo events lead to two handlers, since store_choices reads all four lists of a group
// whichever of them changed.
ReportNames::ReportNames(ReportModule& m) : m_(m) {
    m.bind(*this, {{"BUTTON30_ON", &ReportNames::BUTTON30_ON},
                   {"BUTTON33_ON", &ReportNames::BUTTON33_ON},
                   {"FORM3_START", &ReportNames::FORM3_START},
                   {"EDIT11_SETFOCUS", &ReportNames::EDIT11_SETFOCUS},
                   {"LIST4_CLICK", &ReportNames::LIST4_CLICK},
                   {"LIST4_DBLCLICK", &ReportNames::LIST4_DBLCLICK},
                   {"BUTTON32_ON", &ReportNames::BUTTON32_ON},
                   {"BUTTON31_ON", &ReportNames::BUTTON31_ON},
                   {"COMBO2_CHANGE", &ReportNames::EXAMINER_CHOICE_CHANGE},
                   {"COMBO3_CHANGE", &ReportNames::EXAMINER_CHOICE_CHANGE},
                   {"COMBO4_CHANGE", &ReportNames::EXAMINER_CHOICE_CHANGE},
                   {"COMBO5_CHANGE", &ReportNames::EXAMINER_CHOICE_CHANGE},
                   {"COMBO6_CHANGE", &ReportNames::DOCTOR_CHOICE_CHANGE},
                   {"COMBO7_CHANGE", &ReportNames::DOCTOR_CHOICE_CHANGE},
                   {"COMBO8_CHANGE", &ReportNames::DOCTOR_CHOICE_CHANGE},
                   {"COMBO9_CHANGE", &ReportNames::DOCTOR_CHOICE_CHANGE}});
}

// Touches no control; fill_choice_lists takes the result. The readers hold references to the local
// `choices`, so `read` has to run them before it returns. A missing names file leaves `names`
// empty.
ReportNames::Choices ReportNames::read_choice_lists(const FileRead& read) const {
    Choices choices;
    for (std::size_t r = 0; r < choices.size(); ++r) {
        // Index 0 is the doctors and 1 the examiners, the order fill_choice_lists relies on.
        const ChoiceRow& row = r == 0 ? kDoctors : kExaminers;
        ChoiceFiles& files = choices[r];
        read(row.names_file, [&] {
            if (const auto file = read_names_file(m_.db_file(row.names_file))) files.names = file->names;
        });
        read(row.saved->name,
             [&] { files.saved = read_first_record(m_.env().program_file(row.saved->name), *row.saved); });
    }
    return choices;
}

void ReportNames::fill_choice_lists(const Choices& choices) {
    ReportState& s = m_.s();
    for (const ChoiceRow* row : {&kDoctors, &kExaminers}) {
        const ChoiceFiles& files = choices[row == &kDoctors ? 0 : 1];
        std::vector<std::string>& names = row == &kDoctors ? s.DOCTOR_NAMES : s.EXAMINER_NAMES;
        names = files.names;
        // The blank entry comes first, so index 0 means no one chosen and name k sits at index k.
        std::vector<ListItem> entries{{kBlanks42, 0, false}};
        for (const std::string& name : names) entries.push_back({" " + name + kBlanks42, 0, false});
        const std::optional<Record>& saved = files.saved;
        // The index each list ends up with is kept per section, even where it differs from the
        // saved choice, as the value store_choices goes back to.
        for (std::size_t k = 0; k < 4; ++k) {
            Control& combo = m_.ctl(row->combos[k]);
            combo.set_items(entries);
            combo.set_list_index(0);
            const double choice = saved ? val(trimmed(saved->get(section_choice::SECTION_CHOICE, k + 1))) : 0;
            // With three names, a saved 3 selects the last one and a 4 leaves the list blank. The
            // lower bound comes from the program's configuration, unlike the fixed 1 in
            // chosen_names.
            if (choice == std::floor(choice) && choice >= m_.config().lowest_saved_choice &&
                choice <= static_cast<double>(names.size())) {
                combo.set_list_index(static_cast<int>(choice));
            }
            (row == &kDoctors ? doctor_choices_ : examiner_choices_)[k] = combo.list_index();
        }
    }
}

std::array<std::string, 4> ReportNames::chosen_doctors() const { return chosen_names(m_, kDoctors); }
std::array<std::string, 4> ReportNames::chosen_examiners() const { return chosen_names(m_, kExaminers); }

void ReportNames::EXAMINER_CHOICE_CHANGE() { store_choices(m_, kExaminers, examiner_choices_); }
void ReportNames::DOCTOR_CHOICE_CHANGE() { store_choices(m_, kDoctors, doctor_choices_); }

// A mode other than 1 means the examiners. names() makes the same choice, and the two must agree,
// or one group's file would fill the other group's list.
std::filesystem::path ReportNames::file() const {
    return m_.db_file(m_.state().NAMES_MODE == 1 ? kDoctors.names_file : kExaminers.names_file);
}

std::vector<std::string>& ReportNames::names() {
    return m_.state().NAMES_MODE == 1 ? m_.s().DOCTOR_NAMES : m_.s().EXAMINER_NAMES;
}

void ReportNames::BUTTON33_ON() { open_window(1); }
void ReportNames::BUTTON30_ON() { open_window(2); }
void ReportNames::BUTTON3_ON() { open_window(m_.state().NAMES_MODE); }

void ReportNames::open_window(int mode) {
    Runtime& rt = m_.rt();
    ReportState& s = m_.s();
    // Set before the form is loaded, because FORM3_START takes the title and the file from it.
    s.NAMES_MODE = mode;
    // A row taken in an earlier opening belongs to that opening only.
    s.CHOSEN_ENTRY = 0;
    s.CHANGE_PENDING = 0;
    s.CHOSEN_NAME.clear();
    m_.mainform().set_ime_mode(ImeMode::Off);
    if (Form* open = rt.find_form("FORM3")) open->close();
    Form& names_window = rt.load_form("form3");
    names_window.show();
    names_window.set_always_on_top(true);
    // The main window takes no input until BUTTON31_ON enables it again.
    m_.mainform().disable();
}

void ReportNames::FORM3_START(Event& event) {
    Form& w = event.form ? *event.form : m_.rt().form("FORM3");
    const int mode = m_.state().NAMES_MODE;
    const std::string title = mode == 1 ? "担当医名" : "検査者名";
    w.set_back_colour(kWindowColour);
    Surface& s = w.surface();
    s.clear();
    s.box(24, 8, 263, 40, kGrey);
    s.line(263, 8, 263, 40, kWhite);
    s.line(24, 40, 263, 40, kWhite);
    // Opened before either names button was used, the window has no list to show.
    if (mode == 1 || mode == 2) draw_titles(w, title);
    w.control("LIST4").clear_items();
    if (mode == 1 || mode == 2) list_names(w);
    Control& field = w.control("EDIT11");
    field.set_text("");
    w.show();  // the field takes the focus once its window shows
    field.set_focus();
}

// Each text is printed in white one pixel to the right and below, then in grey at its place. The
// grey has to come last, as it covers the white where they overlap.
void ReportNames::draw_titles(Form& w, const std::string& title) {
    Surface& s = w.surface();
    w.set_caption(title);
    s.set_font(Font{kMincho, 22});
    s.set_text_colour(kWhite);
    s.print_at(101, 14, title);
    s.set_text_colour(kGrey);
    s.print_at(100, 13, title);
    const std::string lines[] = {"* " + title + "を入力して下さい。", " (シングルクリックで修正、ダブルク ",
                                 "  リックで削除) "};
    const int places[][2] = {{20, 440}, {25, 455}, {25, 470}};
    s.set_font(Font{kMincho, 14, false, true});
    for (int i = 0; i < 3; ++i) {
        s.set_text_colour(kWhite);
        s.print_at(places[i][0] + 1, places[i][1] + 1, lines[i]);
        s.set_text_colour(kGrey);
        s.print_at(places[i][0], places[i][1], lines[i]);
    }
    s.set_italic(false);
}

void ReportNames::EDIT11_SETFOCUS() { m_.rt().form("FORM3").set_ime_mode(ImeMode::Hiragana); }

void ReportNames::list_names() { list_names(m_.rt().form("FORM3")); }

// The file is read again at each call and the names in the state follow it, so row k is entry k of
// the file at that moment. A missing file leaves rows and names as they were, which is why callers
// clear the list first.
void ReportNames::list_names(Form& window) {
    Control& list = window.control("LIST4");
    const auto read = read_names_file(file());
    if (!read) return;
    names() = read->names;
    std::vector<ListItem> rows;
    for (std::size_t k = 1; k <= read->names.size(); ++k) rows.push_back({names_row(k, read->names[k - 1]), 0, false});
    list.set_items(std::move(rows));
}

// Brings the window back to adding: with CHANGE_PENDING at 0 the next BUTTON32_ON records a new
// name instead of changing the entry clicked before.
void ReportNames::drop_choice() {
    ReportState& s = m_.s();
    s.CHOSEN_ENTRY = 0;
    s.CHANGE_PENDING = 0;
    s.CHOSEN_NAME.clear();
    Form& w = m_.rt().form("FORM3");
    w.control("EDIT11").set_text("");
    w.control("LIST4").set_list_index(-1);
}

void ReportNames::LIST4_CLICK() {
    ReportState& s = m_.s();
    Form& w = m_.rt().form("FORM3");
    // With no row selected, index -1 becomes entry 0, which matches nothing in the file.
    s.CHOSEN_ENTRY = w.control("LIST4").list_index() + 1;
    const auto read = read_names_file(file());
    if (!read) return;
    names() = read->names;
    const auto k = static_cast<std::size_t>(s.CHOSEN_ENTRY);
    // Kept as the file has it, without the row's number: BUTTON32_ON compares it with the entry
    // later to find out whether the lines have moved.
    s.CHOSEN_NAME = k >= 1 && k <= read->names.size() ? read->names[k - 1] : std::string();
    w.control("EDIT11").set_text(s.CHOSEN_NAME);
    s.CHANGE_PENDING = 1;
}

// Beyond what the lists hold, a recording is refused and the file stays as it is.
bool ReportNames::refused_beyond_capacity(std::size_t entries, std::size_t lines, bool change) {
    // Adding goes by entries, so 4999 may grow to 5000 but no further. A change goes by lines of
    // the file, blank-number lines included: 900 pass, 901 are refused.
    if (change ? lines <= kNamesChangeLines : entries < kNamesCapacity) return false;
    m_.rt().msgbox(
        change ? "名前の一覧が長すぎるため修正できません。" : "名前の一覧は5000件までです。これ以上登録できません。",
        "名前の登録", Buttons::Ok, Icon::Exclamation);
    return true;
}

// Adds or changes depending on CHANGE_PENDING, which LIST4_CLICK sets. Both ways read the file
// again just before writing and end in drop_choice, so one click on the list serves for one
// change.
void ReportNames::BUTTON32_ON() {
    ReportState& s = m_.s();
    Runtime& rt = m_.rt();
    Form& w = rt.form("FORM3");
    Control& field = w.control("EDIT11");
    w.control("LIST4").set_list_index(-1);
    if (!m_.storable(field)) return;
    // Cleaned before it is shown again, so the user sees the name as it will be written.
    const std::string name = clean_name(field.text());
    field.set_text(name);
    if (s.NAMES_MODE != 1 && s.NAMES_MODE != 2) return;
    if (s.CHANGE_PENDING < 1) {
        if (name.empty()) {
            rt.sound().beep();
            drop_choice();
            return;
        }
        // What another workstation recorded since the window read the file is kept.
        std::vector<std::string> current;
        std::size_t lines = 0;
        // With no file yet, the list starts empty and the first name creates it.
        if (const auto read = read_names_file(file())) current = read->names, lines = read->lines;
        if (refused_beyond_capacity(current.size(), lines, false)) {
            drop_choice();
            return;
        }
        current.push_back(name);
        write_names_file(file(), current);
        w.control("LIST4").clear_items();
        field.set_text("");
        list_names();
        drop_choice();
        return;
    }
    // A change needs the file: if it is gone, the choice is dropped without a write. An empty name
    // only beeps and deletes nothing; deleting is done by a double click.
    const auto read = read_names_file(file());
    if (read && name.empty()) rt.sound().beep();
    if (read && !name.empty() && !refused_beyond_capacity(read->names.size(), read->lines, true)) {
        std::vector<std::string> current = read->names;
        // If entry 3 was clicked and entry 1 is then deleted at another workstation, entry 3 holds
        // a different name, the comparison with CHOSEN_NAME fails and nothing is written.
        const auto k = static_cast<std::size_t>(s.CHOSEN_ENTRY);
        // Only the entry the user chose: another workstation may have moved the lines meanwhile.
        if (k >= 1 && k <= current.size() && current[k - 1] == s.CHOSEN_NAME) {
            current[k - 1] = name;
            write_names_file(file(), current);
        } else {
            rt.msgbox("選択した名前は他の端末で変更されています。もう一度選択して下さい。", "名前の登録");
        }
        w.control("LIST4").clear_items();
        list_names();
    }
    drop_choice();
}

// Deletes the entry of the highlighted row. It needs the name in EDIT11, where LIST4_CLICK puts
// it, and compares that with the file before erasing.
void ReportNames::LIST4_DBLCLICK() {
    ReportState& s = m_.s();
    Runtime& rt = m_.rt();
    Form& w = rt.form("FORM3");
    Control& field = w.control("EDIT11");
    Control& list = w.control("LIST4");
    s.CHANGE_PENDING = 0;
    if (trimmed(field.text()).empty()) {
        rt.sound().beep();
        s.CHOSEN_ENTRY = 0;
        list.set_list_index(-1);
        return;
    }
    if (s.NAMES_MODE != 1 && s.NAMES_MODE != 2) return;
    const bool doctors = s.NAMES_MODE == 1;
    const Answer answer =
        rt.msgbox(doctors ? "選択した担当医名を削除してよろしいですか ?      "
                          : "選択した検査者名を削除してよろしいですか ?      ",
                  doctors ? "担当医名の削除" : "検査者名の削除", Buttons::YesNo, Icon::Information, &w);
    if (answer != Answer::Yes) {
        if (list.item_count() > 0) list.set_list_index(-1);
        field.set_text("");
        field.set_focus();
        return;
    }
    m_.busy(true);
    s.CHOSEN_ENTRY = list.list_index() + 1;
    const auto k = static_cast<std::size_t>(s.CHOSEN_ENTRY);
    if (const auto read = read_names_file(file())) {
        std::vector<std::string> current = read->names;
        // Names are trimmed when read, so the field is trimmed as well. A text edited since the
        // click differs from the entry and stops the deletion.
        if (k >= 1 && k <= current.size() && current[k - 1] == trimmed(field.text())) {
            current.erase(current.begin() + static_cast<long>(k - 1));
            write_names_file(file(), current);
        } else {
            rt.msgbox("選択した名前は他の端末で変更されています。もう一度選択して下さい。", "名前の登録");
        }
        list.clear_items();
        // If the file has vanished by now, list_names changes nothing, and both the rows and the
        // names held are left empty.
        names().clear();
        list_names();
    }
    m_.busy(false);
    s.CHOSEN_NAME.clear();
    field.set_text("");
    field.set_focus();
}

void ReportNames::BUTTON31_ON() {
    Runtime& rt = m_.rt();
    if (Form* w = rt.find_form("FORM3")) w->close();
    // Undoes the disable in open_window. A disabled window takes no input, so this comes before it
    // is brought to the front.
    m_.mainform().enable();
    m_.bring_to_front();
    m_.list().MAINFORM_START();
}

// FORM3 as every report program has it; the program's code finishes it at its start.
void register_names_form(FormResources& resources) {
    using K = ControlKind;
    FormSpec spec{.resource = "form3", .name = "FORM3", .caption = "", .x = 395, .y = 172, .width = 287, .height = 581};
    // Without a close box the user leaves by BUTTON31, which also enables the main window again; a
    // plain close would leave that window disabled.
    spec.close_box = false;
    const ControlRow rows[] = {
        {K::Edit, "EDIT11", 24, 48, 240, 30, "", kMincho, 22},
        {K::Button, "BUTTON32", 24, 84, 240, 36, "ＲＥＣＯＲＤ(NEW/CHANGE)", kMincho, 16},
        {K::List, "LIST4", 24, 126, 240, 304, "", kMincho, 20},
        {K::Button, "BUTTON31", 24, 492, 240, 42, "ＲＥＴＵＲＮ", kMincho, 18},
    };
    for (const ControlRow& row : rows) spec.controls.push_back(control_spec(row));
    resources.add(std::move(spec));
}

}  // namespace qv
