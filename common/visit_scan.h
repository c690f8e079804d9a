#pragma once
// The one scan behind every list of visits. A builder is a small description: which visits it takes,
// how far it reads, whether it lets the window run and can be cancelled with a stop key, and whether it shows
// its progress (the window's part comes in as hooks). The scan reads DATA in large blocks from its last record down
// (or follows an examinee's visit chain), decodes only the fields it tests, and reads the companion
// files only for the visits it lists. A record that another workstation holds is read again by the
// program's busy retry, that record alone; one still held after it ends the scan (HeldInScan).
#include "common/held_reads.h"
#include "common/layout.h"
#include "common/list_row.h"
#include "common/record_file.h"
#include "common/visit_file_reader.h"
#include "common/visit_reader.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A visit as the predicate sees it: its DATA record and, where the builder asks for it, its
// TUKE_2021 record (blank when the file does not hold it).
struct VisitView {
    RecordView data;
    std::optional<RecordView> tuke_2021;
    // The record of the file that ScanSpec::reads_beside names (blank when the file is missing or
    // does not hold it).
    std::optional<RecordView> beside;
};

enum class ScanWindow {
    None,             // up to 2000 visits
    RowLimit,         // up to the list count (at least one visit)
    AfterFirstMatch,  // the list count of undeleted visits from the newest match on
};

// When the scan lets pending window events run (and tests Esc, when it can be cancelled).
enum class ScanEvents { Never, EveryRecord, EveryUndeletedRecord, EveryListedVisit };

struct ScanProgress {
    std::string_view caption;
    int caption_y = 40;
    long redraw_step = 888;
};

struct ScanSpec {
    // The visits the scan takes at all (empty: every undeleted visit); any other visit is passed over
    // as a deleted one is, by the window and by `also_each_undeleted` alike.
    std::function<bool(const VisitView&)> takes;
    std::function<bool(const VisitView&)> matches;  // empty: every visit taken
    bool reads_tuke_2021 = false;
    // A further visit file of the data folder (record r beside DATA record r) that the test reads,
    // such as SIND2. It is only read: never created, and no lock of it is kept beyond a read.
    const Layout* reads_beside = nullptr;
    ScanWindow window = ScanWindow::None;
    ScanEvents events = ScanEvents::Never;
    bool esc_cancels = false;
    std::optional<ScanProgress> progress;
    // The row layout whose values the scan collects for every listed visit (none: record numbers only).
    list_row::RowLayout row{};
    // The records to visit in this order (a visit chain); empty: DATA from its last record down.
    std::optional<std::vector<long>> records;
    // False: the scan lists no visit and reads only for `also_each_undeleted`.
    bool lists_visits = true;
    // Called with every undeleted DATA record read, newest first; while it returns true the scan
    // reads on after its own visits are complete. Lets one pass over DATA serve a second reader.
    std::function<bool(const RecordView&)> also_each_undeleted;
    // The records the scan examines at most (0: all); the scan stops before the next one.
    long max_examined = 0;
    // A visit that the test rejects and that the window's counters pass over as if it were not there
    // (a visit of the searched date outside the chosen check-ups); empty: every visit counts.
    std::function<bool(const VisitView&)> uncounted;
    // The scan ends once more than `limit` of the visits it counts lay before a point in time (a month,
    // a year): a scan from the newest visit down has then gone far enough back.
    struct EarlierStop {
        std::function<bool(const RecordView&)> earlier;
        long limit = 0;
    };
    std::optional<EarlierStop> earlier_stop;
};

// What the window does for a scan (programbase's scan_in_window gives a window's scan all of it).
struct ScanHooks {
    // Lets the window's pending events run at the scan's pace (Runtime::do_events_in_scan), not at every call.
    std::function<void()> let_scan_events_run;
    // A stop key pressed since the scan began, released or not (StopKeys); one held down from before is none.
    std::function<bool()> cancelled;
    std::function<void(long k, long total)> show_progress;
    // Reads a record again while another workstation holds it, for a bounded time (the program's busy
    // retry); empty: a held record ends the scan at once.
    BusyRetry retry;
};

// One listed visit: its record number and the values of the row layout's columns as its record files
// hold them, CP932 bytes, blanks trimmed. A list row is laid out on these bytes, as its widths count
// them, and decoded once. The values are short and held in place: a list of two thousand visits is not
// two thousand allocations.
struct CollectedVisit {
    static constexpr std::size_t kValueBytes = 256;  // of all columns' values together, at most

    long record = 0;

    // Appends the next column's value (empty for a column without a source).
    void add(std::string_view value);
    // The value of a column (blank for one not added).
    std::string_view value(std::size_t column) const {
        if (column >= columns_) return {};
        const std::size_t from = column == 0 ? 0 : ends_[column - 1];
        return std::string_view(bytes_.data() + from, ends_[column] - from);
    }

private:
    std::size_t columns_ = 0;
    std::array<std::uint16_t, list_row::kMaxColumns> ends_{};
    std::array<char, kValueBytes> bytes_;  // the columns' values one after another
};

