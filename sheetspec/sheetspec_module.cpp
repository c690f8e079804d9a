/*
 * Builds the constant table that turns the shared sheet-program window into the one for the
 * specific health check-up. Texts, frames, options, status sources and form places are laid out
 * first as constexpr arrays, and kConfig then gathers them by designated initialisers. The
 * constructor hands kConfig to the SheetModule base, which does the window's work from it, and
 * afterwards registers the main form. Control returns here when a print run needs a sheet: the
 * base holds make_personal_sheet as a function pointer and passes it a SheetRun with the options
 * and check-up choices.
 */
#include "sheetspec/sheetspec_module.h"

#include "common/layouts_sheet.h"
#include "common/lock_records.h"
#include "common/roster_files.h"
#include "sheetspec/personal_run.h"

#include <memory>

namespace qv::sheetspec {

namespace {

constexpr SheetControlText kControlTexts[] = {
    {"EDIT345", kMincho, 21, "      特定健康診査結果個人票"},
    {"EDIT336", kMincho, 18,
     "上記のリストをダブルクリックによって、「特定健康診査結果個人票」作成対象者を選択して下さい。"
     "　また、「名前(カナ）で検索」では、苗字と名前で検索する場合は、その間に半角スペースを加えて検索して下さい。"},
};

// Goes with the three caption lines at x 16 and y 644 to 676 in kFixedTexts, so the frame and
// those lines have to be moved together.
constexpr SheetFrame kFrames[] = {{9, 638, 248, 693}};

// The caption lines promise up to six check-up names, and the numbers (1) to (6) stand in two rows
// of three, 250 apart. Six lists, COMBO4 to COMBO9, are named in kConfig.checkup_lists, so another
// choice would need a caption, a number and a list.
constexpr RaisedText kFixedTexts[] = {
    {16, 644, kMincho, 14, "特定健診として扱う健診名を右記の", "特定健診として扱う健診名を右記の"},
    {16, 660, kMincho, 14, "コンボボックスから選択して登録し", "コンボボックスから選択して登録し"},
    {16, 676, kMincho, 14, "て下さい(６種まで)。", "て下さい(６種まで)。"},
    {270, 644, kMincho, 16, "(1)", "(1)"},
    {520, 644, kMincho, 16, "(2)", "(2)"},
    {770, 644, kMincho, 16, "(3)", "(3)"},
    {270, 674, kMincho, 16, "(4)", "(4)"},
    {520, 674, kMincho, 16, "(5)", "(5)"},
    {770, 674, kMincho, 16, "(6)", "(6)"},
};

// The labels stand 17 apart in the same order as kOptions: previous data, doctor's name, overall
// judgement. Reordering one array without the other would put a label beside the wrong tick box.
constexpr RaisedText kOptionLabels[] = {
    {30, 768, kMincho, 12, " 団体名、住所、所属、個人番号の前回のデータを表示する",
     " 団体名、住所、所属、個人番号の前回のデータを表示する"},
    {30, 785, kMincho, 12, " 医師の判断に医師名を印刷する　", " 医師の判断に医師名を印刷する　"},
    {30, 802, kMincho, 12, " 総合判定を印刷する　", " 総合判定を印刷する　"},
};

constexpr std::string_view kLabelBoxes[] = {"EDIT6", "EDIT28", "EDIT30", "EDIT32", "EDIT36", "EDIT48", "EDIT50"};

// The default texts in the order of their file; Enter walks title, doctor's name, institution, group
// name, address and back to the title.
constexpr DefaultText kDefaults[] = {
    {"EDIT29", &dantaimei_5::DEFAULT_GROUP_NAME, "EDIT49", ClearedByDefaultClear::Yes},
    {"EDIT37", &dantaimei_5::DEFAULT_TITLE, "EDIT31"},
    {"EDIT31", &dantaimei_5::DEFAULT_DOCTOR_NAME, "EDIT33"},
    {"EDIT33", &dantaimei_5::DEFAULT_INSTITUTION, "EDIT29"},
    {"EDIT49", &dantaimei_5::DEFAULT_ADDRESS, "EDIT37", ClearedByDefaultClear::Yes},
};

// These two keys are given to their tick boxes in kOptions and asked for again in
// make_personal_sheet. Sharing the constants keeps both sides on the same spelling, which the
// compiler could not check in two separate literals.
constexpr std::string_view kDoctorOption = "DOCTOR_NAME_OPTION";
constexpr std::string_view kOverallOption = "OVERALL_JUDGEMENT_OPTION";

using enum SettingsPlace;
// The previous-data option is kept in the data folder, whereas the two printing options are kept
// in the program folder.
constexpr SheetOption kOptions[] = {
    {"CHECK1", report_option_file("ZENKAI_TOKU", DataFolder), ""},
    {"CHECK2", report_option_file("HANDA_ISI", ProgramFolder), kDoctorOption, BoldWhenTicked::No, FocusBack::Yes},
    {"CHECK3", report_option_file("SOUGOU_INS", ProgramFolder), kOverallOption},
};

// kRow and kPrintRow are both derived from this one object, so the main list and the print list
// take their status from the same fields. A changed source therefore reaches both.
constexpr SheetStatusSources kStatus{
    {&sind2::LAYOUT, &sind2::MEMO_LINE, 7},
    {&toku::LAYOUT, &toku::TOKU_FLAG, toku::PRINTABLE_MARK},
    {&toku::LAYOUT, &toku::TOKU_FLAG, toku::REPORTED_MARK},
};
constexpr auto kRow = sheet_row(kStatus);
constexpr auto kPrintRow = sheet_print_row(kStatus);

// The board's TOKU mark reaches the file as the print run's does.
constexpr StatusMark kReportedMarks[] = {
    {&toku::LAYOUT, &toku::TOKU_FLAG, toku::REPORTED_MARK, "1", ReportedWhen::One, kSpecificMarkReach},
    {&sind2::LAYOUT, &sind2::NOTE_B, sind2::REPORT_MARK, sind2::REPORTED_BY_SHEETSPEC},
};

// The board and the printing dialog where this program places them apart from the other sheets'.
constexpr SharedFormPlace kSharedPlaces[] = {
    {"FORM3", "RADIO1", 462, 14, 154, 21},
    {"FORM3", "TEXT1", 637, 14, 357, 28, kBoardHintBrokenAfterInput},  // beside the radio buttons
    {"FORM3", "TEXT2", 658, 14, 441, 35},
    {"FORM3", "EDIT26", 21, 49, 875, 119, {}, SharedControl::Placed, nullptr, 0, kRed, kWindowColour},  // red note
    {"FORM3", "BUTTON16", 910, 105, 91, 56},
    {"FORM3", "LIST5", 42, 273, 651, 76},
    {"FORM4", "", 146, 132, 1106, 768},
    {"FORM4", "BUTTON35", 896, 14, 161, 56},
    {"FORM4", "COMBO3", 133, 49, 210, 371},
    {"FORM4", "EDIT35", 7, 637, 1078, 26},
};

// The print run's sheet, with the options of the window and the check-ups it holds while KENSIN_TOK
// has none.
std::unique_ptr<ReportSheet> make_personal_sheet(const SheetRun& run) {
    // set_options takes the overall judgement first and the doctor's name second, the reverse of
    // their order in kOptions. The sheet is completely set up before ownership passes to the
    // caller.
    auto sheet = std::make_unique<PersonalSheet>();
    sheet->set_options(run.option(kOverallOption), run.option(kDoctorOption));
    sheet->set_checkup_choices(run.choices);
    sheet->keep_criteria_in(run.criteria);
    return sheet;
}

// Designated initialisers have to follow the declaration order of SheetConfig, so a new entry
// cannot be placed freely. The arrays named here have static storage, so views of them stay valid
// as long as the program runs. Repeated dates are blanked when the list is rebuilt, but not for
// search or lookup rows.
constexpr SheetConfig kConfig{
    .program = "sheetspec",
    .texts = {.caption = "Quorvale",
              .print_caption = "複数印刷_特定健康診査結果個人票",
              .print_caution = "複数印刷では、「印刷可」の受診者のみ印刷して下さい。　　　　\r\n\r\n"
                               "( 特定健康診査結果個人票の印刷は、「Ｂ４」単票用紙専用で\r\n"
                               "  す。拡大または縮小する場合は、印刷ダイアログのプロパテ\r\n"
                               " ィで行って下さい）"},
    .list = {.lock = UseLock{lock_files::SHEETSPEC, lock_record::HELD_MARK, LockTaken::OnlyWhenPresent},
             .list_count = settings::KENSUU_KEN,
             .count_for_zero = "50",
             .list_count_form = ListCountForm::Whole,
             .list_count_prompt = "リストに表示する件数を入力して下さい。",
             .rows = kRow,
             .rebuild_rows = {.blanks_repeated_dates = true},
             .search_rows = {.blanks_repeated_dates = false},
             .lookup_rows = {.blanks_repeated_dates = false},
             .row_names = kSheetRowNames,
             .date_list_visits = DateListVisits::NumberedCheckups,
             .empty_date_list = EmptyDateList::BlankEntry,
             .progress_strip = kStripAtLine40,
             .searches = kSheetSearches,
             .refusals = {.bad_id = {RefusalKind::Sound},
                          .roster_reply = {RefusalKind::Sound},
                          .empty_count = EmptyAnswerSound::Refusal},
             .entry_program = "specentry"},
    .print_rows = kPrintRow,
    .shared_control_texts = kWorkplaceAndSpecificTexts,
    .control_texts = kControlTexts,
    .fixed_frames = kFrames,
    .fixed_texts = kFixedTexts,
    .option_labels = kOptionLabels,
    .label_boxes = kLabelBoxes,
    .checkup_choice = &checkup_choice::KENSIN_TOK,
    .checkup_lists = {"COMBO4", "COMBO5", "COMBO6", "COMBO7", "COMBO8", "COMBO9"},
    .default_texts = &dantaimei_4::LAYOUT,
    .defaults = kDefaults,
    .options = kOptions,
    .reported_marks = kReportedMarks,
    .row_switches = &toku_ck_2::TOKU_CK,
    .row_switch = &toku_ck_2::ROW_SWITCH,
    .examinee_picker = "specpicker",
    .hand_over_pause = 0,
    .list_warnings = ListWarnings::FirstRunOnly,
    .date_nothing_found = "指定した日付の健診受診者はいません。   ",
    .print_list_sound = PrintListSound::AfterYearRows,
    .option_label_ink = OptionLabelInk::DarkOverPaletteGrey,
    .shared_form_places = kSharedPlaces,
    .make_sheet = make_personal_sheet,
    .roster_road = RosterRoad::AsRebuildLeft,
};

}  // namespace

// The reference is to a namespace constant, so callers may keep it without regard to the life of a
// Sheetspec object.
const SheetConfig& config() { return kConfig; }

// The base is constructed before the body runs, so sheetspec's form is not yet registered by this
// constructor while SheetModule's own constructor is at work. Opening the main form has to wait
// until construction is complete.
Sheetspec::Sheetspec(Runtime& runtime, std::filesystem::path program_folder, ReportPrinterFactory make_printer)
    : SheetModule(runtime, kConfig, std::move(program_folder), std::move(make_printer)) {
    register_forms(runtime.resources());
}

}  // namespace qv::sheetspec
