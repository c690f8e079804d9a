#pragma once
// The one scan behind every list of visits. A builder is a small description: which visits it takes,
// how far it reads, whether it lets the window run and can be cancelled with Esc, and whether it shows
// its progress (the window's part comes in as hooks). The scan reads DATA in large blocks from its last record down
// (or follows an examinee's visit chain), decodes only the fields it tests, and reads the companion
// files only for the visits it lists.
#include "common/layout.h"
#include "common/list_row.h"
#include "common/record_file.h"
#include "common/visit_file_reader.h"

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

// What the window does for a scan.
struct ScanHooks {
    std::function<void()> let_events_run;
    std::function<bool()> cancelled;  // Esc held down
    std::function<void(long k, long total)> show_progress;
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
// the list count. Missing files are created empty; file errors pass to the caller.
ScanResult scan_visits(const std::filesystem::path& data_folder, const ScanSpec& spec, double row_limit,
                       const ScanHooks& hooks = {});

// The CP932 form of a visit's kana name as the kana search compares it: the whole name, its two parts
// joined as stored, in its half-width form. It is built in `buffer`, which a scan reuses from visit to
// visit, and valid while the buffer is unchanged.
std::string_view kana_text(const VisitView& visit, std::string& buffer);
// The CP932 form of a visit's kanji name as the kanji search compares it: its two parts joined as
// stored, blanks trimmed, unconverted; built in `buffer` as the kana name is.
std::string_view kanji_text(const VisitView& visit, std::string& buffer);

}  // namespace qv
