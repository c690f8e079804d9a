#pragma once
// The report programs' main window, once: start-up and settings, the error handler, the visit list
// and its searches, the lookup of one examinee, the print options, the name lists and the names
// window. A report program is a ReportModule with its ReportConfig and its main form; each window or
// subsystem is one handler class below, over the one ReportModule that holds the shared state.
#include "common/held_reads.h"
#include "common/settings_files.h"
#include "common/visit_columns.h"
#include "common/visit_scan.h"
#include "programbase/action_write.h"
#include "programbase/kept_messages.h"
#include "programbase/list_module.h"
#include "programbase/report_config.h"
#include "programbase/report_row.h"
#include "runtime/module.h"
#include "runtime/runtime.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

template <std::size_t Last>
using ReportTable = std::array<std::string, Last + 1>;  // entries 0..Last, entry k = line k

// The A4/B4 pair's own state, beside the list state that every list program keeps.
struct ReportState : ListState {
    static constexpr std::size_t ECG_ENTRIES = 900;
    static constexpr std::size_t REF_ENTRIES = 300;

    // Start-up.
    ReportTable<ECG_ENTRIES> ECG_CODES, ECG_TEXTS;
    int ECG_COUNT = 0;
    ReportTable<REF_ENTRIES> REF_LOW_M, REF_HIGH_M, REF_LOW_F, REF_HIGH_F, REF_UNIT;
    ReportTable<REF_ENTRIES> AREA_NAME;  // by roster area code
    ReportTable<REF_ENTRIES> STAIN_CODE_TEXT, IRAI_LIST7, MATERIAL_TEXT, STOOL_STATE_TEXT, STOOL_COLOUR_TEXT;
    ReportTable<REF_ENTRIES> MASTER_COL1;  // the comment lines of IRAI.DA
    // The option lists of KIJUN.DA by combo number k = 4, 5, 12 to 15 (COMBOk_ENTRIES, trimmed), the
    // number of lines that give each list an entry (COMBOk_COUNT), and the titles of lists 12 to 15 from
    // the file's last line (LIST_TITLE_k).
    std::array<ReportTable<REF_ENTRIES>, 16> COMBO_ENTRIES;
    std::array<int, 16> COMBO_COUNT{};
    std::array<std::string, 16> LIST_TITLE;

    // Print options as the last rebuild read them.
    std::string LDH_INS = "0", SAIK_MK = "0", ZERO_INS = "0";

    // Name lists as the last reading left them.
    std::vector<std::string> DOCTOR_NAMES, EXAMINER_NAMES;
    int NAMES_MODE = 0;       // 1 doctors, 2 examiners
    int CHOSEN_ENTRY = 0;     // entry taken by a click in the names window (from 1)
    int CHANGE_PENDING = 0;   // the next recording changes CHOSEN_ENTRY
    std::string CHOSEN_NAME;  // the name that entry showed when it was taken

    // The carried windows: the comment list's texts (entry j = the j-th comment, from 1) and the visit
    // open in the data-entry window (0: none; no window of the report programs opens one).
    std::vector<std::string> COMMENT_MASTER = std::vector<std::string>(2001);
    long CURRENT_RECORD = 0;
    // The visit that the data-entry window opens: the list's record (direction 0) or CURRENT_RECORD.
    std::string CHOSEN_RECORD_TEXT;
    int NAV_DIRECTION = 0;
    // Its four visit columns as the window's start loaded them, and the last column loaded (0: none),
    // whose examinee the window's header shows and whose sex code selects every column's limits.
    VisitColumns ENTRY_VISITS;
    int ENTRY_LAST_COLUMN = 0;
    // Its result grid: the page on view, and the flags of the rows that its pick list fills.
    int GRID_PAGE = 0;
    int CRYSTAL_ROW_FLAG = 0, GRAM_ROW_FLAG = 0, STOOL_STATE_ROW_FLAG = 0, STOOL_COLOUR_ROW_FLAG = 0;
};

