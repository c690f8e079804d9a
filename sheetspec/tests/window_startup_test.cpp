// sheetspec's start-up, lock, list count, first-run warnings and leaving: where it differs from the other
// sheet programs.
#include "common/settings_files.h"
#include "runtime/test_handler_check.h"
#include "window_fixture.h"

namespace sheetspec_test {
namespace {

// These are the complete contents of the lock file in its two states, so the comparisons below
// cover every byte of it.
const std::string kHeld = qv::lock_record::record(true);
const std::string kFree = qv::lock_record::record(false);

// The folder holds no check-ups and no choice, which is why the warning is expected before the
// start and the check-up list has only its blank entry.
TEST(SheetspecStartup, EveryHandlerHasItsControlAndEveryWindowFits) {
    Folder f;
    Session s;
    s.d.expect_message("NOT SELECT!", "健診名が選択されていません。   ");
    s.start(f);
    EXPECT_EQ(qv::handlers_without_control(*s.module, s.d.rt().resources()), std::vector<std::string>{});
    EXPECT_EQ(qv::forms_off_screen(s.d.rt().resources()), std::vector<std::string>{});
    EXPECT_EQ(s.d.text("EDIT345"), "      特定健康診査結果個人票");
    EXPECT_EQ(s.state().ROW_LIMIT, "100") << "no KENSUU_KEN: a hundred rows";
    EXPECT_EQ(s.d.rows("COMBO4"), (std::vector<std::string>{" "}));
}

// The first session starts with nothing chosen and is warned once. The second finds the check-up
// chosen in the first, so its first list gives the other warning, that there are no visits.
TEST(SheetspecStartup, TheWarningsOfTheListComeOnlyWithTheFirstList) {
    Folder f;
    f.checkups({"事業所健診", "特定健診"});
    f.visits({visit("2024/05/01", "1")});
    f.status(1, {});
    {
        Session s;
        s.d.expect_message("NOT SELECT!", "健診名が選択されていません。   ");
        s.start(f);
        s.d.click("BUTTON57");  // no box this time
        s.d.choose("COMBO5", 2);
        EXPECT_TRUE(s.rows().empty()) << "特定健診 has no visit, and says nothing";
        EXPECT_EQ(s.d.rows("COMBO1"), (std::vector<std::string>{" ", " 2024/05/01"}));
    }
    Session s;
    s.d.expect_message("NO DATA", "指定した健診受診者はいません。   ");
    s.start(f);
    s.d.click("BUTTON57");
    // A visit with check-up "0" belongs to no line of the check-up list, so its date is not
    // offered.
    f.visits({visit("2024/05/01", "0")});
    s.d.click("BUTTON57");
    EXPECT_EQ(s.d.rows("COMBO1"), (std::vector<std::string>{" "})) << "the blank entry even without dates";
}

TEST(SheetspecStartup, TheLockIsPslock4AndTakenOnlyWhenItsFileExists) {
    Folder f;
    f.specific({visit("2024/05/01")});
    {
        Session s;
        s.start(f);
        EXPECT_FALSE(std::filesystem::exists(f.file("PSLOCK_4")));
    }
    f.write_bytes("PSLOCK_4", "");
    {
        Session s;
        s.start(f);
        EXPECT_EQ(f.bytes("PSLOCK_4"), kHeld);
        // The name is typed without Enter, so it reaches DANTAIMEI_4 only because leaving the
        // window stores the boxes.
        s.d.type("EDIT31", " 医師　一郎 ");
        s.d.click("BUTTON56");
        EXPECT_TRUE(s.d.ended());
        EXPECT_EQ(f.bytes("PSLOCK_4"), kFree);
        EXPECT_EQ(s.d.started().back().requested, "menuhub.EXE");
        const qv::Record r(qv::dantaimei_4::LAYOUT, f.bytes("DANTAIMEI_4"));
        EXPECT_EQ(qv::trimmed(r.get(qv::dantaimei_5::DEFAULT_DOCTOR_NAME)), "医師　一郎");
        // The record is 2000 bytes long: from byte 900 on, all 1100 that remain have to be zero.
        EXPECT_EQ(r.bytes().substr(900), std::string(1100, '\0')) << "nothing after the address";
        const qv::Record k(qv::checkup_choice::KENSIN_TOK, f.bytes("KENSIN_TOK"));
        EXPECT_EQ(k.get(qv::checkup_choice::CHECKUP_CHOICE, 1), "2");
    }
    // The lock now looks held by another window. The refused start has to go back to the menu and
    // leave the lock as it is, or it would release what it does not own.
    f.write_bytes("PSLOCK_4", kHeld);
    Session s;
    s.d.expect_message("ネットワーク BUSY", "現在他のネットワークが使用中です。しばらくお待ち下さい。");
    s.start(f);
    EXPECT_TRUE(s.d.ended());
    EXPECT_EQ(s.d.started().at(0).requested, "menuhub.EXE ");
    EXPECT_EQ(f.bytes("PSLOCK_4"), kHeld);
}

TEST(SheetspecStartup, ListCountAnswers) {
    struct Case {
        std::vector<std::string> answers;  // cancelled_text: Cancel
        std::string stored;
        std::size_t sounds;
    };
    // Answers are rounded, 1.4 to 1 and 1999.6 to 2000, and capped at 2000. Those below 1 or
    // without a number give 50, so 0.7 is not rounded up to 1. An empty answer sounds and asks
    // again; Cancel then leaves the count at 100.
    const Case cases[] = {
        {{"150"}, "150", 0}, {{"0"}, "50", 0},        {{"2500"}, "2000", 0}, {{"0.7"}, "50", 0},
        {{"1.4"}, "1", 0},   {{"1999.6"}, "2000", 0}, {{"abc"}, "50", 0},    {{"", qv::cancelled_text}, "100", 1},
    };
    for (const Case& c : cases) {
        Folder f;
        f.specific({visit("2024/05/01")});
        Session s;
        s.start(f);
        // The answers are queued in order before the menu is chosen, since the last case is asked
        // twice within one call.
        for (const std::string& a : c.answers)
            s.d.expect_input("リスト表示件数", "リストに表示する件数を入力して下さい。", a);
        s.d.menu("KENSUU");
        EXPECT_EQ(qv::read_setting(f.labfiles(), qv::settings::KENSUU_KEN), c.stored) << c.answers.front();
        EXPECT_EQ(s.d.sounds().size(), c.sounds) << c.answers.front();
    }
}

}  // namespace
}  // namespace sheetspec_test
