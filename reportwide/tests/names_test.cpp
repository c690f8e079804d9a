// The examiner and doctor choices beneath the list and the names window.
#include "common/settings_files.h"
#include "reportwide_fixture.h"

#include <fstream>

namespace reportwide_test {
namespace {

TEST(Names, RecordedDoctorChosenForASectionSurvivesARestart) {
    Folder f;
    f.visits({Visit{}});
    {
        // The first session lives in a block of its own, so it has ended before the second one
        // starts on the same folder.
        Session s;
        s.start(f);
        s.d.click("BUTTON33");
        ASSERT_TRUE(s.d.form("FORM3").visible());
        // The blanks at both ends, half-width and full-width, must go before the name is recorded,
        // while the full-width space inside it stays.
        s.d.type("EDIT11", " 佐藤　一郎　");
        s.d.click("BUTTON32");
        s.d.type("EDIT11", "鈴木");
        s.d.click("BUTTON32");
        s.d.click("BUTTON31");
        // Two names and the blank entry at index 0 make three rows, so index 2 below is the second
        // name.
        EXPECT_EQ(s.d.rows("COMBO7").size(), 3u);
        s.d.choose("COMBO7", 2);
    }
    EXPECT_EQ(qv::cp932_to_utf8(f.bytes("TANTOUI_SYA")), "1,佐藤　一郎\r\n2,鈴木\r\n");
    Session again;
    again.start(f);
    EXPECT_EQ(again.d.control("COMBO7").list_index(), 2);
    EXPECT_EQ(qv::trimmed(again.d.text("COMBO7")), "鈴木");
    EXPECT_EQ(again.d.control("COMBO6").list_index(), 0);
}

TEST(Names, SavedChoicesOutsideTheListLeaveItsBlankEntry) {
    struct Case {
        const char* saved;
        int shown;
    };
    // With two names on file, 1 and 2 are kept. A number past the end, a negative one and a text
    // that is no number all fall back to index 0.
    const Case cases[] = {{"1", 1}, {"2", 2}, {"3", 0}, {"-1", 0}, {"abc", 0}};
    for (const Case& c : cases) {
        Folder f;
        f.visits({Visit{}});
        f.write_bytes("KENSASYA", qv::to_cp932("1,A\r\n2,B\r\n"));
        // The saved number stands at the start of a record filled up with blanks to its fixed
        // length.
        std::string record(qv::DEFAULT_RECORD_LENGTH, ' ');
        record.replace(0, std::string_view(c.saved).size(), c.saved);
        std::ofstream(f.program() / "KENSAS_B", std::ios::binary) << record;
        Session s;
        s.start(f);
        EXPECT_EQ(s.d.control("COMBO2").list_index(), c.shown) << c.saved;
    }
}

TEST(Names, SmallButtonOpensTheWindowInItsLastMode) {
    Folder f;
    f.visits({Visit{}});
    f.write_bytes("KENSASYA", qv::to_cp932("1,A\r\n"));
    Session s;
    s.start(f);
    s.d.click("BUTTON3");
    // BUTTON30 further down sets the mode. Closing the window with BUTTON31 keeps it, so the
    // second click on BUTTON3 finds the examiner's name.
    EXPECT_TRUE(s.d.rows("LIST4").empty()) << "no mode before a names button";
    s.d.click("BUTTON31");
    s.d.click("BUTTON30");
    s.d.click("BUTTON31");
    s.d.click("BUTTON3");
    EXPECT_EQ(s.d.rows("LIST4"), std::vector<std::string>{"1    A"});
    EXPECT_EQ(s.d.form("FORM3").caption(), "検査者名");
}

}  // namespace
}  // namespace reportwide_test
