#pragma once
// What the check-up sheets (the workplace, specific and comprehensive sheets) read for one sheet,
// before anything of it is drawn: the visit printed and its companion records, the examinee's visits
// of the same check-up as visit columns (the visit printed first, then the ones before it), and the
// criteria files in force for the sheet; and, once a run, the tables every sheet prints with. Each sheet
// program is a CheckupSheet with its files and draws what was read; each sheet starts from nothing, so
// no value of the examinee before ever reaches it.
#include "common/file_stamp.h"
#include "common/masters.h"
#include "common/metabolic_judgement.h"
#include "common/sheet_files.h"
#include "common/sheet_grading.h"
#include "programbase/print_run.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// The records of one visit in the nine visit files, each read once; a file that is missing or ends
// before the record gives a blank record, and so does a companion file that ends inside it (a record of
// DATA cut short, or one that cannot be read, stops the sheet).
struct SheetVisit {
    enum File : std::size_t { Data, Tuketa, Tuketa2, Kens, Sind, Toku, Sind2, Toku2, Kaigo, FileCount };
    // What the read found in a file.
    enum class Held {
        NoFile,     // no such file (nor read: a file the sheet does not read)
        NoRecords,  // the file is there and holds no record at all
        PastEnd,    // the file holds records but ends before this one
        CutShort,   // the file ends inside this record (named after the run)
        Record,     // the record, read whole
    };
    long record = 0;
    std::array<Record, FileCount> records;
    std::array<Held, FileCount> held{};

    SheetVisit();
    const Record& operator[](File f) const { return records[f]; }
    const Record& data() const { return records[Data]; }

    // ITEM_VALUE(1..100) of DATA and SLOT(1..100) of TUKETA_2, as stored (entry 0 empty).
    std::vector<std::string> items() const;
    std::vector<std::string> tuketa_2_slots() const;
    // What the grading knows of the visit: sex, meal timing, age and examination date.
    grading::VisitFacts facts() const;
};

// The visit files that a sheet may read beside DATA.
inline constexpr SheetVisit::File kEveryCompanionFile[] = {
    SheetVisit::Tuketa, SheetVisit::Tuketa2, SheetVisit::Kens,  SheetVisit::Sind,
    SheetVisit::Toku,   SheetVisit::Sind2,   SheetVisit::Toku2, SheetVisit::Kaigo,
};
// The same but TOKU_2, for a sheet that prints nothing of it.
inline constexpr SheetVisit::File kCompanionFilesButToku2[] = {
    SheetVisit::Tuketa, SheetVisit::Tuketa2, SheetVisit::Kens,  SheetVisit::Sind,
    SheetVisit::Toku,   SheetVisit::Sind2,   SheetVisit::Kaigo,
};

// Whether the questionnaire lines of the visit printed are read from its records in `files`: not when one
// of them holds no record at all, nor when KAIGO_DAT or KENS is missing (the other suite creates those two
// empty, and then finds no record). A file that is missing or ends before the record answers nothing
// itself, while the others still do.
bool questionnaire_read(const SheetVisit& printed, std::span<const SheetVisit::File> files);

// Record n of a file that a sheet reads beside DATA (a visit file, the examinee index): a missing file
// reads as a blank record and is named after the run; a file that ends before the record reads as a
// blank record and is not named (a clinic that does not use a file keeps it empty); one that ends inside
// it reads as a blank record where `part` takes it so, and is named with the visit once it is printed; a
// record that cannot be read fails as VisitRecords::record does, naming its file.
const Record& sheet_record(VisitRecords& records, const Layout& layout, long n, RunProblems& problems,
                           Found* found = nullptr, PartRecord part = PartRecord::Fails);

// Where the chain of the examinee's visits is taken from.
enum class ChainHead {
    Examinee,  // the examinee's head record, found through RECO by the ID of the visit printed
    Printed,   // the record of the visit printed itself
};

// What sets one sheet program's reading apart.
struct CheckupSheetFiles {
    const Layout* checkup_choices = &checkup_choice::KENSIN_JIG;  // none: every check-up
    std::string_view row_switches;                                // TOKU_CK_2, or empty: the sheet has no switches
    std::string_view ecg_master = ekg::EKG_LONG.name;
    ChainStop chain_stop = ChainStop::FirstZero;
    ChainHead chain_head = ChainHead::Examinee;
    std::size_t columns = 3;
    // The visit files that the program's sheets read beside DATA; the others stay blank.
    std::span<const SheetVisit::File> companion_files = kEveryCompanionFile;
};

