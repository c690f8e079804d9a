#pragma once
// What one sheet program (the workplace, specific and comprehensive sheets) gives the sheet programs'
// main window: its files, window texts, list rows, status marks and its sheet. The window (SheetModule)
// does the rest once for all three; every difference between them is a value here.
#include "common/layouts_visit.h"
#include "common/list_row.h"
#include "common/roster_files.h"
#include "common/sheet_files.h"
#include "common/sheet_grading.h"
#include "programbase/list_config.h"
#include "programbase/print_run.h"
#include "runtime/colour.h"
#include "runtime/font.h"
#include "runtime/form_resource.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct SheetRun;

// A control's face, size and text as the start-up sets them (an empty text leaves the resource's).
struct SheetControlText {
    std::string_view control;
    std::string_view face;
    double size;
    std::string_view text;
};

// A text drawn twice for a raised look: a light copy one dot right of and below the dark one.
struct RaisedText {
    int x, y;
    std::string_view face;
    double size;
    std::string_view light, dark;
};

// A framed box drawn once at start-up: its outline in palette colour 1, its right and bottom edges
// again in colour 15.
struct SheetFrame {
    int x1, y1, x2, y2;
};

// A default text of the window: its box, the field of the defaults file that keeps it, the box that
// Enter moves on to, and whether "DEFAULT CLEAR" empties it.
enum class ClearedByDefaultClear { No, Yes };
struct DefaultText {
    std::string_view box;
    const Field* field;
    std::string_view next;
    ClearedByDefaultClear cleared = ClearedByDefaultClear::No;
    const Layout* file = nullptr;  // its own file (none: the configuration's defaults file)
};

// How the default texts are stored: every store writes all of them into a fresh record of their one
// file; or each text goes into its own field of its file, the rest of the record kept, Enter storing
// only into a file that exists and leaving creating a missing one.
enum class DefaultsRecord { Fresh, KeepsOtherFields };

// A print option: its check box, its file, the name under which the sheet reads it (empty: only the
// box shows it), whether the box's caption is bold while ticked, and whether a click gives the window
// the focus back.
enum class BoldWhenTicked { No, Yes };
enum class FocusBack { No, Yes };
struct SheetOption {
    std::string_view check;
    SettingsFile file;
    std::string_view value_name;
    BoldWhenTicked bold = BoldWhenTicked::No;
    FocusBack focus_back = FocusBack::No;
};

// What the board reads as reported in the field it shows: the number 1 (the program's own mark), or any
// number above 0 (any sheet program's mark).
enum class ReportedWhen { One, AboveZero };

// A status field that the bulletin board and the print run set when a visit is reported, and the board
// blanks when it is marked not reported. The first is the one the board shows, by `shown_when`. SIND2,
// the board's own file, always gets the visit's record; another file goes by `missing`, the rule of the
// print run's mark into it, and is left alone where it is missing and the rule does not make it.
struct StatusMark {
    const Layout* file;
    const Field* field;
    std::size_t index;
    std::string_view reported;
    ReportedWhen shown_when = ReportedWhen::One;
    MissingRecord missing = MissingRecord::Fails;
};

// The texts in which the sheet programs differ.
struct SheetTexts {
    std::string_view caption;        // the main window's caption
    std::string_view print_caption;  // the multiple-printing dialog's caption
    std::string_view print_caution;  // the box before the dialog opens
    Icon print_caution_icon = Icon::Information;
    // What the list says when it lists nothing (empty: nothing) and when the check-up name list finds no
    // visit.
    std::string_view nothing_listed = "指定した健診受診者はいません。   ";
    std::string_view checkup_without_visits = "この健診受診者は登録されていません。　　　　　";
    // What the roster pick and the ID box say of an examinee without a visit that the list takes.
    std::string_view roster_never_examined = "この受診者は今まで当施設において指定された健診を受けたことがありません。";
    std::string_view id_never_examined = "このＩＤの受診者は指定した健診を受診したことがありません。　　  ";
};

