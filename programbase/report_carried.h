#pragma once
// Handlers that every report program carries for windows it does not have: the comment-master
// window's, and the data-entry window's start, option, focus and menu handlers. No window of a report
// program raises them; each acts on the window that raised it, like the windows it was made for.
#include "runtime/event.h"

#include <filesystem>
#include <string>

namespace qv {

class ReportModule;
class Form;
class Control;

class ReportCarried {
public:
    explicit ReportCarried(ReportModule& m);

    // The comment master KOME.DA: a click picks a row's comment for changing, a double-click deletes it,
    // BUTTON4 registers the box's text, BUTTON5 closes the window.
    void LIST2_CLICK(Event& event);
    void LIST2_DBLCLICK(Event& event);
    void BUTTON4_ON(Event& event);
    void BUTTON5_ON();

    // The B4 report mark of the visit open in the data-entry window: done, not done.
    void RADIO3_ON(Event& event);
    void RADIO4_ON(Event& event);
    void BUTTON60_ON();
    void CLEAR_ON();
    void FORM7_CLICK(Event& event);

    // The data-entry window's start: its option lists, the last four visits of the chosen visit's
    // chain, its header and the first page of the result grid with the low and high flags.
    void FORM4_START(Event& event);

private:
    std::filesystem::path comment_file() const;
    void rebuild_list(Control& list);
    void add_comment(Control& box, Control& list, Form& window);
    void change_comment(Control& box, Control& list, Form& window);
    void end_registration(Control& box);
    void refuse_empty(Form& window);
    void mark_b4(Event& event, const char* value);
    // The data-entry window's start (report_carried_entry.cpp).
    long chosen_record();
    void fill_option_lists(Form& window);
    void load_visits(Form& window, long record);
    void show_print_status(Form& window);
    // The B4 report mark of the newest visit, as last read or written, and the radios showing a mark.
    std::string& stored_mark();
    void show_report_mark(Form& window, bool reported);
    void show_header(Form& window);
    void show_grid_page(Form& window);

    ReportModule& m_;
    int MASTER_ROW = 0;
    int MASTER_EDITING = 0;
};

}  // namespace qv
