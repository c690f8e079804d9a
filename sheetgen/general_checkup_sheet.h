#pragma once
// The comprehensive sheet as the print run prints it: the check-up sheets' reading configured for this
// program (the chain of the selected visit, every check-up, three columns), the grading of the columns,
// the visit printed's own records, the sheet drawn, and its mark: SIND2 NOTE_B(7) "1" in final report
// print, MEMO_LINE(7) "1" in judgement-entry print.
#include "programbase/checkup_sheet.h"
#include "sheetgen/general_sheet.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qv::sheetgen {

// What the run reads once besides the visits (the program's start-up tables): the check-up and area
// names, the guidance texts, the salt targets, the hepatitis B carrier list and the institution's name, each on the
// run's retry (read_run_table).
struct RunTables {
    std::vector<std::string> checkup_names;  // IRAI.DA value 3 by line (entry 0 empty)
    std::vector<std::string> area_names;     // KIJUN.DA value 6 by line, trimmed (entry 0 empty)
    std::array<std::string, 26> guidance_texts;
    std::string salt_target_men = "7.5", salt_target_women = "6.5";
    std::string hbs_check_option = "0";
    std::vector<CarrierEntry> carriers;
    std::string institution;  // KIKANMEI_1, trimmed
};
RunTables read_run_tables(const VisitReader& reader, RunProblems& problems);

// The course file of a check-up: its name checked as one plain file name of the data folder (no
// separator, no "..", no leading dot, no control character); nothing for a name refused.
std::optional<std::filesystem::path> course_file(const std::filesystem::path& data_folder, std::string_view name);

class GeneralCheckupSheet : public CheckupSheet {
public:
    GeneralCheckupSheet();

    // The run's choices: print mode, opinion form, entry-fields option, institution.
    void set_options(SheetOptions options) { options_ = std::move(options); }

    DocumentSetup document() const override { return general_sheet_document(); }
    std::vector<MarkWrite> draw(Printer& printer) override;
    std::string_view end_sound() const override { return "DP.WAV"; }

    const GeneralSheet& sheet() const { return sheet_; }

protected:
    void begin_run_tables(VisitReader& reader, RunProblems& problems) override;
    void load_sheet(VisitReader& reader, RunProblems& problems) override;

private:
    SheetOptions options_;
    RunTables run_;
    GeneralSheet sheet_;
    long current_record_ = 0;  // the visit of column 1, 0 when none was accepted
};

}  // namespace qv::sheetgen
