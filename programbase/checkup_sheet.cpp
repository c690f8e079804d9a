#include "programbase/checkup_sheet.h"

#include "common/derived_results.h"
#include "common/layouts_index.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/roster_files.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "programbase/busy_retry.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace qv {

namespace {

constexpr std::array<const Layout*, SheetVisit::FileCount> kVisitFiles = {
    &data_file::LAYOUT, &tuketa::LAYOUT, &tuketa_2::LAYOUT, &kens::LAYOUT,      &sind::LAYOUT,
    &toku::LAYOUT,      &sind2::LAYOUT,  &toku::LAYOUT_2,   &kaigo_dat::LAYOUT,
};

// The ECG master holds at most this many lines.
constexpr std::size_t kEcgLines = 1000;

// What a read found in the file of `layout`. Of a file that ends before the record, whether it holds
// anything at all; one that cannot be looked at again counts as holding something, so that only its own
// record goes blank.
SheetVisit::Held held_in(Found found, VisitReader& reader, const Layout& layout) {
    if (found == Found::Record) return SheetVisit::Held::Record;
    if (found == Found::NoFile) return SheetVisit::Held::NoFile;
    if (found == Found::CutShort) return SheetVisit::Held::CutShort;
    try {
        const std::optional<RecordFile> file = open_existing(reader.path(layout.name), layout.record_length);
        if (file && file->record_count() == 0) return SheetVisit::Held::NoRecords;
    } catch (const RuntimeError&) {
        // It was there a moment ago: taken as holding something.
    }
    return SheetVisit::Held::PastEnd;
}

void read_visit(VisitRecords& records, long n, std::span<const SheetVisit::File> companions, SheetVisit& visit,
                RunProblems& problems) {
    visit.record = n;
    // A companion file feeds a few lines of the sheet: one that ends inside the record loses those lines
    // only, as a file that ends before it does, while the rest of the sheet is printed.
    const auto read = [&](SheetVisit::File f, PartRecord part) {
        Found found = Found::Record;
        visit.records[f] = sheet_record(records, *kVisitFiles[f], n, problems, &found, part);
        visit.held[f] = held_in(found, records.reader(), *kVisitFiles[f]);
    };
    read(SheetVisit::Data, PartRecord::Fails);
    for (const SheetVisit::File f : companions) read(f, PartRecord::Blank);
}

// A settings-like file of the data folder read for a sheet on the run's retry (read_run_table): nothing where it
// cannot be read.
template <class Read>
auto read_on_retry(const VisitReader& reader, const std::filesystem::path& file, RunProblems& problems, Read read)
    -> decltype(read(file)) {
    decltype(read(file)) got;
    read_run_table(reader, file, problems, [&] { got = read(file); });
    return got;
}

// The same, and a file that gives nothing (missing, or holding no record) is named too.
template <class Read>
auto read_named(const VisitReader& reader, const std::filesystem::path& file, RunProblems& problems, Read read)
    -> decltype(read(file)) {
    auto got = read_on_retry(reader, file, problems, read);
    if (!got) problems.add(file);
    return got;
}

}  // namespace

const Record& sheet_record(VisitRecords& records, const Layout& layout, long n, RunProblems& problems, Found* found,
                           PartRecord part) {
    Found got = Found::Record;
    const Record& record = records.record(layout, n, &got, part);
    if (got == Found::NoFile) problems.add(records.reader().path(layout.name));
    if (got == Found::CutShort) problems.add_cut_short(records.reader().path(layout.name));
    if (found) *found = got;
    return record;
}

bool questionnaire_read(const SheetVisit& printed, std::span<const SheetVisit::File> files) {
    return std::ranges::none_of(files, [&](SheetVisit::File f) {
        const SheetVisit::Held held = printed.held[f];
        return held == SheetVisit::Held::NoRecords ||
               (held == SheetVisit::Held::NoFile && (f == SheetVisit::Kaigo || f == SheetVisit::Kens));
    });
}

SheetVisit::SheetVisit()
    : records{Record(*kVisitFiles[0]), Record(*kVisitFiles[1]), Record(*kVisitFiles[2]),
              Record(*kVisitFiles[3]), Record(*kVisitFiles[4]), Record(*kVisitFiles[5]),
              Record(*kVisitFiles[6]), Record(*kVisitFiles[7]), Record(*kVisitFiles[8])} {}

std::vector<std::string> SheetVisit::items() const {
    std::vector<std::string> v(data_file::ITEM_VALUE.count + 1);
    for (std::size_t i = 1; i < v.size(); ++i) v[i] = data().get(data_file::ITEM_VALUE, i);
    return v;
}

