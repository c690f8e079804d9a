#pragma once
// The list window that every program listing visits shows (the report programs, the sheet programs and
// the salt report): what each program gives it as data, and the list state they all keep. A program's
// own state and knobs lie beside these.
#include "common/clipboard_messages.h"
#include "common/list_row.h"
#include "common/settings_files.h"
#include "common/visit_scan.h"
#include "programbase/exam_dates.h"
#include "programbase/list_count.h"
#include "programbase/progress_strip.h"
#include "programbase/report_row.h"
#include "runtime/form.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The print option files: record 1 holds "1" (on) or "0" (off); an empty file is off.
constexpr SettingsFile report_option_file(std::string_view name, SettingsPlace place) {
    return SettingsFile{name, place, DEFAULT_RECORD_LENGTH, {"OPTION", 0, 20}, "0"};
}

// The single-user lock record of a program in the data folder.
enum class LockTaken { Always, OnlyWhenPresent };
struct UseLock {
    std::string_view file;
    std::string_view text;  // what the lock field holds while the program runs
    LockTaken taken = LockTaken::Always;
};

// How the window refuses an entry: the beep, the refusal sound (CP.WAV), or a message box alone.
enum class RefusalKind { Beep, Sound, Message };
struct Refusal {
    RefusalKind kind = RefusalKind::Beep;
    std::string_view message{};  // Message: the box's text and title
    std::string_view title{};
};
class Runtime;
// Refuses an entry as `refusal` says: a beep, the refusal sound or a message.
void refuse(Runtime& rt, const Refusal& refusal);

struct Refusals {
    Refusal bad_date{};                                     // a typed date of the wrong length
    Refusal bad_id{};                                       // an ID box entry of 0 or of no issued ID
    Refusal roster_reply{RefusalKind::Sound};               // a roster choice of no issued ID
    EmptyAnswerSound empty_count = EmptyAnswerSound::Beep;  // an empty answer to the list count
    // An issued ID whose examinee has no visit that the list takes: chosen in the roster, typed in the
    // ID box.
    Refusal picked_without_visits{RefusalKind::Message, "このＩＤは使用されていません。　　　　　", "NO PATIENT"};
    Refusal typed_without_visits{RefusalKind::Message, "このＩＤは使用されていません。　　　　　", "NO PATIENT"};
};

// A message box the list shows, titled; none when its text is empty.
struct ListNotice {
    std::string_view title{};
    std::string_view text{};
};

// A typed search of the list: the key of a box, committed by Enter, compared with every visit.
enum class SearchKey {
    KanaName,   // the half-width kana name contains the key
    KanjiName,  // the kanji name contains the key as typed
    ExamDate,   // the examination date is the key
};
struct ListSearch {
    const char* box;
    SearchKey key;
    ImeMode ime;
    std::size_t key_bytes;         // the key must be this long (0: any length)
    ScanWindow window;             // how far the scan lists
    const char* focus_when_empty;  // the box that Enter in an empty box moves to
    bool rebuilds_when_empty;      // Enter in an empty box rebuilds the list first
    bool empties_list_at_once;     // the list is emptied as the box changes, and settles around a miss
    const char* nothing_found;     // the message of a search that finds nothing
    const char* nothing_found_title = "未登録";
    // The search leaves the hand-over road as the last filling of the list set it.
    bool keeps_person_mode = false;
    const char* progress_caption = "SERCH RECORDS ： ";
    // Seconds the search waits before its not-found message and again after it (0: no wait).
    double notice_wait = 0;
};

// The two typed searches every list window has: the kana name in EDIT3, the examination date in EDIT5.
// Enter in an empty box moves on to the next box; the programs differ only in their not-found messages
// and in what the date box does to the list.
inline constexpr const char* kNameNotRegistered = "この名前は登録されていません。もう一度検索して下さい。";
constexpr ListSearch kana_search(const char* nothing_found, const char* title = "未登録") {
    return {.box = "EDIT3",
            .key = SearchKey::KanaName,
            .ime = ImeMode::HalfKatakana,
            .key_bytes = 0,
            .window = ScanWindow::None,
            .focus_when_empty = "EDIT5",
            .rebuilds_when_empty = false,
            .empties_list_at_once = false,
            .nothing_found = nothing_found,
            .nothing_found_title = title};
}
// The date box either empties the list at every change (and an empty Enter brings the full list
// back), or leaves the list alone until a search.
enum class DateBoxList { EmptiedWhileTyped, Kept };
constexpr ListSearch date_search(DateBoxList list, const char* nothing_found, const char* title = "未登録") {
    const bool emptied = list == DateBoxList::EmptiedWhileTyped;
    return {.box = "EDIT5",
            .key = SearchKey::ExamDate,
            .ime = ImeMode::Off,
            .key_bytes = 10,
            .window = ScanWindow::AfterFirstMatch,
            .focus_when_empty = "EDIT316",
            .rebuilds_when_empty = emptied,
            .empties_list_at_once = emptied,
            .nothing_found = nothing_found,
            .nothing_found_title = title};
}

