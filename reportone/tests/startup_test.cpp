// Start-up, settings, leaving and the handler table.
#include "common/settings_files.h"
#include "reportone_fixture.h"
#include "runtime/test_handler_check.h"

#include <algorithm>
#include <filesystem>

namespace reportone_test {
namespace {

// Checks what the program sets up when it starts, how it stores the list count, and how it leaves.
// Most tests prepare settings and master files in a Folder before Session start reads them, then
// compare the program's state, its lists and the files on disk. Expected messages and answers are
// queued before the step that asks for them. The first test compares the handler table with the
// program's resources: handlers that no control raises must be exactly the carried ones.
TEST(Startup, EveryHandlerNamesAControlAndAnEvent) {
    Folder f;
    Session s;
    s.start(f);
    // The carried handlers alone: registered, and raised by no window, button, box, list or menu item.
    std::vector<std::string> unraised = qv::handlers_without_control(*s.module, s.d.rt().resources());
    // The comparison below is by position, so the names are put in order first.
    std::sort(unraised.begin(), unraised.end());
    EXPECT_EQ(unraised, qv::testsupport::carried_handlers());
    EXPECT_EQ(qv::forms_off_screen(s.d.rt().resources()), std::vector<std::string>{})
        << "every window fits a 1280 × 1024 screen with its frame";
}

TEST(Startup, WithoutDdrrTheDataFolderIsUnderTheProgramFolder) {
    qv::testsupport::ScratchFolder program{"qv-report"};
    Session s;
    // Starts the program on a bare folder in place of the fixture's start, so no DDRR exists
    // beforehand; the module pointer then has to be set by hand.
    s.module = &s.d.start<qv::reportone::Reportone>(program.path);
    for (const char* folder : {"LABFILES", "LABFILES/GAZO", "LABFILES/WBCC", "LABFILES/JOUHOU"})
        EXPECT_TRUE(std::filesystem::is_directory(program.path / folder)) << folder;
    EXPECT_TRUE(std::filesystem::exists(program.path / "DDRR"));
    EXPECT_EQ(s.state().DB_FOLDER, program.path / "LABFILES");
    EXPECT_EQ(s.state().ROW_LIMIT, "100") << "KENSUU without a record";
    EXPECT_TRUE(s.rows().empty());
    EXPECT_EQ(s.d.rows("COMBO1"), std::vector<std::string>{" "});
    EXPECT_FALSE(s.d.ended());
}

TEST(Startup, DataPFromAnEarlierRunIsNotUsed) {
    Folder f;
    f.visits({Visit{}});
    // The path leads nowhere, so the one row listed below shows that the visits were read from the
    // fixture's own folder.
    f.setting(qv::settings::DATA_P, "/nowhere/LABFILES/");
    Session s;
    s.start(f);
    EXPECT_EQ(s.rows().size(), 1u);
}

TEST(Startup, MastersFillTheirTablesAndAnOverlongOneKeepsWhatFits) {
    Folder f;
    std::vector<qv::MasterLine> ecg;
    // Five lines more than the table takes: entries 1 to 900 are kept, counted from 1, and 901 to
    // 905 are dropped.
    for (int k = 1; k <= 905; ++k) ecg.push_back({"C" + std::to_string(k), "所見" + std::to_string(k)});
    f.master("EKG_LONG", ecg);
    // The blanks around both values are there to be trimmed on loading, unlike those in the
    // IRAI.DA line below.
    f.master("KIJUN.DA",
             qv::testsupport::KijunMaster(310).value(1, qv::kijun_da::LOW_MALE, " 3.5 ").unit(1, " mg/dL ").lines());
    qv::MasterLine irai(11);
    irai[1] = " 内科 ";
    irai[2] = "一般健診";
    f.master("IRAI.DA", {irai});
    Session s;
    s.start(f);
    EXPECT_FALSE(s.d.ended()) << "an overlong master ends no start";
    EXPECT_EQ(s.state().ECG_COUNT, 900);
    EXPECT_EQ(s.state().ECG_TEXTS[900], "所見900");
    EXPECT_EQ(s.state().REF_LOW_M[1], "3.5");
    EXPECT_EQ(s.state().REF_UNIT[1], "mg/dL");
    EXPECT_EQ(s.state().REQUESTER_NAME[1], " 内科 ") << "IRAI.DA values are kept as read";
}

TEST(Startup, EcgMasterStopsAtTheFirstBlankCode) {
    Folder f;
    // The third line has a blank code, so loading ends with two entries and the fourth line is not
    // reached, although it has a code.
    f.master("EKG_LONG", {{"1", "正常"}, {"2", "洞性徐脈"}, {" ", "x"}, {"4", "y"}});
    Session s;
    s.start(f);
    EXPECT_EQ(s.state().ECG_COUNT, 2);
}

TEST(Startup, SecondInstanceSaysSoAndEndsWithoutTheMenu) {
    Folder f;
    Session s;
    // Has to be set before the start, which is when the program looks for a running instance.
    s.d.platform().instance.set_running("reportone");
    qv::testsupport::expect_second_instance(s.d);
    s.start(f);
    EXPECT_TRUE(s.d.ended());
    EXPECT_TRUE(s.d.started().empty());
    EXPECT_TRUE(std::filesystem::is_directory(f.program() / "LABFILES/JOUHOU"));
}

TEST(Startup, ListCountAnswers) {
    struct Case {
        const char* answer;
        const char* stored;
    };
    // 2500 is cut to the upper limit 2000, while zero, a negative number and text without a number
    // become 50. That 50 is a replacement and no lower bound, since 12abc is stored as typed.
    // Blanks around a number are dropped.
    const Case cases[] = {{"2500", "2000"}, {"0", "50"},      {"-5", "50"},
                          {"abc", "50"},    {" 300 ", "300"}, {"12abc", "12abc"}};
    for (const Case& c : cases) {
        Folder f;
        Session s;
        s.start(f);
        s.d.expect_input("リスト表示件数", c.answer);
        s.d.menu("KENSUU");
        EXPECT_EQ(qv::read_setting(f.program(), qv::settings::REPORT_KENSUU), c.stored) << c.answer;
        EXPECT_EQ(s.state().ROW_LIMIT, c.stored);
    }
}

TEST(Startup, ListCountEmptyAnswerBeepsAndAsksAgainAndCancelStoresTheCurrentCount) {
    Folder f;
    f.setting(qv::settings::REPORT_KENSUU, "");
    Session s;
    s.start(f);
    EXPECT_EQ(s.state().ROW_LIMIT, "100") << "a blank count lists 100 visits";
    // The answers are taken in order: the blank one beeps and brings the question back, then the
    // cancel ends it and the current count, 100, is written to the setting.
    s.d.expect_input("リスト表示件数", "  ");
    s.d.expect_input("リスト表示件数", qv::cancelled_text);
    s.d.menu("KENSUU");
    EXPECT_EQ(s.d.beeps(), 1);
    EXPECT_TRUE(s.d.sounds().empty()) << "the default beep, not CP.WAV";
    EXPECT_EQ(qv::read_setting(f.program(), qv::settings::REPORT_KENSUU), "100");
}

TEST(Startup, LeavingStartsTheMenuByItsNameWithTheBlank) {
    // Closing the window and clicking BUTTON56 must leave in the same way, each starting the menu
    // exactly once.
    for (bool close_box : {false, true}) {
        Folder f;
        Session s;
        s.d.install_program("menuhub");
        s.start(f);
        if (close_box) s.d.close("MAINFORM");
        else s.d.click("BUTTON56");
        EXPECT_TRUE(s.d.ended());
        ASSERT_EQ(s.d.started().size(), 1u);
        // The blank at the end belongs to the requested name, so the comparison fails if it is
        // trimmed.
        EXPECT_EQ(s.d.started()[0].requested, "menuhub.EXE ");
        EXPECT_EQ(s.d.started()[0].show, qv::ShowMode::Normal);
        EXPECT_EQ(s.d.sleeps().back(), 0.3);
    }
}

}  // namespace
}  // namespace reportone_test
