#pragma once
// The sheet programs' main window, once: start-up with the single-user lock, the error handler, the
// list of the chosen check-ups and its searches and look-ups, the hand-over to the entry program, the
// default texts and print options, the bulletin board, the judging doctors and the multiple-printing
// dialog that feeds the print run. A sheet program is a SheetModule with its SheetConfig and its main
// form; each window or subsystem is one handler class below, over the one SheetModule that holds the
// shared state.
#include "common/layouts_sheet.h"
#include "common/runtime_error.h"
#include "common/sheet_files.h"
#include "common/sheet_grading.h"
#include "common/visit_scan.h"
#include "programbase/board_note.h"
#include "programbase/list_module.h"
#include "programbase/report_row.h"
#include "programbase/sheet_config.h"
#include "programbase/start_retry.h"
#include "runtime/form_resource.h"
#include "runtime/module.h"
#include "runtime/runtime.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// A visit of the multiple-printing list, as the print run gets it: the check-up number whole, whatever
// the list's two-byte column shows of it.
struct ListedVisit {
    long record = 0;
    std::string checkup;  // CHECKUP_INDEX, trimmed
    std::string date;     // EXAM_DATE, trimmed
};

struct SheetCriteriaReadings;

// What a print run of a sheet program knows when it makes the program's sheet.
struct SheetRun {
    std::filesystem::path data_folder;                         // LABFILES
    std::filesystem::path program_folder;                      // the workstation's option files
    std::vector<ListedVisit> visits;                           // the selected visits, in list order
    std::vector<std::pair<std::string, std::string>> options;  // by value name: "1" on, "0" off
    CheckupChoices choices;                                    // the chosen check-ups as the window holds them
    grading::RowSwitches row_switches{};
    std::shared_ptr<SheetCriteriaReadings> criteria;  // the criteria as the program's runs read them
    std::string option(std::string_view name) const;
    const ListedVisit* visit(long record) const;
    // A visit belongs to the chosen check-ups (its CHECKUP_INDEX names one of their lines).
    bool chosen(std::string_view checkup_index) const;
};

// Beside the list state: the list's CHECKUP_NAME holds the check-up names by IRAI.DA line, and its
// REQUESTER_NAME the first column of IRAI.DA, which the sheets' lists show in the requester's place.
struct SheetState : ListState {
    RequestNames AREA_NAME;  // area names by KIJUN.DA line

    std::string LOCK_TEXT;
    long LIST_START_COUNT = 0;  // rebuilds so far: the one that opens the window is 1
    int PERSON_LIST_MODE = 0;   // 1: the list holds one examinee's visits (roster or ID)
    std::string PICKED_RECORD;  // the record number of the row acted on
    // The chosen check-ups as the last reading of their file left them (list positions, trimmed), and
    // the check-ups they choose over the IRAI.DA lines of the list positions.
    std::array<std::string, 7> CHECKUP_CHOICE;  // 1..6
    CheckupChoices CHOSEN_CHECKUPS;
    // The print options by row of the configuration.
    std::vector<std::string> OPTION_VALUES;

    // The judging doctors as the last listing read them, and the dialog's choice.
    std::vector<std::string> DOCTOR_NAMES;
    int DOCTOR_SEL = 0;
    int DOCTOR_EDIT_MODE = 0;

    // The multiple-printing dialog: the year chosen, the row switches, the listed visits by row.
    std::string YEAR_CHOICE;
    grading::RowSwitches ROW_SWITCH{};
    std::vector<ListedVisit> PRINT_VISITS;
};

class SheetModule;
class FileWrites;

// The row of a family's table whose box names the event's handler ("EDIT29_CHANGE": EDIT29).
template <class Row, class Box>
const Row& row_of_event(std::span<const Row> rows, const Event& event, Box box) {
    const std::string_view handler(event.handler);
    const std::string_view control = handler.substr(0, handler.find('_'));
    for (const Row& row : rows)
        if (box(row) == control) return row;
    throw RuntimeError(err::illegal_call, "no row for " + event.handler);
}

