/*
 * Walks DATA from its last record down, or along a given list of record numbers, and collects the
 * visits a ScanSpec asks for. While the list is open, each undeleted record is put to the spec's
 * predicate; a hit is copied out of DATA and the companion files, which are read at the same
 * record number. VisitFileReader keeps a downward scanner alive between those reads, so falling
 * record numbers are the cheap order. The scan ends when neither the list nor the second reader
 * wants more, on cancelling, or when the records run out. rows_of then turns the collected visits
 * into numbered rows.
 */
#include "labedit/visit_scan.h"

#include "common/cp932.h"
#include "common/data_path.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/sjis_text.h"

namespace qv::labedit {

// The integer division leaves a partial record at the end of the file out of the count, so find
// treats it as not held. The file and the layout are kept as pointers and must outlive the reader.
VisitFileReader::VisitFileReader(const RecordFile& file, const Layout& layout, std::size_t block_records)
    : file_(&file), layout_(&layout), block_records_(block_records),
      whole_records_(static_cast<std::size_t>(file.size() / file.record_length())), blank_(layout) {}

std::optional<RecordView> VisitFileReader::find(long record) {
    if (record < 1 || static_cast<std::size_t>(record) > whole_records_) return std::nullopt;
    const auto n = static_cast<std::size_t>(record);
    // The scanner reads blocks downwards from high_. A record in its current block or the next one down
    // is reached by stepping on, which reads no more than a new scanner would and keeps its buffer; a
    // record further down (or above) starts a new scanner there.
    const bool reachable = scanner_ && n <= scanner_->number() && n + block_records_ >= block_low(scanner_->number());
    if (!reachable) {
        high_ = n;
        scanner_.emplace(*file_, *layout_, RecordScanner::Order::down, 1, n, block_records_ * file_->record_length());
        // A new scanner has no current record until next() is called; this brings it to n, which
        // the range test above has shown to exist.
        scanner_->next();
    }
    while (scanner_->number() > n) scanner_->next();
    return scanner_->view();
}

// Blocks are counted down from high_, not up from record 1. With high_ 1000 and 64 records a
// block, record 900 has (1000 - 900) / 64 = 1 block above it, so top is 936 and the result 873;
// find then steps on as far as 809. `current` must not exceed high_, or the unsigned subtraction
// wraps.
std::size_t VisitFileReader::block_low(std::size_t current) const {
    const std::size_t blocks_above = (high_ - current) / block_records_;
    const std::size_t top = high_ - blocks_above * block_records_;
    return top > block_records_ ? top - block_records_ + 1 : 1;
}

RecordView VisitFileReader::at(long record) {
    if (auto view = find(record)) return *view;
    return blank_.view();
}

namespace {

// In CP932 the bytes 0xA1 to 0xDF are half-width kana, while lead bytes lie outside that range, so
// a two-byte character is caught at its first byte whatever its second one is.
bool single_byte_only(std::string_view cp932) {
    for (unsigned char b : cp932)
        if (b >= 0x80 && (b < 0xA1 || b > 0xDF)) return false;
    return true;
}

// A kana field in its half-width CP932 form, trimmed. Names stored in half-width kana (the usual
// case) need no decoding.
std::string half_width_cp932(std::string_view cp932) {
    if (single_byte_only(cp932)) return std::string(trim_cp932(cp932));
    return to_cp932(trimmed(to_half_width(cp932_to_utf8(cp932))));
}

std::string trimmed_bytes(const RecordView& record, const Field& field) {
    return std::string(trim_cp932(record.cp932(field)));
}

// Every field is copied into its own string, so the result outlives the views. `tuketa_2` must
// hold a record when report_b4 is false; scan_visits opens that file in just that case.
CollectedVisit collect(long record, const RecordView& data, const RecordView& tuketa,
                       const std::optional<RecordView>& tuketa_2, bool report_b4) {
    CollectedVisit v;
    v.record = record;
    v.patient_id = trimmed_bytes(data, data_file::PATIENT_ID);
    v.kanji_name = trimmed_bytes(data, data_file::KANJI_NAME_1);
    v.exam_date = trimmed_bytes(data, data_file::EXAM_DATE);
    v.requester_index = trimmed_bytes(data, data_file::REQUESTER_INDEX);
    v.checkup_index = trimmed_bytes(data, data_file::CHECKUP_INDEX);
    v.chart_id = trimmed_bytes(tuketa, tuketa::CHART_ID);
    v.print_status = trimmed_bytes(tuketa, tuketa::PRINT_STATUS);
    v.report_flag = report_b4 ? trimmed_bytes(tuketa, tuketa::REPORTED_B4) : trimmed_bytes(*tuketa_2, tuketa_2::REPORTED_A4);
    return v;
}

std::filesystem::path visit_file(const std::string& data_drive, std::string_view name) {
    return data_path(data_drive, "LABFILES\\" + std::string(name));
}

}  // namespace

std::string kana_text(const VisitView& visit) {
    std::string text = half_width_cp932(visit.data.cp932(data_file::KANA_NAME_1));
    // The padding puts the second part at the same offset for every name: a first part of 4 bytes
    // gets 16 blanks. Without a second part the last trim takes them off again.
    if (text.size() < data_file::KANA_NAME_1.width) text.resize(data_file::KANA_NAME_1.width, ' ');
    if (visit.tuke_2021) text += half_width_cp932(visit.tuke_2021->cp932(tuke_2021::KANA_NAME_2));
    return std::string(trim_cp932(text));
}

ScanResult scan_visits(const std::string& data_drive, const ScanSpec& spec, double row_limit, const ScanHooks& hooks) {
    RecordFile tuketa_file(visit_file(data_drive, tuketa::FILE_NAME), companion::RECORD_LENGTH);
    std::optional<RecordFile> tuketa_2_file;
    if (!spec.report_b4) tuketa_2_file.emplace(visit_file(data_drive, tuketa_2::FILE_NAME), companion::RECORD_LENGTH);
    RecordFile data_file(visit_file(data_drive, data_file::FILE_NAME), data_file::RECORD_LENGTH);
    std::optional<RecordFile> tuke_2021_file;
    if (spec.reads_tuke_2021) {
        tuke_2021_file.emplace(visit_file(data_drive, tuke_2021::FILE_NAME), companion::RECORD_LENGTH);
    }

    // The reader may share its name with the namespace, because a name before :: is looked up only
    // among namespaces and types.
    VisitFileReader tuketa(tuketa_file, tuketa::LAYOUT);
    std::optional<VisitFileReader> tuketa_2, tuke_2021;
    if (tuketa_2_file) tuketa_2.emplace(*tuketa_2_file, tuketa_2::LAYOUT);
    // This file is read for each undeleted visit tested, not only for those listed, and in larger
    // blocks than the other companions.
    if (tuke_2021_file) tuke_2021.emplace(*tuke_2021_file, tuke_2021::LAYOUT, 512);

    ScanResult result;
    result.total = static_cast<long>(data_file.record_count());
    const bool can_cancel = spec.esc_cancels && hooks.cancelled;
    auto let_run = [&] {
        if (hooks.let_events_run) hooks.let_events_run();
        return can_cancel && hooks.cancelled();
    };
    auto progress = [&](long k) {
        if (spec.progress && hooks.show_progress) hooks.show_progress(k, result.total);
    };
    long since_first_match = 0;
    bool visits_done = !spec.lists_visits;
    bool also_wants = static_cast<bool>(spec.also_each_undeleted);

    // The visit's part of the scan; false when the visits are complete.
    auto list_visit = [&](long r, const RecordView& data, const VisitView& visit) {
        const bool hit = !spec.matches || spec.matches(visit);
        if (hit) {
            std::optional<RecordView> a4;
            if (tuketa_2) a4 = tuketa_2->at(r);
            result.visits.push_back(collect(r, data, tuketa.at(r), a4, spec.report_b4));
            if (spec.events == ScanEvents::EveryListedVisit && hooks.let_events_run) hooks.let_events_run();
        }
        const std::size_t n = result.visits.size();
        if (n >= MAX_LISTED) return false;
        switch (spec.window) {
        case ScanWindow::None: break;
        // Only a hit can end this window. With a limit of 20 the 20th hit ends it, since 21 > 20;
        // with a limit of 0 the first hit is still listed.
        case ScanWindow::RowLimit: return !(hit && static_cast<double>(n) + 1 > row_limit);
        // The && keeps the counter at 0 until something is listed. The match itself counts as 1,
        // and from there on misses count as well as hits.
        case ScanWindow::AfterFirstMatch: return !(n > 0 && static_cast<double>(++since_first_match) > row_limit);
        }
        return true;
    };

    // One record; false ends the scan.
    auto examine = [&](long r, const RecordView& data) {
        ++result.examined;
        if (spec.events == ScanEvents::EveryRecord) {
            // The comma expression sets the flag and returns false; visits collected so far stay
            // in the result.
            if (let_run()) return result.cancelled = true, false;
            const long step = spec.progress ? spec.progress->redraw_step : 1;
            // With 2000 records and a step of 888 the progress is drawn at 888, 1776 and 2000; a
            // file smaller than the step draws at every record. The step must not be zero.
            if (result.total < step || result.examined % step == 0 || result.examined == result.total) {
                progress(result.examined);
            }
        }
        if (is_deleted_visit(data)) return true;
        // Asked before the list and also after the list is complete; once it has answered false it
        // is not called again.
        if (also_wants) also_wants = spec.also_each_undeleted(data);
        if (!visits_done) {
            if (spec.events == ScanEvents::EveryUndeletedRecord && let_run()) return result.cancelled = true, false;
            VisitView visit{data, std::nullopt};
            if (tuke_2021) visit.tuke_2021 = tuke_2021->at(r);
            visits_done = !list_visit(r, data, visit);
        }
        return !visits_done || also_wants;
    };

    if (spec.records) {
        VisitFileReader data(data_file, data_file::LAYOUT);
        for (long r : *spec.records) {
            // A chain entry beyond the end of DATA names no visit.
            const std::optional<RecordView> view = data.find(r);
            if (view && !examine(r, *view)) break;
        }
    } else {
        RecordScanner scanner(data_file, data_file::LAYOUT, RecordScanner::Order::down);
        while (scanner.next())
            if (!examine(static_cast<long>(scanner.number()), scanner.view())) break;
    }
    return result;
}

std::vector<ExamineeRow> rows_of(const ScanResult& result, const ScanSpec& spec, const RequestMaster& master) {
    std::vector<ExamineeRow> rows;
    rows.reserve(result.visits.size());
    ExamineeRowFormatter format(master);
    std::string previous_date;
    int position = 0;
    for (const CollectedVisit& v : result.visits) {
        // Only neighbouring rows are compared: for dates A, A, B, A the second is blanked and the
        // fourth is shown.
        const bool blank = spec.blank_repeated_dates && v.exam_date == previous_date;
        rows.push_back({format.text(++position, v, blank), v.record});
        previous_date = v.exam_date;
    }
    return rows;
}

}  // namespace qv::labedit
