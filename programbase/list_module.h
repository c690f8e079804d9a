#pragma once
// The list window that the report programs and the sheet programs share, once: the module's error guard
// and small services (the busy pointer, bringing the window to the front, refusing text without a CP932
// form, the list count), the scans with the window's part (events, Esc, the progress strip), the
// searches' rows, the rows of a look-up kept for the next rebuild, the roster pick's opening steps and
// the date list. What a program shows differently is its ListConfig; ReportModule and SheetModule add
// their own windows and the handlers whose steps their programs order differently.
#include "common/runtime_error.h"
#include "common/visit_scan.h"
#include "programbase/exam_dates.h"
#include "programbase/list_config.h"
#include "programbase/program_environment.h"
#include "programbase/progress_strip.h"
#include "runtime/module.h"
#include "runtime/runtime.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// After the error handler has run: the program goes on (its handler chose where), or it ends.
enum class AfterError { GoesOn, Ends };

class ListModule : public Module {
public:
    ~ListModule() override;

    const ProgramEnvironment& env() const { return env_; }
    ProgramEnvironment& env() { return env_; }

    // ON_ERROR_HANDLER: a failure inside the handler itself ends the program (it was ending, or cannot
    // tell the user). A list scan's held record is told and the program goes on (told_held_in_scan).
    void on_error(const RuntimeError& error) final;
    // A list scan that ended at a record the person has already been told of (by the action before the rebuild):
    // the program goes on as after a held scan that was told, nothing told again.
    void went_on_after_held_scan();

    Form& mainform() const { return rt().main_form(); }
    Control& ctl(std::string_view name) const { return mainform().control(std::string(name)); }
    void busy(bool on);
    void bring_to_front();
    // Typed text without a CP932 form is refused with a message; the box is emptied.
    bool storable(Control& box);
    double row_limit() const;

    // The rebuild of the list (the main window's start event).
    virtual void rebuild() = 0;
    // Empties every search box and the ID box.
    virtual void empty_search_boxes();
    // Empties the search boxes, or every box but the search's own and then the ID box.
    void empty_typed_searches();
    void empty_other_boxes(const ListSearch& search);
    // An entry refused as the configuration says: a beep, the refusal sound or a message.
    void refuse(const Refusal& refusal) { qv::refuse(rt(), refusal); }
    // COMBO1 back on its blank entry, where it has entries.
    void first_date();

    ProgressStrip strip() const;
    // A scan of the database folder with the window's part (events, Esc, progress); the other controls
    // take no input meanwhile.
    ScanResult scan(const ScanSpec& spec);
    // A scan that lets no window events run; the window is paused only while it waits for a held record.
    ScanResult scan_without_events(const ScanSpec& spec);
    // The search whose box names the event's handler (EDIT3_CHANGE: EDIT3).
    const ListSearch& search_of(const Event& event) const;
    // The rows of a scan's visits, and LIST1 and EXAMINEE_ROWS given them.
    std::vector<ListRow> rows_of(const std::vector<CollectedVisit>& visits, RowRules rules) const;
    void show_rows(std::vector<ListRow> rows);
    // A look-up's rows, kept for the next rebuild to show in place of its own.
    void prepare_rows(const std::vector<CollectedVisit>& visits);
    // The next rebuild shows the prepared rows: the window to the front, shown, enabled and rebuilt.
    void show_prepared();
    // The rebuild's part when rows were prepared: they fill the list, scrolled to its end.
    void show_kept_rows();
    // The date list of the rebuild's pass, as the configuration takes its dates.
    ExamDates exam_dates() const { return ExamDates(list_config_.date_list_visits); }
    void show_dates(const ExamDates& dates);
    // The number typed into the ID box EDIT316, once Enter has committed it: none while the user types,
    // after an empty Enter (which moves on to the kana box) or a refused entry (text without a CP932
    // form, or 0: refused as the configuration says and emptied).
    std::optional<double> typed_id();
    // The roster pick: the window empties its searches and hides while the picker runs; the reply, none
    // when the picker was closed.
    std::optional<std::string> pick_examinee();

protected:
    ListModule(Runtime& runtime, const ListConfig& config, ListState& state, std::filesystem::path program_folder,
               AfterError after);
    virtual void handle_error(int code) = 0;
    bool in_error_ = false;

private:
    void after_held_scan();

    const ListConfig& list_config_;
    ListState& list_state_;
    ProgramEnvironment env_;
    AfterError after_error_;
};

}  // namespace qv
