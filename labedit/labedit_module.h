#pragma once
// labedit, the test-data entry program: one module whose handlers are named as the windows raise
// them. Its shared state is LabeditState (labedit_state.h); the handlers live in sources by
// subsystem: start-up and leaving, the master tables, the examinee list and its builders, the ID
// lookup and the list-window commands.
#include "labedit/labedit_state.h"
#include "common/visit_scan.h"
#include "labedit/examinee_row.h"
#include "runtime/module.h"
#include "runtime/runtime.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv::labedit {

// Selects the first (blank) entry of a combo box that has entries.
void select_first(Control& combo);

// Registers labedit's form resources with the runtime.
void register_forms(FormResources& resources);

class Labedit : public Module {
public:
    // program_folder: where DDRR lies (the current folder when the program is started normally).
    explicit Labedit(Runtime& runtime, std::filesystem::path program_folder = ".");

    const LabeditState& state() const { return s_; }

    void main() override;
    void on_error(const RuntimeError& error) override;  // ON_ERROR_HANDLER

    // --- handlers ----------------------------------------------------------------------------
    void MAINFORM_START();
    void MAINFORM_QUERYCLOSE(Event& event);
    void MAINFORM_CLICK();
    void FORM4_QUERYCLOSE(Event& event);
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

    // The visit kinds of the three filter buttons, in the order of the buttons on screen.
    enum class VisitKind { CheckUp, Outpatient, Inpatient };
    // The two search fields of the kana-name and examination-date searches.
    enum class SearchField { KanaName, ExamDate };
    // Outcome of LOOKUP_BY_ID.
    enum class Lookup { Refused, NoVisits, Listed };

private:
    // Start-up (startup.cpp).
    void SET_ERA_NAMES();
    void SET_HCV_TEXTS();
    void READ_DATA_DRIVE();
    void READ_EDIT_MODE();
    // Main window drawing (main_window.cpp).
    void DRAW_MAIN_WINDOW_FIRST();
    void DRAW_MAIN_WINDOW_SECOND();
    void DRAW_MODE_TITLE();
    void paint_progress_strip();
    void START_SCAN_PROGRESS(const ScanProgress& progress);
    void UPDATE_SCAN_PROGRESS(long k, long total);
    // Lock and leaving (use_lock.cpp, leaving.cpp).
    void USE_LOCK_CHECK();
    void RELEASE_USE_LOCK();
    void SECOND_INSTANCE_CHECK();
    void start_menu(std::string_view file_name, ShowMode show);
    // The lock released, the menu started, the program ended: the main window's close and end button.
    [[noreturn]] void leave_to_menu();
    void drop_always_on_top();
    void tell_network_busy();  // the message of a file held by another program
    // Master files (master_loading.cpp).
    void LOAD_MASTER_TABLES();
    // Examinee list (examinee_list.cpp).
    void run_list_stages();
    void read_paper_choice();
    void read_comment_master();
    ScanSpec ordinary_list_scan() const;
    int collect_exam_dates(std::optional<ScanResult>& rows);
    void build_ordinary_list(std::optional<ScanResult>& scanned);
    void SHOW_PREPARED_ROWS(bool rows_prepared);
    void LIST_BUILD_FAILED(int code);
    // List builders (list_builders.cpp).
    void FILTER_BY_VISIT_KIND(VisitKind kind);
    void SEARCH_EXAMINEE_LIST(SearchField field);
    void tell_nothing_found(const std::string& message);
    void search_field_focus(std::string_view field, ImeMode ime);
    ScanHooks scan_hooks();
    void show_rows(std::vector<ExamineeRow> rows);
    // LIST1 holds these rows, each with its record number, replaced in one change.
    void fill_list(const std::vector<ExamineeRow>& rows, std::size_t count);
    bool SCAN_CANCELLED();
    // ID lookup and roster pick (id_lookup.cpp).
    Lookup LOOKUP_BY_ID(double number, bool report_by_paper, bool events_per_visit);
    bool ROSTER_PICK(std::string& chosen_id_text);
    // List-window commands (list_commands.cpp).
    void reset_list_window();
    void reset_search_fields();
    void choose_paper(bool b4);

    // Shared helpers.
    Form& mainform() const { return *MAINFORM; }
    Control& ctl(const std::string& name) const { return MAINFORM->control(name); }
    void busy(bool on);
    void refuse();  // the sound of a refused action
    void close_form(Form*& form);
    bool loadable(std::string_view resource) const;
    double row_limit() const;
    bool report_b4() const;
    // The key of a search field once Enter has put a line break into it (the field then shows the
    // key, trimmed); nothing while the user is still typing.
    std::optional<std::string> entered_key(Control& field);
    // Text typed into a search field that has no CP932 form is refused here, with a message.
    bool typed_text_storable(Control& field);

    std::filesystem::path program_folder_;
    LabeditState s_;
    // The forms of labedit, as the handlers test and close them.
    Form* MAINFORM = nullptr;
    Form* FORM3 = nullptr;
    Form* FORM4 = nullptr;
    Form* FORM5 = nullptr;
    Form* FORM6 = nullptr;
    Form* FORM7 = nullptr;
    Form* FORM8 = nullptr;
    Form* FORM9 = nullptr;
    bool in_failure_rebuild_ = false;
};

}  // namespace qv::labedit
