// The salt intake report of one visit: its header, its FIB-4 completion and its columns, the first
// three salt visits met in its chain read from its last entry down.
#include "saltreport/salt_sheet.h"

#include "common/numbers.h"
#include "common/result_rules.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "programbase/report_visit.h"

#include <algorithm>

namespace qv::saltreport {

bool has_salt_value(std::string_view slot_92) {
    const std::string_view value = trim_cp932(slot_92);
    return !value.empty() && stored_val(value) != 0;
}

DocumentSetup SaltSheet::document() const {
    DocumentSetup setup;
    setup.name = "推定塩分摂取量測定結果報告書";
    setup.paper = Paper::A4;
    setup.orientation = Orientation::Portrait;
    setup.unit = PageUnit::Inch100;
    setup.origin = PageOrigin::PrintableArea;
    return setup;
}

void SaltSheet::begin_run(VisitReader& reader, RunProblems& problems) {
    OUTPUT_DATE = m_.rt().clock().now().date_text();
    FACILITY_NAME.clear();
    read_run_table(reader, m_.env().program_file(settings::SISETUMEI.name), problems,
                   [&] { FACILITY_NAME = m_.env().read_setting(settings::SISETUMEI); });
}

void SaltSheet::load(VisitReader& reader, long record, RunProblems& problems) {
    visit_ = SaltVisit{};
    visit_.record = record;
    VisitRecords records(reader);
    const Record& data = records.data(record);
    visit_.header = read_visit_header(records, record, data, problems);
    complete_fib4(records, record, data, problems);
    const std::vector<long> chain = visit_chain(data.view(), ChainStop::DownSkippingZeros);
    visit_.in_own_chain = std::ranges::find(chain, record) != chain.end();
    load_columns(records, chain, problems);
}

// Deleted visits and visits without a salt value take no column. A chain visit that cannot be read
// fails the printed visit: no other visit moves into its column.
void SaltSheet::load_columns(VisitRecords& records, const std::vector<long>& chain, RunProblems& problems) {
    for (const long v : chain) {
        const Record& data = records.data(v);
        if (is_deleted_visit(data.view())) continue;
        const Record& results = named_record(records, tuketa_2::LAYOUT, v, problems);
        if (!has_salt_value(results.view().cp932(kSaltSlot))) continue;
        if (visit_.COLUMN_COUNT == 3) break;
        SaltColumn& c = visit_.columns[static_cast<std::size_t>(visit_.COLUMN_COUNT++)];
        c.record = v;
        // A missing KENS (or a record past its end) has no time after the meal; nothing is created.
        c.VISIT_MEAL_TIMING = records.record(kens::LAYOUT, v).get(kens::MEAL_TIMING);
        c.VISIT_AGE = data.raw(data_file::AGE);
        c.VISIT_EXAM_DATE = data.raw(data_file::EXAM_DATE);
        c.VISIT_CHART_ID = named_record(records, tuketa::LAYOUT, v, problems).get(tuketa::CHART_ID);
        for (std::size_t row = 0; row < kResultRows; ++row) {
            const std::string value = results.get(companion::SLOT, kSaltResultRows[row].slot);
            c.results[row] = is_stray_key(value) ? "" : value;
        }
    }
}

// The visit is reported once its page has ended, and only when a column was loaded for it.
std::vector<MarkWrite> SaltSheet::draw(Printer& printer) {
    print_patient_block(printer);
    print_results(printer);
    if (visit_.COLUMN_COUNT == 0) return {};
    return {{&tuke_2021::LAYOUT, &tuke_2021::SALT_REPORTED, 1, "1", visit_.record}};
}

}  // namespace qv::saltreport