// The criteria in force for one sheet, read afresh for every sheet (a file whose stamp has not moved since
// the sheet before read it is taken as it was read): a file that is missing or holds no record gives blank
// limits (and is named after the run).
struct SheetCriteria {
    grading::Criteria grading;
    grading::RowSwitches switches;
    metabolic::CriteriaFields metabolic;
};

// One sheet as read.
struct SheetReading {
    SheetVisit printed;               // the visit of the selected record
    std::vector<SheetVisit> columns;  // the visits accepted, column 1 first
    int last_sex = kNeitherSex;       // `sex_code` of the last visit accepted, a fourth one included
    CheckupChoices choices;
    SheetCriteria criteria;
    bool has_column(std::size_t k) const { return k >= 1 && k <= columns.size(); }
    const SheetVisit& column(std::size_t k) const { return columns.at(k - 1); }
};

// Whether a visit of the chain goes on the sheet: not deleted, not recorded after the visit printed, of
// a chosen check-up (any number but 0 where every check-up is printed), and of the same check-up as the
// visit printed.
bool accepted_visit(const RecordView& data, long record, long printed_record, double printed_checkup,
                    const CheckupChoices& choices);

// A qualitative result as the sheets show it: "(－)" for every negative code, "(±)", "(＋)", "(2+)" to
// "(9+)"; nothing for any other code.
std::string sheet_mark(double code);

// The graded cells of a sheet by column (1 to 3, entry 0 unused) and sheet row (1 to 120): each column
// graded by its own visit's facts, a column without a visit blank.
using SheetResultTable = std::array<std::array<grading::GradedCell, 121>, 4>;
SheetResultTable grade_columns(std::span<const grading::GradedRow> rows, const SheetReading& reading);

// What the metabolic-syndrome judgement reads of a visit (its BMI worked out from height and weight).
metabolic::VisitMeasures metabolic_measures(const SheetVisit& visit);

// The criteria files that the sheets read for every visit, each as it was read last. Kept by the program
// from run to run, so that a file that has settled is read once, not once a run; each is still checked
// against its stamp at every use.
struct SheetCriteriaReadings {
    KeptReading<grading::CriteriaSet> hantei, hantei_2;
    KeptReading<metabolic::CriteriaFields> metabolic;
    KeptReading<Record> switches, choices;
};

// The tables that every sheet of a run prints with.
struct SheetRunTables {
    std::vector<std::string> doctors;  // the judging doctors' names, entry n doctor n (entry 0 empty)
    std::vector<EcgEntry> ecg;         // every line of the ECG master that has a code
};

class CheckupSheet : public ReportSheet {
public:
    explicit CheckupSheet(CheckupSheetFiles files) : files_(files) {}

    // The chosen check-ups that the program holds: the names' lines, and the positions in force while its
    // file is missing.
    void set_checkup_choices(const CheckupChoices& choices) { held_choices_ = choices; }
    // The criteria readings that the program keeps across its runs (the sheet keeps its own otherwise).
    void keep_criteria_in(std::shared_ptr<SheetCriteriaReadings> readings) {
        if (readings) kept_ = std::move(readings);
    }

    void begin_run(VisitReader& reader, RunProblems& problems) override;
    void load(VisitReader& reader, long record, RunProblems& problems) override;
    long shown_visit() const override { return reading_.columns.empty() ? 0 : reading_.columns.front().record; }
    std::string_view end_sound() const override { return "DP.wav"; }

protected:
    const SheetReading& reading() const { return reading_; }
    const SheetRunTables& tables() const { return tables_; }
    // What a program reads besides, once a run and once a sheet.
    virtual void begin_run_tables(VisitReader&, RunProblems&) {}
    virtual void load_sheet(VisitReader&, RunProblems&) {}

private:
    void read_criteria(VisitReader& reader, RunProblems& problems);
    std::vector<long> chain(VisitRecords& records, const Record& printed, RunProblems& problems) const;

    CheckupSheetFiles files_;
    CheckupChoices held_choices_;
    std::shared_ptr<SheetCriteriaReadings> kept_ = std::make_shared<SheetCriteriaReadings>();
    SheetRunTables tables_;
    SheetReading reading_;
};

}  // namespace qv
