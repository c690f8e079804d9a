#include "common/visit_scan.h"

#include "common/cp932.h"
#include "common/data_path.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/sjis_text.h"
#include "common/split_text.h"

namespace qv {

namespace {

bool single_byte_only(std::string_view cp932) {
    for (unsigned char b : cp932)
        if (b >= 0x80 && (b < 0xA1 || b > 0xDF)) return false;
    return true;
}

std::string trimmed_bytes(const RecordView& record, const Field& field) {
    return std::string(trim_cp932(record.cp932(field)));
}

CollectedVisit collect(long record, const RecordView& data, const RecordView& tuketa,
                       const std::optional<RecordView>& tuketa_2, bool report_b4) {
    CollectedVisit v;
    v.record = record;
    v.patient_id = trimmed_bytes(data, data_file::PATIENT_ID);
    v.kanji_name = std::string(head_cp932(data.cp932(data_file::KANJI_NAME_1)));
    v.exam_date = trimmed_bytes(data, data_file::EXAM_DATE);
    v.requester_index = trimmed_bytes(data, data_file::REQUESTER_INDEX);
    v.checkup_index = trimmed_bytes(data, data_file::CHECKUP_INDEX);
    v.chart_id = trimmed_bytes(tuketa, tuketa::CHART_ID);
    v.print_status = trimmed_bytes(tuketa, tuketa::PRINT_STATUS);
    v.report_flag =
        report_b4 ? trimmed_bytes(tuketa, tuketa::REPORTED_B4) : trimmed_bytes(*tuketa_2, tuketa_2::REPORTED_A4);
    return v;
}

}  // namespace

std::string kana_text(const VisitView& visit) {
    static constexpr std::string_view kNoTail = "          ";
    std::string name = joined_cp932(split_texts::KANA_NAME, visit.data.cp932(data_file::KANA_NAME_1),
                                    visit.tuke_2021 ? visit.tuke_2021->cp932(tuke_2021::KANA_NAME_2) : kNoTail);
    // Names stored in half-width kana (the usual case) need no decoding.
    if (single_byte_only(name)) return name;
    return to_cp932(trimmed(to_half_width(cp932_to_utf8(name))));
}

ScanResult scan_visits(const std::filesystem::path& data_folder, const ScanSpec& spec, double row_limit,
                       const ScanHooks& hooks) {
    // Only read: missing files are not created. Without DATA there is nothing to list; a missing
    // companion file reads as blank records.
    const std::optional<RecordFile> data_file =
        open_existing(data_folder / data_file::FILE_NAME, data_file::RECORD_LENGTH);
    if (!data_file) return {};
    const std::optional<RecordFile> tuketa_file =
        open_existing(data_folder / tuketa::FILE_NAME, companion::RECORD_LENGTH);
    std::optional<RecordFile> tuketa_2_file;
    if (!spec.report_b4) tuketa_2_file = open_existing(data_folder / tuketa_2::FILE_NAME, companion::RECORD_LENGTH);
    std::optional<RecordFile> tuke_2021_file;
    if (spec.reads_tuke_2021)
        tuke_2021_file = open_existing(data_folder / tuke_2021::FILE_NAME, companion::RECORD_LENGTH);

    VisitFileReader tuketa(tuketa_file, tuketa::LAYOUT);
    std::optional<VisitFileReader> tuketa_2, tuke_2021;
    if (!spec.report_b4) tuketa_2.emplace(tuketa_2_file, tuketa_2::LAYOUT);
    if (spec.reads_tuke_2021) tuke_2021.emplace(tuke_2021_file, tuke_2021::LAYOUT, 512);
    std::optional<RecordFile> beside_file;
    std::optional<VisitFileReader> beside;
    std::optional<Record> beside_blank;
    if (spec.reads_beside) {
        beside_blank.emplace(*spec.reads_beside);
        if (const auto path = find_existing(data_folder / spec.reads_beside->name)) {
            beside_file.emplace(*path, *spec.reads_beside, OpenMode::read_only);
            beside.emplace(*beside_file, *spec.reads_beside, 512);
        }
    }

    ScanResult result;
    result.total = static_cast<long>(data_file->whole_record_count());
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
        case ScanWindow::RowLimit: return !(hit && static_cast<double>(n) + 1 > row_limit);
        case ScanWindow::AfterFirstMatch: return !(n > 0 && static_cast<double>(++since_first_match) > row_limit);
        }
        return true;
    };

    // One record; false ends the scan.
    auto examine = [&](long r, const RecordView& data) {
        ++result.examined;
        if (spec.events == ScanEvents::EveryRecord) {
            if (let_run()) return result.cancelled = true, false;
            const long step = spec.progress ? spec.progress->redraw_step : 1;
            if (result.total < step || result.examined % step == 0 || result.examined == result.total) {
                progress(result.examined);
            }
        }
        if (is_deleted_visit(data)) return true;
        if (also_wants) also_wants = spec.also_each_undeleted(data);
        if (!visits_done) {
            if (spec.events == ScanEvents::EveryUndeletedRecord && let_run()) return result.cancelled = true, false;
            VisitView visit{data, std::nullopt, std::nullopt};
            if (tuke_2021) visit.tuke_2021 = tuke_2021->at(r);
            if (beside_blank) visit.beside = beside ? beside->at(r) : beside_blank->view();
            visits_done = !list_visit(r, data, visit);
        }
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
        RecordScanner scanner(*data_file, data_file::LAYOUT, RecordScanner::Order::down);
        while (scanner.next())
            if (!examine(static_cast<long>(scanner.number()), scanner.view())) break;
    }
    return result;
}

}  // namespace qv
