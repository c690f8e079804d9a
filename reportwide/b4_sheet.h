#pragma once
// The comprehensive clinical test report on one B4 sheet in landscape: four panels side by side
// (biochemistry, blood, GTT and physiology, general), each with its heading, patient block, framed rows
// and comment lines; what the print run prints of one visit.
#include "programbase/print_run.h"
#include "programbase/report_module.h"
#include "programbase/report_rows.h"
#include "programbase/report_visit.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv::reportwide {

struct BloodRow;

// The state of one visit's sheet, built fresh for every visit.
struct B4Visit {
    ReportColumn column;  // the visit: the row rules' first column
    VisitHeader header;
    std::string AGE, EXAM_DATE;
    std::string FACILITY_NAME;
    int RETEST_FLAG_CHEM = 0, RETEST_FLAG_BLOOD_A = 0, RETEST_FLAG_BLOOD_B = 0;
    std::string B4_ALP_NOTE_FLAG;
};

// The four panels in sheet order.
enum class Panel { Chemistry = 0, Blood = 1, Gtt = 2, General = 3 };

class B4Sheet : public ReportSheet {
public:
    explicit B4Sheet(ReportModule& module) : m_(module) {}

    // The text of the box that asks before a run.
    static constexpr std::string_view kConfirmation =
        "選択された受診者の検査報告書を印刷します。 \r\n(Ｂ４単票用紙･ミシン目入り専用)\r\n\r\nよろしいですか？   ";

    DocumentSetup document() const override;
    void begin_run(VisitReader& reader, RunProblems& problems) override;
    void load(VisitReader& reader, long record, RunProblems& problems) override;
    long shown_visit() const override { return visit_.column.record; }
    std::vector<MarkWrite> draw(Printer& printer) override;

private:
    // The sheet's start: headings, patient-block labels, the four frames with their fixed texts.
    void B4_SHEET_FRAME(Printer& p);
    void B4_PATIENT_BLOCK(Printer& p, Panel panel);
    // Each panel's entry prints the comment lines of the panel before it, then its patient block.
    void B4_BLOOD_PANEL_START(Printer& p);
    void B4_PANEL_OVERFLOW_BLOCK(Printer& p);
    void general_panel(Printer& p);
    void chemistry_rows(Printer& p);
    // The blood panel's rows from the blood counts to the white-cell picture, then its lower block: the
    // clinic's added items, the coagulation / immunology heading and that panel's rows up to its limit.
    void blood_rows(Printer& p);
    void blood_row(Printer& p, const BloodRow& row, double y);
    int added_items(Printer& p);
    void coagulation_heading(Printer& p, int added);
    void coagulation_rows(Printer& p, int added);
    // A row's cells for the visit: its value, flag and re-test mark only when it has a value.
    RowCells row_cells(const ResultRow& row, ValuePad pad = ValuePad::Full, bool blank_value_shown = false) const;
    // Counted lines of a panel: a row takes the next one; the one past the limit tells the user once,
    // and the panel ends.
    struct CountedBlock {
        int limit;
        const char* panel;
        int count = 0;
        bool take(const B4Sheet& sheet);
    };
    void gtt_values(Printer& p);
    void general_values(Printer& p);
    // Item 1-300 of the visit, trimmed; empty for no value.
    std::string printable(int item) const;
    // "L", "H" or " " for a value against reference range `range` by the visit's sex.
    std::string flag(const std::string& value, int range) const;
    ResultRowRules rules() const;

    ReportModule& m_;
    B4Visit visit_;
    ReportColumn no_column_;  // the sheet shows no previous visit
    AddedItemTexts added_;
    std::array<std::string, 4> PANEL_DOCTOR, PANEL_EXAMINER;  // by panel
};

// The shift of a panel's nominal x, and the shade of its cells and head bands.
double panel_shift(Panel panel);
Rgb panel_shade(Panel panel);

// The ink of the re-test marks and of their legend.
inline constexpr Rgb kRetestInk = rgb(0, 255, 255);

}  // namespace qv::reportwide
