// The B4 sheet of one visit: what a run reads once, the loading of a visit, and the panels in sheet
// order, each entry printing the comment lines of the panel before it so that a panel cut short never
// loses them.
#include "reportwide/b4_sheet.h"

#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "runtime/font.h"

#include <span>

namespace qv::reportwide {

namespace {

// Re-test marks that set each panel's legend.
struct MarkRun {
    // Both ends belong to the run, so a single mark is written with the same number twice, as {22,
    // 22}.
    int first, last;
};
// The gaps at 22 and at 31 to 32 are the marks of kBloodMarksB: the three lists share no mark, so
// one mark sets at most one panel's flag.
constexpr MarkRun kChemistryMarks[] = {{1, 21}, {23, 30}, {33, 37}, {53, 54}};
constexpr MarkRun kBloodMarksA[] = {{55, 65}};
constexpr MarkRun kBloodMarksB[] = {{22, 22}, {31, 32}};

// Stops at the first mark stored above 0. The mark number is itself the index into
// COLUMN_RETEST_MARK, so every run must stay within that array.
int any_mark(const ReportColumn& c, std::span<const MarkRun> runs) {
    for (const MarkRun run : runs) {
        for (int m = run.first; m <= run.last; ++m) {
            if (stored_val(c.COLUMN_RETEST_MARK[static_cast<std::size_t>(m)]) > 0) return 1;
        }
    }
    return 0;
}

// A panel's comment lines: which lines of which file, where and how large.
struct CommentBlock {
    Panel panel;
    // A pointer to member lets a constant block name its comment array before a visit exists;
    // print_comments applies it to the visit's column.
    std::array<std::string, 26> ReportColumn::*lines;
    // Indices into the 26 strings, so 0 to 25; their order here is the order down the sheet.
    std::span<const int> numbers;
    double x, y, dy, points;
};
constexpr int kChemistryLines[] = {1, 2, 3, 4, 5, 6};
constexpr int kBloodLines[] = {7, 8, 9, 14, 15, 16};
constexpr int kGttLines[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kGeneralLines[] = {11, 12, 13, 14, 15, 16};
constexpr CommentBlock kChemistryComments{
    Panel::Chemistry, &ReportColumn::COLUMN_COMMENTS_A, kChemistryLines, 83, 867, 16, 10};
constexpr CommentBlock kBloodComments{Panel::Blood, &ReportColumn::COLUMN_COMMENTS_A, kBloodLines, 443, 867, 16, 10};
constexpr CommentBlock kGttComments{Panel::Gtt, &ReportColumn::COLUMN_COMMENTS_B, kGttLines, 792, 802, 16, 10};
constexpr CommentBlock kGeneralComments{
    Panel::General, &ReportColumn::COLUMN_COMMENTS_B, kGeneralLines, 1166, 723, 13, 8};

// An empty line prints nothing.
void print_comments(Printer& p, const ReportColumn& c, const CommentBlock& block) {
    p.set_font_name(kMincho);
    p.set_font_size(block.points);
    p.set_text_colour(kBlack);
    double y = block.y;
    for (const int n : block.numbers) {
        const std::string line = trimmed((c.*block.lines)[static_cast<std::size_t>(n)]);
        if (!line.empty()) p.print_at(block.x - panel_shift(block.panel), y, line);
        y += block.dy;
    }
    // Leaves Gothic 10 for whatever prints next; the text colour stays black.
    p.set_font_name(kGothic);
    p.set_font_size(10);
}

}  // namespace

// Every coordinate of the sheet counts in this unit and from this origin, so changing either moves
// the whole print against the form.
DocumentSetup B4Sheet::document() const {
    DocumentSetup setup;
    setup.name = "総合臨床検査報告書(Ｂ４単票用紙専用)";
    setup.paper = Paper::B4;
    setup.orientation = Orientation::Landscape;
    setup.unit = PageUnit::Inch100;
    setup.origin = PageOrigin::PrintableArea;
    return setup;
}

void B4Sheet::begin_run(VisitReader& reader, RunProblems& problems) {
    added_ = read_run_settings(m_, reader, problems);
    // The names chosen for the sections, as their choice records hold them now.
    reader.read_table(m_.env().program_file(section_choice::TANTOU_B.name),
                      [&] { PANEL_DOCTOR = m_.names().chosen_doctors(); });
    reader.read_table(m_.env().program_file(section_choice::KENSAS_B.name),
                      [&] { PANEL_EXAMINER = m_.names().chosen_examiners(); });
}

// Starts from an empty B4Visit so that nothing of the previous visit can reach this sheet. The
// mark flags are worked out after load_report_column because they read the marks from the loaded
// column.
void B4Sheet::load(VisitReader& reader, long record, RunProblems& problems) {
    visit_ = B4Visit{};
    B4Visit& v = visit_;
    VisitRecords records(reader);
    const Record& data = records.data(record);
    v.header = read_visit_header(records, record, data, problems);
    complete_fib4(records, record, data, problems);
    load_report_column(records, record, data, v.column, problems);
    v.AGE = data.raw(data_file::AGE);
    v.EXAM_DATE = data.raw(data_file::EXAM_DATE);
    v.RETEST_FLAG_CHEM = any_mark(v.column, kChemistryMarks);
    v.RETEST_FLAG_BLOOD_A = any_mark(v.column, kBloodMarksA);
    v.RETEST_FLAG_BLOOD_B = any_mark(v.column, kBloodMarksB);
    read_run_table(reader, m_.env().program_file(settings::SISETUMEI.name), problems,
                   [&] { v.FACILITY_NAME = m_.env().read_setting(settings::SISETUMEI); });
}

// Prints the loaded visit, so load must come first. The order matters: the blood entry prints the
// chemistry comments, and the overflow block prints those of blood. The report-done mark is only
// returned here, for the caller to write.
std::vector<MarkWrite> B4Sheet::draw(Printer& printer) {
    B4_SHEET_FRAME(printer);
    chemistry_rows(printer);
    B4_BLOOD_PANEL_START(printer);
    B4_PANEL_OVERFLOW_BLOCK(printer);
    general_panel(printer);
    return {{&tuketa::LAYOUT, &tuketa::REPORTED_B4, 1, "1", visit_.column.record}};
}

// Built from the loaded visit at each call, with the empty no_column_ in the previous visit's
// place.
ResultRowRules B4Sheet::rules() const {
    return ResultRowRules(m_.state(), added_.items(), visit_.header.SEX, visit_.column, no_column_, ZeroRule::AnyZero);
}

void B4Sheet::B4_BLOOD_PANEL_START(Printer& p) {
    print_comments(p, visit_.column, kChemistryComments);
    B4_PATIENT_BLOCK(p, Panel::Blood);
    blood_rows(p);
}

void B4Sheet::B4_PANEL_OVERFLOW_BLOCK(Printer& p) {
    print_comments(p, visit_.column, kBloodComments);
    B4_PATIENT_BLOCK(p, Panel::Gtt);
    gtt_values(p);
    // GTT prints its own comment lines here, so general_panel has only its own left to print.
    print_comments(p, visit_.column, kGttComments);
}

void B4Sheet::general_panel(Printer& p) {
    B4_PATIENT_BLOCK(p, Panel::General);
    general_values(p);
    print_comments(p, visit_.column, kGeneralComments);
}

}  // namespace qv::reportwide