// Start-up, the lock, the list count and leaving.
class SheetStartup {
public:
    explicit SheetStartup(SheetModule& m);
    void main_line();
    void KENSUU_ON();
    void BUTTON56_ON();
    void MAINFORM_QUERYCLOSE(Event& event);
    // The release on a road that ends the program whatever it answers (a log-off, a start that cannot go on): the
    // one busy retry; a lock record still held, or a failing write, stays for the menu's lock release, told to no one.
    void RELEASE_USE_LOCK_AT_END();
    // The window's first build reads its settings (read(reads)) as the last steps of the start; a later build on a
    // retry of its own, a record held past it told ＢＵＳＹ: false, and the window keeps what it showed.
    [[nodiscard]] bool window_settings(const std::function<void(const FileRead&)>& read);

private:
    bool leave(CloseReason reason);
    void write_free_lock();  // the lock record blanked, on no retry: only among leaving's writes or at the end
    void draw_fixed_texts();
    void USE_LOCK_CHECK(StartSteps& steps);
    void read_masters();
    // The steps of a start; one held past the retry frees the lock this start wrote and leaves by the menu.
    void start(const std::function<void(StartSteps&)>& steps);
    SheetModule& m_;
    bool lock_written_ = false;    // by this start, so that a start that cannot go on frees it
    bool window_started_ = false;  // the window's first build has read its settings
};

// The list of the chosen check-ups, its date list and searches, the check-up lists and the window's
// small focus and click handlers.
class SheetList {
public:
    explicit SheetList(SheetModule& m);
    void MAINFORM_START() { static_cast<void>(build()); }
    // The list rebuilt with the window's settings as stored. False where a settings record was still held after
    // the build's retry: told, and the window keeps the list, boxes and ticks it showed (the caller's steps after
    // the build are left out).
    [[nodiscard]] bool build();
    void BUTTON57_ON();
    void COMBO1_CHANGE();
    void SEARCH_CHANGE(Event& event);    // EDIT3_CHANGE, EDIT5_CHANGE
    void SEARCH_SETFOCUS(Event& event);  // EDIT3_SETFOCUS, EDIT5_SETFOCUS
    void CHECKUP_LIST_CHANGE();          // COMBO4_CHANGE ... COMBO9_CHANGE
    void CHECKUP_SEARCH_CHANGE();        // the check-up name list's COMBO4_CHANGE
    void CHECKUP_SEARCH_SETFOCUS();      // ... and its COMBO4_SETFOCUS
    void COMBO1_SETFOCUS();
    void CLOSE_BOARD_ONLY();  // MAINFORM_RESIZE
    void MAINFORM_CLICK();
    void EDIT336_SETFOCUS();
    void LABEL_SETFOCUS();  // the label boxes give the focus back to the window

    // The chosen check-ups as stored, on `read`; none where the file holds none (the positions in force stay).
    std::optional<CheckupChoices::Positions> read_checkup_choice(const FileRead& read) const;
    // The positions read made the ones in force, and the six lists set: false when none is chosen.
    bool show_checkup_choice(const std::optional<CheckupChoices::Positions>& stored);
    bool show_checkup_choice();  // the lists as CHECKUP_CHOICE holds them
    // Stores the positions of the six lists as the chosen check-ups, among the writes of an action.
    void store_checkup_choice(FileWrites& writes);
    // The rows of a scan's visits in the main list's format.

private:
    void no_hits(const ListSearch& search);
    // The list rebuilt from the newest visits, its searches emptied and the strip cleared.
    void rebuild_afresh();
    void finish_build();
    void draw_option_labels();
    // The rebuild's warnings are shown at this rebuild.
    bool warns() const;
    // The scan of one examination date (the date list and the typed date).
    ScanSpec date_scan(const std::string& date) const;
    SheetModule& m_;
};

// The print options of the five check boxes.
class SheetOptions {
public:
    explicit SheetOptions(SheetModule& m);
    // The stored values by row of the configuration, each file on `read`; show() gives them to the boxes.
    std::vector<std::string> read(const FileRead& read) const;
    void show(std::vector<std::string> values);
    void CHECK_ON(Event& event);  // CHECK1_ON ... CHECK5_ON

private:
    SheetModule& m_;
};

