/*
 * Describes the workplace check-up window as constant tables and leaves its behaviour to the
 * shared SheetModule. The tables for texts, defaults, options, list rows and reported marks are
 * gathered in one configuration, which the constructor passes to the base class before it
 * registers the form. They name controls by string, so those names have to match the form's. For a
 * print run the configuration supplies a function that builds the sheet from the run's folder,
 * check-up choices and criteria.
 */
#include "sheetwork/sheetwork_module.h"

#include "common/layouts_sheet.h"
#include "common/lock_records.h"
#include "common/roster_files.h"
#include "sheetwork/workplace_sheet.h"

#include <memory>
#include <string>

namespace qv::sheetwork {

namespace {

constexpr SheetControlText kControlTexts[] = {
    {"EDIT345", kMincho, 21, "     事業所健康診査結果個人票"},
    {"EDIT336", kMincho, 18,
     "上記のリストをダブルクリックによって、「事業所健康診査結果個人票」作成対象者を選択して下さい。"
     "　また、「名前(カナ）で検索」では、苗字と名前で検索する場合は、その間に半角スペースを加えて検索して下さい。"},
    {"EDIT51", kMincho, 18, "団体名(略式)"},
    {"EDIT52", kMincho, 16, ""},
};

// The numbers are corners, not a size: the frame runs from (9, 638) to (248, 693) and so encloses
// the three lines of instruction at x 16.
constexpr SheetFrame kFrames[] = {{9, 638, 248, 693}};

// The numbers (1) to (6) stand just left of COMBO4 to COMBO9: (1) at x 270 belongs to the box at
// 304, and (4) is one row lower at y 674 for the box at 672.
constexpr RaisedText kFixedTexts[] = {
    {16, 644, kMincho, 14, "事業所健診として扱う健診名を右記", "事業所健診として扱う健診名を右記"},
    {16, 660, kMincho, 14, "のコンボボックスから選択して登録", "のコンボボックスから選択して登録"},
    {16, 676, kMincho, 14, "して下さい(６種まで)。", "して下さい(６種まで)。"},
    {270, 644, kMincho, 16, "(1)", "(1)"},
    {520, 644, kMincho, 16, "(2)", "(2)"},
    {770, 644, kMincho, 16, "(3)", "(3)"},
    {270, 674, kMincho, 16, "(4)", "(4)"},
    {520, 674, kMincho, 16, "(5)", "(5)"},
    {770, 674, kMincho, 16, "(6)", "(6)"},
};

// One line of text can label two check boxes: the second serves CHECK2 and CHECK5, the third
// CHECK3 and CHECK4. The blanks inside put the second label beside its box, so they have to be
// kept when the wording changes. Each text is given twice, and both need the change.
constexpr RaisedText kOptionLabels[] = {
    {30, 767, kMincho, 12, " 団体名、住所、所属、個人番号の前回のデータを表示する",
     " 団体名、住所、所属、個人番号の前回のデータを表示する"},
    {30, 784, kMincho, 12, " 医師の判断に医師名を印刷する　　　　判定基準を印刷する",
     " 医師の判断に医師名を印刷する　　　　判定基準を印刷する"},
    {30, 801, kMincho, 12, " 総合判定を印刷する  　  　産業医の意見に医師名を印刷する",
     " 総合判定を印刷する　    産業医の意見に医師名を印刷する"},
};

constexpr std::string_view kLabelBoxes[] = {"EDIT6",  "EDIT28", "EDIT30", "EDIT32",
                                            "EDIT36", "EDIT48", "EDIT50", "EDIT51"};

// The default texts in the order of their file; Enter walks group name, address, short group name,
// title, doctor's name, institution and back to the group name.
constexpr DefaultText kDefaults[] = {
    {"EDIT29", &dantaimei_5::DEFAULT_GROUP_NAME, "EDIT49", ClearedByDefaultClear::Yes},
    {"EDIT37", &dantaimei_5::DEFAULT_TITLE, "EDIT31"},
    {"EDIT31", &dantaimei_5::DEFAULT_DOCTOR_NAME, "EDIT33"},
    {"EDIT33", &dantaimei_5::DEFAULT_INSTITUTION, "EDIT29"},
    {"EDIT49", &dantaimei_5::DEFAULT_ADDRESS, "EDIT52", ClearedByDefaultClear::Yes},
    {"EDIT52", &dantaimei_5::DEFAULT_GROUP_SHORT, "EDIT37", ClearedByDefaultClear::Yes},
};

using enum SettingsPlace;
// The option of CHECK1 is kept in the data folder, the others in the program folder. CHECK2 spells
// out BoldWhenTicked::No only because the FocusBack value after it is given by position.
constexpr SheetOption kOptions[] = {
    {"CHECK1", report_option_file("ZENKAI_JIG", DataFolder), ""},
    {"CHECK2", report_option_file("HANDA_ISI_JIG", ProgramFolder), "JUDGEMENT_DOCTOR_OPTION", BoldWhenTicked::No,
     FocusBack::Yes},
    {"CHECK3", report_option_file("SOUGOU_INS_JIG", ProgramFolder), "OVERALL_JUDGEMENT_OPTION"},
    {"CHECK4", report_option_file("HANDA_SAN_JIG", ProgramFolder), "OPINION_DOCTOR_OPTION", BoldWhenTicked::Yes,
     FocusBack::Yes},
    {"CHECK5", report_option_file("HANTEIKIJUN_JIG", ProgramFolder), "CRITERIA_TABLE_OPTION", BoldWhenTicked::Yes,
     FocusBack::Yes},
};

// The printable and reported marks come from TOKU's second layout. sheetspec keeps its own in the
// first, so a visit reported by one program does not show as reported in the other.
constexpr SheetStatusSources kStatus{
    {&sind2::LAYOUT, &sind2::MEMO_LINE, 7},
    {&toku::LAYOUT_2, &toku::TOKU_FLAG, toku::PRINTABLE_MARK},
    {&toku::LAYOUT_2, &toku::TOKU_FLAG, toku::REPORTED_MARK},
};
// The main list and the print dialog's list are built from the same sources, so a visit shows the
// same marks in both.
constexpr auto kRow = sheet_row(kStatus);
constexpr auto kPrintRow = sheet_print_row(kStatus);

// The board's marks extend the files as the print run's do: an empty or short file gets the record.
constexpr StatusMark kReportedMarks[] = {
    {&toku::LAYOUT_2, &toku::TOKU_FLAG, toku::REPORTED_MARK, "1", ReportedWhen::One, MissingRecord::Added},
    {&sind2::LAYOUT, &sind2::NOTE_B, sind2::REPORT_MARK, sind2::REPORTED_BY_SHEETWORK, ReportedWhen::One,
     MissingRecord::Added},
};

// The print run's sheet, with the check-ups the window holds while KENSIN_JIG has none.
std::unique_ptr<ReportSheet> make_workplace_sheet(const SheetRun& run) {
    // The pointer keeps the concrete type until the choices and criteria are set, and becomes a
    // ReportSheet only on return.
    auto sheet = std::make_unique<WorkplaceSheet>(run.program_folder);
    sheet->set_checkup_choices(run.choices);
    sheet->keep_criteria_in(run.criteria);
    return sheet;
}

// The designated initialisers have to stay in the order in which SheetConfig declares its members.
// The bold caption repeats the wording of CHECK4's label in the third option line, so the two have
// to be changed together. The order of the check-up lists is the order of the numbers (1) to (6)
// in the window.
constexpr SheetConfig kConfig{
    .program = "sheetwork",
    .texts = {.caption = "Quorvale",
              .print_caption = "複数印刷_事業所健康診査結果個人票",
              .print_caution = "複数印刷では、「印刷可」の受診者のみ印刷して下さい。　　　　\r\n\r\n"
                               "( 事業所健康診査結果個人票の印刷は、「Ｂ４」単票用紙専用\r\n"
                               "  です。拡大または縮小する場合は、印刷ダイアログのプロパ\r\n"
                               "  ティで行って下さい）"},
    .list = {.lock = UseLock{lock_files::SHEETWORK, lock_record::HELD_MARK, LockTaken::OnlyWhenPresent},
             .list_count = settings::KENSUU_JIG,
             .count_for_zero = "50",
             .list_count_form = ListCountForm::Whole,
             .list_count_prompt = "リストに表示する件数を入力して下さい。",
             .rows = kRow,
             .rebuild_rows = {.blanks_repeated_dates = true},
             .search_rows = {.blanks_repeated_dates = false},
             .lookup_rows = {.blanks_repeated_dates = true},
             .row_names = kSheetRowNames,
             .date_list_visits = DateListVisits::NumberedCheckups,
             .empty_date_list = EmptyDateList::NoEntry,
             .progress_strip = kStripAtLine40,
             .searches = kSheetSearches,
             .refusals = {.bad_id = {RefusalKind::Sound},
                          .roster_reply = {RefusalKind::Sound},
                          .empty_count = EmptyAnswerSound::Refusal},
             .entry_program = "workentry"},
    .print_rows = kPrintRow,
    .shared_control_texts = kWorkplaceAndSpecificTexts,
    .control_texts = kControlTexts,
    .fixed_frames = kFrames,
    .fixed_texts = kFixedTexts,
    .option_labels = kOptionLabels,
    .label_boxes = kLabelBoxes,
    .bold_caption_check = "CHECK4",
    .bold_caption = "産業医の意見に医師名を印刷する　",
    .checkup_choice = &checkup_choice::KENSIN_JIG,
    .checkup_lists = {"COMBO4", "COMBO5", "COMBO6", "COMBO7", "COMBO8", "COMBO9"},
    .default_texts = &dantaimei_5::LAYOUT,
    .defaults = kDefaults,
    .options = kOptions,
    .reported_marks = kReportedMarks,
    .row_switches = &toku_ck_2::LAYOUT,
    .row_switch = &toku_ck_2::ROW_SWITCH,
    .examinee_picker = "workpicker",
    .make_sheet = make_workplace_sheet,
};

}  // namespace

// The object lasts as long as the program, so the form registration and each module can refer to
// it without copying.
const SheetConfig& config() { return kConfig; }

Sheetwork::Sheetwork(Runtime& runtime, std::filesystem::path program_folder, ReportPrinterFactory make_printer)
    : SheetModule(runtime, kConfig, std::move(program_folder), std::move(make_printer)) {
    // The base class is already built at this point, so its constructor must not look for the form
    // in the resources.
    register_forms(runtime.resources());
}

}  // namespace qv::sheetwork