std::vector<std::string> SheetVisit::tuketa_2_slots() const {
    std::vector<std::string> v(companion::SLOT.count + 1);
    for (std::size_t i = 1; i < v.size(); ++i) v[i] = records[Tuketa2].get(companion::SLOT, i);
    return v;
}

grading::VisitFacts SheetVisit::facts() const {
    grading::VisitFacts f;
    f.sex = sex_code(data().get(data_file::SEX));
    f.meal_timing = stored_val(trimmed(records[Kens].get(kens::MEAL_TIMING)));
    f.age = stored_val(data().get(data_file::AGE));
    f.date8 = sheet_date8(data().get(data_file::EXAM_DATE));
    return f;
}

bool accepted_visit(const RecordView& data, long record, long printed_record, double printed_checkup,
                    const CheckupChoices& choices) {
    if (trimmed(data.get(data_file::KANA_NAME_1)).starts_with("del")) return false;
    if (printed_record < record) return false;
    const double checkup = stored_val(data.get(data_file::CHECKUP_INDEX));
    return choices.chosen(checkup, CheckupNumber::NotZero) && checkup == printed_checkup;
}

std::string sheet_mark(double code) {
    return std::string(qualitative_text(code, kSheetHighestGrade, QualitativeMarks::Sheet));
}

SheetResultTable grade_columns(std::span<const grading::GradedRow> rows, const SheetReading& reading) {
    SheetResultTable table;
    for (std::size_t k = 1; k < table.size() && reading.has_column(k); ++k) {
        const SheetVisit& v = reading.column(k);
        const std::vector<std::string> items = v.items();
        const std::vector<std::string> slots = v.tuketa_2_slots();
        const grading::VisitFacts facts = v.facts();
        for (const grading::GradedRow& row : rows) {
            table[k][static_cast<std::size_t>(row.row)] =
                grading::grade_row(row, grading::VisitResults{items, slots}, facts, reading.criteria.grading,
                                   reading.criteria.switches, [](double code) { return sheet_mark(code); });
        }
    }
    return table;
}

metabolic::VisitMeasures metabolic_measures(const SheetVisit& visit) {
    const Record& data = visit.data();
    const auto item = [&](std::size_t n) { return trimmed(data.get(data_file::ITEM_VALUE, n)); };
    const auto answer = [&](std::size_t n) { return trimmed(visit[SheetVisit::Kaigo].get(kaigo_dat::ANSWER, n)); };
    metabolic::VisitMeasures m;
    m.has_visit = true;
    m.date8 = sheet_date8(data.get(data_file::EXAM_DATE));
    m.waist = trimmed(visit[SheetVisit::Tuketa2].get(companion::SLOT, 30));
    if (const auto b = bmi(data.get(data_file::HEIGHT), data.get(data_file::WEIGHT))) m.bmi = b->text;
    m.systolic = item(59);
    m.diastolic = item(60);
    m.tg = item(14);
    m.hdl = item(13);
    m.glucose = item(27);
    m.hba1c = item(28);
    m.meal_timing = trimmed(visit[SheetVisit::Kens].get(kens::MEAL_TIMING));
    m.pressure_medicine = answer(28);
    m.glucose_medicine = answer(34);
    m.lipid_medicine = answer(35);
    return m;
}

void CheckupSheet::begin_run(VisitReader& reader, RunProblems& problems) {
    tables_ = SheetRunTables{};
    tables_.doctors.emplace_back();
    read_run_table(reader, reader.path(names_list::HAN_ISI), problems, [&] {
        const auto lines = read_master(reader.path(names_list::HAN_ISI), MasterFormat{names_list::HAN_ISI, 2, 0});
        tables_.doctors.resize(1);
        for (std::string& name : names_from_lines(lines)) tables_.doctors.push_back(trimmed(name));
    });
    read_run_table(reader, reader.path(files_.ecg_master), problems, [&] {
        const auto lines = read_master(reader.path(files_.ecg_master), MasterFormat{files_.ecg_master, 2, kEcgLines});
        tables_.ecg.clear();
        // Every line read is looked up, also past a line without a code.
        for (std::size_t k = 0; k < std::min(lines.size(), kEcgLines); ++k) {
            if (!trimmed(value(lines[k], ekg::ECG_CODE)).empty()) {
                tables_.ecg.push_back({value(lines[k], ekg::ECG_CODE), value(lines[k], ekg::ECG_TEXT)});
            }
        }
    });
    begin_run_tables(reader, problems);
}

