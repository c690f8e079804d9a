/*
 * Builds the data for a printed comprehensive check-up sheet and draws it. The run's tables are
 * read once into run_, partly copied into options_, and later feed the grading settings, so they
 * must be in place before a sheet is loaded. For each row, load_sheet turns the visits of up to
 * three columns into plain StoredVisit values, has them graded and padded, and adds the texts and
 * findings of the visit in column 1. It leaves the result in sheet_ and the visit's record number
 * in current_record_, and draw prints from these and returns the mark to be written.
 */
#include "sheetgen/general_checkup_sheet.h"

#include "common/data_path.h"
#include "common/layouts_sheet.h"
#include "common/layouts_visit.h"
#include "common/masters.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/result_marks.h"
#include "common/roster_files.h"
#include "common/settings_files.h"
#include "common/sheet_files.h"
#include "common/sjis_text.h"

#include <algorithm>

namespace qv::sheetgen {

namespace {

// The carrier list stops growing at this many named entries; records with a blank name do not
// count towards it.
constexpr std::size_t kMostCarriers = 10000;

// The highest line number kept from a master file. Tables get one entry more, so that the line
// number is itself the index.
constexpr std::size_t kLines = 300;

std::vector<std::string> master_values(const VisitReader& reader, const MasterFormat& format, std::size_t value_no,
                                       RunProblems& problems) {
    const std::filesystem::path file = reader.path(format.name);
    // Sized outside the read, so the result has 301 entries however few lines are filled in; the
    // range checks on check-up numbers use that size.
    std::vector<std::string> values(kLines + 1);
    read_run_table(reader, file, problems, [&] {
        const std::vector<MasterLine> lines = read_master(file, format);
        for (std::size_t k = 1; k <= kLines && k <= lines.size(); ++k)
            values[k] = trimmed(value(lines[k - 1], value_no));
    });
    return values;
}

// Copies the raw fields that grade_visit needs out of the visit's records, so the grading works
// without record layouts. Nothing is trimmed here, and indexes count from 1 as in the records.
StoredVisit stored_visit(const SheetVisit& v) {
    StoredVisit s;
    for (std::size_t i = 1; i <= 100; ++i) {
        s.items[i] = v.data().get(data_file::ITEM_VALUE, i);
        s.tuketa[i] = v[SheetVisit::Tuketa].get(companion::SLOT, i);
        s.tuketa2[i] = v[SheetVisit::Tuketa2].get(companion::SLOT, i);
    }
    for (std::size_t i = 1; i < s.kens_texts.size(); ++i) s.kens_texts[i] = v[SheetVisit::Kens].get(kens::KENS_TEXT, i);
    for (std::size_t i = 1; i < s.answers.size(); ++i) s.answers[i] = v[SheetVisit::Kaigo].get(kaigo_dat::ANSWER, i);
    s.kanji_name = v.data().get(data_file::KANJI_NAME_1);
    s.sex = v.data().get(data_file::SEX);
    s.age = v.data().get(data_file::AGE);
    s.exam_date = v.data().get(data_file::EXAM_DATE);
    s.overall_judgement = v[SheetVisit::Kens].get(kens::OVERALL_JUDGEMENT);
    return s;
}

// The name of check-up number `checkup` in IRAI.DA; empty for a number without a line.
std::string checkup_name_of(const RunTables& run, double checkup) {
    // The number is compared as a double before the cast, because casting a value outside the
    // integer's range is undefined. With 301 entries, 1 to 300 are accepted, 0 is refused, and 3.7
    // is cut to 3.
    if (checkup >= 1 && checkup < static_cast<double>(run.checkup_names.size()))
        return run.checkup_names[static_cast<std::size_t>(checkup)];
    return "";
}

// Collects what the sheet shows of the visit in column 1. The check-up name is the exception: it
// is looked up by the row's number in the run's table, not read from this visit.
CurrentVisit current_visit(const SheetVisit& v, const RunTables& run, double checkup) {
    const Record& k = v[SheetVisit::Kens];
    const Record& s2 = v[SheetVisit::Sind2];
    CurrentVisit c;
    c.title_first = k.get(kens::KENS_TEXT_15);
    c.name = k.get(kens::KENS_NOTE30);
    c.area_code = k.get(kens::KENS_AREA_CODE);
    c.patient_id = k.get(kens::KENS_ID);
    c.birth_text = k.get(kens::KENS_BIRTH_TEXT);
    c.age = k.get(kens::KENS_AGE);
    c.sex = k.get(kens::KENS_SEX);
    c.phone = trimmed(k.get(kens::KENS_PHONE));
    c.checkup_name = checkup_name_of(run, checkup);
    c.personal_number = trimmed(v[SheetVisit::Toku].get(toku::TOKU_TEXT20, 7));
    for (std::size_t col = 1; col <= 3; ++col) {
        // Each column's body measurements start six values after the previous one's: column 1
        // reads values 1 to 4, column 2 reads 7 to 10, column 3 reads 13 to 16.
        const std::size_t at = 6 * (col - 1);
        c.height[col] = k.get(kens::KENS_VALUE, at + 1);
        c.weight[col] = k.get(kens::KENS_VALUE, at + 2);
        c.std_weight[col] = k.get(kens::KENS_VALUE, at + 3);
        c.bmi[col] = k.get(kens::KENS_VALUE, at + 4);
    }
    for (std::size_t i = 1; i < c.kens_items.size(); ++i) c.kens_items[i] = trimmed(k.get(kens::KENS_TEXT, i));
    for (std::size_t i = 1; i <= 25; ++i) c.symptom_flags[i] = k.get(kens::KENS_CODE, i);
    // Flags 1 to 25 come from KENS, and 26 to 29 continue the same array from the first four SIND2
    // notes. Notes 5 and 6 are read separately below.
    for (std::size_t i = 1; i <= 4; ++i) c.symptom_flags[25 + i] = trimmed(s2.get(sind2::NOTE_B, i));
    c.instruction = k.get(kens::KENS_INSTRUCTION);
    for (std::size_t i = 1; i <= 5; ++i) c.guidance_chosen[i] = trimmed(k.get(kens::KENS_GUIDANCE, i));
    c.overall_judgement = k.get(kens::OVERALL_JUDGEMENT);
    c.smoking_period = trimmed(s2.get(sind2::NOTE_B, 5));
    c.quit_intention = trimmed(s2.get(sind2::NOTE_B, 6));
    c.colour_vision = trimmed(s2.get(sind2::MEMO_LINE, 6));
    for (std::size_t i = 1; i < c.kaigo_answers.size(); ++i) {
        c.kaigo_answers[i] = trimmed(v[SheetVisit::Kaigo].get(kaigo_dat::ANSWER, i));
    }
    for (std::size_t i = 1; i < c.toku_flags.size(); ++i)
        c.toku_flags[i] = trimmed(v[SheetVisit::Toku].get(toku::TOKU_FLAG, i));
    return c;
}

// Everything here comes from the printed visit v except the fundus codes, which are taken from
// each column's own visit.
Findings findings_of(const SheetVisit& v, const std::vector<SheetVisit>& columns) {
    const Record& s = v[SheetVisit::Sind];
    const Record& s2 = v[SheetVisit::Sind2];
    const Record& t = v[SheetVisit::Toku];
    Findings f;
    for (std::size_t i = 1; i <= 9; ++i) f.sind_status[i] = trimmed(s.get(sind::STATUS_TEXT, i));
    for (std::size_t i = 1; i <= 3; ++i) f.ecg_lines[i] = s.get(sind::NOTE_A, i);
    for (std::size_t i = 1; i <= 2; ++i) {
        f.chest_lines[i] = s.get(sind::NOTE_B, i);
        f.stomach_lines[i] = s.get(sind::MEMO_LINE, i);
    }
    f.ecg_code_2 = trimmed(s.get(sind::SIND_CODE_1));
    f.ecg_code_3 = trimmed(s.get(sind::SIND_CODE_2));
    for (std::size_t i = 1; i <= 3; ++i) f.sputum_status[i] = trimmed(s2.get(sind2::STATUS_TEXT, i));
    f.sputum_line = s2.get(sind2::NOTE_A, 1);
    // The indexes 4 to 9 of the record are kept, so hearing entries below 4 are not set here.
    for (std::size_t i = 4; i <= 9; ++i) f.hearing[i] = trimmed(s2.get(sind2::STATUS_CODE, i));
    // The fundus judgement of each column's own visit: the visits of the sheet, deleted ones left out.
    for (std::size_t col = 1; col <= 3 && col <= columns.size(); ++col) {
        // The visits count from 0 and the sheet's columns from 1, hence col - 1.
        f.fundus_codes[col] = trimmed(columns[col - 1][SheetVisit::Toku].get(toku::TOKU_FLAG, 43));
    }
    f.kw_code = t.get(toku::TOKU_TEXT20, 6);
    f.h_code = t.get(toku::TOKU_TEXT20, 3);
    f.s_code = t.get(toku::TOKU_TEXT20, 4);
    for (std::size_t i = 1; i <= 3; ++i) f.fundus_notes[i] = t.get(toku::TOKU_TEXT60, i);
    return f;
}

}  // namespace

std::optional<std::filesystem::path> course_file(const std::filesystem::path& data_folder, std::string_view name) {
    const std::string n = trimmed(name);
    // A blank name would otherwise lead to the data folder itself, so it is refused before a path
    // is built.
    if (n.empty() || n.front() == '.') return std::nullopt;
    try {
        return data_folder / checked_name(n);
    } catch (const RuntimeError&) {
        // A refused name becomes "no file", so load_sheet goes on with blank course switches
        // instead of failing the whole sheet.
        return std::nullopt;
    }
}

// Reads each table in a read_run_table call of its own. Defaults set in RunTables stay in force
// when a file has no first record.
RunTables read_run_tables(const VisitReader& reader, RunProblems& problems) {
    RunTables run;
    run.checkup_names = master_values(reader, irai_da::FORMAT, irai_da::CHECKUP_NAME, problems);
    run.area_names = master_values(reader, kijun_da::FORMAT, kijun_da::AREA_NAME, problems);
    // The area names run from line 1 to the first line without one; a name after that gap is not used.
    const auto gap = std::find_if(run.area_names.begin() + 1, run.area_names.end(),
                                  [](const std::string& name) { return name.empty(); });
    std::fill(gap, run.area_names.end(), std::string());
    // Reads the first record of a file and hands it to take. When there is no record, take is not
    // called and the table keeps what it had.
    const auto first_record = [&](const Layout& layout, const auto& take) {
        const std::filesystem::path file = reader.path(layout.name);
        read_run_table(reader, file, problems, [&] {
            if (const auto r = read_first_record(file, layout)) take(*r);
        });
    };
    first_record(sido::LAYOUT, [&](const Record& r) {
        for (std::size_t i = 1; i <= sido::TEXTS; ++i) run.guidance_texts[i] = r.get(sido::GUIDANCE_TEXT, i);
    });
    first_record(vorer_mokuhyo::LAYOUT, [&](const Record& r) {
        const std::string men = trimmed(r.get(vorer_mokuhyo::SALT_TARGET_1));
        const std::string women = trimmed(r.get(vorer_mokuhyo::SALT_TARGET_2));
        // A blank target must not replace the default, so each of the two is taken only when
        // filled in.
        if (!men.empty()) run.salt_target_men = men;
        if (!women.empty()) run.salt_target_women = women;
    });
    // Unlike the salt targets, a blank option does replace its default here.
    first_record(hbs_che::LAYOUT,
                 [&](const Record& r) { run.hbs_check_option = trimmed(r.get(hbs_che::HBS_CHECK_OPTION)); });
    const std::filesystem::path carriers = reader.path(b_kan_hantei::FILE_NAME);
    read_run_table(reader, carriers, problems, [&] {
        // Cleared inside the callback because a retry runs it again; otherwise the carriers of a
        // broken-off attempt would be listed twice.
        run.carriers.clear();
        auto file = open_existing(carriers, b_kan_hantei::RECORD_LENGTH);
        if (!file) return;
        // Records count from 1, and only whole ones are read, so an incomplete record at the end
        // of the file is ignored.
        for (std::size_t n = 1; n <= file->whole_record_count() && run.carriers.size() < kMostCarriers; ++n) {
            const Record r = file->read(n, b_kan_hantei::LAYOUT);
            const std::string name = trimmed(r.get(b_kan_hantei::CARRIER_NAME));
            // File order is kept on purpose: known_carrier lets the first entry of a name decide.
            if (!name.empty()) run.carriers.push_back({name, trimmed(r.get(b_kan_hantei::CARRIER_DATE))});
        }
    });
    first_record(kikanmei_1::LAYOUT,
                 [&](const Record& r) { run.institution = trimmed(r.get(kikanmei_1::INSTITUTION_NAME)); });
    return run;
}

GeneralCheckupSheet::GeneralCheckupSheet()
    : CheckupSheet(CheckupSheetFiles{.checkup_choices = nullptr,
                                     .row_switches = "",
                                     .chain_head = ChainHead::Printed,
                                     .companion_files = kCompanionFilesButToku2}) {}

// The copies into options_ are made here, while set_options replaces options_ as a whole. Calling
// set_options afterwards would drop these three.
void GeneralCheckupSheet::begin_run_tables(VisitReader& reader, RunProblems& problems) {
    run_ = read_run_tables(reader, problems);
    options_.institution = run_.institution;
    options_.area_names = run_.area_names;
    options_.guidance_texts = run_.guidance_texts;
}

void GeneralCheckupSheet::load_sheet(VisitReader& reader, RunProblems& problems) {
    // Reset before anything is read, so that a row without a visit can neither print nor mark the
    // previous examinee.
    sheet_ = GeneralSheet{};
    current_record_ = 0;
    const SheetReading& r = reading();
    // The number comes from the row being printed, not from column 1, so it is available even when
    // no visit fills the columns.
    const double checkup = stored_val(r.printed.data().get(data_file::CHECKUP_INDEX));

    GradingSettings settings;
    settings.criteria = r.criteria.grading;
    settings.hbs_check_option = run_.hbs_check_option;
    settings.carriers = run_.carriers;
    settings.salt_target_men = run_.salt_target_men;
    settings.salt_target_women = run_.salt_target_women;
    // All switches start blank and are replaced only when the course file yields a record.
    settings.course.fill(" ");
    // The course's items come from the file named after its check-up: without a check-up number, or
    // with a name that is no plain file name, no item is graded.
    if (checkup >= 1 && checkup < static_cast<double>(run_.checkup_names.size())) {
        if (const auto file = course_file(reader.folder(), run_.checkup_names[static_cast<std::size_t>(checkup)])) {
            read_run_table(reader, *file, problems, [&] {
                if (const auto record = read_first_record(*file, checkup_course::LAYOUT)) {
                    for (std::size_t i = 1; i <= checkup_course::ITEMS; ++i)
                        settings.course[i] = record->get(checkup_course::ITEM_FLAG, i);
                }
            });
        }
    }
    // With fewer than three visits, the remaining columns keep the empty state from the reset
    // above.
    for (std::size_t col = 1; col <= 3 && col <= r.columns.size(); ++col) {
        grade_visit(sheet_.columns[col], stored_visit(r.column(col)), settings);
    }
    // Must follow the grading: it pads the cell texts to their print widths and grades the waist
    // from what grade_visit stored.
    finish_columns(sheet_.columns, settings.criteria);
    // Set before the early return, because a blank sheet is drawn with the same options.
    options_.metabolic = r.criteria.metabolic;
    // No visit of the check-up: a blank sheet, nothing of anyone else; the title names the row's check-up.
    if (!r.has_column(1)) {
        sheet_.current.checkup_name = checkup_name_of(run_, checkup);
        return;
    }
    const SheetVisit& current = r.column(1);
    current_record_ = current.record;
    sheet_.current_date8 = sheet_.columns[1].date8;
    sheet_.current = current_visit(current, run_, checkup);
    sheet_.findings = findings_of(current, r.columns);
}

// Prints what the last load_sheet left in sheet_, on a new page, and hands back the mark to be
// written rather than writing it itself.
std::vector<MarkWrite> GeneralCheckupSheet::draw(Printer& printer) {
    printer.new_page();
    draw_general_sheet(printer, sheet_, options_, reading().criteria.grading);
    // Record 0 means a blank sheet: it is printed, but there is no visit to mark.
    if (current_record_ == 0) return {};
    // The print mode chooses the field, while the slot number is the same in both, so the marks of
    // the two modes do not overwrite each other.
    const Field* field = options_.mode == PrintMode::FinalReport ? &sind2::NOTE_B : &sind2::MEMO_LINE;
    // A visit without its SIND2 record (or a folder without SIND2) gets one for the mark.
    return {MarkWrite{&sind2::LAYOUT, field, sind2::REPORT_MARK, std::string(sind2::REPORTED_BY_SHEETGEN),
                      current_record_, MissingRecord::Added}};
}

}  // namespace qv::sheetgen
