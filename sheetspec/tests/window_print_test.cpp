// sheetspec's multiple-printing dialog and its print run: the dialog's caption and caution, TOKU_CK,
// the year list that ends with the sound (and RESET without it), and sheets printed from the window
// that mark their visits reported in TOKU and SIND2; the board's marks, the settings and the criteria
// button, which only this sheet shows.
#include "window_fixture.h"

#include <filesystem>
#include <fstream>

namespace sheetspec_test {
namespace {

// The line breaks are CR LF and the blanks, wide ones included, are part of the expected text, so
// a change of spacing in the program's caution has to be repeated here.
const std::string kCaution =
    "複数印刷では、「印刷可」の受診者のみ印刷して下さい。　　　　\r\n\r\n"
    "( 特定健康診査結果個人票の印刷は、「Ｂ４」単票用紙専用で\r\n"
    "  す。拡大または縮小する場合は、印刷ダイアログのプロパテ\r\n"
    " ィで行って下さい）";

// The caution comes before the dialog, so it has to be expected before the click; afterwards FORM4
// is open and its controls can be addressed.
void open_dialog(Session& s) {
    s.d.expect_message("caution", kCaution);
    s.d.click("BUTTON58");
}

// Records 1, 3 and 4 are of the chosen check-up, one in 2023 and two in 2024; record 2 is of
// another check-up and must appear in no list.
TEST(SheetspecPrintDialog, TheYearListSoundsAndResetIsSilent) {
    Folder f;
    f.specific({visit("2023/05/01"), visit("2024/05/01", "1"), visit("2024/05/02"), visit("2024/05/02")});
    f.status(4, {{4, "1", "1", "1"}});
    qv::testsupport::put_fields(f.labfiles(), qv::toku_ck_2::TOKU_CK, 1, {{&qv::toku_ck_2::ROW_SWITCH, 7, "1"}});
    Session s;
    // The clock is set before the start because the choices of the year list count back from it:
    // with 2024, entry 1 is 2024 and entry 3 is 2022.
    s.d.now({2024, 6, 1});
    s.start(f);
    open_dialog(s);
    EXPECT_EQ(s.d.last_dialog()->icon, qv::Icon::Information) << "the caution";
    qv::Form& dialog = s.d.form("FORM4");
    EXPECT_EQ(dialog.caption(), "複数印刷_特定健康診査結果個人票");
    EXPECT_EQ(dialog.x(), 146);
    EXPECT_EQ(s.d.control("FORM4.BUTTON35").x(), 896);
    // Only switch 7 was written to TOKU_CK, so its neighbour has to stay blank; a shifted index
    // would show here.
    EXPECT_EQ(s.state().ROW_SWITCH[7], "1");
    EXPECT_EQ(s.state().ROW_SWITCH[8], "");
    EXPECT_EQ(s.records("FORM4.LIST4"), (std::vector<long>{4, 3, 1}));
    // The dialog's mark columns are narrower than the main list's: the same three marks take 25
    // bytes here, from 70 to 94.
    EXPECT_EQ(bytes_of(s.rows("FORM4.LIST4")[0], 70, 94), qv::to_cp932(" |  済  | 印刷可 | 報告済"));
    EXPECT_TRUE(s.d.sounds().empty());
    s.d.choose("FORM4.COMBO3", 1);  // 2024
    EXPECT_EQ(s.records("FORM4.LIST4"), (std::vector<long>{4, 3}));
    // The count runs over the whole session, so it has to stay at 1 through the empty year and
    // RESET below.
    EXPECT_EQ(s.d.sounds().size(), 1u) << "a year's list with rows ends with the sound";
    s.d.expect_message("NOT EXIST DATA", "健診が実施されていません。　　　　");
    s.d.choose("FORM4.COMBO3", 3);  // 2022
    EXPECT_EQ(s.d.sounds().size(), 1u) << "an empty one with the box";
    s.d.click("FORM4.BUTTON35");
    EXPECT_EQ(s.records("FORM4.LIST4").size(), 3u);
    EXPECT_EQ(s.d.sounds().size(), 1u) << "RESET lists silently";
}

// Two visits are listed and one is printed, so the test shows both that the printed visit is
// marked and that the other is left alone.
TEST(SheetspecPrintDialog, PrintedSheetsMarkTheirVisitsReported) {
    Folder f;
    f.specific({visit("2024/05/01"), visit("2024/05/02")});
    f.sheet_files(2, qv::toku_ck_2::TOKU_CK);
    qv::testsupport::put_fields(f.labfiles(), qv::toku_ck_2::TOKU_CK, 1, {{&qv::toku_ck_2::ROW_SWITCH, 1, "1"}});
    Session s;
    s.start(f);
    // Ticking the box stores the overall judgement option in the program folder, which the last
    // check reads back.
    s.d.click("CHECK3");
    open_dialog(s);
    // The newest visit is in row 0, so row 1 is record 1.
    s.d.choose("FORM4.LIST4", 1);
    s.d.expect_print_dialog({true, "", 1, ""});
    s.d.click("FORM4.BUTTON32");
    ASSERT_EQ(s.printer->document().pages.size(), 1u);
    EXPECT_EQ(s.printer->document().setup.paper, qv::Paper::B4);
    EXPECT_EQ(qv::trimmed(f.field(qv::toku::LAYOUT, 1, qv::toku::TOKU_FLAG, qv::toku::REPORTED_MARK)), "1");
    // sheetspec leaves "3" in SIND2, while TOKU only gets "1"; the two files do not share one
    // value for a reported visit.
    EXPECT_EQ(qv::trimmed(f.field(qv::sind2::LAYOUT, 1, qv::sind2::NOTE_B, qv::sind2::REPORT_MARK)), "3");
    EXPECT_EQ(qv::trimmed(f.field(qv::toku::LAYOUT, 2, qv::toku::TOKU_FLAG, qv::toku::REPORTED_MARK)), "");
    EXPECT_EQ(f.program_bytes("SOUGOU_INS").substr(0, 1), "1") << "the overall judgement option";
}

// The marks go into a TOKU or SIND2 that ends before the visit (or holds nothing) in a record added
// blank after the others; a missing file is named with the visit it leaves unmarked, and not made.
TEST(SheetspecPrintDialog, AMarkFileShorterThanDataIsLengthenedAndAMissingOneIsNamed) {
    Folder f;
    f.specific({visit("2024/05/01"), visit("2024/05/02")});
    f.sheet_files(2, qv::toku_ck_2::TOKU_CK);
    Session s;
    s.start(f);
    open_dialog(s);
    // Row 0 has to be record 2, the one that lies beyond the end of TOKU once the file is cut to a
    // single record.
    ASSERT_EQ(s.records("FORM4.LIST4").front(), 2);
    // The files are damaged only after the dialog has built its list, so both visits can still be
    // chosen and the trouble arises when the marks are written.
    std::filesystem::resize_file(f.file("TOKU"), qv::toku::RECORD_LENGTH);
    std::filesystem::remove(f.file("SIND2"));
    s.d.choose("FORM4.LIST4", 0);
    s.d.expect_print_dialog({true, "", 1, ""});
    // One box carries both parts: the file that could not be opened, then the visit that was
    // printed but not marked in it. TOKU is not named, since its mark could be written.
    s.d.expect_message(
        "印刷",
        "次のファイルを開く、読む、または書くことができませんでした。\r\nSIND2\r\n\r\n"
        "次の受診は印刷しましたが、次のファイルに印刷済みを書くことができませんでした。\r\nSIND2：REC.No. 2");
    s.d.click("FORM4.BUTTON32");
    ASSERT_EQ(std::filesystem::file_size(f.file("TOKU")), 2 * qv::toku::RECORD_LENGTH);
    EXPECT_EQ(qv::trimmed(f.field(qv::toku::LAYOUT, 2, qv::toku::TOKU_FLAG, qv::toku::REPORTED_MARK)), "1");
    EXPECT_FALSE(std::filesystem::exists(f.file("SIND2"))) << "a missing file is not made";

    // Opening and closing the stream leaves a SIND2 of zero bytes. The row chosen above is still
    // selected, so the second click prints record 2 again.
    std::ofstream(f.file("SIND2")).close();
    s.d.expect_print_dialog({true, "", 1, ""});
    s.d.click("FORM4.BUTTON32");
    // Record 2 can only stand in its place if a blank record 1 is written before it, so the empty
    // file grows to two records and the first has no mark.
    ASSERT_EQ(std::filesystem::file_size(f.file("SIND2")), 2 * qv::sind2::RECORD_LENGTH);
    EXPECT_EQ(qv::trimmed(f.field(qv::sind2::LAYOUT, 2, qv::sind2::NOTE_B, qv::sind2::REPORT_MARK)), "3");
    EXPECT_EQ(qv::trimmed(f.field(qv::sind2::LAYOUT, 1, qv::sind2::NOTE_B, qv::sind2::REPORT_MARK)), "");
}

// A click on either radio button is written at once, without the OK button that the board's text
// asks for after a change.
TEST(SheetspecBoard, TheRadioButtonsMarkTokuAndSind2) {
    Folder f;
    f.specific({visit("2024/05/01")});
    Session s;
    s.start(f);
    s.d.choose("LIST1", 0);
    qv::Form& board = s.d.form("FORM3");
    EXPECT_EQ(board["TEXT1"].caption(),
              "* 左記のチェックを変更した場合、または掲示板に入力    した場合は、ＯＫボタンをどうぞ。");
    // A visit with blank status records counts as not reported, which is the second button.
    EXPECT_EQ(board["RADIO2"].value(), 1);
    s.d.click("FORM3.RADIO1");
    EXPECT_EQ(qv::trimmed(f.field(qv::toku::LAYOUT, 1, qv::toku::TOKU_FLAG, qv::toku::REPORTED_MARK)), "1");
    EXPECT_EQ(qv::trimmed(f.field(qv::sind2::LAYOUT, 1, qv::sind2::NOTE_B, qv::sind2::REPORT_MARK)), "3");
    s.d.click("FORM3.RADIO2");
    EXPECT_EQ(qv::trimmed(f.field(qv::sind2::LAYOUT, 1, qv::sind2::NOTE_B, qv::sind2::REPORT_MARK)), "");
}

TEST(SheetspecBoard, TheNoteIsRedOnTheWindowColour) {
    Folder f;
    f.specific({visit("2024/05/01")});
    Session s;
    s.start(f);
    s.d.choose("LIST1", 0);
    const qv::Control& note = s.d.control("FORM3.EDIT26");
    EXPECT_EQ(note.fore_colour(), qv::kRed);
    EXPECT_EQ(note.back_colour(), qv::kWindowColour);
}

// The board reads TOKU's flag 46, never the mark another sheet left in SIND2; opened and closed, it
// changes no byte.
TEST(SheetspecBoard, ShowsTheReportedFlagOfTokuAndOpeningChangesNothing) {
    // Each of the three flags is paired with both SIND2 values. A board that looked at SIND2 would
    // show the blank or "0" flag as reported in at least one of the pairs.
    const std::pair<const char*, int> cases[] = {{"1", 1}, {"0", 2}, {"", 2}};
    for (const auto& [flag, radio] : cases) {
        for (const char* other : {"1", "2"}) {
            SCOPED_TRACE(std::string("flag 46 \"") + flag + "\", NOTE_B(7) " + other);
            Folder f;
            f.specific({visit("2024/05/01")});
            f.status(1, {{1, "1", "1", flag}});
            qv::testsupport::put_fields(f.labfiles(), qv::sind2::LAYOUT, 1, {{&qv::sind2::NOTE_B, 7, other}});
            // Both files are copied before the session starts, so a write during start-up would be
            // noticed as well as one by the board.
            const std::string sind_before = f.bytes("SIND2"), toku_before = f.bytes("TOKU");
            Session s;
            s.start(f);
            s.d.choose("LIST1", 0);
            EXPECT_EQ(s.d.control(radio == 1 ? "FORM3.RADIO1" : "FORM3.RADIO2").value(), 1);
            s.d.close("FORM3");
            EXPECT_EQ(f.bytes("SIND2"), sind_before);
            EXPECT_EQ(f.bytes("TOKU"), toku_before);
        }
    }
}

// Each text is entered with Enter, which moves the focus on: group name, address, title. All of
// them go into DANTAIMEI_4, whose record is read here with the field definitions of dantaimei_5.
TEST(SheetspecSettings, DefaultTextsAndOptionsGoToTheSpecificSheetsFiles) {
    Folder f;
    f.specific({visit("2024/05/01")});
    Session s;
    s.start(f);
    s.enter("EDIT29", "北町商事");
    EXPECT_TRUE(s.d.control("EDIT49").has_focus());
    s.enter("EDIT49", "北町1-1");
    EXPECT_TRUE(s.d.control("EDIT37").has_focus()) << "the address goes back to the title";
    s.enter("EDIT37", "院長");
    const qv::Record r(qv::dantaimei_4::LAYOUT, f.bytes("DANTAIMEI_4"));
    EXPECT_EQ(qv::trimmed(r.get(qv::dantaimei_5::DEFAULT_GROUP_NAME)), "北町商事");
    EXPECT_EQ(qv::trimmed(r.get(qv::dantaimei_5::DEFAULT_ADDRESS)), "北町1-1");
    EXPECT_EQ(qv::trimmed(r.get(qv::dantaimei_5::DEFAULT_TITLE)), "院長");
    s.d.expect_message("DEFAULT CLEAR", qv::piece("よろしいですか？"), qv::Answer::Yes);
    s.d.click("BUTTON44");
    // The file is read anew because r was built from the bytes before the click. The clear empties
    // the address but has to keep the title.
    const qv::Record cleared(qv::dantaimei_4::LAYOUT, f.bytes("DANTAIMEI_4"));
    EXPECT_EQ(qv::trimmed(cleared.get(qv::dantaimei_5::DEFAULT_ADDRESS)), "");
    EXPECT_EQ(qv::trimmed(cleared.get(qv::dantaimei_5::DEFAULT_TITLE)), "院長");
    // The option of CHECK1 is kept in the data folder, those of CHECK2 and CHECK3 in the program
    // folder; a ticked box puts "1" in the first byte of its file.
    const std::pair<const char*, std::filesystem::path> options[] = {
        {"CHECK1", f.file("ZENKAI_TOKU")},
        {"CHECK2", f.program() / "HANDA_ISI"},
        {"CHECK3", f.program() / "SOUGOU_INS"},
    };
    for (const auto& [box, file] : options) {
        s.d.click(box);
        EXPECT_EQ(qv::read_record_one(file, 256)->substr(0, 1), "1") << box;
    }
}

TEST(SheetspecCriteria, TheVisibleCriteriaButtonKeepsTheNineLimits) {
    Folder f;
    f.specific({visit("2024/05/01")});
    Session s;
    s.start(f);
    s.d.click("BUTTON38");
    // The lines below address FORM6, so the test stops here if the button did not open it.
    ASSERT_TRUE(s.d.rt().find_form("FORM6"));
    EXPECT_FALSE(s.d.form("MAINFORM").enabled());
    s.d.type_line("FORM6.EDIT38", " 85 ");
    s.d.click("FORM6.BUTTON40");
    EXPECT_TRUE(s.d.form("MAINFORM").enabled());
    // The typed blanks are cut and the limit is stored left-justified in three columns: " 85 "
    // becomes "85 ".
    EXPECT_EQ(f.bytes("METABO_H").substr(0, 3), "85 ");
}

}  // namespace
}  // namespace sheetspec_test