// The test of a typed search's key on a visit: the kana name (in its half-width form) or the kanji name
// (as typed) contains the key, or the examination date is the key.
std::function<bool(const VisitView&)> search_match(SearchKey key, const std::string& typed);

// What every list program keeps of its list.
struct ListState {
    std::string DATA_DRIVE;
    std::filesystem::path DB_FOLDER;  // the visit files, masters and name lists
    std::string ROW_LIMIT;
    // The names the rows show.
    RequestNames REQUESTER_NAME, CHECKUP_NAME;
    std::vector<ListRow> EXAMINEE_ROWS;  // the rows last shown in LIST1, in list order
    int ROW_COUNT = 0;
    int LIST_PREPARED = 0;  // a lookup prepared EXAMINEE_ROWS for the next rebuild to show
};

// A name master that the rows' name columns read (by their `names` number), and how a stored number
// finds its line.
struct RowNameTable {
    RequestNames ListState::*entries;
    list_row::NameIndex index;
};
// The report programs read the requester names first, each by the whole part of the stored number; the
// sheet programs the check-up names first, each by the nearest line.
inline constexpr RowNameTable kReportRowNames[] = {{&ListState::REQUESTER_NAME, list_row::NameIndex::WholePart},
                                                   {&ListState::CHECKUP_NAME, list_row::NameIndex::WholePart}};
inline constexpr RowNameTable kSheetRowNames[] = {{&ListState::CHECKUP_NAME, list_row::NameIndex::Nearest},
                                                  {&ListState::REQUESTER_NAME, list_row::NameIndex::Nearest}};

struct ListConfig {
    // The program's single-user lock (none: it takes none).
    std::optional<UseLock> lock{};
    // The list count: its file (with the value that stands for a missing one), the count that a rebuild
    // takes for 0, and how the menu item keeps a typed count.
    SettingsFile list_count = settings::REPORT_KENSUU;
    std::string_view count_for_zero = "100";
    ListCountForm list_count_form = ListCountForm::AsTyped;
    std::string_view list_count_prompt = kListCountPrompt;
    // The row layout, and how the rows of each kind of list are laid out: the full rebuild, the
    // searches, the lookups of one examinee.
    list_row::RowLayout rows{};
    RowRules rebuild_rows{}, search_rows{}, lookup_rows{};
    std::span<const RowNameTable> row_names = kReportRowNames;
    // The date list: the visits whose dates it takes, and what it holds without any.
    DateListVisits date_list_visits = DateListVisits::Every;
    EmptyDateList empty_date_list = EmptyDateList::BlankEntry;
    // Where the progress strip of the scans lies.
    ProgressStripPlace progress_strip = kStripAtLine30;
    // The visits every list of the window takes (none: every undeleted visit): the rebuild and its date
    // choice, the searches and the lookups; with the visit file beside DATA that the test reads.
    bool (*lists)(const VisitView&) = nullptr;
    const Layout* lists_reads = nullptr;
    // The rebuild: the records it examines at most (0: all) and what it says when it stopped there
    // before its list was complete; what it says when it lists nothing; whether Esc stops it and the
    // list of a chosen date (which then let the window's events run as they read).
    long rebuild_reads = 0;
    ListNotice rebuild_bounded{};
    ListNotice nothing_listed{};
    bool esc_stops_list_scans = false;
    // The rebuild underlines the list's font (else only a search does, and the underline then stays).
    bool rebuild_underlines = true;
    // The roster pick empties the list before the pick (else it rebuilds it); typing in the ID box
    // empties it at every change.
    bool pick_empties_list = false;
    bool id_box_empties_list = false;
    // An issued ID whose examinee index names no head record is refused as an ID never issued (else it
    // is an examinee without visits).
    bool id_without_head_refused = false;
    // The typed searches, in the order of the boxes on screen.
    std::span<const ListSearch> searches{};
    Refusals refusals{};
    // The programs the window hands an examinee to: the roster picker and the data-entry program (none).
    std::string_view picker_program = roster_pick::PICKER_PROGRAM;
    std::string_view entry_program{};
};

}  // namespace qv