// The default texts of the sheet.
class SheetDefaults {
public:
    explicit SheetDefaults(SheetModule& m);
    // The stored texts by row of the configuration, each file on `read`; show() puts them into their boxes.
    std::vector<std::string> read(const FileRead& read) const;
    void show(const std::vector<std::string>& texts);
    // Stores every text on a person's action: false when a record held elsewhere was told. The writes of a
    // larger action go into its `writes`.
    bool store();
    void store(FileWrites& writes);
    void DEFAULT_CHANGE(Event& event);    // EDIT29_CHANGE, ...
    void DEFAULT_SETFOCUS(Event& event);  // EDIT29_SETFOCUS, ...
    void BUTTON44_ON();

private:
    enum class CreateFile { No, Yes };
    const DefaultText& row_of(const Event& event) const;
    const Layout& file_of(const DefaultText& row) const;
    void store_one(FileWrites& writes, const DefaultText& row, CreateFile create);
    SheetModule& m_;
};

// The visits of one examinee: chosen in the roster program or typed into the ID box.
class SheetLookup {
public:
    explicit SheetLookup(SheetModule& m);
    void BUTTON17_ON();
    void EDIT316_CHANGE();
    void EDIT316_SETFOCUS();

private:
    // The examinee's visits of the chosen check-ups as rows, and the kanji name of the last undeleted
    // visit of the chain; nothing when the number names no examinee.
    struct Found {
        std::vector<CollectedVisit> visits;
        std::string last_name;
    };
    std::optional<Found> visits_of(double id);
    void show_examinee(const std::vector<CollectedVisit>& visits);
    SheetModule& m_;
};

// The hand-over of an examinee to the entry program.
class SheetHandOver {
public:
    explicit SheetHandOver(SheetModule& m);
    void LIST1_DBLCLICK();

private:
    std::optional<std::string> picker_reply();
    SheetModule& m_;
};

// The bulletin board FORM3 of a visit.
class SheetBoard {
public:
    explicit SheetBoard(SheetModule& m);
    void LIST1_CLICK();
    void FORM3_START(Event& event);
    void EDIT26_SETFOCUS();
    void EDIT26_CHANGE();
    void RADIO1_ON();
    void RADIO2_ON();
    void CHECK_ON(Event& event);  // the board's own check boxes (CHECK1_ON)
    void BUTTON16_ON();
    void FORM3_QUERYCLOSE(Event& event);
    // Closes the board when it is open.
    void close();

private:
    // A status control clicked: the main window waits for OK, and the hint asks for it where a change was stored.
    void status_changed(bool stored);
    void refocus_note();
    void mark(bool reported);
    // One action on the board: the board and the main window behind it are paused while it waits.
    void board_action(const std::function<void(VisitReader&)>& work);
    // The visit's note, marks and status boxes as stored, into the board being opened.
    void show_stored(VisitReader& reader, long record);
    // Stores the note's lines at ＯＫ; false where the board stays (the person was told why).
    bool store_note_of(long record, const std::vector<std::string>& lines);
    void back_to_main(int row, bool select_row);
    SheetModule& m_;
    MemoLines opened_;              // the note's memo lines as stored when the board opened
    std::optional<bool> reported_;  // the mark the radios show, as stored; none: the file holds no record
    bool hint_kept_ = false;        // the note's next focus is given back after a refusal: the hint stays
};

// The judging doctors dialog FORM7 and its file HAN_ISI.
class SheetDoctors {
public:
    explicit SheetDoctors(SheetModule& m);
    void BUTTON41_ON();
    void FORM7_START(Event& event);
    void EDIT47_SETFOCUS();
    void LIST5_CLICK();
    void BUTTON42_ON();
    void LIST5_DBLCLICK();
    void FORM7_CLICK();
    void BUTTON43_ON();
    void FORM7_QUERYCLOSE(Event& event);
    // The doctors of HAN_ISI (none when the file is missing), which the print run prints by number.
    std::vector<std::string> read_doctors() const;

private:
    void list_doctors();
    std::filesystem::path file() const;
    SheetModule& m_;
};

