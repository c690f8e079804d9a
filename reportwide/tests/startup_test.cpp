// Start-up, the window, the list count and the handler table.
#include "common/settings_files.h"
#include "reportwide_fixture.h"
#include "runtime/test_handler_check.h"

#include <algorithm>
#include <filesystem>

namespace reportwide_test {
namespace {

TEST(Startup, EveryHandlerNamesAControlAndAnEvent) {
    Folder f;
    f.visits({Visit{}});
    Session s;
    s.start(f);
    // The carried handlers alone: registered, and raised by no window, button, box, list or menu item.
    std::vector<std::string> unraised = qv::handlers_without_control(*s.module, s.d.rt().resources());
    // The two lists are compared as wholes, so the names found are sorted first to make their
    // order independent of the handler table.
    std::sort(unraised.begin(), unraised.end());
    EXPECT_EQ(unraised, qv::testsupport::carried_handlers());
    EXPECT_EQ(qv::forms_off_screen(s.d.rt().resources()), std::vector<std::string>{})
        << "every window fits a 1280 × 1024 screen with its frame";
}

TEST(Startup, WindowCaptionsAndTheNameChoicesUnderTheList) {
    Folder f;
    f.visits({Visit{}});
    Session s;
    s.start(f);
    const qv::Form& main = s.d.form("MAINFORM");
    EXPECT_EQ(main.caption(), "Quorvale_総合臨床検査報告書（Ｂ４単票用紙専用）");
    EXPECT_EQ(main.width(), 1024);
    EXPECT_EQ(main.height(), 890);
    // The title drawn in the window has half-width brackets where the caption has full-width ones,
    // so the two texts are checked separately.
    EXPECT_NE(s.d.surface("MAINFORM").find_text("総合臨床検査報告書(Ｂ４単票用紙専用)"), nullptr);
    EXPECT_EQ(s.d.control("LIST1").height(), 366);
    for (const char* name : {"COMBO2", "COMBO9", "EDIT12", "EDIT21", "BUTTON3", "BUTTON30", "BUTTON33"})
        EXPECT_TRUE(s.d.control(name).visible()) << name;
    EXPECT_EQ(s.d.text("BUTTON57"), "印　刷");
    EXPECT_EQ(s.d.control("BUTTON30").font().size, 16);
    EXPECT_EQ(
        s.d.text("EDIT336"),
        "上記のリストをクリックによって印刷対象者を選択した後(複数選択可)、印刷ボタンをどうぞ。"
        "　また、「名前(カナ）で検索」では、苗字と名前で検索する場合は、その間に半角スペースを加えて検索して下さい。");
}

TEST(Startup, WithoutDdrrTheDataFolderIsUnderTheProgramFolder) {
    // A bare scratch folder stands in for the usual prepared one, so that start-up has to create
    // the data folders and DDRR itself.
    qv::testsupport::ScratchFolder program{"qv-wide"};
    Session s;
    // The folders are created but hold no database yet, so start-up reports this and still goes on
    // running.
    s.d.expect_message(kFileErrorTitle, qv::piece("データベース・ファイル"));
    // The program is started here on a plain path instead of through the session's own start, so
    // the module pointer is set by hand for the checks below.
    s.module = &s.d.start<qv::reportwide::Reportwide>(program.path);
    for (const char* folder : {"LABFILES", "LABFILES/GAZO", "LABFILES/WBCC", "LABFILES/JOUHOU"})
        EXPECT_TRUE(std::filesystem::is_directory(program.path / folder)) << folder;
    EXPECT_TRUE(std::filesystem::exists(program.path / "DDRR"));
    EXPECT_EQ(s.state().DB_FOLDER, program.path / "LABFILES");
    EXPECT_FALSE(s.d.ended());
}

TEST(Startup, SecondInstanceSaysSoAndEndsWithoutTheMenu) {
    Folder f;
    Session s;
    // The other instance must be marked as running before the start, since that is when the
    // program looks for it.
    s.d.platform().instance.set_running("reportwide");
    qv::testsupport::expect_second_instance(s.d);
    s.start(f);
    EXPECT_TRUE(s.d.ended());
    // Nothing else may have been started on the way out, the menu included.
    EXPECT_TRUE(s.d.started().empty());
}

TEST(Startup, ListCountIsAWholeNumberWithinItsBounds) {
    struct Case {
        const char* answer;
        const char* stored;
    };
    // Answers are rounded and then held within 50 and 2000: 150.6 becomes 151, 0.7 is raised to 50
    // and 2000.3 comes down to 2000. A text that is no number counts as too small, and blanks
    // around a number are ignored.
    const Case cases[] = {{"150.6", "151"}, {"150.4", "150"},   {"0.7", "50"},     {"-3", "50"},
                          {"abc", "50"},    {"2000.3", "2000"}, {"99999", "2000"}, {" 1999.5 ", "2000"}};
    for (const Case& c : cases) {
        Folder f;
        f.visits({Visit{}, Visit{}});
        Session s;
        s.start(f);
        // The answer is set up before the menu call, which asks for it and returns after it has
        // been handled.
        s.d.expect_input("リスト表示件数", c.answer);
        s.d.menu("KENSUU");
        EXPECT_EQ(qv::read_setting(f.program(), qv::settings::REPORT_KENSUU), c.stored) << c.answer;
        EXPECT_EQ(s.state().ROW_LIMIT, c.stored);
        EXPECT_EQ(s.rows().size(), 2u) << "the list waits for the next rebuild";
    }
}

TEST(Startup, ListCountEmptyAnswerBeepsAndCancelKeepsTheCount) {
    Folder f;
    f.visits({Visit{}});
    Session s;
    s.start(f);
    s.d.expect_input("リスト表示件数", "");
    // One menu call uses both answers: the empty one beeps and the question is asked again, then
    // the cancel ends it with the count still at 100.
    s.d.expect_input("リスト表示件数", qv::cancelled_text);
    s.d.menu("KENSUU");
    EXPECT_EQ(s.d.beeps(), 1);
    EXPECT_EQ(qv::read_setting(f.program(), qv::settings::REPORT_KENSUU), "100");
}

TEST(Startup, FileErrorKeepsTheListAndAsksForNoDatabaseFile) {
    Folder f;
    f.visits({Visit{}, Visit{}});
    // The setting points to a place the program does not use here, so that the last check can tell
    // whether the error made the program rewrite it.
    f.setting(qv::settings::DATA_P, "/elsewhere/");
    Session s;
    s.start(f);
    // The whole data folder goes after a good start, so the rebuild fails on a missing file rather
    // than on an empty one.
    std::filesystem::remove_all(f.labfiles());
    s.d.expect_message(kFileErrorTitle, qv::piece("データベース・ファイル"));
    s.d.click("BUTTON16");
    EXPECT_FALSE(s.d.ended());
    EXPECT_EQ(s.rows().size(), 2u);
    EXPECT_EQ(s.state().DB_FOLDER, f.labfiles());
    EXPECT_EQ(qv::read_setting(f.program(), qv::settings::DATA_P), "/elsewhere/");
}

}  // namespace
}  // namespace reportwide_test
