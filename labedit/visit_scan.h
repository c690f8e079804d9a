#pragma once
// The one scan behind every builder of the examinee list. A builder is a small description: which
// visits it takes, how far it reads, whether it lets the window run and can be cancelled with Esc,
// and whether it shows its progress. The scan reads DATA in large blocks from its last record down
// (or follows an examinee's visit chain), decodes only the fields it tests, and reads the companion
// files only for the visits it lists.
#include "common/layout.h"
#include "common/record_file.h"
#include "labedit/examinee_row.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::labedit {

// Random access to one visit file through a small block cache, for reads that mostly go downwards.
// A record the file does not hold (a companion file shorter than DATA) reads as a blank record.
class VisitFileReader {
public:
    VisitFileReader(const RecordFile& file, const Layout& layout, std::size_t block_records = 64);
    // The record's bytes, valid until the next call; nothing when the file does not hold it.
    std::optional<RecordView> find(long record);
    // The record, or a blank record when the file does not hold it.
    RecordView at(long record);

private:
    std::size_t block_low(std::size_t current) const;  // first record of the block holding `current`

    const RecordFile* file_;
    const Layout* layout_;
    std::size_t block_records_;
    std::size_t whole_records_;
    std::optional<RecordScanner> scanner_;
    std::size_t high_ = 0;  // the record the scanner started from
    Record blank_;
};

// A visit as the predicate sees it: its DATA record and, where the builder asks for it, its
// TUKE_2021 record (blank when the file does not hold it).
struct VisitView {
    RecordView data;
    std::optional<RecordView> tuke_2021;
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
    std::function<bool(const VisitView&)> matches;  // empty: every undeleted visit
    bool reads_tuke_2021 = false;
    ScanWindow window = ScanWindow::None;
    ScanEvents events = ScanEvents::Never;
    bool esc_cancels = false;
    std::optional<ScanProgress> progress;
    // The date column is blanked on a row whose date equals the row above (else always shown).
    bool blank_repeated_dates = false;
    // The records to visit in this order (a visit chain); empty: DATA from its last record down.
    std::optional<std::vector<long>> records;
    // The report-done mark: REPORTED_B4 (TUKETA) when true, else REPORTED_A4 (TUKETA_2).
    bool report_b4 = true;
    // False: the scan lists no visit and reads only for `also_each_undeleted`.
    bool lists_visits = true;
    // Called with every undeleted DATA record read, newest first; while it returns true the scan
    // reads on after its own visits are complete. Lets one pass over DATA serve a second reader.
    std::function<bool(const RecordView&)> also_each_undeleted;
};

// What the window does for a scan.
struct ScanHooks {
    std::function<void()> let_events_run;
    std::function<bool()> cancelled;                     // Esc held down
    std::function<void(long k, long total)> show_progress;
};

struct ScanResult {
    std::vector<CollectedVisit> visits;
    long examined = 0;  // records examined (deleted ones included)
    long total = 0;     // records of DATA
    bool cancelled = false;
};

inline constexpr std::size_t MAX_LISTED = 2000;

// Runs the scan over the visit files of the data folder under `data_drive`. row_limit is the
// numeric value of the list count. Missing files are created empty; file errors pass to the caller.
ScanResult scan_visits(const std::string& data_drive, const ScanSpec& spec, double row_limit,
                       const ScanHooks& hooks = {});

// The list rows of a scan's visits, numbered from 1.
std::vector<ExamineeRow> rows_of(const ScanResult& result, const ScanSpec& spec, const RequestMaster& master);

// The CP932 form of a visit's kana name as the kana search compares it: the half-width forms of both
// parts, the first padded to 20 bytes.
std::string kana_text(const VisitView& visit);

}  // namespace qv::labedit