// A question the print run asks before it prints: a Yes / No / Cancel box whose answer sets a run
// option. Cancel with an empty `cancel` value ends the run unprinted. Asked only while the option
// `when_option` holds `when_value` (no option named: always).
struct RunQuestion {
    std::string_view option;
    std::string_view text, title;
    std::string_view yes, no, cancel;
    std::string_view when_option{}, when_value{};
};

// The board's hint as the comprehensive and specific sheets word it (the common board breaks it earlier).
inline constexpr std::string_view kBoardHintBrokenAfterInput =
    "* 左記のチェックを変更した場合、または掲示板に入力    した場合は、ＯＫボタンをどうぞ。";

// A control of the windows that the sheet programs share (the bulletin board FORM3, the multiple-printing
// dialog FORM4) that a program places or words apart from the common layout, or that its window lacks; a
// row without a control places the form itself. An empty caption keeps the common one.
enum class SharedControl { Placed, Absent };
struct SharedFormPlace {
    std::string_view form;
    std::string_view control;
    int x, y, width, height;
    std::string_view caption{};
    SharedControl use = SharedControl::Placed;
    const char* font_face = nullptr;  // the common font when absent
    double font_size = 0;
    std::optional<Rgb> fore{}, back{};  // the common colours when absent
    std::optional<bool> scroll_bars{};  // a multi-line box's bars; the common ones when absent
};

// Where the programs' lists differ in behaviour.
enum class ListWarnings {
    EveryRun,      // "NOT SELECT!", the missing list count and "NO DATA" at every rebuild
    FirstRunOnly,  // only at the rebuild that opens the window
};
// Which build of the multiple-printing list ends with the refusal sound: the RESET, a year's list that
// listed rows, or every year's list. Where a year's list ends without a sound and lists nothing, the
// dialog says that no check-up took place that year.
enum class PrintListSound { AfterReset, AfterYearRows, AfterEveryYear };
// What the ID box does when the examinee has no visit that the list takes: empty the list and rebuild
// it on the picker's road, or keep the list and the direct road.
enum class IdWithoutVisits { RebuildsList, KeepsList };
// The road of a double-click on the visits that the roster pick lists: straight to the entry program, or
// the road that the rebuild before the pick left (the picker's after a full rebuild).
enum class RosterRoad { Direct, AsRebuildLeft };
// The inks of the option labels: grey over a white copy, or palette 0 over a palette 7 copy.
enum class OptionLabelInk { GreyOverWhite, DarkOverPaletteGrey };

// A text drawn on the multiple-printing dialog in "ＭＳ 明朝" italic: its shadow in palette colour 7 at
// (shadow_x, shadow_y), then the text in palette colour 1.
struct DialogText {
    int x, y, shadow_x, shadow_y;
    double size;
    std::string_view text;
    bool bold = false;
};

// The heading of the multiple-printing list: its text and the cells drawn round its columns (x from, x to),
// the palette colour of the text's shadow, and the dialog's drawn texts (none: the year list's label
// "年代：" alone).
struct PrintListHeading {
    std::string_view text;
    std::span<const std::pair<int, int>> cells;
    int shadow = 15;
    std::span<const DialogText> texts{};
};
inline constexpr std::pair<int, int> kSheetPrintCells[] = {{15, 109},  {113, 197}, {201, 340}, {344, 549}, {553, 604},
                                                           {608, 791}, {795, 868}, {872, 967}, {971, 1084}};
inline constexpr PrintListHeading kSheetPrintHeading{
    " REC.No.     No.       Date              Name         E.No.    Examination     prev.    Print    Present",
    kSheetPrintCells};

// A check box of the bulletin board over a status field of the visit: ticked at opening when the stored
// number is 1; a click writes `ticked` or `unticked` into the field at once, the rest of the record kept.
struct BoardCheck {
    std::string_view control;
    const Layout* file;
    const Field* field;
    std::size_t index;
    std::string_view ticked = "1", unticked = "0";
};

