// sheetgen's window: its lock, the list of every check-up visit with its comment and four marks, the
// kanji-name search, the check-up name list, the hand-over road the list's last filling chose, the
// settings fields and the metabolic-syndrome criteria dialog.
#include "common/lock_records.h"
#include "common/split_text.h"
#include "runtime/test_handler_check.h"
#include "sheetgen_fixture.h"

#include <tuple>

namespace sheetgen_test {
namespace {

// Builds a whole PSLOCK record: the holder's text padded with blanks to 20 bytes, then zero bytes
// to the record's end. An empty text gives 20 blanks, which is the free lock. The text must not
// exceed 20 bytes, or the padding length wraps round to a huge number.
std::string lock_record(std::string_view text) {
    std::string r(qv::lock_record::RECORD_LENGTH, '\0');
    r.replace(0, 20, std::string(text) + std::string(20 - text.size(), ' '));
    return r;
}

TEST(Startup, EveryHandlerHasItsControlAndEveryWindowFits) {
    Folder f;
    Session s;
    s.start(f);
    EXPECT_EQ(qv::handlers_without_control(*s.module, s.d.rt().resources()), std::vector<std::string>{});
    EXPECT_EQ(qv::forms_off_screen(s.d.rt().resources()), std::vector<std::string>{});
    EXPECT_TRUE(s.rows().empty()) << "no visits, no message";
}

TEST(Startup, TheLockIsTakenOnlyWhenItsFileExistsAndLeavingFreesIt) {
    struct Case {
        const char* name;
        std::optional<std::string> file;  // PSLOCK as found (none: missing)
        bool busy;
    };
    // Only text in the holder field makes the lock busy, whatever the text says; a missing file,
    // an empty file and a field of blanks all let the program start.
    const Case cases[] = {
        {"missing", std::nullopt, false},
        {"empty", "", false},
        {"free", lock_record(""), false},
        {"held", lock_record("ZTYEI"), true},
        {"held by any text", lock_record("X"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        f.checkup_visits({visit("2024/05/01")});
        if (c.file) f.write_bytes("PSLOCK", *c.file);
        Session s;
        if (c.busy) s.d.expect_message("ネットワーク BUSY", "現在他のネットワークが使用中です。しばらくお待ち下さい。");
        s.start(f);
        if (c.busy) {
            EXPECT_TRUE(s.d.ended());
            // The busy path requests the menu with a trailing blank, while the leave button below
            // requests it without one; both strings are compared exactly.
            EXPECT_EQ(s.d.started().at(0).requested, "menuhub.EXE ");
            EXPECT_EQ(f.bytes("PSLOCK"), *c.file) << "the busy path leaves the record";
            continue;
        }
        // An empty file grows to a full record here, so both the empty and the free case end with
        // the same bytes.
        if (c.file) EXPECT_EQ(f.bytes("PSLOCK"), lock_record("ZTYEI"));
        else EXPECT_FALSE(std::filesystem::exists(f.file("PSLOCK"))) << "the start never creates it";
        s.d.click("BUTTON56");
        EXPECT_TRUE(s.d.ended());
        EXPECT_EQ(s.d.started().back().requested, "menuhub.EXE");
        EXPECT_EQ(f.bytes("PSLOCK"), lock_record("")) << "leaving frees the lock, creating a missing file";
    }
}

TEST(List, EveryCheckupVisitNewestFirstWithItsCommentAndMarks) {
    Folder f;
    f.checkups({"総合健診", "人間ドック"}, {"午前", "午後"});
    // Records 2, 3 and 6 must stay off the list: a blank check-up number, a deleted visit and a
    // negative number. That leaves 1, 4 and 5.
    f.visits({visit("2024/05/01"), visit("2024/05/02", ""), qv::testsupport::deleted_visit(),
              visit("2024/05/02", "2", "佐藤花子"), visit("2024/05/02", "1"), visit("2024/05/03", "-1")});
    // Record 4 sets all four marks, shown as 済, 済, 印刷可 and 済(事). Record 5 has "0" in the second
    // and third, which must look like blanks, and a reported mark of "1", which reads 報告済.
    f.status(6, {{4, "2", "1", "1", "2"}, {5, "", "0", "0", "1"}});
    // The comment is chosen by line number and not by the check-up: "2" picks the second comment
    // line, 午後.
    qv::testsupport::put_fields(f.labfiles(), qv::data_file::LAYOUT, 4, {{&qv::data_file::SEL_COMBO8, 1, "2"}});
    Session s;
    s.start(f);
    // Records 4 and 5 share a date, and the higher record number comes first. Row 0 therefore
    // shows the date and row 1 leaves it blank.
    EXPECT_EQ(s.records(), (std::vector<long>{5, 4, 1}));
    const std::vector<std::string> rows = s.rows();
    EXPECT_EQ(qv::sjis_width(rows[1]), 130);
    EXPECT_EQ(rows[1],
              "    2 |        4 | 佐藤花子           |            | 人間ドック       | 午後           |  済  |  済  | "
              "印刷可 | 済(事)            ")
        << "a date under the same date is blank";
    EXPECT_EQ(bytes_of(rows[0], 41, 50), "2024/05/02");
    EXPECT_EQ(bytes_of(rows[0], 90, 118), qv::to_cp932("     |      |        | 報告済"));
    // Each date is offered once after a blank first entry, although 2024/05/02 belongs to several
    // visits. 2024/05/03 comes from record 6 alone.
    EXPECT_EQ(s.d.rows("COMBO1"), (std::vector<std::string>{" ", " 2024/05/03", " 2024/05/02", " 2024/05/01"}))
        << "a negative check-up number offers its date but is never listed";
    EXPECT_EQ(s.d.rows("COMBO4"), (std::vector<std::string>{"", " 総合健診", " 人間ドック"}));
}

// The list of every check-up is the one that shows a visit whose check-up number names no line of
// IRAI.DA or lies past the 300 names it can hold: its check-up name is blank.
TEST(List, CheckupNumbersPastTheNamesShowNoName) {
    Folder f;
    f.checkup_visits({visit("2024/05/01", "2"), visit("2024/05/01", "3"), visit("2024/05/01", "301")});
    Session s;
    s.start(f);
    // All three visits have the same date, so the order is by record number downwards: row 0 has
    // number 301, row 1 number 3 and row 2 number 2.
    ASSERT_EQ(s.records(), (std::vector<long>{3, 2, 1}));
    const std::vector<std::string> rows = s.rows();
    EXPECT_EQ(bytes_of(rows[0], 54, 69), std::string(16, ' ')) << "past the 300 names";
    EXPECT_EQ(bytes_of(rows[1], 54, 69), std::string(16, ' ')) << "past the lines of IRAI.DA";
    // The name column is 16 bytes wide; five full-width characters take ten of them and six blanks
    // fill the rest.
    EXPECT_EQ(bytes_of(rows[2], 54, 69), qv::to_cp932("人間ドック      "));
}

TEST(Search, KanjiNameFindsAnyPartAcrossBothStoredPartsAndKeepsTheHandOverRoad) {
    Folder f;
    // 寿限無寿限無五劫の擦 in DATA (20 bytes), り切れ in TUKE_2021.
    Visit longer = visit("2024/05/04", "2", "");
    // The name argument above is left empty, as the name comes from these two parts instead. The
    // visit becomes record 4.
    longer.split_parts = {{&qv::split_texts::KANJI_NAME, qv::to_cp932("寿限無寿限無五劫の擦"), qv::to_cp932("り切れ")}};
    f.checkup_visits({visit("2024/05/01", "1", "山田太郎"), visit("2024/05/02", "1", "田中花子"),
                      visit("2024/05/03", "", "山田次郎"), longer, visit("2024/05/04", "2", "山田三郎")});
    Session s;
    s.start(f);
    // Typing one digit without Enter is enough to switch the mode to 1. The test needs a mode
    // other than 0 here to show that the kanji search does not reset it.
    s.d.type("EDIT316", "7");
    ASSERT_EQ(s.state().PERSON_LIST_MODE, 1);
    s.d.focus("EDIT50");
    EXPECT_EQ(s.d.text("EDIT316"), "");
    s.enter("EDIT50", "山田");
    // Three names contain 山田, in records 1, 3 and 5, but record 3 has a blank check-up number.
    EXPECT_EQ(s.records(), (std::vector<long>{5, 1})) << "a visit without a check-up is not listed";
    EXPECT_EQ(s.state().PERSON_LIST_MODE, 1) << "the kanji search keeps the road the list had";
    // 擦 is the last character of the first part and り the first of the second, so the key is found
    // only if the parts are joined before the search.
    s.enter("EDIT50", "擦り");
    EXPECT_EQ(s.records(), (std::vector<long>{4})) << "a key across the 20th byte";
    EXPECT_EQ(bytes_of(s.rows()[0], 41, 50), "2024/05/04");
    // Each wait with the messages shown so far and the box's text at that moment.
    std::vector<std::tuple<double, std::size_t, std::string>> waits;
    // The callback gets the running number of the wait, counted from 1, hence the index one lower.
    // It takes its snapshot during the wait, when the box's text and the number of messages reveal
    // the order of the steps.
    s.d.platform().clock.set_on_sleep([&](int n) {
        waits.emplace_back(s.d.sleeps().at(static_cast<std::size_t>(n) - 1), s.d.dialogs_shown().size(),
                           s.d.text("EDIT50"));
    });
    // Read after the earlier searches, so the waits are measured against the messages this session
    // has already shown.
    const std::size_t shown = s.d.dialogs_shown().size();
    s.d.expect_message("未登録", "この名前は登録されていません。もう一度検索して下さい。");
    s.enter("EDIT50", "鈴木");
    // A search without a match falls back to the full list, which again leaves out record 3.
    EXPECT_EQ(s.records(), (std::vector<long>{5, 4, 2, 1}));
    EXPECT_EQ(s.d.text("EDIT50"), "");
    ASSERT_GE(waits.size(), 2u);
    EXPECT_EQ(waits[0], std::make_tuple(0.02, shown, std::string("鈴木"))) << "20 ms before the message";
    EXPECT_EQ(waits[1], std::make_tuple(0.02, shown + 1, std::string("鈴木")))
        << "and 20 ms after it, before the box is emptied";
}

TEST(Search, CheckupNameListsEveryVisitOfThatCheckup) {
    Folder f;
    f.checkups({"総合健診", "人間ドック", "がん検診"});
    // Records 1 and 3 store the same check-up as "02" and " 2". The full list, newest record
    // first, would show record 3 at the top.
    f.visits({visit("2024/05/01", "02"), visit("2024/05/01", "1"), visit("2024/05/01", " 2"),
              qv::testsupport::deleted_visit()});
    f.status(4, {});
    f.setting(qv::settings::KENSUU_KEN, "1");
    Session s;
    s.start(f);
    ASSERT_EQ(s.records(), (std::vector<long>{3})) << "the list count bounds the full list";
    s.d.focus("COMBO4");
    s.d.choose("COMBO4", 2);
    // Two rows although the count is set to 1: the limit applies to the full list and not to a
    // list chosen by check-up name.
    EXPECT_EQ(s.records(), (std::vector<long>{3, 1})) << "numbers with blanks or leading zeros match too";
    EXPECT_EQ(bytes_of(s.rows()[1], 41, 50), "2024/05/01") << "every row shows its date";
    s.d.expect_message("NO DATA", "この健診受診者は登録されていません。　　　　　");
    s.d.choose("COMBO4", 3);
    // No visit has the third check-up, so after the message the full list returns, cut to one row
    // by the count.
    EXPECT_EQ(s.records(), (std::vector<long>{3}));
    EXPECT_EQ(s.d.control("COMBO4").list_index(), 3) << "the name stays chosen";
    s.d.choose("COMBO4", 0);
    EXPECT_EQ(s.records(), (std::vector<long>{3}));
    s.d.focus("EDIT3");
    EXPECT_EQ(s.d.control("COMBO4").list_index(), 0);
}

// The road a double-click takes follows the last filling of the list: 1 straight to the entry program,
// 0 through the picker.
TEST(HandOver, TheRoadFollowsTheLastFillingOfTheList) {
    Folder f;
    f.checkup_visits({visit("2024/05/01", "2", "山田太郎")});
    struct Step {
        const char* action;
        int mode;
    };
    // The kanji search sets no mode of its own and keeps the 1 left by the ID box. The kana search
    // brings the mode down to 0, so the second typing in the ID box has to raise it again, and
    // RESET ends at 0.
    const Step steps[] = {{"type in the ID box", 1}, {"kanji search", 1},       {"check-up list", 1},
                          {"kana search", 0},        {"type in the ID box", 1}, {"RESET", 0}};
    const auto act = [](Session& s, const std::string& action) {
        if (action == "type in the ID box") s.d.type("EDIT316", "1");
        if (action == "kanji search") s.enter("EDIT50", "山田");
        if (action == "check-up list") s.d.choose("COMBO4", 2);
        if (action == "kana search") s.enter("EDIT3", "ﾔﾏﾀﾞ");
        if (action == "RESET") s.d.click("BUTTON57");
    };
    // Each road taken anew, since the straight one ends the program.
    for (std::size_t last = 0; last < std::size(steps); ++last) {
        const std::string action = steps[last].action;
        SCOPED_TRACE(std::to_string(last + 1) + ". " + action);
        Session s;
        s.start(f);
        // Replays the steps from the first up to the one under test, since the kanji search
        // depends on the mode before it. With last = 1 it types in the ID box and then searches.
        for (std::size_t k = 0; k <= last; ++k) act(s, steps[k].action);
        EXPECT_EQ(s.state().PERSON_LIST_MODE, steps[last].mode);
        // The mode decides the program started, the text handed to it and whether this program
        // ends: mode 1 goes to genentry and ends, mode 0 goes to genpicker and stays open.
        EXPECT_EQ(s.hand_over(),
                  (steps[last].mode == 1 ? HandOver{"genentry", "3211         2"} : HandOver{"genpicker", "321123"}));
        EXPECT_EQ(s.d.ended(), steps[last].mode == 1);
        EXPECT_FALSE(std::filesystem::exists(f.file("DANTAIMEI"))) << "the hand-over stores nothing";
    }
}

TEST(Settings, InstitutionAndAddressKeepTheirFilesOtherFields) {
    Folder f;
    f.checkup_visits({visit("2024/05/01")});
    // 8 bytes of name and 992 blanks make 1000 bytes. This file exists from the start, unlike
    // KIKANMEI_1, so Enter in the address box writes to it at once.
    f.write_bytes("DANTAIMEI", qv::to_cp932("北町商事") + std::string(992, ' '));
    Session s;
    s.start(f);
    s.d.type_line("EDIT32", "みどり台クリニック ");
    EXPECT_FALSE(std::filesystem::exists(f.file("KIKANMEI_1"))) << "Enter stores only into a file that exists";
    EXPECT_EQ(s.d.text("EDIT32"), "みどり台クリニック");
    s.d.type_line("EDIT29", "　北町1-2");
    const std::string address = f.bytes("DANTAIMEI");
    EXPECT_EQ(address.substr(0, 8), qv::to_cp932("北町商事")) << "the other fields are kept";
    // The address field starts at byte 500. Two kanji and three half-width characters take seven
    // bytes, and the eighth shows the blank padding.
    EXPECT_EQ(address.substr(500, 8), qv::to_cp932("北町1-2 ")) << "trimmed of full-width blanks too";
    s.d.click("CHECK4");
    EXPECT_EQ(f.bytes("INSATU_SAIKATU").substr(0, 10), "1         ");
    EXPECT_EQ(f.bytes("INSATU_SAIKATU").size(), 500u);
    s.d.click("BUTTON56");
    // Nine full-width characters are 18 bytes. Enter had only trimmed the text in the box; the
    // file itself appears on leaving.
    EXPECT_EQ(f.bytes("KIKANMEI_1").substr(0, 18), qv::to_cp932("みどり台クリニック")) << "leaving creates it";
}

TEST(PrintDialog, TheCheckupNameListNarrowsTheListWithTheYear) {
    Folder f;
    f.checkups({"総合健診", "人間ドック", "がん検診"});
    // Record 3 is older than record 2, and record 4 stores its number as "02"; the first shows how
    // the dialog sorts, the second how it compares.
    f.visits({visit("2024/05/01", "1"), visit("2024/05/02", "2"), visit("2023/05/03", "2"), visit("2024/05/04", "02")});
    f.status(4, {});
    Session s;
    s.d.now({2024, 6, 1});
    s.start(f);
    s.d.expect_message("caution", qv::piece("Ｂ４単票用紙専用"));
    s.d.click("BUTTON58");
    // Ordered by record number and not by date: record 3 of 2023 stands above record 2 of 2024.
    EXPECT_EQ(s.records("FORM4.LIST4"), (std::vector<long>{4, 3, 2, 1}));
    ASSERT_TRUE(s.d.control("FORM4.COMBO2").visible());
    s.d.choose("FORM4.COMBO2", 2);
    // Record 4 with "02" drops out here, whereas the name list of the main window compares by
    // value and would include it.
    EXPECT_EQ(s.records("FORM4.LIST4"), (std::vector<long>{3, 2})) << "the check-up number compared as stored text";
    s.d.choose("FORM4.COMBO3", 1);  // 2024
    // The year is added to the check-up choice instead of replacing it: of records 3 and 2, only 2
    // lies in 2024.
    EXPECT_EQ(s.records("FORM4.LIST4"), (std::vector<long>{2}));
    // The year 2024 is still chosen, and no visit has check-up 3. This search shows a message and
    // leaves the list empty, without returning to the full list.
    s.d.expect_message("NO DATA", "検索結果がありません。　　　");
    s.d.choose("FORM4.COMBO2", 3);
    EXPECT_TRUE(s.d.rows("FORM4.LIST4").empty());
}

TEST(Criteria, NineLimitsShownAndStoredTrimmedByOkOnly) {
    Folder f;
    f.checkup_visits({visit("2024/05/01")});
    Session s;
    s.start(f);
    s.d.click("BUTTON38");
    ASSERT_TRUE(s.d.rt().find_form("FORM6"));
    EXPECT_FALSE(s.d.form("MAINFORM").enabled());
    EXPECT_EQ(f.bytes("METABO_H"), "") << "the first use creates the file empty";
    // The nine limits sit in the boxes EDIT38 to EDIT46, and an empty file leaves them all blank.
    for (int box = 38; box <= 46; ++box) EXPECT_EQ(s.d.text("FORM6.EDIT" + std::to_string(box)), "");
    EXPECT_EQ(s.d.text("FORM6.TEXT15"), "ＨＤＬ-Ｃ");
    EXPECT_EQ(s.d.text("FORM6.TEXT16"), " mg/dl 未満");
    s.d.type_line("FORM6.EDIT38", " 85 ");
    EXPECT_EQ(s.d.text("FORM6.EDIT38"), "85");
    EXPECT_TRUE(s.d.control("FORM6.EDIT39").has_focus());
    s.d.type_line("FORM6.EDIT46", "85");
    EXPECT_TRUE(s.d.control("FORM6.EDIT38").has_focus()) << "Enter in the last field goes back to the first";
    // Typed without Enter, so the trimming that Enter does has not happened yet; OK has to remove
    // the full-width blanks itself before storing.
    s.d.type("FORM6.EDIT42", "　5.6　");
    s.d.click("FORM6.BUTTON40");
    EXPECT_FALSE(s.d.rt().find_form("FORM6"));
    EXPECT_TRUE(s.d.form("MAINFORM").enabled());
    const std::string stored = f.bytes("METABO_H");
    // Stops the test if the file is short, because substr throws when its start lies past the end.
    ASSERT_EQ(stored.size(), 1000u);
    // Each limit has 100 bytes, at (box - 38) * 100: EDIT38 at 0, EDIT42 at 400 and EDIT46 at 800.
    EXPECT_EQ(stored.substr(0, 100), "85" + std::string(98, ' '));
    EXPECT_EQ(stored.substr(400, 4), "5.6 ");
    EXPECT_EQ(stored.substr(800, 3), "85 ");

    s.d.click("BUTTON38");
    EXPECT_EQ(s.d.text("FORM6.EDIT42"), "5.6");
    s.d.type("FORM6.EDIT42", "9");
    s.d.click("FORM6.BUTTON39");
    EXPECT_EQ(f.bytes("METABO_H"), stored) << "Cancel writes nothing";
    EXPECT_TRUE(s.d.form("MAINFORM").enabled());
}

}  // namespace
}  // namespace sheetgen_test