struct ScanResult {
    std::vector<CollectedVisit> visits;
    long examined = 0;  // records examined (deleted ones included)
    long total = 0;     // records of DATA
    bool cancelled = false;
    bool bounded = false;  // max_examined ended the scan before its visits were complete
};

inline constexpr std::size_t MAX_LISTED = 2000;

// Runs the scan over the visit files of `data_folder` (LABFILES). row_limit is the numeric value of
// the list count. It only reads: a missing file is not created (without DATA there is no visit, and a
// missing companion file reads as blank records); file errors pass to the caller, a record still held
// after the hooks' retry as HeldInScan.
ScanResult scan_visits(const std::filesystem::path& data_folder, const ScanSpec& spec, double row_limit,
                       const ScanHooks& hooks = {});

// The CP932 form of a visit's kana name as the kana search compares it: the whole name, its two parts
// joined as stored, in its half-width form. It is built in `buffer`, which a scan reuses from visit to
// visit, and valid while the buffer is unchanged.
std::string_view kana_text(const VisitView& visit, std::string& buffer);
// The CP932 form of a visit's kanji name as the kanji search compares it: its two parts joined as
// stored, blanks trimmed, unconverted; built in `buffer` as the kana name is.
std::string_view kanji_text(const VisitView& visit, std::string& buffer);

// The name searches' tests of a visit (ScanSpec::matches): the key, CP932 as compared, within the
// visit's kana name (kana_text) or kanji name (kanji_text). The stored bytes are looked at where they
// lie first: the name is joined (and a kana name stored in full-width kana converted) only for a visit
// whose stored bytes can hold the key.
// The start of a name search's key, looked for in stored bytes eight at a time.
struct NameKeyStart {
    explicit NameKeyStart(std::string_view key);
    struct Look {
        bool start = false;       // the key's start lies within the bytes
        bool non_single = false;  // a byte is no single-byte character (a double-byte one begins there)
    };
    Look look(std::string_view bytes) const;
    // Whether a name joined unconverted from `head` and a tail (join_cp932) can hold the key.
    bool joined_may_hold(std::string_view head, const Look& in_head, const Look& in_tail) const;

    bool any;   // the key begins with a blank, or is empty: every name may hold it
    bool pair;  // the key's first two bytes are looked for, else its first alone
    std::uint64_t first, second;
};
class KanaNameTest {
public:
    explicit KanaNameTest(std::string key) : key_(std::move(key)), start_(key_) {}
    bool operator()(const VisitView& visit);

private:
    std::string key_;
    NameKeyStart start_;
    std::string name_;  // the joined name, built in one buffer from visit to visit
};
class KanjiNameTest {
public:
    explicit KanjiNameTest(std::string key) : key_(std::move(key)), start_(key_) {}
    bool operator()(const VisitView& visit);

private:
    std::string key_;
    NameKeyStart start_;
    std::string name_;
};

// A key looked for in stored text that the search converts before it compares (the memo search widens
// and upper-cases it): tells from the stored bytes alone, without converting them, that they cannot hold
// the key. `convert` turns stored CP932 bytes into the CP932 form compared; `key` is in that form.
class ConvertedKeyProbe {
public:
    ConvertedKeyProbe(std::string_view key, const std::function<std::string(std::string_view)>& convert);
    // False only when no text joined from stored parts that include `part` holds the key's first character
    // within `part`, nor begins it at the end of `part` (blanks trimmed).
    bool may_hold(std::string_view part) const;

private:
    bool always_ = false;             // the key's first character can come from bytes that are no character
    std::string first_;               // the key's first character as compared
    std::vector<std::string> pairs_;  // double-byte characters that convert into it
    std::array<bool, 256> bytes_{};   // single bytes that convert into it, or begin a sequence that does
};

// The distinct examination dates of the visits a scan passes, newest first, as the date choice lists
// them (trimmed, decoded), at most `most`; `dated` (none: every visit) names the visits whose dates are
// listed. A date is compared as stored with the last one, and trimmed and decoded only when it differs.
class ExamDateChoices {
public:
    explicit ExamDateChoices(std::size_t most, bool (*dated)(const RecordView&) = nullptr)
        : most_(most), dated_(dated) {}
    // Takes the date of an undeleted visit; false once `most` dates are held (ScanSpec::also_each_undeleted).
    bool take(const RecordView& data);
    const std::vector<std::string>& dates() const { return dates_; }

private:
    std::size_t most_;
    bool (*dated_)(const RecordView&);
    std::string last_stored_;  // the last date as stored
    std::string last_;         // trimmed
    std::vector<std::string> dates_;
};

}  // namespace qv
