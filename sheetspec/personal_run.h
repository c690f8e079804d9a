#pragma once
// The specific check-up sheet as the print run prints it: the check-up sheets' reading configured with
// this program's files, the sheet drawn from what was read, and the marks of a printed visit (TOKU
// TOKU_FLAG(46) "1", SIND2 NOTE_B(7) "3").
#include "programbase/checkup_sheet.h"
#include "sheetspec/personal_sheet.h"

#include <string>
#include <vector>

namespace qv::sheetspec {

// How a visit's marks reach TOKU and SIND2, from the print run and the board alike: a file that ends before
// the visit, or holds nothing, gets blank records up to it; a missing one is not made.
inline constexpr MissingRecord kSpecificMarkReach = MissingRecord::AddedInExistingFile;

class PersonalSheet : public CheckupSheet {
public:
    PersonalSheet();

    // The print options as the main window holds them (SOUGOU_INS, HANDA_ISI).
    void set_options(std::string overall, std::string doctor);

    DocumentSetup document() const override;
    std::vector<MarkWrite> draw(Printer& printer) override;

    const SheetValues& sheet() const { return sheet_; }

protected:
    void begin_run_tables(VisitReader& reader, RunProblems& problems) override;
    void load_sheet(VisitReader& reader, RunProblems& problems) override;

private:
    RunTables run_;
    SheetValues sheet_;
};

}  // namespace qv::sheetspec
