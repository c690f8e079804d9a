// What labedit shares with every program: its handlers name its forms' controls, it works on its own
// folder's DDRR whatever the current folder, and its ID lookup and the menu's counter read the same
// highest issued examinee number.
#include "common/id_lookup.h"
#include "labedit_fixture.h"
#include "runtime/test_handler_check.h"

namespace labedit_test {
namespace {

TEST(Handlers, EveryRegisteredHandlerNamesAControlAndAnEventOfLabeditsForms) {
    Folder f;
    Session s;
    const Labedit& m = s.start(f);
    // The two focus handlers of the entry form that no control raises are kept under their names.
    EXPECT_EQ(qv::handlers_without_control(m, s.d.rt().resources()),
              (std::vector<std::string>{"EDIT275_SETFOCUS", "EDIT276_SETFOCUS"}));
    EXPECT_EQ(qv::forms_off_screen(s.d.rt().resources()), std::vector<std::string>{})
        << "every window fits a 1280 × 1024 screen with its frame";
}

TEST(ProgramFolder, StartedFromAnotherFolderLabeditWorksOnItsOwnFoldersDdrr) {
    Folder f;
    qv::write_data_drive(f.program(), "");  // the demonstration folder's prefix: LABFILES of the program folder
    f.visits({Visit{}, Visit{}});
    f.setting(qv::settings::LABEDIT_KENSUU, "1");
    TempFolder elsewhere;
    const fs::path current = fs::current_path();
    fs::current_path(elsewhere.path);
    {
        Session s;
        s.start(f);
        EXPECT_EQ(s.rows().size(), 1u) << "the list count of its own data folder";
        s.d.expect_input("リスト表示件数", "5");
        s.d.menu("KENSUU");
    }
    fs::current_path(current);
    EXPECT_EQ(qv::read_setting(f.labfiles(), qv::settings::LABEDIT_KENSUU), "5");
    EXPECT_TRUE(fs::is_empty(elsewhere.path)) << "no DDRR, LABFILES or settings file in the current folder";
}

TEST(IdLookup, AgreesWithTheHighestIssuedNumberThatTheMenuShows) {
    Folder f;
    std::vector<Visit> visits(3);
    visits[0].chain = {1};
    visits[1].chain = {2};
    f.visits(visits);
    f.index(30, {{3, 1}, {30, 2}});
    // A blank IDNO record ends the issued numbers: what follows it was never issued.
    qv::RecordFile idno_file(f.file("IDNO"), qv::idno::LAYOUT);
    idno_file.write(4, qv::Record(qv::idno::LAYOUT));
    ASSERT_EQ(qv::read_highest_issued_id(f.labfiles(), {}), 3);

    Session s;
    s.start(f);
    s.d.type_line("EDIT316", "3");
    EXPECT_EQ(s.records(), (std::vector<long>{1}));
    s.d.expect_message("NO PATIENT", qv::piece("このＩＤは使用されていません"));
    s.d.type_line("EDIT316", "30");
}

}  // namespace
}  // namespace labedit_test