void CheckupSheet::read_criteria(VisitReader& reader, RunProblems& problems) {
    SheetCriteria& c = reading_.criteria;
    // Each file read afresh for the sheet, unless it is as it was when the sheet before read it.
    const auto read_kept = [&reader, &problems](auto& kept, std::string_view name, auto read) {
        return read_named(reader, reader.path(name), problems,
                          [&](const std::filesystem::path& file) { return kept.read(file, read); });
    };
    if (auto set = read_kept(kept_->hantei, hantei::FILE_NAME, grading::read_criteria)) {
        c.grading.hantei = std::move(*set);
    }
    if (auto set = read_kept(kept_->hantei_2, hantei::FILE_NAME_2, grading::read_criteria)) {
        c.grading.hantei_2 = std::move(*set);
    }
    if (auto fields = read_kept(kept_->metabolic, tokutei_h::FILE_NAME, metabolic::read_criteria)) {
        c.metabolic = std::move(*fields);
    }
    const auto first_record = [](const Layout& layout) {
        return [&layout](const std::filesystem::path& file) { return read_first_record(file, layout); };
    };
    if (!files_.row_switches.empty()) {
        const auto r = read_kept(kept_->switches, files_.row_switches, first_record(toku_ck_2::LAYOUT));
        for (std::size_t i = 1; i <= toku_ck_2::SWITCHES; ++i) {
            c.switches[i] = r ? r->get(toku_ck_2::ROW_SWITCH, i) : " ";
        }
    }
    // The chosen check-ups: the file's positions over the names the program holds, or the positions it
    // holds while the file has none.
    reading_.choices = held_choices_;
    if (!files_.checkup_choices) {
        reading_.choices = CheckupChoices::every_checkup();
        return;
    }
    const std::filesystem::path choices = reader.path(files_.checkup_choices->name);
    if (const auto r = read_on_retry(reader, choices, problems, [&](const std::filesystem::path& file) {
            return kept_->choices.read(file, first_record(*files_.checkup_choices));
        })) {
        CheckupChoices::Positions positions;
        for (std::size_t k = 1; k <= checkup_choice::CHOICES; ++k) {
            positions[k] = trimmed(r->get(checkup_choice::CHECKUP_CHOICE, k));
        }
        reading_.choices = held_choices_.with_positions(positions);
    }
}

std::vector<long> CheckupSheet::chain(VisitRecords& records, const Record& printed, RunProblems& problems) const {
    try {
        if (files_.chain_head == ChainHead::Printed) {
            return visit_chain(printed.view(), files_.chain_stop);
        }
        const long id = stored_integer(trimmed(printed.get(data_file::PATIENT_ID)));
        if (id < 1) return {};
        const reco::Position at = reco::position(id);
        // An index record cut short leads to no visit, as a missing index does; the sheet goes on.
        Found found = Found::Record;
        const Record& index = sheet_record(records, reco::LAYOUT, at.record, problems, &found, PartRecord::Blank);
        if (found != Found::Record) return {};
        const long head = stored_integer(index.get(reco::VISIT_RECNO, at.slot));
        if (head < 1) return {};
        const Record& head_record = records.record(data_file::LAYOUT, head, &found);
        if (found != Found::Record) return {};
        return visit_chain(head_record.view(), files_.chain_stop);
    } catch (const UnreadableRecord&) {
        throw;
    } catch (const RuntimeError&) {
        return {};  // an ID or a link that no record number can hold leads to no visit
    }
}

void CheckupSheet::load(VisitReader& reader, long record, RunProblems& problems) {
    reading_ = SheetReading{};
    VisitRecords records(reader);
    Found found = Found::Record;
    const Record& printed = records.record(data_file::LAYOUT, record, &found);
    if (found != Found::Record) {
        Found first = Found::Record;
        records.record(data_file::LAYOUT, 1, &first);
        if (first != Found::Record) {
            throw RunEnded(RuntimeError(err::file_not_found, "no visit"), reader.path(data_file::FILE_NAME));
        }
        records.data(record);  // names DATA: the record lies beyond its end
    }
    read_visit(records, record, files_.companion_files, reading_.printed, problems);
    read_criteria(reader, problems);

    // The chain from its newest visit on: the visit printed, then the ones before it.
    std::vector<long> visits = chain(records, printed, problems);
    if (files_.chain_stop == ChainStop::FirstZero) std::reverse(visits.begin(), visits.end());
    const double printed_checkup = stored_val(printed.get(data_file::CHECKUP_INDEX));
    for (const long n : visits) {
        if (n < 1) continue;
        const Record& data = records.record(data_file::LAYOUT, n, &found);
        if (found != Found::Record) continue;  // a link past the end of DATA is no visit
        if (!accepted_visit(data.view(), n, record, printed_checkup, reading_.choices)) continue;
        reading_.last_sex = sex_code(data.get(data_file::SEX));
        if (reading_.columns.size() == files_.columns) break;
        read_visit(records, n, files_.companion_files, reading_.columns.emplace_back(), problems);
    }
    load_sheet(reader, problems);
}

}  // namespace qv
