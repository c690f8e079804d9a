#pragma once
// The estimated salt intake report: what the print run prints of one visit, on one A4 page.
#include "common/layouts_visit.h"
#include "programbase/print_run.h"
#include "programbase/report_module.h"
#include "programbase/report_visit.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv::saltreport {

// The estimated salt intake by the Tanaka formula (item 292): a visit carries one when the slot, trimmed,
// is not blank and reads as a number other than 0.
inline constexpr Field kSaltSlot = companion::slot("SALT_TANAKA", 92);
bool has_salt_value(std::string_view slot_92);

// One result row of the page: its TUKETA_2 slot, its reference range (line of KIJUN.DA), where its
// values stand, and its label with the unit that continues it.
struct SaltResultRow {
    std::size_t slot;
    std::size_t range;
    double y;
    double label_x, label_y;
    std::string_view label, unit;
};
inline constexpr SaltResultRow kSaltResultRows[] = {
    {92, 155, 331, 85, 332, "推定塩分摂取量", "(g/日)"},
    {93, 156, 370, 80, 372, "ナトリウム/カリウム比", ""},
    {94, 157, 410, 65, 412, "推定カリウム排泄量", "(mg/日)"},
};
inline constexpr std::size_t kResultRows = std::size(kSaltResultRows);

// A column of the page: one of the first three salt visits of the printed visit's chain.
struct SaltColumn {
    long record = 0;  // the visit's DATA record
    std::string VISIT_AGE, VISIT_EXAM_DATE, VISIT_CHART_ID, VISIT_MEAL_TIMING;
    std::array<std::string, kResultRows> results;  // by result row, trimmed; empty for none
};

// The printed visit: its header from its own record, its columns from its chain.
struct SaltVisit {
    long record = 0;
    bool in_own_chain = false;  // its chain lists it, wherever later visits stand before it
    VisitHeader header;
    std::array<SaltColumn, 3> columns;
    int COLUMN_COUNT = 0;
};

class SaltSheet : public ReportSheet {
public:
    explicit SaltSheet(ReportModule& module) : m_(module) {}

    static constexpr std::string_view kConfirmation =
        "選択された受診者の｢推定塩分摂取量測定結果報告書｣を印刷します。\r\n(Ａ４単票用紙専用)\r\n\r\nよろしいですか？  "
        " ";

    DocumentSetup document() const override;
    void begin_run(VisitReader& reader, RunProblems& problems) override;
    void load(VisitReader& reader, long record, RunProblems& problems) override;
    long shown_visit() const override { return visit_.columns[0].record; }
    // The page is the visit's own where its chain lists it, even when later visits take its columns; a
    // chain that leaves it out shows other visits' values, unless it shows none.
    bool reports(long record) const override {
        return visit_.record == record && (visit_.COLUMN_COUNT == 0 || visit_.in_own_chain);
    }
    std::vector<MarkWrite> draw(Printer& printer) override;

    const SaltVisit& visit() const { return visit_; }

private:
    void load_columns(VisitRecords& records, const std::vector<long>& chain, RunProblems& problems);
    void print_patient_block(Printer& p);
    void print_results(Printer& p);

    ReportModule& m_;
    SaltVisit visit_;  // the visit loaded last
    std::string OUTPUT_DATE, FACILITY_NAME;
};

}  // namespace qv::saltreport