// The bulletin board where a program's differs from the common one: its left edge from the main
// window's, the bytes of the list row's name that it shows (from byte 20), the word "Look!" above its
// OK button (the light copy, then the dark one two dots up and to the left), its check boxes
// (controls of its own beside the common ones), and where the focus goes after a report-status click.
struct SheetBoardLook {
    int left = 0;
    int name_bytes = 14;
    int look_x = 917, look_y = 65;
    double look_size = 28;
    Rgb look_light = kWhite, look_dark = kBlue;
    std::span<const ControlRow> own_controls{};
    std::span<const BoardCheck> checks{};
    bool status_returns_focus = false;  // a report-status click gives the focus back to the board
};

// Makes the program's sheet for one print run from what the run knows.
using SheetFactory = std::unique_ptr<ReportSheet> (*)(const SheetRun& run);

// The 106-byte row of the main list: row number, record number, name, date, check-up name and three
// status marks (done, printable, reported).
struct SheetStatusSources {
    list_row::Source done, printable, reported;
};
inline constexpr list_row::Mark kDoneMark[] = {{list_row::MarkTest::Equals, 1, "  済  "}};
inline constexpr list_row::Mark kPrintableMark[] = {{list_row::MarkTest::Equals, 1, "印刷可 "}};
inline constexpr list_row::Mark kReportedMark[] = {{list_row::MarkTest::Equals, 1, "報告済 "}};
constexpr std::array<list_row::Column, 8> sheet_row(SheetStatusSources status) {
    using list_row::Content;
    return {{
        list_row::kPositionColumn,
        list_row::kRecordColumn,
        {.content = Content::Stored, .width = 14, .source = {&data_file::LAYOUT, &data_file::KANJI_NAME_1}},
        {.content = Content::Date, .width = 10, .source = {&data_file::LAYOUT, &data_file::EXAM_DATE}},
        {.content = Content::Name, .width = 16, .source = {&data_file::LAYOUT, &data_file::CHECKUP_INDEX}},
        {.content = Content::Mark, .source = status.done, .marks = kDoneMark, .otherwise = "      "},
        {.content = Content::Mark, .source = status.printable, .marks = kPrintableMark, .otherwise = "       "},
        {.content = Content::Mark,
         .source = status.reported,
         .marks = kReportedMark,
         .otherwise = "       ",
         .after = "            "},
    }};
}

// The 103-byte row of the multiple-printing list: record number, row number, date, name, check-up
// number (two bytes), check-up name and the three marks.
inline constexpr list_row::Mark kPrintDoneMark[] = {{list_row::MarkTest::Equals, 1, " 済 "}};
inline constexpr list_row::Mark kPrintPrintableMark[] = {{list_row::MarkTest::Equals, 1, "印刷可"}};
inline constexpr list_row::Mark kPrintReportedMark[] = {{list_row::MarkTest::Equals, 1, "報告済"}};
inline constexpr std::size_t kPrintRowCheckupColumn = 4;
constexpr std::array<list_row::Column, 9> sheet_print_row(SheetStatusSources status) {
    using list_row::Align;
    using list_row::Content;
    return {{
        {.content = Content::Record, .width = 7, .align = Align::Right},
        list_row::kPositionColumn,
        {.content = Content::Date, .width = 10, .source = {&data_file::LAYOUT, &data_file::EXAM_DATE}},
        {.content = Content::Stored, .width = 16, .source = {&data_file::LAYOUT, &data_file::KANJI_NAME_1}},
        {.content = Content::Stored,
         .width = 2,
         .align = Align::Right,
         .source = {&data_file::LAYOUT, &data_file::CHECKUP_INDEX}},
        {.content = Content::Name, .width = 14, .source = {&data_file::LAYOUT, &data_file::CHECKUP_INDEX}},
        {.content = Content::Mark, .source = status.done, .marks = kPrintDoneMark, .otherwise = "    "},
        {.content = Content::Mark, .source = status.printable, .marks = kPrintPrintableMark, .otherwise = "      "},
        {.content = Content::Mark,
         .source = status.reported,
         .marks = kPrintReportedMark,
         .otherwise = "      ",
         .after = "         "},
    }};
}

