/*
 * Keeps the comment master in step with its list window and writes the report mark of the open
 * visit. The constructor binds each handler to its event name on the module. A click on a list row
 * puts the window into changing mode through MASTER_ROW and MASTER_EDITING, BUTTON4_ON then
 * changes that row or adds a new comment, and end_registration() returns to adding. After a change
 * to the file the list is built again from the file, so that row numbers and file lines agree.
 */
#include "programbase/report_carried.h"

#include "common/data_path.h"
#include "common/layouts_visit.h"
#include "common/masters.h"
#include "common/result_marks.h"
#include "common/sjis_text.h"
#include "common/visit_reader.h"
#include "programbase/action_write.h"
#include "programbase/leaving.h"
#include "programbase/report_module.h"

namespace qv {

namespace {

constexpr int kShownBytes = static_cast<int>(kome_da::ADDED_LINE_BYTES);
// Counted in characters, where kShownBytes counts bytes: a changed comment is cut by this limit,
// an added one by the other.
constexpr std::size_t kChangedCharacters = 36;

}  // namespace

// Only a reference to the module is kept, so the module must outlive this object.
ReportCarried::ReportCarried(ReportModule& m) : m_(m) {
    m.bind(*this, {{"LIST2_CLICK", &ReportCarried::LIST2_CLICK},
                   {"LIST2_DBLCLICK", &ReportCarried::LIST2_DBLCLICK},
                   {"BUTTON4_ON", &ReportCarried::BUTTON4_ON},
                   {"BUTTON5_ON", &ReportCarried::BUTTON5_ON},
                   {"RADIO3_ON", &ReportCarried::RADIO3_ON},
                   {"RADIO4_ON", &ReportCarried::RADIO4_ON},
                   {"BUTTON60_ON", &ReportCarried::BUTTON60_ON},
                   {"CLEAR_ON", &ReportCarried::CLEAR_ON},
                   {"FORM7_CLICK", &ReportCarried::FORM7_CLICK},
                   {"FORM4_START", &ReportCarried::FORM4_START}});
}

std::filesystem::path ReportCarried::comment_file() const { return m_.db_file(kome_da::FILE_NAME); }

// Row j of the list is the j-th comment of the master: its j-th non-blank line.
void ReportCarried::rebuild_list(Control& list) {
    // Cleared before the file is looked for, so a missing master leaves an empty list.
    list.clear_items();
    if (!find_existing(comment_file())) return;
    const std::vector<std::string> comments = comment_entries(read_comment_file(comment_file()));
    std::vector<std::string>& shown = m_.s().COMMENT_MASTER;
    // Texts are stored from slot 1, so three comments need four slots. The vector grows but never
    // shrinks here: after a deletion, slots past the last comment keep their old text.
    if (shown.size() <= comments.size()) shown.resize(comments.size() + 1);
    std::vector<ListItem> items;
    for (std::size_t i = 0; i < comments.size(); ++i) {
        shown[i + 1] = " " + sjis_left(comments[i], kShownBytes);
        items.push_back(ListItem{shown[i + 1]});
    }
    list.set_items(std::move(items));
}

void ReportCarried::LIST2_CLICK(Event& event) {
    Control& box = event.form->control("EDIT16");
    MASTER_ROW = event.form->control("LIST2").list_index() + 1;
    if (!find_existing(comment_file())) return;
    const std::vector<std::string> lines = read_comment_file(comment_file());
    // The list leaves out blank lines, so its row is not the file's line. In a file holding A, a
    // blank line and B, row 2 is B, at index 2 of the lines.
    const auto at = comment_line_index(lines, static_cast<std::size_t>(MASTER_ROW));
    box.set_text(at ? sjis_left(trimmed(lines[*at]), kShownBytes) : std::string());
    box.set_focus();
    // From here BUTTON4_ON changes this row instead of adding a comment.
    MASTER_EDITING = 1;
}

void ReportCarried::LIST2_DBLCLICK(Event& event) {
    Form& window = *event.form;
    // Changing mode ends before the question is asked, so after either answer the next
    // registration adds a comment.
    MASTER_EDITING = 0;
    Control& box = window.control("EDIT16");
    Control& list = window.control("LIST2");
    const Answer answer = m_.rt().msgbox("選択した項目を削除してよろしいですか ?", "マスタ項目の削除", Buttons::YesNo,
                                         Icon::Information, &window);
    if (answer == Answer::Yes) {
        window.set_pointer(Pointer::Busy);
        // The row is read before the list is emptied, since the selection goes with the items.
        MASTER_ROW = list.list_index() + 1;
        list.clear_items();
        list.add_item(m_.s().COMMENT_MASTER.size() > 1 ? m_.s().COMMENT_MASTER[1] : std::string());
        if (find_existing(comment_file())) {
            // No replacement text means that the row's line is deleted.
            rewrite_comment(comment_file(), read_comment_file(comment_file()), static_cast<std::size_t>(MASTER_ROW),
                            std::nullopt);
            rebuild_list(list);
        }
    }
    window.set_pointer(Pointer::Arrow);
    box.set_text("");
    box.set_focus();
    list.set_list_index(-1);
}

void ReportCarried::BUTTON4_ON(Event& event) {
    Form& window = *event.form;
    Control& box = window.control("EDIT16");
    Control& list = window.control("LIST2");
    // Dropping the selection loses nothing: change_comment() takes its row from MASTER_ROW.
    list.set_list_index(-1);
    // Text that the Shift-JIS master cannot hold is refused before it reaches the file.
    if (!m_.storable(box)) return;
    if (MASTER_EDITING > 0) change_comment(box, list, window);
    else add_comment(box, list, window);
}

void ReportCarried::refuse_empty(Form& window) {
    m_.rt().sound().beep();
    m_.rt().msgbox("コメントを入力して下さい !", "NO DATA", Buttons::Ok, Icon::Information, &window);
}

void ReportCarried::add_comment(Control& box, Control& list, Form& window) {
    // The first trim keeps leading blanks from using up the byte limit; the second removes blanks
    // that the cut leaves at the end.
    const std::string text = trimmed(sjis_left(trimmed(box.text()), kShownBytes));
    if (text.empty()) {
        refuse_empty(window);
    } else if (!append_comment(comment_file(), text)) {
        m_.rt().sound().beep();
        m_.rt().msgbox(std::string(kome_da::FULL_TEXT), std::string(kome_da::FULL_TITLE), Buttons::Ok,
                       Icon::Information, &window);
    } else {
        box.set_text("");
        rebuild_list(list);
    }
    // Reached after a refusal too, so the box is emptied whether or not the comment was stored.
    end_registration(box);
}

void ReportCarried::change_comment(Control& box, Control& list, Form& window) {
    if (!find_existing(comment_file())) {
        end_registration(box);
        return;
    }
    // The text is stored with its blanks as typed; it is trimmed only to test whether anything was
    // entered.
    const std::string text = first_characters(box.text(), kChangedCharacters);
    if (trimmed(text).empty()) {
        refuse_empty(window);
        // Still changing the same row.
        box.set_text("");
        // Returning without end_registration() keeps MASTER_ROW and MASTER_EDITING for the next
        // try.
        box.set_focus();
        return;
    }
    rewrite_comment(comment_file(), read_comment_file(comment_file()), static_cast<std::size_t>(MASTER_ROW), text);
    rebuild_list(list);
    end_registration(box);
}

void ReportCarried::end_registration(Control& box) {
    // Rows count from 1, so 0 stands for no row.
    MASTER_ROW = 0;
    MASTER_EDITING = 0;
    box.set_text("");
    box.set_focus();
}

void ReportCarried::BUTTON5_ON() {
    if (Form* names = m_.rt().find_form("FORM3")) names->close();
    m_.bring_to_front();
    show_main_again(m_.mainform());
}

// The radios show the mark the record holds: the one written, or, where a record held elsewhere refused it, the
// one last read or written. No visit open: there is no record to mark, and the click stands.
void ReportCarried::mark_b4(Event& event, const char* value) {
    const long record = m_.s().CURRENT_RECORD;
    if (record < 1) {
        show_report_mark(*event.form, val_unbounded(value) > 0);
        return;
    }
    // stored_mark() takes the value only after a successful write. If the stored mark is "1" and
    // writing "-1" is refused, it stays "1" and radio3 is shown chosen again.
    if (written_or_told({event.form}, std::vector<std::string>{std::string(tuketa::FILE_NAME)},
                        [&](BusyAction& action) {
                            VisitReader(m_.state().DB_FOLDER, action.retry_hook())
                                .write({&tuketa::LAYOUT, &tuketa::REPORTED_B4, 1, value, record});
                        }))
        stored_mark() = value;
    show_report_mark(*event.form, val_unbounded(stored_mark()) > 0);
}

// The sign carries the meaning: a mark above zero shows as reported, anything else as not
// reported.
void ReportCarried::RADIO3_ON(Event& event) { mark_b4(event, "1"); }
void ReportCarried::RADIO4_ON(Event& event) { mark_b4(event, "-1"); }

void ReportCarried::BUTTON60_ON() {
    // FORM4_START fills in the first page's rows without setting GRID_PAGE, while
    // ReportCarriedRows picks its cells by it. The reset keeps the two in step at the next
    // opening.
    m_.s().GRID_PAGE = 0;
    if (Form* entry = m_.rt().find_form("FORM4")) entry->close();
    m_.bring_to_front();
    m_.mainform().show();
    m_.mainform().enable();
    m_.list().MAINFORM_START();
}

// Bound like the other handlers, but the event changes nothing.
void ReportCarried::CLEAR_ON() {}

void ReportCarried::FORM7_CLICK(Event& event) {
    Control& list = event.form->control("LIST4");
    // An empty list has no selection to drop and is left alone.
    if (list.item_count() > 0) list.set_list_index(-1);
}

}  // namespace qv
