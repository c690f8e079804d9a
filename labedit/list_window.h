#pragma once
// The examinee list window (MAINFORM): its drawing, the ordinary list and its rebuild, the list
// builders and searches, the ID lookup and roster pick, and the window's commands. Its handlers are
// bound to the module by the constructor; the forms it opens (the comment master, the data-entry form
// and the row pop-up) are its own.
#include "common/visit_scan.h"
#include "labedit/examinee_row.h"
#include "labedit/labedit_context.h"
#include "labedit/memo_board.h"
#include "programbase/action_write.h"
#include "programbase/progress_strip.h"
#include "runtime/module.h"
#include "runtime/runtime.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::labedit {

// Selects the first (blank) entry of a combo box that has entries.
void select_first(Control& combo);

class ListWindow {
public:
    ListWindow(Module& module, LabeditContext& cx);

    // --- handlers ----------------------------------------------------------------------------
    void MAINFORM_START();
    void MAINFORM_QUERYCLOSE(Event& event);
    void MAINFORM_CLICK();
    void BUTTON56_ON();
    void KENSUU_ON();
    void BUTTON57_ON();
    void BUTTON3_ON();
    void LIST1_CLICK();
    void LIST1_DBLCLICK();
    void RADIO5_ON();
    void RADIO6_ON();
    void COMBO1_CHANGE();
    void BUTTON74_ON();
    void BUTTON75_ON();
    void BUTTON76_ON();
    void EDIT3_CHANGE();
    void EDIT5_CHANGE();
    void EDIT3_SETFOCUS();
    void EDIT5_SETFOCUS();
    void EDIT316_CHANGE();
    void EDIT316_SETFOCUS();
    void BUTTON17_ON();
    // The five searches beside the list (searches.cpp) and the focus rule of the search controls
    // and of the window (search_focus.cpp).
    void EDIT10_CHANGE();
    void EDIT11_CHANGE();
    void EDIT12_CHANGE();
    void COMBO18_CHANGE();
    void COMBO19_CHANGE();
    void COMBO1_SETFOCUS();
    void EDIT10_SETFOCUS();
    void EDIT11_SETFOCUS();
    void EDIT12_SETFOCUS();
    void COMBO18_SETFOCUS();
    void COMBO19_SETFOCUS();
    void MAINFORM_SETFOCUS();
    void MAINFORM_RESIZE();

    // --- what the memo board asks of the window (list_commands.cpp) ------------------------------
    // The board stored its lines: the window enabled, the list rebuilt and every search emptied.
    void after_memo_stored();
    // The board found no chosen visit: the window enabled, the list rebuilt, the progress display
    // cleared and the kana, date and ID fields emptied.
    void after_memo_without_visit();

    // --- what the error handler asks of the window (examinee_list.cpp) -------------------------------
    // A list scan met a record another workstation still holds (told by the handler): the action ends
    // there, the list and the lock as they were.
    void after_held_scan();

    // --- what the module's start-up draws and fills (main_window.cpp, master_loading.cpp) -------
    void attach();  // the main form is built: from here the window draws on it
    void DRAW_MAIN_WINDOW_FIRST();
    void DRAW_MAIN_WINDOW_SECOND();
    void DRAW_MODE_TITLE();
    void fill_search_lists();
    void busy(bool on);

    // The visit kinds of the three filter buttons, in the order of the buttons on screen.
    enum class VisitKind { CheckUp, Outpatient, Inpatient };
    // The two search fields of the kana-name and examination-date searches.
    enum class SearchField { KanaName, ExamDate };
    // Outcome of LOOKUP_BY_ID.
    enum class Lookup { Refused, NoVisits, Listed };
    // Which report-done mark the looked-up rows show: that of the chosen main paper, or the B4 one.
    enum class ReportMark { OfChosenPaper, B4 };
    // The two report papers of the radio buttons.
    enum class Paper { B4, A4 };
    // The searches of searches.cpp, in the order of their controls on screen.
    enum class Search { KanjiName, BirthDate, MemoText, CheckUp, Comment };

private:
    // Main window drawing (main_window.cpp).
    // The progress strip of the scans, with its frame outlined twice and its texts in the ink left.
    ProgressStrip strip() const;
    // Examinee list (examinee_list.cpp).
    void run_list_stages();
    // The build's records on the build's one retry (the first build's on a retry of the start's road); false when
    // one was still held after it (told).
    bool read_build_records(const std::function<void(const FileRead&)>& read);
    ScanSpec ordinary_list_scan() const;
    int collect_exam_dates(ScanResult& rows);
    void build_ordinary_list(ScanResult scanned);
    void SHOW_PREPARED_ROWS(bool rows_prepared);
    void LIST_BUILD_FAILED(int code);
    // List builders (list_builders.cpp).
    void FILTER_BY_VISIT_KIND(VisitKind kind);
    void SEARCH_EXAMINEE_LIST(SearchField field);
    void tell_nothing_found(const std::string& message);
    void search_field_focus(std::string_view control);
    // The scan of a list action (a search, a filter, the date choice, the ID look-up). The scan lets the
    // window's events run while the window takes no input but Esc (scan_in_window): no other action starts
    // meanwhile or once it has ended, and the running one keeps its files and its list to itself.
    ScanResult scan_in_turn(const ScanSpec& spec);
    void show_rows(std::vector<ExamineeRow> rows);
    // LIST1 holds these rows, each with its record number, replaced in one change.
    void fill_list(const std::vector<ExamineeRow>& rows, std::size_t count);
    // The five searches (searches.cpp).
    ScanSpec search_scan(Search search, const std::string& key, long position) const;
    void ENTERED_SEARCH(Search search);
    void PICKED_SEARCH(Search search);
    static bool birth_date_entry_valid(const std::string& entry);

    // ID lookup and roster pick (id_lookup.cpp).
    Lookup LOOKUP_BY_ID(double number, ReportMark mark, ScanEvents events);
    // List-window commands (list_commands.cpp).
    void reset_list_window();
    void reset_search_fields();
    void choose_paper(Paper paper);

    Runtime& rt() const { return cx_.rt(); }
    Form& mainform() const { return *MAINFORM; }
    Control& ctl(const std::string& name) const { return MAINFORM->control(name); }
    void refuse() { cx_.refuse(); }
    void close_form(Form*& form);
    double row_limit() const { return cx_.row_limit(); }
    bool report_b4() const { return cx_.report_b4(); }
    // The key of a search field once Enter has put a line break into it (the field then shows the
    // key, trimmed); nothing while the user is still typing.
    std::optional<std::string> entered_key(Control& field);
    // Text typed into a search field that has no CP932 form is refused here, with a message.
    bool typed_text_storable(Control& field);

    LabeditContext& cx_;
    LabeditState& s_;
    // The forms of this window, as the handlers test and close them.
    Form* MAINFORM = nullptr;
    Form* FORM3 = nullptr;
    Form* FORM4 = nullptr;
    Form* FORM8 = nullptr;
    bool in_failure_rebuild_ = false;
    MemoBoard memo_;
};

}  // namespace qv::labedit
