/*
 * Composes one page of the workplace sheet from the current reading. begin_run_tables has to come
 * before draw, as it loads the default texts and the print options that draw uses. draw prints the
 * left half, collects the visit columns into arrays whose entry 0 is unused, and then prints the
 * right half row by row across those columns. It writes no report marks itself but returns them to
 * its caller.
 */
#include "sheetwork/workplace_sheet.h"

#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/roster_files.h"
#include "common/settings_files.h"
#include "common/sheet_body_measures.h"
#include "common/sjis_text.h"
#include "programbase/busy_retry.h"
#include "runtime/page_model.h"
#include "sheetwork/workplace_criteria.h"
#include "sheetwork/workplace_frame.h"
#include "sheetwork/workplace_judgement.h"
#include "sheetwork/workplace_results.h"

#include <optional>
#include <string>

namespace qv::sheetwork {

namespace {

using File = SheetVisit::File;

// Each option is the first 20 bytes of record 1 of its file, read on the run's retry; a missing or empty file, or
// one that cannot be read, is off. One still held after the retry fails the run, naming it: never off in its place.
constexpr std::size_t kOptionRecord = 256, kOptionBytes = 20;

std::string option(const VisitReader& reader, const std::filesystem::path& file) {
    // Starting from "0" keeps the option off when the read fails with an error that is swallowed
    // below.
    std::string value = "0";
    try {
        reader.read_table(file, [&] {
            const std::optional<std::string> r = read_record_one(file, kOptionRecord);
            value = r ? trimmed(r->substr(0, kOptionBytes)) : "0";
        });
    } catch (const RuntimeError& e) {
        if (held_elsewhere(e)) throw;
    }
    return value;
}

// The sheet reads its measures without any blank in them.
std::string without_blanks(std::string_view text) {
    std::string t(text);
    std::erase(t, ' ');
    return t;
}

// A chest finding line: the note without its trailing blanks, in 33 bytes cut on a character boundary.
constexpr int kChestBytes = 33;
std::string chest_line(std::string_view note) {
    // The cut can end one byte short when a two-byte character straddles the limit, and the
    // padding makes that up: 17 such characters are 34 bytes, so 16 stay, 32 bytes, plus one
    // blank.
    return sjis_pad(sjis_left(right_trimmed(note), kChestBytes), kChestBytes);
}

constexpr std::size_t kWaistSlot = 30;
constexpr std::size_t kEcgDataFirst = 53;    // findings 1-6: DATA items 53 to 58
constexpr std::size_t kEcgTuketaFirst = 79;  // findings 7-10: TUKETA slots 79 to 82

HeaderValues header_values(const SheetVisit& v) {
    const Record& t = v[File::Toku2];
    const Record& d = v.data();
    HeaderValues h;
    h.top_line = trimmed(t.get(toku::TOKU_TEXT60, toku::TOP_LINE_TEXT));
    h.group_name = trimmed(t.get(toku::TOKU_TEXT60, toku::GROUP_NAME));
    h.address = trimmed(t.get(toku::TOKU_TEXT60, toku::ADDRESS));
    h.department = trimmed(t.get(toku::TOKU_TEXT20, toku::DEPARTMENT));
    h.personal_number = trimmed(t.get(toku::TOKU_TEXT20, toku::PERSONAL_NUMBER));
    h.patient_id = trimmed(d.get(data_file::PATIENT_ID));
    h.sex = trimmed(d.get(data_file::SEX));
    h.birth_date = trimmed(d.get(data_file::BIRTH_DATE));
    h.age = trimmed(d.get(data_file::AGE));
    h.name = trimmed(v[File::Kens].get(kens::KENS_NOTE30));
    return h;
}

// All five must hold a record before the questionnaire is printed, Toku2 too, although
// Questionnaire takes no table from it.
constexpr File kQuestionnaireFiles[] = {File::Toku, File::Kaigo, File::Kens, File::Sind2, File::Toku2};

// The questionnaire of the visit printed: its tables, entry 0 unused.
struct Questionnaire {
    std::vector<std::string> kaigo, toku, kens, note_b;
    explicit Questionnaire(const SheetVisit& v) {
        const auto fill = [](std::vector<std::string>& to, const Record& r, const Field& f, bool trim) {
            // One entry more than the field has items, so that the item number is the index and
            // entry 0 stays empty. Only the TOKU flags are trimmed; the other tables keep their
            // blanks as stored.
            to.assign(f.count + 1, "");
            for (std::size_t i = 1; i <= f.count; ++i) to[i] = trim ? trimmed(r.get(f, i)) : r.get(f, i);
        };
        fill(kaigo, v[File::Kaigo], kaigo_dat::ANSWER, false);
        fill(toku, v[File::Toku], toku::TOKU_FLAG, true);
        fill(kens, v[File::Kens], kens::KENS_CODE, false);
        fill(note_b, v[File::Sind2], sind2::NOTE_B, false);
    }
};

}  // namespace

SheetOptions read_sheet_options(const VisitReader& reader, const std::filesystem::path& program_folder) {
    // Follows the field order of SheetOptions: judging doctor, overall, opinion doctor, criteria
    // table. All four are strings, so a swapped pair would still compile.
    return {option(reader, program_folder / "HANDA_ISI_JIG"), option(reader, program_folder / "SOUGOU_INS_JIG"),
            option(reader, program_folder / "HANDA_SAN_JIG"), option(reader, program_folder / "HANTEIKIJUN_JIG")};
}

WorkplaceSheet::WorkplaceSheet(std::filesystem::path program_folder)
    : CheckupSheet(CheckupSheetFiles{&checkup_choice::KENSIN_JIG, toku_ck_2::FILE_NAME}),
      program_folder_(std::move(program_folder)) {}

DocumentSetup WorkplaceSheet::document() const {
    // Coordinates on the page are thousandths of an inch, so an x of 13640 is 13.64 inches, which
    // fits the long side of B4.
    return DocumentSetup{"事業所健康診査結果個人票", Paper::B4, Orientation::Landscape, PageUnit::Inch1000};
}

void WorkplaceSheet::begin_run_tables(VisitReader& reader, RunProblems& problems) {
    // Cleared first, so that a file that cannot be read, or has no first record, leaves empty
    // defaults and not those of an earlier run.
    defaults_ = DefaultTexts{};
    const std::filesystem::path file = reader.path(dantaimei_5::FILE_NAME);
    read_run_table(reader, file, problems, [&] {
        if (const auto r = read_first_record(file, dantaimei_5::LAYOUT)) {
            defaults_ = {r->get(dantaimei_5::DEFAULT_GROUP_NAME), r->get(dantaimei_5::DEFAULT_TITLE),
                         r->get(dantaimei_5::DEFAULT_DOCTOR_NAME), r->get(dantaimei_5::DEFAULT_INSTITUTION)};
        }
    });
    // Read again at each call. An option file that is still held after the retry makes this call
    // throw, so no page is drawn with a guessed setting.
    options_ = read_sheet_options(reader, program_folder_);
}

std::vector<MarkWrite> WorkplaceSheet::draw(Printer& printer) {
    const SheetReading& r = reading();
    const SheetVisit& printed = r.printed;

    draw_left_half(printer);
    print_header(printer, header_values(printed), defaults_);
    // The history and symptom lines, unless one of the five companion files holds no record at all.
    if (questionnaire_read(printed, kQuestionnaireFiles)) {
        const Questionnaire q(printed);
        const long date8 = sheet_date8(printed.data().get(data_file::EXAM_DATE));
        print_questionnaire(printer, {q.kaigo, q.toku, q.kens, q.note_b, date8},
                            printed[File::Kens].get(kens::KENS_TEXT, 14));
    }

    // The visit columns.
    std::array<sheet::ProfileColumn, 4> profile;
    std::array<grading::BodyMeasures, 4> measures;
    std::array<grading::PressureCell, 4> pressures;
    std::array<ExamColumn, 4> exam;
    std::array<metabolic::VisitMeasures, 4> metabolic_columns;
    JudgementValues judgement;
    for (std::size_t k = 1; k <= 3; ++k) {
        if (!r.has_column(k)) {
            // A column without a visit still goes through body_measures, with blank input, so its
            // cells hold what that function gives for missing values. The column's other arrays
            // keep their default entries.
            measures[k] = grading::body_measures("", "", " ", r.criteria.grading, r.last_sex);
            continue;
        }
        const SheetVisit& v = r.column(k);
        const Record& d = v.data();
        const Record& kens_record = v[File::Kens];
        const auto kens_text = [&](std::size_t n) { return kens_record.get(kens::KENS_TEXT, n); };
        // Filled by position, and the KENS_TEXT numbers do not run in order: 1 is drinking, 5
        // smoking, 8 cigarettes, 3 the time after the meal and 4 turbidity. Texts 6 and 7 go into
        // the smoking period together with item 5 of NOTE_B.
        profile[k] = {sheet_era_date(d.get(data_file::EXAM_DATE), EraYear::Digits),
                      trimmed(kens_text(1)),
                      kens_text(5),
                      kens_text(8),
                      smoking_period(v[File::Sind2].get(sind2::NOTE_B, 5), kens_text(6), kens_text(7)),
                      kens_text(3),
                      kens_text(4)};
        std::string waist = trimmed(v[File::Tuketa2].get(companion::SLOT, kWaistSlot));
        // A waist that cannot be graded is replaced by a blank, which without_blanks then removes,
        // so body_measures receives an empty string and not the unusable text.
        if (!grading::gradable(waist)) waist = " ";
        measures[k] =
            grading::body_measures(without_blanks(d.get(data_file::HEIGHT)), without_blanks(d.get(data_file::WEIGHT)),
                                   without_blanks(waist), r.criteria.grading, r.last_sex);
        pressures[k] = grading::grade_pressure(d.get(data_file::ITEM_VALUE, 59), d.get(data_file::ITEM_VALUE, 60),
                                               r.criteria.grading);
        // The ten finding codes come from two files but form one array, numbered 1 to 10. Here s =
        // 6 reads item 53 + 6 - 1 = 58; in the next loop s = 10 reads slot 79 + 10 - 7 = 82.
        for (std::size_t s = 1; s <= 6; ++s) {
            exam[k].ecg_codes[s] = trimmed(d.get(data_file::ITEM_VALUE, kEcgDataFirst + s - 1));
        }
        for (std::size_t s = 7; s <= 10; ++s) {
            exam[k].ecg_codes[s] = trimmed(v[File::Tuketa].get(companion::SLOT, kEcgTuketaFirst + s - 7));
        }
        const Record& sind_record = v[File::Sind];
        // chest_line strips only the end of the note, so leading blanks survive as indentation.
        exam[k].chest_lines[1] = chest_line(sind_record.raw(sind::NOTE_B, 1));
        exam[k].chest_lines[2] = chest_line(sind_record.raw(sind::NOTE_B, 2));
        exam[k].chest_grade = judgement_letter(sind_record.get(sind::STATUS_CODE, sind::CHEST_JUDGEMENT));
        metabolic_columns[k] = metabolic_measures(v);
        // Kept as text; print_judgement_boxes turns it into a letter for column 1 and into the
        // bracketed text for columns 2 and 3.
        judgement.overall_codes[k] = trimmed(kens_record.get(kens::OVERALL_JUDGEMENT));
    }
    // The ECG letters of all three columns, the opinion and the doctor's judgement come from column 1.
    std::array<std::string, 4> ecg_grades{"", "  ", "  ", "  "};
    bool fasting = false;
    if (r.has_column(1)) {
        const SheetVisit& first = r.column(1);
        const Record& sind_record = first[File::Sind];
        // Entries 2 and 3 come from two further codes of this same record, not from the SIND
        // records of columns 2 and 3. They are therefore set even when those columns have no
        // visit.
        ecg_grades = {"", judgement_letter(sind_record.get(sind::STATUS_CODE, sind::ECG_JUDGEMENT)),
                      judgement_letter(sind_record.get(sind::SIND_CODE_1)),
                      judgement_letter(sind_record.get(sind::SIND_CODE_2))};
        const Record& t = first[File::Toku2];
        for (std::size_t k = 0; k < toku::WORK_OPINION_LINE.size(); ++k) {
            // The field list counts from 0 and the printed lines from 1. opinion_lines has room
            // for eight lines and judge_lines for nine, so a longer field list needs larger
            // arrays. Only trailing blanks are removed, which keeps any indentation.
            judgement.opinion_lines[k + 1] = right_trimmed(t.raw(toku::TOKU_TEXT60, toku::WORK_OPINION_LINE[k]));
        }
        for (std::size_t k = 0; k < toku::DOCTOR_JUDGEMENT_LINE.size(); ++k) {
            judgement.judge_lines[k + 1] = right_trimmed(t.raw(toku::TOKU_TEXT60, toku::DOCTOR_JUDGEMENT_LINE[k]));
        }
        judgement.opinion_doctor_no = trimmed(t.get(toku::TOKU_FLAG, toku::OPINION_DOCTOR_NO));
        judgement.judge_doctor_no = trimmed(t.get(toku::TOKU_FLAG, toku::JUDGING_DOCTOR_NO));
        fasting = first.facts().fasting();
    }

    // The rows run across all three columns, so printing starts only once the loop has filled
    // every array.
    sheet::print_profile_rows(printer, profile);
    sheet::print_body_rows(printer, measures, pressures);
    print_result_rows(printer, grade_columns(grading::shared_sheet_rows(), r));
    print_exam_box(printer, exam, ecg_grades, tables().ecg);
    print_metabolic_box(printer, metabolic_columns, r.last_sex, metabolic::judgement_set(r.criteria.metabolic));
    // JudgementOptions begins with overall, SheetOptions with judging_doctor, so the fields are
    // passed one by one in the order of the former.
    print_judgement_boxes(printer, judgement, {options_.overall, options_.judging_doctor, options_.opinion_doctor},
                          tables().doctors);
    draw_criteria_box(printer);
    // The box is drawn in any case; the option decides only about the table inside it. The default
    // "0" leaves the table out, and fasting, taken from column 1, matters only here.
    if (stored_val(options_.criteria_table) != 0) print_criteria_table(printer, r.criteria.grading, fasting);
    print_legend(printer);

    // A folder without either file, or with one shorter than DATA, gets the mark in a record added blank,
    // as the other suite's lists create the files and its mark extends them.
    return {
        {&toku::LAYOUT_2, &toku::TOKU_FLAG, toku::REPORTED_MARK, "1", printed.record, MissingRecord::Added},
        {&sind2::LAYOUT, &sind2::NOTE_B, sind2::REPORT_MARK, std::string(sind2::REPORTED_BY_SHEETWORK), printed.record,
         MissingRecord::Added},
    };
}

}  // namespace qv::sheetwork