// The fonts and captions in which the workplace and the specific sheets' windows agree (each adds its
// title and instruction).
inline constexpr SheetControlText kWorkplaceAndSpecificTexts[] = {
    {"BUTTON57", kMincho, 22, "RESET"},
    {"EDIT4", kMincho, 20, "検査実施日で検索"},
    {"COMBO1", kGothic, 21, ""},
    {"EDIT1", kMincho, 21, "名前(カナ)で検索"},
    {"EDIT3", kMincho, 21, ""},
    {"EDIT8", kMincho, 20, "[ESC]key で検索中止。"},
    {"EDIT2", kMincho, 21, "ID.で検索"},
    {"EDIT316", kMincho, 21, ""},
    {"BUTTON17", kMincho, 20, "名簿検索"},
    {"EDIT6", kMincho, 20, "検査実施日(任意)で検索"},
    {"EDIT5", kMincho, 21, ""},
    {"EDIT9", kMincho, 20, "YYYY/MM/DD形式必須。[ESC]key で検索中止。"},
    {"EDIT10", kMincho, 20, "  No."},
    {"EDIT11", kMincho, 20, " REC.No."},
    {"EDIT12", kMincho, 21, "      NAME"},
    {"EDIT14", kMincho, 20, "    DATE"},
    {"EDIT17", kMincho, 20, "    EXAMINATION"},
    {"EDIT13", kMincho, 16, " previous"},
    {"EDIT335", kMincho, 20, "  PRINT"},
    {"EDIT373", kMincho, 20, "   PRESENT"},
    {"LIST1", kMincho, 20, ""},
    {"COMBO4", kMincho, 16, ""},
    {"COMBO5", kMincho, 16, ""},
    {"COMBO6", kMincho, 16, ""},
    {"COMBO7", kMincho, 16, ""},
    {"COMBO8", kMincho, 16, ""},
    {"COMBO9", kMincho, 16, ""},
    {"EDIT50", kMincho, 18, "  健診機関"},
    {"EDIT36", kMincho, 18, "役職名"},
    {"EDIT37", kMincho, 16, ""},
    {"EDIT30", kMincho, 18, "医師名"},
    {"EDIT31", kMincho, 16, ""},
    {"EDIT32", kMincho, 18, "健診機関名"},
    {"EDIT33", kMincho, 16, ""},
    {"EDIT28", kMincho, 16, "団体名(ﾃﾞﾌｫﾙﾄ)"},
    {"EDIT29", kMincho, 16, ""},
    {"EDIT48", kMincho, 16, "住　所(ﾃﾞﾌｫﾙﾄ)"},
    {"EDIT49", kMincho, 16, ""},
    {"BUTTON58", kMincho, 18, "複数印刷"},
    {"BUTTON44", kMincho, 16, "DEFAULT CLEAR"},
    {"BUTTON41", kMincho, 16, "判定医師名"},
    {"BUTTON56", kMincho, 18, "終 了"},
    {"BUTTON38", kMincho, 14, "メタボリックシンドローム判定基準"},
};

// The typed searches of the sheet programs' list: the kana name and the examination date.
inline constexpr ListSearch kSheetSearches[] = {
    kana_search(kNameNotRegistered),
    date_search(DateBoxList::Kept,
                "指定した健診受診者がいないか、この日付は登録されていません。\r\nもう一度検索して下さい。"),
};

