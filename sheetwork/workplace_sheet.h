#pragma once
// The workplace personal result sheet ("事業所健康診査結果個人票") as the print run prints it: one B4
// landscape page per selected visit, the examinee's block and questionnaire lines on the left, the visit
// printed and the two before it of its check-up in three columns, graded, with the examination box, the
// metabolic-syndrome box, the judgements and the criteria table on the right. A printed sheet marks its
// visit reported in TOKU_2 and SIND2.
#include "programbase/checkup_sheet.h"
#include "sheetwork/workplace_header.h"

#include <filesystem>

namespace qv::sheetwork {

// The print options of the sheet, as the main window's boxes store them in the program folder.
struct SheetOptions {
    std::string judging_doctor;  // HANDA_ISI_JIG
    std::string overall;         // SOUGOU_INS_JIG
    std::string opinion_doctor;  // HANDA_SAN_JIG
    std::string criteria_table;  // HANTEIKIJUN_JIG
};
SheetOptions read_sheet_options(const VisitReader& reader, const std::filesystem::path& program_folder);

class WorkplaceSheet : public CheckupSheet {
public:
    explicit WorkplaceSheet(std::filesystem::path program_folder);

    DocumentSetup document() const override;
    std::vector<MarkWrite> draw(Printer& printer) override;

private:
    void begin_run_tables(VisitReader& reader, RunProblems& problems) override;

    std::filesystem::path program_folder_;
    DefaultTexts defaults_;
    SheetOptions options_;
};

}  // namespace qv::sheetwork
