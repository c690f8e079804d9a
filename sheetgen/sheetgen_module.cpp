#include "sheetgen/sheetgen_module.h"

#include "common/layouts_sheet.h"
#include "common/lock_records.h"
#include "common/roster_files.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "sheetgen/general_checkup_sheet.h"

#include <memory>
#include <string>

namespace qv::sheetgen {

namespace {

// What the lock record holds while sheetgen runs.
constexpr std::string_view kLockText = "ZTYEI";

constexpr SheetControlText kControlTexts[] = {
    {"CHECK2", kMincho, 14, " 前回入力済の住所、電話番号、個人番号を再表示しない"},
    {"CHECK3", kMincho, 14, "「初期判定画面」で心電図の解析結果症例名をコメント欄に表示しない"},
    {"CHECK4", kMincho, 14, "「判定入力用印刷」で要生活習慣改善指導(選択項目)、判定入力欄、説明を印刷する"},
    {"CHECK5", kMincho, 14, " 血液検査等の異常値データリストの表示をポイントする"},
    {"CHECK6", kMincho, 14, " 初期表示において総合判定欄に標準体重、肥満関連のメッセージを表示しない"},
    {"EDIT5", kMincho, 21, ""},
    {"EDIT3", kMincho, 21, ""},
    {"EDIT316", kMincho, 20, ""},
    {"COMBO1", kGothic, 20, ""},
    {"LIST1", kMincho, 20, ""},
    {"EDIT31", kMincho, 20, "  健診機関名"},
    {"EDIT32", kMincho, 20, ""},
    {"EDIT345", kMincho, 21, "      健診結果個人票(総合)"},
    {"EDIT4", kMincho, 20, "検査実施日で検索"},
    {"EDIT1", kMincho, 21, "名前(カナ)で検索"},
    {"EDIT8", kMincho, 20, "[ESC]key で検索中止。"},
    {"EDIT2", kMincho, 21, "ID.で検索"},
    {"EDIT6", kMincho, 20, "検査実施日(任意)で検索"},
    {"EDIT9", kMincho, 20, "YYYY/MM/DD形式必須。[ESC]key で検索中止。"},
    {"EDIT10", kMincho, 22, " No."},
    {"EDIT11", kMincho, 22, " REC.No."},
    {"EDIT12", kMincho, 22, "       NAME"},
    {"EDIT13", kMincho, 18, " prev."},
    {"EDIT48", kMincho, 18, " analy."},
    {"EDIT14", kMincho, 22, "    DATE"},
    {"EDIT17", kMincho, 22, "   EXAMINATION"},
    {"EDIT47", kMincho, 22, "    COMMENT"},
    {"EDIT335", kMincho, 22, " PRINT"},
    {"EDIT373", kMincho, 22, "  PRESENT"},
    {"EDIT49", kMincho, 21, "名前(漢字)で検索"},
    {"EDIT50", kMincho, 20, ""},
    {"EDIT51", kMincho, 20, "[ESC]key で検索中止。"},
    {"EDIT52", kMincho, 18, "健診名で検索"},
    {"EDIT53", kMincho, 20, "[ESC]key で検索中止。"},
    {"COMBO4", kMincho, 20, ""},
    {"EDIT336", kMincho, 18,
     "下記のリストをダブルクリックによって、「健診結果個人票(総合)」作成対象者を選択して下さい。"
     "また、「名前(カナ）で検索」では、苗字と名前で検索する場合は、その間に半角スペースを加えて検索して下さい。"
     "リストを初期表示に戻す場合は[RESET]ボタンをどうぞ。"},
    {"EDIT28", kMincho, 20, "  住所(ﾃﾞﾌｫﾙﾄ)"},
    {"EDIT29", kMincho, 20, ""},
    {"EDIT30", kMincho, 20, " デフォルトで表示する住所を左記に入力することができます。"},
    {"BUTTON58", kMincho, 20, "複数印刷"},
    {"BUTTON57", kMincho, 21, "RESET"},
    {"BUTTON17", kMincho, 20, "名簿検索"},
    {"BUTTON56", kMincho, 20, "終  了"},
    {"BUTTON38", kMincho, 14, "メタボリックシンドローム判定基準"},
};

constexpr RaisedText kOptionLabels[] = {
    {398, 643, kMincho, 13, "( 住所(ﾃﾞﾌｫﾙﾄ)を表示する場合はここをチェック )",
     "( 住所(ﾃﾞﾌｫﾙﾄ)を表示する場合はここをチェック )"},
};

constexpr std::string_view kLabelBoxes[] = {"EDIT6"};

// The institution's name and the default address, each in its own file; Enter moves between them.
constexpr DefaultText kDefaults[] = {
    {"EDIT32", &kikanmei_1::INSTITUTION_NAME, "EDIT29", ClearedByDefaultClear::No, &kikanmei_1::LAYOUT},
    {"EDIT29", &dantaimei::DEFAULT_ADDRESS, "EDIT32", ClearedByDefaultClear::No, &dantaimei::LAYOUT},
};

// The option files: shared settings of the data folder, "1" on.
constexpr SettingsFile option_file(std::string_view name) {
    return SettingsFile{name, SettingsPlace::DataFolder, 500, {"OPTION", 0, 10}, "0"};
}
constexpr SheetOption kOptions[] = {
    {"CHECK2", option_file("ZENKAI_JUU"), ""},
    {"CHECK3", option_file("SIND_KAI_H"), ""},
    {"CHECK4", option_file("INSATU_SAIKATU"), "INSATU_SAIKATU_FLAG", BoldWhenTicked::No, FocusBack::Yes},
    {"CHECK5", option_file("RIST_HYO_POI"), "RIST_HYO_POI_FLAG", BoldWhenTicked::No, FocusBack::Yes},
    {"CHECK6", option_file("HYO_HIMA"), "HYO_HIMA_FLAG", BoldWhenTicked::No, FocusBack::Yes},
};

// The main list's row: number, record, name, date, check-up, comment and four marks, 130 bytes.
using list_row::Content;
using list_row::Mark;
using list_row::MarkTest;
constexpr Mark kDone[] = {{MarkTest::Above, 0, " 済 "}};
constexpr Mark kPrevious[] = {{MarkTest::Equals, 1, " 済 "}};
constexpr Mark kPrintable[] = {{MarkTest::Equals, 1, "印刷可"}};
constexpr Mark kPresent[] = {
    {MarkTest::Equals, 1, "報告済"}, {MarkTest::Equals, 2, "済(事)"}, {MarkTest::Equals, 3, "済(特)"}};
constexpr list_row::Source kPrintPlan{&tuketa::LAYOUT, &tuketa::PRINT_STATUS};
constexpr list_row::Source kJudgementEntryPrinted{&sind2::LAYOUT, &sind2::MEMO_LINE, sind2::JUDGEMENT_INPUT_PRINTED};
constexpr list_row::Source kPrintableFlag{&insatu::LAYOUT, &insatu::PRINTABLE_FLAG};
constexpr list_row::Source kReportMark{&sind2::LAYOUT, &sind2::NOTE_B, sind2::REPORT_MARK};
constexpr list_row::Column kStatusColumns[] = {
    {.content = Content::Mark, .source = kPrintPlan, .marks = kDone, .otherwise = "    "},
    {.content = Content::Mark, .source = kJudgementEntryPrinted, .marks = kPrevious, .otherwise = "    "},
    {.content = Content::Mark, .source = kPrintableFlag, .marks = kPrintable, .otherwise = "      "},
};
constexpr list_row::Column kRow[] = {
    list_row::kPositionColumn,
    list_row::kRecordColumn,
    {.content = Content::Stored, .width = 18, .source = {&data_file::LAYOUT, &data_file::KANJI_NAME_1}},
    {.content = Content::Date, .width = 10, .source = {&data_file::LAYOUT, &data_file::EXAM_DATE}},
    {.content = Content::Name, .width = 16, .source = {&data_file::LAYOUT, &data_file::CHECKUP_INDEX}},
    {.content = Content::Name, .width = 14, .source = {&data_file::LAYOUT, &data_file::SEL_COMBO8}, .names = 1},
    kStatusColumns[0],
    kStatusColumns[1],
    kStatusColumns[2],
    {.content = Content::Mark,
     .source = kReportMark,
     .marks = kPresent,
     .otherwise = "      ",
     .after = "            "},
};

// The multiple-printing list's row, 110 bytes: record, number, date, name, check-up number and name, and
// the four marks.
// The lists narrowed by year or check-up name show only the final report's mark, and only when it is
// stored as "1".
constexpr Mark kReportedOnly[] = {{MarkTest::Written, 1, "報告済"}};
constexpr std::array<list_row::Column, 10> print_row(std::span<const Mark> present) {
    return {{
        {.content = Content::Record, .width = 7, .align = list_row::Align::Right},
        list_row::kPositionColumn,
        {.content = Content::Date, .width = 10, .source = {&data_file::LAYOUT, &data_file::EXAM_DATE}},
        {.content = Content::Stored, .width = 16, .source = {&data_file::LAYOUT, &data_file::KANJI_NAME_1}},
        {.content = Content::Stored,
         .width = 2,
         .align = list_row::Align::Right,
         .source = {&data_file::LAYOUT, &data_file::CHECKUP_INDEX}},
        {.content = Content::Name, .width = 14, .source = {&data_file::LAYOUT, &data_file::CHECKUP_INDEX}},
        kStatusColumns[0],
        kStatusColumns[1],
        kStatusColumns[2],
        {.content = Content::Mark,
         .source = kReportMark,
         .marks = present,
         .otherwise = "      ",
         .after = "         "},
    }};
}
constexpr auto kPrintRow = print_row(kPresent);
constexpr auto kFilteredPrintRow = print_row(kReportedOnly);
static_assert(kPrintRow[4].content == Content::Stored && kPrintRowCheckupColumn == 4,
              "the print run reads the check-up number from the fifth column");

constexpr ListSearch kSearches[] = {
    kana_search(kNameNotRegistered),
    date_search(DateBoxList::Kept, "この日付は登録されていません。もう一度検索して下さい。"),
    {.box = "EDIT50",
     .key = SearchKey::KanjiName,
     .ime = ImeMode::Hiragana,
     .key_bytes = 0,
     .window = ScanWindow::None,
     .focus_when_empty = "EDIT3",
     .rebuilds_when_empty = false,
     .empties_list_at_once = false,
     .nothing_found = kNameNotRegistered,
     .keeps_person_mode = true,
     .progress_caption = "SEARCH RECORDS ： ",
     .notice_wait = 0.02},
};

// Over the 110-byte rows, in the wider dialog and list that they need.
constexpr std::pair<int, int> kPrintCells[] = {{15, 109},  {113, 197}, {201, 340}, {344, 549},  {553, 604},
                                               {608, 791}, {795, 868}, {873, 946}, {950, 1045}, {1049, 1173}};
// The dialog's title, the labels of its two lists and its hint, drawn in place of caption boxes.
constexpr DialogText kPrintTexts[] = {
    {15, 10, 17, 12, 26, "複数印刷", true},
    {15, 52, 16, 53, 20, "  年 代 ："},
    {315, 52, 316, 53, 20, "  健診名 ："},
    {15, 640, 16, 641, 18,
     " * 印刷したい受診者をクリックして印刷ボタンをどうぞ(複数選択可)。( [esc]key または [spc]key で検索中止 )"},
};
// The board, wider and taller for its status box and a note of five lines, its note box without scroll
// bars; the dialog with its RESET at the top right and "選択解除" beside the print button.
constexpr SharedFormPlace kFormPlaces[] = {
    {"FORM3", "", 0, 0, 1268, 275},
    {"FORM3", "TEXT1", 21, 240, 875, 28, kBoardHintBrokenAfterInput},
    {"FORM3", "TEXT2", 898, 14, 360, 35},
    {"FORM3", "EDIT26", 21, 49, 875, 184, "", SharedControl::Placed, nullptr, 0, {}, {}, false},
    {"FORM3", "BUTTON16", 945, 130, 112, 56},
    {"FORM4", "", 56, 99, 1200, 768},
    {"FORM4", "COMBO3", 133, 49, 182, 322, "", SharedControl::Placed, qv::kMincho, 18},
    {"FORM4", "COMBO2", 441, 49, 210, 322, "", SharedControl::Placed, qv::kMincho, 18},
    {"FORM4", "LIST4", 14, 119, 1162, 510},
    {"FORM4", "BUTTON31", 14, 679, 315, 42},
    {"FORM4", "BUTTON32", 364, 679, 392, 42},
    {"FORM4", "BUTTON35", 854, 679, 322, 42, "選択解除"},
    {"FORM4", "BUTTON36", 952, 7, 203, 56, "RESET"},
    {"FORM4", "BUTTON37", 1169, 7, 14, 14},
    {"FORM4", "EDIT34", 0, 0, 0, 0, "", SharedControl::Absent},
    {"FORM4", "EDIT35", 0, 0, 0, 0, "", SharedControl::Absent},
};

// The board's box of the judgement-entry sheet, which the print run ticks when it prints one.
constexpr ControlRow kBoardControls[] = {
    {ControlKind::Check, "CHECK1", 630, 14, 260, 21, "判定入力用印刷済み(previous)", kGothic, 16},
};
constexpr BoardCheck kBoardChecks[] = {
    {"CHECK1", &sind2::LAYOUT, &sind2::MEMO_LINE, sind2::JUDGEMENT_INPUT_PRINTED},
};

constexpr RunQuestion kQuestions[] = {
    {.option = "PRINT_MODE",
     .text = "この印刷は「最終報告用印刷」ですか？　それとも「判定入力用印刷」ですか？   \r\n\r\n"
             "「最終報告用印刷」の場合は「はい」を、\r\n「判定入力用印刷」の場合は「いいえ」をどうぞ。   ",
     .title = "最終報告用印刷? or 判定入力用印刷?",
     .yes = "1",
     .no = "2",
     .cancel = ""},
    {.option = "OPINION_FORM_CHOICE",
     .text = "「判定入力用印刷」に「産業医の意見選択様式」も印刷しますか？   \r\n\r\n"
             "「判定入力欄」を印刷しない場合は、「キャンセル」をどうぞ。   ",
     .title = "産業医の意見選択様式の印刷",
     .yes = "1",
     .no = "0",
     .cancel = "3",
     .when_option = "PRINT_MODE",
     .when_value = "2"},
};

constexpr StatusMark kReportedMarks[] = {
    // Any sheet program's mark shows as reported: "2" and "3" are the workplace and specific sheets'.
    {&sind2::LAYOUT, &sind2::NOTE_B, sind2::REPORT_MARK, sind2::REPORTED_BY_SHEETGEN, ReportedWhen::AboveZero},
};

// The print run's sheet with the run's answers and the entry-fields option (the run reads the institution's name).
std::unique_ptr<ReportSheet> make_general_sheet(const SheetRun& run) {
    auto sheet = std::make_unique<GeneralCheckupSheet>();
    SheetOptions options;
    options.mode = run.option("PRINT_MODE") == "2" ? PrintMode::JudgementEntry : PrintMode::FinalReport;
    options.opinion_choice =
        options.mode == PrintMode::JudgementEntry ? std::stoi(run.option("OPINION_FORM_CHOICE")) : 0;
    options.entry_fields_option = run.option("INSATU_SAIKATU_FLAG");
    sheet->set_options(std::move(options));
    sheet->keep_criteria_in(run.criteria);
    return sheet;
}

constexpr SheetConfig kConfig{
    .program = "sheetgen",
    .texts = {.caption = "Quorvale",
              .print_caption = "Quorvale",
              .print_caution =
                  "複数印刷では、「印刷可」の受診者のみ印刷して下さい。　　　　\r\n"
                  "( この印刷はＢ４単票用紙専用です。Ａ４に印刷する場合は80％縮小印刷で印刷して下さい。)   ",
              .print_caution_icon = Icon::Exclamation,
              .nothing_listed = "",
              .roster_never_examined = "この受診者は今まで当施設において健診を受けたことがありません。",
              .id_never_examined = "このＩＤの受診者は健診を受診したことがありません。　　  "},
    .list = {.lock = UseLock{lock_files::SHEETGEN, kLockText, LockTaken::OnlyWhenPresent},
             .list_count = settings::KENSUU_KEN,
             .count_for_zero = "100",
             .list_count_form = ListCountForm::Whole,
             .rows = kRow,
             .rebuild_rows = {.blanks_repeated_dates = true},
             .search_rows = {.blanks_repeated_dates = false},
             .lookup_rows = {.blanks_repeated_dates = false},
             .row_names = kSheetRowNames,
             .date_list_visits = DateListVisits::NumberedCheckups,
             .empty_date_list = EmptyDateList::BlankEntry,
             .progress_strip = kStripAtLine40,
             .searches = kSearches,
             .refusals = {.bad_id = {RefusalKind::Sound},
                          .roster_reply = {RefusalKind::Sound},
                          .empty_count = EmptyAnswerSound::Refusal},
             .entry_program = "genentry"},
    .print_rows = kPrintRow,
    .control_texts = kControlTexts,
    .fixed_frames = {},
    .fixed_texts = {},
    .option_labels = kOptionLabels,
    .label_boxes = kLabelBoxes,
    .bold_caption_check = "",
    .bold_caption = "",
    .checkup_choice = nullptr,
    .checkup_lists = {},
    .checkup_search = "COMBO4",
    .default_texts = &dantaimei::LAYOUT,
    .defaults = kDefaults,
    .defaults_record = DefaultsRecord::KeepsOtherFields,
    .options = kOptions,
    .reported_marks = kReportedMarks,
    .examinee_picker = "genpicker",
    .hand_over_pause = 0,
    .list_warnings = ListWarnings::FirstRunOnly,
    .date_nothing_found = "指定した日付の健診受診者はいません。   ",
    .print_list_sound = PrintListSound::AfterEveryYear,
    .option_label_ink = OptionLabelInk::DarkOverPaletteGrey,
    .shared_form_places = kFormPlaces,
    .doctors_button = "",
    .default_clear_button = "",
    .hand_over_stores_defaults = false,
    .rule_right = 1261,
    .run_questions = kQuestions,
    .print_heading = {" REC.No.     No.       Date              Name         E.No.    Examination     analy.  prev.   "
                      "Print      Present",
                      kPrintCells, 7, kPrintTexts},
    .print_checkup_list = "COMBO2",
    .print_list_numbers = CheckupNumber::NotZero,
    .make_sheet = make_general_sheet,
    .print_filtered_rows = kFilteredPrintRow,
    .print_reset_button = "BUTTON36",
    .print_unselect_button = "BUTTON35",
    .id_without_visits = IdWithoutVisits::KeepsList,
    .board = {.left = 2,
              .name_bytes = 16,
              .look_x = 947,
              .look_y = 82,
              .look_size = 30,
              .look_light = kSilver,  // palette 7
              .look_dark = kNavy,     // palette 1
              .own_controls = kBoardControls,
              .checks = kBoardChecks,
              .status_returns_focus = true},
};

}  // namespace

const SheetConfig& config() { return kConfig; }

Sheetgen::Sheetgen(Runtime& runtime, std::filesystem::path program_folder, ReportPrinterFactory make_printer)
    : SheetModule(runtime, kConfig, std::move(program_folder), std::move(make_printer)) {
    register_forms(runtime.resources());
}

}  // namespace qv::sheetgen