// The print options: each box, its file (SAIK_MK with the database, shared by its workstations; the others in the
// program folder), and the value the state keeps of it, the one stored.
struct ReportOption {
    const char* check;
    SettingsFile file;
    std::string ReportState::*value;
};
inline constexpr ReportOption kReportOptions[] = {
    {"CHECK1", report_option_file("LDH_INS", SettingsPlace::ProgramFolder), &ReportState::LDH_INS},
    {"CHECK2", report_option_file("SAIK_MK", SettingsPlace::DataFolder), &ReportState::SAIK_MK},
    {"CHECK3", report_option_file("ZERO_INS", SettingsPlace::ProgramFolder), &ReportState::ZERO_INS},
};
using ReportOptionValues = std::array<std::string, std::size(kReportOptions)>;

class ReportModule;
class RunProblems;
class StartSteps;
class ReportCarried;
class ReportCarriedRows;

// Start-up, settings, the database-file choice and leaving (the close box and the end button).
class ReportStartup {
public:
    explicit ReportStartup(ReportModule& m);
    void main_line();
    void READ_SETTINGS(StartSteps& steps);
    // The reads of a build of the list window (its option boxes, the section choices), each naming its file: the
    // first build's on the start's retry, where a record still held is a start that cannot go on; every later one's
    // on a retry of its own, false after ＢＵＳＹ naming the file, the window left as it showed.
    [[nodiscard]] bool window_reads(const std::function<void(const FileRead&)>& read);
    void MAINFORM_QUERYCLOSE();
    void KENSUU_ON();
    void DBFILE_ON();
    void BUTTON16_ON();

private:
    void start(const std::function<void(StartSteps&)>& steps);
    void draw_captions();
    ReportModule& m_;
    bool window_started_ = false;  // the window's first build has read its files
};

// What a refresh after an action has to tell once the action has told its own: what its rebuild told (ＢＵＳＹ naming a
// file of the window's build, the list's notices), and a record still held after the retry, which ended it.
struct RefreshTold {
    KeptMessages messages;
    std::optional<HeldInScan> held;
};

// The visit list, its rebuild and the searches.
class ReportList {
public:
    explicit ReportList(ReportModule& m);
    void MAINFORM_START();
    void COMBO1_CHANGE();
    // EDIT3_CHANGE, EDIT5_CHANGE, ...: a typed search of the configuration, committed by Enter.
    void SEARCH_CHANGE(Event& event);
    // EDIT3_SETFOCUS, EDIT5_SETFOCUS, ...
    void SEARCH_SETFOCUS(Event& event);
    void BUTTON58_ON();
    void BUTTON59_ON();

    // A scan of the visits that the window's lists take, collecting the values of its rows.
    ScanSpec list_spec() const;

    // After an action that wrote reported marks (a print run, the status change): each row shows its visit's mark as
    // stored now, then the list is rebuilt from the record files. A row whose status record the file does not hold
    // keeps its text. A record still held after the retry keeps its row's text and ends the refresh, the list as far
    // as it was shown; it and what the rebuild told are given back, to be told after the action's own message. Any
    // other failure is named in `problems`.
    RefreshTold refresh_marks(RunProblems& problems);

private:
    void show_marks(RunProblems& problems);
    // The rebuild's scan and the chosen date's: where the program says so, they let the window's
    // events run as `events` says and Esc stops them.
    ScanResult list_scan(ScanSpec spec, ScanEvents events);
    // The print options' values as their files hold them, by box (CHECK1 to CHECK3), and the boxes showing them.
    ReportOptionValues read_options(const FileRead& read);
    void show_options(const ReportOptionValues& values);
    void nothing_found(std::string_view field, const std::string& message, const std::string& title);
    ReportModule& m_;
};

// The lookup of one examinee's visits: the roster pick and the ID box.
class ReportLookup {
public:
    explicit ReportLookup(ReportModule& m);
    void BUTTON17_ON();
    void EDIT316_CHANGE();
    void EDIT316_SETFOCUS();

    enum class Caller { RosterPick, IdBox };
    void LOOKUP_BY_ID(double number, Caller caller);
    // The undeleted visits that examinee `id`'s head record chains, in chain order.
    std::vector<CollectedVisit> chain_visits(long id);

private:
    ReportModule& m_;
};