struct SheetConfig {
    // The program's file name, as the menu starts it and its single-instance guard knows it.
    std::string_view program;
    SheetTexts texts;
    // The list window: lock, list count, rows, refusals, the picker and entry programs.
    ListConfig list;
    list_row::RowLayout print_rows;
    // The fonts and captions that the start-up sets: those shared with another sheet program, then the
    // program's own.
    std::span<const SheetControlText> shared_control_texts{};
    std::span<const SheetControlText> control_texts;
    // Drawn once at start-up (the check-up hint and the labels of the check-up lists), and at every
    // rebuild (the labels of the option boxes).
    std::span<const SheetFrame> fixed_frames;
    std::span<const RaisedText> fixed_texts, option_labels;
    // The label boxes, which give the focus back to the window.
    std::span<const std::string_view> label_boxes;
    std::string_view bold_caption_check;  // the option box that gets `bold_caption` at every rebuild
    std::string_view bold_caption;
    // The chosen check-ups: the file of their list positions, and the six lists in screen order (no
    // file: every visit with a check-up number is listed).
    const Layout* checkup_choice;
    std::array<std::string_view, 6> checkup_lists;
    // The list of check-up names that lists the visits of one check-up (none: the window has none).
    std::string_view checkup_search{};
    // The default texts: their file and the boxes in the file's order, the Enter cycle beside.
    const Layout* default_texts;
    std::span<const DefaultText> defaults;
    DefaultsRecord defaults_record = DefaultsRecord::Fresh;
    std::span<const SheetOption> options;
    std::span<const StatusMark> reported_marks;
    // The row switches that the print run reads (none: the sheet has none).
    const Layout* row_switches = nullptr;
    const Field* row_switch = nullptr;
    // The examinee picker that a double-click on a visit of the full list goes through (the entry
    // program is the list's).
    std::string_view examinee_picker;
    // The hand-over: the direct message and the picker's message start with this, the picker's choice
    // with `picker_choice`, its cancel is `picker_cancel`.
    std::string_view hand_over_prefix = "321";
    std::string_view picker_choice = "325";
    std::string_view picker_cancel = "ZZZ";
    // The pause between putting the direct hand-over on the clipboard and starting the entry program.
    double hand_over_pause = 0.1;
    ListWarnings list_warnings = ListWarnings::EveryRun;
    // What the date list says when the chosen date has no visit of the chosen check-ups.
    std::string_view date_nothing_found = "指定した健診受診者はいません。   ";
    PrintListSound print_list_sound = PrintListSound::AfterReset;
    OptionLabelInk option_label_ink = OptionLabelInk::GreyOverWhite;
    std::span<const SharedFormPlace> shared_form_places{};
    // The buttons of the judging doctors dialog and of clearing the default texts (none: no such button).
    std::string_view doctors_button = "BUTTON41";
    std::string_view default_clear_button = "BUTTON44";
    // The hand-over stores the default texts before the program ends.
    bool hand_over_stores_defaults = true;
    // The right end of the rule drawn across the top of the window.
    int rule_right = 1015;
    std::span<const RunQuestion> run_questions{};
    PrintListHeading print_heading = kSheetPrintHeading;
    // The dialog's check-up name list that narrows the multiple-printing list with the year (none: the
    // dialog lists the year's visits alone).
    std::string_view print_checkup_list{};
    // The check-up numbers that the multiple-printing list takes.
    CheckupNumber print_list_numbers = CheckupNumber::AboveZero;
    SheetFactory make_sheet = nullptr;
    // The rows of the lists narrowed by year or check-up name (empty: those of the full list).
    list_row::RowLayout print_filtered_rows{};
    // The dialog's buttons that rebuild the full list and that clear the selection.
    std::string_view print_reset_button = "BUTTON35";
    std::string_view print_unselect_button = "BUTTON36";
    IdWithoutVisits id_without_visits = IdWithoutVisits::RebuildsList;
    RosterRoad roster_road = RosterRoad::Direct;
    SheetBoardLook board{};
};

}  // namespace qv