// The multiple-printing dialog FORM4 and the print run it starts.
class SheetPrint {
public:
    SheetPrint(SheetModule& m, ReportPrinterFactory make_printer);
    void BUTTON58_ON();
    void FORM4_START(Event& event);
    void COMBO3_CHANGE();
    void CHECKUP_CHANGE();  // the check-up name list of the dialog (COMBO2_CHANGE)
    void RESET_ON();        // the RESET button (BUTTON35_ON, or BUTTON36_ON where the dialog has them apart)
    void UNSELECT_ON();     // the "選択解除" button
    void BUTTON37_ON();
    void BUTTON31_ON();
    void BUTTON32_ON();
    void FORM4_QUERYCLOSE(Event& event);

private:
    enum class Variant { Opening, Reset, Year, Checkup };
    int checkup_choice() const;
    [[nodiscard]] bool reload(Form& window);
    [[nodiscard]] bool refiltered(Form& form);
    void fill_years();
    void give_main_back();
    void FILL_PRINT_LIST(Variant variant);
    SheetRun run_of(const std::vector<long>& records) const;
    bool ask_run_questions(SheetRun& run) const;
    Form& dialog() const;
    SheetModule& m_;
    ReportPrinterFactory make_printer_;
    std::shared_ptr<SheetCriteriaReadings> criteria_;
    bool running_ = false;
    // The check-up and year chosen when the dialog's list was last filled.
    std::array<std::pair<const char*, int>, 2> listed_for_{{{"COMBO2", 0}, {"COMBO3", 0}}};
};

// The metabolic-syndrome criteria dialog FORM6 and its file METABO_H.
class SheetMetabolicCriteria {
public:
    explicit SheetMetabolicCriteria(SheetModule& m);
    void BUTTON38_ON();
    void FORM6_START(Event& event);
    void LIMIT_CHANGE(Event& event);  // EDIT38_CHANGE ... EDIT46_CHANGE
    void LIMIT_SETFOCUS();            // EDIT38_SETFOCUS ... EDIT46_SETFOCUS
    void BUTTON40_ON();
    void BUTTON39_ON();

private:
    void back_to_main();
    SheetModule& m_;
    std::array<std::string, metabo_h::LIMITS> opening_;  // the limits as stored, read as the dialog opens
};

// Registers FORM3, FORM4, FORM6 and FORM7, the windows that every sheet program shares, with the controls
// that the program places apart and the board's controls of its own.
void register_sheet_forms(FormResources& resources, std::span<const SharedFormPlace> places = {},
                          std::span<const ControlRow> board_controls = {});

// A sheet program's main form: its place, its form font's size and its controls in the order of the
// resource (caption boxes, disabled and read-only, take the window colour; the name heading is cyan).
struct SheetMainForm {
    int x, y;
    double font_size;
    std::span<const ControlRow> controls;
    int width = 1024, height = 890;
    const char* face = kGothic;
};
FormSpec sheet_main_form(const SheetConfig& config, const SheetMainForm& main);
FormSpec criteria_form_spec();

class SheetModule : public ListModule {
public:
    SheetModule(Runtime& runtime, const SheetConfig& config, std::filesystem::path program_folder,
                ReportPrinterFactory make_printer = {});
    ~SheetModule() override;

    const SheetConfig& config() const { return config_; }
    const SheetState& state() const { return s_; }
    SheetState& s() { return s_; }

    void main() override;
    void rebuild() override;
    // Empties the search boxes and the ID box, and puts the check-up name list back on its empty entry
    // unless told to keep it.
    enum class KeepCheckupSearch { No, Yes };
    void empty_search_boxes() override { empty_search_boxes(KeepCheckupSearch::No); }
    void empty_search_boxes(KeepCheckupSearch keep);
    std::filesystem::path lab_file(std::string_view name) const { return s_.DB_FOLDER / name; }
    // The membership rule: the visit's check-up is one of the chosen ones (of the numbers taken).
    bool chosen(const RecordView& data, CheckupNumber numbers = CheckupNumber::AboveZero) const;

    SheetStartup& startup() { return *startup_; }
    SheetList& list() { return *list_; }
    SheetOptions& options() { return *options_; }
    SheetDefaults& defaults() { return *defaults_; }
    SheetBoard& board() { return *board_; }
    SheetDoctors& doctors() { return *doctors_; }

private:
    void handle_error(int code) override;
    const SheetConfig& config_;
    SheetState s_;
    std::unique_ptr<SheetStartup> startup_;
    std::unique_ptr<SheetList> list_;
    std::unique_ptr<SheetOptions> options_;
    std::unique_ptr<SheetDefaults> defaults_;
    std::unique_ptr<SheetLookup> lookup_;
    std::unique_ptr<SheetHandOver> hand_over_;
    std::unique_ptr<SheetBoard> board_;
    std::unique_ptr<SheetDoctors> doctors_;
    std::unique_ptr<SheetMetabolicCriteria> criteria_;
    std::unique_ptr<SheetPrint> print_;
};

}  // namespace qv
