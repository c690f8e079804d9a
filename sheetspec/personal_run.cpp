/*
 * Fits the sheet into the print run that CheckupSheet drives. The run's tables are kept in run_,
 * while sheet_ is replaced for each sheet loaded. Drawing prints whatever load_sheet last left in
 * sheet_, so loading has to come first. The marks of a printed visit are returned as write
 * requests and not written here.
 */
#include "sheetspec/personal_run.h"

#include "common/layouts_visit.h"
#include "common/roster_files.h"
#include "common/settings_files.h"
#include "common/sheet_files.h"
#include "sheetspec/personal_print.h"

namespace qv::sheetspec {

namespace {

constexpr std::string_view kPrintedMark = "1";

}  // namespace

PersonalSheet::PersonalSheet()
    : CheckupSheet(CheckupSheetFiles{.checkup_choices = &checkup_choice::KENSIN_TOK,
                                     .row_switches = toku_ck_2::TOKU_CK.name,
                                     .companion_files = kCompanionFilesButToku2}) {}

void PersonalSheet::set_options(std::string overall, std::string doctor) {
    run_.overall_option = std::move(overall);
    run_.doctor_option = std::move(doctor);
}

DocumentSetup PersonalSheet::document() const {
    return DocumentSetup{"特定健康診査結果個人票", Paper::B4, Orientation::Landscape, PageUnit::Inch1000,
                         PageOrigin::PrintableArea};
}

void PersonalSheet::begin_run_tables(VisitReader& reader, RunProblems& problems) {
    // Only the default texts are cleared, so none survive from an earlier run when the file yields
    // no record. The options from set_options share run_ and stay as they are.
    run_.defaults = {};
    run_.ecg = tables().ecg;
    run_.doctors = tables().doctors;
    const std::filesystem::path file = reader.path(dantaimei_4::FILE_NAME);
    read_run_table(reader, file, problems, [&] {
        if (const auto r = read_first_record(file, dantaimei_4::LAYOUT)) {
            run_.defaults = {r->get(dantaimei_5::DEFAULT_GROUP_NAME), r->get(dantaimei_5::DEFAULT_TITLE),
                             r->get(dantaimei_5::DEFAULT_DOCTOR_NAME), r->get(dantaimei_5::DEFAULT_INSTITUTION)};
        }
    });
}

void PersonalSheet::load_sheet(VisitReader& reader, RunProblems& problems) {
    // The name tail is looked up by the record of the named visit, the same visit that supplies
    // the head of the name, so the two parts belong together.
    VisitRecords records(reader);
    // A name tail cut short leaves the name's head alone on the sheet.
    sheet_ = sheet_values(reading(), sheet_record(records, tuke_2021::LAYOUT, named_visit(reading()).record, problems,
                                                  nullptr, PartRecord::Blank));
}

std::vector<MarkWrite> PersonalSheet::draw(Printer& printer) {
    printer.new_page();
    print_sheet(printer, sheet_, run_, reading().criteria);
    // Both marks go to the record of the printed visit, even where the name was taken from the
    // first column's visit.
    const long record = reading().printed.record;
    return {
        MarkWrite{&toku::LAYOUT, &toku::TOKU_FLAG, toku::REPORTED_MARK, std::string(kPrintedMark), record,
                  kSpecificMarkReach},
        MarkWrite{&sind2::LAYOUT, &sind2::NOTE_B, sind2::REPORT_MARK, std::string(sind2::REPORTED_BY_SHEETSPEC), record,
                  kSpecificMarkReach},
    };
}

}  // namespace qv::sheetspec
