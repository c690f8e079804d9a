// The list rebuild's handling of a lost data folder, the comment master it reloads, the progress
// display of long scans, and the demonstration folder.
#include "demo/demo_builder.h"
#include "labedit_fixture.h"

namespace labedit_test {
namespace {

// A DATA that cannot be opened as the network share would fail: a link that leads to itself.
void lose_data(const Folder& f) {
    // The name must be free first, as create_symlink fails on an existing one. Opening a link to
    // itself fails with an error, which differs from a file that is not there.
    fs::remove(f.file("DATA"));
    fs::create_symlink(f.file("DATA"), f.file("DATA"));
}

TEST(ListFailures, LostDataOnTheFirstRunShowsTheNetworkMessageAndKeepsTheLock) {
    Folder f;
    f.visits({Visit{}});
    f.lock_bytes("");
    lose_data(f);
    Session s;
    s.d.expect_message("システムエラー",
                       "システムに問題があるか、ネットワークが切断されています。\r\n確認して下さい。");
    s.start(f);
    EXPECT_TRUE(s.d.ended());
    EXPECT_EQ(s.last_started(), "menuhub.EXE");
    EXPECT_EQ(s.d.started().back().show, qv::ShowMode::NoActivate);
    EXPECT_EQ(s.d.platform().clock.sleeps(), std::vector<double>{0.3});
    EXPECT_FALSE(f.lock_is_free()) << "the lock stays for the menu's lock release";
}

// The same loss, but after one good list: BUTTON57 rebuilds it, the rebuild fails, and the program
// goes back to the menu without a word.
TEST(ListFailures, LostDataOnALaterRunEndsWithoutAMessage) {
    Folder f;
    f.visits({Visit{}});
    Session s;
    s.start(f);
    lose_data(f);
    s.d.click("BUTTON57");
    EXPECT_TRUE(s.d.ended());
    EXPECT_TRUE(s.d.dialogs_shown().empty());
    EXPECT_EQ(s.last_started(), "menuhub.EXE");
}

// Blank lines take no number: the reloaded file gives A to entry 1 and the trimmed B to entry 2,
// not 3. Only entries the file fills are overwritten, so entry 3 still holds the text of the first
// load.
TEST(ListFailures, EveryRunReloadsTheCommentMaster) {
    Folder f;
    f.visits({Visit{}});
    qv::write_lines(f.file("KOME.DA"), {"one", "two", "three"});
    Session s;
    const Labedit& m = s.start(f);
    EXPECT_EQ(m.state().COMMENT_MASTER[3], "three");
    qv::write_lines(f.file("KOME.DA"), {"A", "", "  B  "});
    s.d.click("BUTTON57");
    EXPECT_EQ(m.state().COMMENT_MASTER[1], "A");
    EXPECT_EQ(m.state().COMMENT_MASTER[2], "B");
    EXPECT_EQ(m.state().COMMENT_MASTER[3], "three") << "entries after the file's keep what they held";
}

// Collects, in drawing order, the texts put at (565, 40), the place of the progress count,
// including counts that a later one has replaced.
std::vector<std::string> counts_drawn(const qv::Surface& surface) {
    std::vector<std::string> out;
    for (const auto* op : surface.texts())
        if (op->x1 == 565 && op->y1 == 40) out.push_back(op->text);
    return out;
}

// With 2000 records the count is drawn every 888, so at 888 and 1776; the next step, 2664, is past
// the end. The full count comes at the last record and again after the scan. The one match is
// record 1, the oldest, so the scan has to run to the end to list it.
TEST(ScanProgress, LargeFilesRedrawEveryStepAndAtTheEnd) {
    Folder f;
    std::vector<Visit> visits(2000);
    visits[0].checkup = "1";
    f.visits(visits);
    Session s;
    s.start(f);
    s.d.click("BUTTON74");
    EXPECT_EQ(counts_drawn(s.d.surface("MAINFORM")),
              (std::vector<std::string>{" 888/2000", " 1776/2000", " 2000/2000", " 2000/2000"}));
    EXPECT_EQ(s.records(), std::vector<long>{1});
}

TEST(ScanProgress, SmallFilesRedrawEveryRecord) {
    Folder f;
    f.visits(std::vector<Visit>(3));
    Session s;
    s.start(f);
    s.d.type_line("EDIT3", "ﾔﾏﾀﾞ");
    EXPECT_EQ(counts_drawn(s.d.surface("MAINFORM")), (std::vector<std::string>{" 1/3", " 2/3", " 3/3", " 3/3"}))
        << "each record, then once more after the scan";
}

TEST(DemoFolder, LabeditListsTheDemonstrationVisits) {
    TempFolder tmp;
    const qv::demo::Summary summary = build_demo_folder(tmp, 60);
    Session s;
    s.d.start<Labedit>(tmp.path);
    ASSERT_FALSE(s.d.ended());
    // At most 100 rows are listed, and deleted visits are not among them.
    const std::size_t expected = std::min<long>(summary.visits - summary.deleted_visits, 100);
    EXPECT_EQ(s.rows().size(), expected);
    EXPECT_GT(s.d.control("COMBO18").item_count(), 1);
    EXPECT_GT(s.d.control("COMBO1").item_count(), 1);
    for (std::size_t i = 1; i < s.records().size(); ++i) EXPECT_GT(s.records()[i - 1], s.records()[i]);
}

}  // namespace
}  // namespace labedit_test
