#include "common/visit_scan.h"

#include "common/cp932.h"
#include "common/data_path.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "common/split_text.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace qv {

namespace {

bool single_byte_only(std::string_view cp932) {
    for (unsigned char b : cp932)
        if (b >= 0x80 && (b < 0xA1 || b > 0xDF)) return false;
    return true;
}

// The visit files beside DATA that a scan reads, each opened once; a missing file reads blank.
class BesideFiles {
public:
    explicit BesideFiles(const std::filesystem::path& folder) : folder_(folder) {}

    // `lowest`: the lowest record that the scan may read; `first`: the record it most likely reads first.
    void add(const Layout& layout, std::size_t block_records, std::size_t lowest, std::size_t first) {
        if (&layout == &data_file::LAYOUT || find(layout)) return;
        auto e =
            std::make_unique<Entry>(Entry{&layout, open_existing(folder_ / layout.name, layout.record_length), {}});
        e->reader.emplace(e->file, layout, block_records);
        e->reader->reads_none_below(lowest);
        if (first > 0) e->reader->starts_at(static_cast<long>(first));
        entries_.push_back(std::move(e));
    }
    // Record r of the file (DATA's own record for DATA).
    RecordView at(const Layout* layout, long r, const RecordView& data) {
        if (layout == nullptr || layout == &data_file::LAYOUT) return data;
        return find(*layout)->reader->at(r);
    }

private:
    struct Entry {
        const Layout* layout;
        std::optional<RecordFile> file;
        std::optional<VisitFileReader> reader;  // reads `file`, which stays in place
    };
    Entry* find(const Layout& layout) {
        for (auto& e : entries_)
            if (e->layout == &layout) return e.get();
        return nullptr;
    }
    std::filesystem::path folder_;
    std::vector<std::unique_ptr<Entry>> entries_;
};

// The bytes that the row layout's values of a visit take at most.
std::size_t value_bytes(list_row::RowLayout row) {
    std::size_t bytes = 0;
    for (const list_row::Column& c : row)
        if (c.source.field) bytes += c.source.field->width;
    return bytes;
}

// The row layout's values of visit r.
void collect(CollectedVisit& v, list_row::RowLayout row, const RecordView& data, BesideFiles& files) {
    for (const list_row::Column& column : row) {
        const list_row::Source& source = column.source;
        if (!source.field) {
            v.add({});
            continue;
        }
        const RecordView record = files.at(source.file, v.record, data);
        const std::string_view bytes = trim_cp932(record.cp932(*source.field, source.index));
        // A name's first part ends where a character ends: its second part holds the rest.
        v.add(source.field == &data_file::KANJI_NAME_1 ? head_cp932(bytes) : bytes);
    }
}

// The visits a scan will most likely list, so that the list is not moved while it grows.
std::size_t expected_visits(const ScanSpec& spec, double row_limit) {
    if (spec.records) return std::min(spec.records->size(), MAX_LISTED);
    if (spec.window == ScanWindow::None) return 0;
    if (!(row_limit > 1)) return 1;
    return static_cast<std::size_t>(std::min(row_limit, static_cast<double>(MAX_LISTED)));
}

}  // namespace

void CollectedVisit::add(std::string_view value) {
    const std::size_t from = columns_ == 0 ? 0 : ends_[columns_ - 1];
    if (columns_ == ends_.size() || value.size() > bytes_.size() - from) {
        throw RuntimeError(err::illegal_call, "a list row's values beyond " + std::to_string(bytes_.size()) + " bytes");
    }
    if (!value.empty()) std::memcpy(bytes_.data() + from, value.data(), value.size());
    ends_[columns_++] = static_cast<std::uint16_t>(from + value.size());
}

std::string_view kana_text(const VisitView& visit, std::string& buffer) {
    static constexpr std::string_view kNoTail = "          ";
    join_cp932(split_texts::KANA_NAME, visit.data.cp932(data_file::KANA_NAME_1),
               visit.tuke_2021 ? visit.tuke_2021->cp932(tuke_2021::KANA_NAME_2) : kNoTail, buffer);
    // Names stored in half-width kana (the usual case) need no decoding.
    if (!single_byte_only(buffer)) buffer = to_cp932(trimmed(to_half_width(cp932_to_utf8(buffer))));
    return buffer;
}

std::string_view kanji_text(const VisitView& visit, std::string& buffer) {
    static constexpr std::string_view kNoTail = "          ";
    // Joined as a name is, which trims it.
    join_cp932(split_texts::KANJI_NAME, visit.data.cp932(data_file::KANJI_NAME_1),
               visit.tuke_2021 ? visit.tuke_2021->cp932(tuke_2021::KANJI_NAME_2) : kNoTail, buffer);
    return buffer;
}

