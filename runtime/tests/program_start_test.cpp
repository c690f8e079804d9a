// A sibling program that is not installed is named in one message; the caller goes on.
#include "runtime/program_start.h"
#include "common/runtime_error.h"
#include "runtime/test_driver.h"
#include "runtime/tests/sample_module.h"

#include <gtest/gtest.h>

namespace {

TEST(NotInstalled, TheMessageNamesTheProgramByItsBareName) {
    struct Case {
        const char* request;
        const char* message;
    };
    // Outer blanks and a final .exe in either case are dropped, so " saltreport.exe" is named
    // saltreport. A request with a path in it yields no program name and is quoted whole.
    const Case cases[] = {
        {"rosterpick", "rosterpick はインストールされていません。"},
        {"menuhub.EXE ", "menuhub はインストールされていません。"},
        {" saltreport.exe", "saltreport はインストールされていません。"},
        {"../bin/tool", "../bin/tool はインストールされていません。"},  // no program name: as written
    };
    for (const auto& c : cases) EXPECT_EQ(qv::not_installed_message(c.request), c.message) << c.request;
}

struct StartingPrograms : ::testing::Test {
    qv::TestDriver d;
    sample::Module* m = nullptr;
    void SetUp() override { m = &d.start<sample::Module>(); }
};

TEST_F(StartingPrograms, AMissingProgramIsReportedAndTheCallerGoesOn) {
    // Nothing is installed, so the start fails whether or not the caller would wait. One message
    // is queued for each pass, and start_program answers false instead of throwing.
    for (bool wait : {false, true}) {
        d.expect_message("エラー", "rosterpick はインストールされていません。");
        EXPECT_FALSE(qv::start_program(d.rt(), "rosterpick.EXE", wait));
        EXPECT_EQ(d.last_dialog()->icon, qv::Icon::Exclamation);
    }
    EXPECT_TRUE(d.started().empty());
    EXPECT_FALSE(d.ended());
}

TEST_F(StartingPrograms, AnInstalledProgramStartsWithoutAMessage) {
    // Installed under its bare name and asked for as "menuhub.EXE ", the program is still found,
    // and the record of the start holds the bare name.
    d.install_program("menuhub");
    EXPECT_TRUE(qv::start_program(d.rt(), "menuhub.EXE ", false, qv::ShowMode::Normal));
    ASSERT_EQ(d.started().size(), 1u);
    EXPECT_EQ(d.started()[0].program, "menuhub");
    EXPECT_EQ(d.started()[0].show, qv::ShowMode::Normal);
    EXPECT_TRUE(d.dialogs_shown().empty());
}

TEST_F(StartingPrograms, OtherFailuresReachTheCallersErrorHandling) {
    // This program is installed, but starting it throws. start_program passes that error on with
    // its code unchanged, where a missing program would have given a message and false.
    d.install_program("sheetgen", [] { throw qv::RuntimeError(qv::err::system_call, "lost"); });
    try {
        qv::start_program(d.rt(), "sheetgen", true);
        FAIL() << "a lost network path is no missing program";
    } catch (const qv::RuntimeError& e) {
        EXPECT_EQ(e.code(), qv::err::system_call);
    }
    EXPECT_TRUE(d.dialogs_shown().empty());
}

}  // namespace