// The doctor and examiner lists: the choice lists per report section and the names window FORM3.
class ReportNames {
public:
    explicit ReportNames(ReportModule& m);
    // Part of the rebuild: both lists and their saved choices as read, then into their choice lists, the saved
    // choices restored.
    struct ChoiceFiles {
        std::vector<std::string> names;
        std::optional<Record> saved;
    };
    using Choices = std::array<ChoiceFiles, 2>;  // the doctors', the examiners'
    Choices read_choice_lists(const FileRead& read) const;
    void fill_choice_lists(const Choices& choices);
    void BUTTON30_ON();
    void BUTTON33_ON();
    // The names window in the mode it had last (none before either names button was used); bound by a
    // program whose window has the button.
    void BUTTON3_ON();
    void FORM3_START(Event& event);
    void EDIT11_SETFOCUS();
    void LIST4_CLICK();
    void LIST4_DBLCLICK();
    void BUTTON32_ON();
    void BUTTON31_ON();
    void EXAMINER_CHOICE_CHANGE();
    void DOCTOR_CHOICE_CHANGE();
    // The names chosen for the four report sections as their files hold them now, by section; a choice
    // of 0 or beyond its list names nobody.
    std::array<std::string, 4> chosen_doctors() const;
    std::array<std::string, 4> chosen_examiners() const;

private:
    void open_window(int mode);
    void draw_titles(Form& window, const std::string& title);
    std::filesystem::path file() const;
    std::vector<std::string>& names();
    void list_names();  // reads the mode's file into the window's list
    void list_names(Form& window);
    void drop_choice();
    bool refused_beyond_capacity(std::size_t entries, std::size_t lines, bool change);
    ReportModule& m_;
    // The section choices as last read or written, by list.
    std::array<int, 4> doctor_choices_{}, examiner_choices_{};
};

// The print options and the focus guards.
class ReportOptions {
public:
    explicit ReportOptions(ReportModule& m);
    void CHECK1_ON();
    void CHECK2_ON();
    void CHECK3_ON();
    void FOCUS_GUARD();

private:
    void store(std::string_view check);
    ReportModule& m_;
};

// The roster window FORM5: the roster files by kana row. No window of the report programs opens it.
class ReportRoster {
public:
    explicit ReportRoster(ReportModule& m);
    void FORM5_START(Event& event);
    void KANA_ROW_ON(Event& event);  // BUTTON19_ON ... BUTTON29_ON
    void B_FONTO();
    void BUTTON18_ON();
    void LIST3_DBLCLICK();

private:
    Form& window();
    void list_file(std::string_view name);
    ReportModule& m_;
};

// Registers FORM5, the roster window that every report program carries.
void register_roster_form(FormResources& resources);

// Registers FORM3, the names window that every report program shares.
void register_names_form(FormResources& resources);

class ReportModule : public ListModule {
public:
    ReportModule(Runtime& runtime, const ReportConfig& config, std::filesystem::path program_folder);
    ~ReportModule() override;

    const ReportConfig& config() const { return config_; }
    const ReportState& state() const { return s_; }
    ReportState& s() { return s_; }

    void main() override;
    void rebuild() override;
    std::filesystem::path db_file(std::string_view name) const { return s_.DB_FOLDER / name; }
    // Where a print option's file lies.
    std::filesystem::path option_folder(const ReportOption& option) const {
        return option.file.place == SettingsPlace::DataFolder ? s_.DB_FOLDER : env().program_folder();
    }

    ReportStartup& startup() { return *startup_; }
    ReportList& list() { return *list_; }
    ReportNames& names() { return *names_; }
    ReportLookup& lookup() { return *lookup_; }

private:
    void handle_error(int code) override;
    const ReportConfig& config_;
    ReportState s_;
    std::unique_ptr<ReportStartup> startup_;
    std::unique_ptr<ReportList> list_;
    std::unique_ptr<ReportLookup> lookup_;
    std::unique_ptr<ReportNames> names_;
    std::unique_ptr<ReportOptions> options_;
    std::unique_ptr<ReportRoster> roster_;
    std::unique_ptr<ReportCarried> carried_;
    std::unique_ptr<ReportCarriedRows> carried_rows_;
};

}  // namespace qv