ScanResult scan_visits(const std::filesystem::path& data_folder, const ScanSpec& spec, double row_limit,
                       const ScanHooks& hooks) {
    // Only read: missing files are not created. Without DATA there is nothing to list; a missing
    // companion file reads as blank records.
    const std::optional<RecordFile> data_file =
        open_existing(data_folder / data_file::FILE_NAME, data_file::RECORD_LENGTH);
    if (!data_file) return {};
    if (spec.row.size() > list_row::kMaxColumns || value_bytes(spec.row) > CollectedVisit::kValueBytes) {
        throw RuntimeError(err::illegal_call, "a list row of " + std::to_string(spec.row.size()) + " columns, " +
                                                  std::to_string(value_bytes(spec.row)) + " bytes");
    }
    // A scan that examines a bounded number of records from the last down reads none below the last it
    // may examine, in DATA or beside it.
    const std::size_t whole = data_file->whole_record_count();
    const auto most = static_cast<std::size_t>(std::max(spec.max_examined, 0L));
    const std::size_t low = !spec.records && most > 0 && whole > most ? whole - most + 1 : 1;
    // The files that the test reads are read whole, in large blocks; the row's files only where a visit
    // is listed.
    BesideFiles files(data_folder);
    // A scan of DATA from the last record down reads the top of each file first.
    const std::size_t first = spec.records ? 0 : whole;
    if (spec.reads_tuke_2021) files.add(tuke_2021::LAYOUT, 512, low, first);
    if (spec.reads_beside) files.add(*spec.reads_beside, 512, low, first);
    // A list expected to hold many rows reads its row files in large blocks from the start.
    const std::size_t expected = spec.lists_visits ? expected_visits(spec, row_limit) : 0;
    const std::size_t row_block = std::clamp<std::size_t>(expected, 64, 512);
    for (const list_row::Column& c : spec.row)
        if (c.source.file) files.add(*c.source.file, row_block, low, first);

    ScanResult result;
    result.total = static_cast<long>(whole);
    result.visits.reserve(expected);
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

    long earlier = 0;
    // The visit's part of the scan; false when the visits are complete.
    auto list_visit = [&](long r, const RecordView& data, const VisitView& visit) {
        const bool hit = !spec.matches || spec.matches(visit);
        if (!hit && spec.uncounted && spec.uncounted(visit)) return true;
        if (hit) {
            CollectedVisit& v = result.visits.emplace_back();
            v.record = r;
            collect(v, spec.row, data, files);
            if (spec.events == ScanEvents::EveryListedVisit && hooks.let_events_run) hooks.let_events_run();
        }
        const std::size_t n = result.visits.size();
        if (n >= MAX_LISTED) return false;
        switch (spec.window) {
        case ScanWindow::None: break;
        case ScanWindow::RowLimit:
            if (hit && static_cast<double>(n) + 1 > row_limit) return false;
            break;
        case ScanWindow::AfterFirstMatch:
            if (n > 0 && static_cast<double>(++since_first_match) > row_limit) return false;
            break;
        }
        return !(spec.earlier_stop && spec.earlier_stop->earlier(data) && ++earlier > spec.earlier_stop->limit);
    };

    // One record; false ends the scan.
    auto examine = [&](long r, const RecordView& data) {
        if (spec.max_examined > 0 && result.examined >= spec.max_examined) {
            result.bounded = !visits_done;
            return false;
        }
        ++result.examined;
        if (spec.events == ScanEvents::EveryRecord) {
            if (let_run()) return result.cancelled = true, false;
            const long step = spec.progress ? spec.progress->redraw_step : 1;
            if (result.total < step || result.examined % step == 0 || result.examined == result.total) {
                progress(result.examined);
            }
        }
        if (is_deleted_visit(data)) return true;
        if (spec.events == ScanEvents::EveryUndeletedRecord && let_run()) return result.cancelled = true, false;
        VisitView visit{data, std::nullopt, std::nullopt};
        if (spec.reads_tuke_2021) visit.tuke_2021 = files.at(&tuke_2021::LAYOUT, r, data);
        if (spec.reads_beside) visit.beside = files.at(spec.reads_beside, r, data);
        if (spec.takes && !spec.takes(visit)) return true;
        if (also_wants) also_wants = spec.also_each_undeleted(data);
        if (!visits_done) visits_done = !list_visit(r, data, visit);
        return !visits_done || also_wants;
    };

    if (spec.records) {
        VisitFileReader data(*data_file, data_file::LAYOUT);
        for (long r : *spec.records) {
            // A chain entry beyond the end of DATA names no visit.
            const std::optional<RecordView> view = data.find(r);
            if (view && !examine(r, *view)) break;
        }
    } else {
        RecordScanner scanner(*data_file, data_file::LAYOUT, RecordScanner::Order::down, low, whole);
        bool ended = false;
        while (!ended && scanner.next()) ended = !examine(static_cast<long>(scanner.number()), scanner.view());
        // Records lie below the bound: the scan ends there as it would on meeting the next of them.
        if (!ended && low > 1 && result.examined >= spec.max_examined) result.bounded = !visits_done;
    }
    return result;
}

}  // namespace qv
