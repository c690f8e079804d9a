// The main window: entry mode, facility name, counter, clock, leaving the menu.
#include "common/record_file.h"
#include "common/settings_files.h"
#include "menuhub/tests/menu_fixture.h"
#include "programbase/busy_retry.h"
#include "testsupport/held_record.h"
#include "testsupport/read_only_share.h"
#include "testsupport/visit_writer.h"

#include <algorithm>
#include <vector>

namespace qv::menuhub::test {
namespace {

using MainWindow = MenuTest;

TEST_F(MainWindow, EntryModeFromInDataSetsTheRadiosAndTheDataEntryCaption) {
    struct Case {
        const char* stored;  // nullptr: no IN_DATA file
        int radio1, radio2;
        const char* caption;
    } cases[] = {
        {nullptr, 1, 0, "検査データ編集"},
        {"", 1, 0, "検査データ編集"},  // an empty file
        {"2", 0, 1, "検査データ入力／編集"},
        {"3", 0, 0, "検査データ編集"},
    };
    for (const Case& c : cases) {
        fs::remove_all(lab);
        if (c.stored) {
            fs::create_directories(lab);
            put_bytes(lab / "IN_DATA", *c.stored ? settings_record(settings::IN_DATA, c.stored) : "");
        }
        restart();
        EXPECT_EQ(d->control("RADIO1").value(), c.radio1) << (c.stored ? c.stored : "missing");
        EXPECT_EQ(d->control("RADIO2").value(), c.radio2);
        EXPECT_EQ(d->text("BUTTON6"), c.caption);
    }
}

TEST_F(MainWindow, EntryModeRadiosWriteInDataForTheOtherPrograms) {
    start();
    d->click("RADIO2");
    std::string expected = "2" + std::string(9, ' ') + std::string(1990, '\0');
    EXPECT_EQ(file(lab / "IN_DATA"), expected);
    EXPECT_EQ(d->text("BUTTON6"), "検査データ入力／編集");
    EXPECT_EQ(d->control("RADIO1").value(), 0);
    d->click("RADIO1");
    expected[0] = '1';
    EXPECT_EQ(file(lab / "IN_DATA"), expected);
    EXPECT_EQ(d->text("BUTTON6"), "検査データ編集");
    restart();
    EXPECT_EQ(d->control("RADIO1").value(), 1);
}

TEST_F(MainWindow, FacilityNameIsSavedOnEnterCutAt100Bytes) {
    start();
    EXPECT_EQ(d->text("EDIT2"), "");
    d->focus("EDIT2");
    EXPECT_FALSE(d->control("TIMER1").enabled());  // typing stops the clock
    d->type("EDIT2", "山田クリニック  ");
    EXPECT_EQ(file(folder / "SISETUMEI"), "");  // typing alone saves nothing
    d->enter("EDIT2");
    EXPECT_EQ(d->text("EDIT2"), "山田クリニック  ");
    EXPECT_TRUE(d->control("TIMER1").enabled());
    const std::string saved = file(folder / "SISETUMEI");
    ASSERT_EQ(saved.size(), 256u);
    EXPECT_EQ(saved.substr(0, 100), fit_cp932("山田クリニック", 100));
    EXPECT_EQ(saved.substr(100), std::string(156, '\0'));
    restart();
    EXPECT_EQ(d->text("EDIT2"), "山田クリニック");  // shown without the field's padding

    d->control("EDIT2").user_edit(std::string(120, 'N'), 120);
    d->click("BUTTON5");
    EXPECT_TRUE(d->ended());
    EXPECT_EQ(file(folder / "SISETUMEI").substr(0, 100).find(' '), std::string::npos);
}

// The box shows the stored name trimmed, so that text typed at its end follows the name; leaving the
// menu saves it padded again, byte for byte as it was stored.
TEST_F(MainWindow, FacilityNameRoundTripKeepsTheStoredBytes) {
    const std::string stored = fit_cp932("　中央健診センター　本館", 100) + std::string(156, '\0');
    put_bytes(folder / "SISETUMEI", stored);
    start();
    EXPECT_EQ(d->text("EDIT2"), "　中央健診センター　本館");
    d->click("BUTTON5");
    EXPECT_EQ(file(folder / "SISETUMEI"), stored);

    restart();
    d->focus("EDIT2");
    d->control("EDIT2").user_select(12, 12);  // the caret after the name's last character
    d->type("EDIT2", "分室");
    d->enter("EDIT2");
    EXPECT_EQ(file(folder / "SISETUMEI").substr(0, 100), fit_cp932("　中央健診センター　本館分室", 100));
}

TEST_F(MainWindow, ClosingTheWindowSavesTheNameAndEnds) {
    start();
    d->type("EDIT2", "Clinic");
    d->close("MAINFORM");
    EXPECT_TRUE(d->ended());
    EXPECT_EQ(file(folder / "SISETUMEI").substr(0, 6), "Clinic");
}

TEST_F(MainWindow, FailingSaveOnCloseReportsAndKeepsTheMenu) {
    start();
    fs::remove(folder / "SISETUMEI");
    fs::create_directory(folder / "SISETUMEI");  // cannot be opened as a file
    d->expect_message("ERROR", piece("プログラムを閉じます！"));
    d->close("MAINFORM");
    EXPECT_FALSE(d->ended());
    EXPECT_TRUE(d->form("MAINFORM").is_window());
}

// The files the process holds open under `folder`.
std::vector<std::string> open_files_under(const fs::path& folder) {
    std::vector<std::string> open;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const auto target = fs::read_symlink(fd.path(), ec);
        if (!ec && target.string().starts_with(fs::absolute(folder).string())) open.push_back(target.string());
    }
    return open;
}

TEST_F(MainWindow, ErrorHandlerLeavesNoFileOpenAndTheMenuUsable) {
    start();
    d->click("BUTTON72");
    // A target that cannot be stored (no CP932 form) fails the write after its file was opened.
    d->control("EDIT9").set_text("7.5\xF0\x9F\x98\x80");
    d->expect_message("ERROR", piece("プログラムを閉じます！"));
    d->click("BUTTON71");
    EXPECT_EQ(open_files_under(folder), std::vector<std::string>{});
    EXPECT_EQ(d->rt().find_form("FORM3"), nullptr);
    EXPECT_TRUE(d->form("MAINFORM").enabled());
    EXPECT_FALSE(d->ended());
}

TEST_F(MainWindow, CounterShowsLastIdAndRecordCount) {
    make_records(lab / "DATA", 2000, 7);  // makes LABFILES
    put_bytes(lab / "IDNO", "0000012345" + std::string(790, ' '));
    start();
    d->click("BUTTON15");
    EXPECT_EQ(d->text("EDIT6"), "12345");
    EXPECT_EQ(d->text("EDIT8"), "7");
    // A record being appended on another workstation (a partial last record) is not counted yet, and
    // gives no error.
    put_bytes(lab / "DATA", std::string(2000 * 7 + 900, 'x'));
    const std::size_t shown = d->dialogs_shown().size();
    d->click("BUTTON15");
    EXPECT_EQ(d->text("EDIT8"), "7");
    EXPECT_EQ(d->dialogs_shown().size(), shown);
    // Counting only reads: missing files count as none and are not created.
    fs::remove(lab / "IDNO");
    fs::remove(lab / "DATA");
    d->click("BUTTON15");
    EXPECT_EQ(d->text("EDIT6"), "0");
    EXPECT_EQ(d->text("EDIT8"), "0");
    EXPECT_FALSE(fs::exists(lab / "IDNO"));
    EXPECT_FALSE(fs::exists(lab / "DATA"));
}

// A read-only share counts as usual; saving the facility name there is refused with a message.
TEST_F(MainWindow, CounterOnAReadOnlyShareCountsAndASaveIsRefused) {
    make_records(lab / "DATA", 2000, 4);
    qv::testsupport::write_index(lab, 9, {});
    start();
    const int failures = qv::testsupport::on_read_only_share(lab, [&] {
        int bits = 0;
        d->click("BUTTON15");
        if (d->text("EDIT6") != "9") bits |= 1;
        if (d->text("EDIT8") != "4") bits |= 2;
        const std::size_t shown = d->dialogs_shown().size();
        if (shown != 0) bits |= 4;
        d->expect_message("ERROR", piece("プログラムを閉じます！"));
        try {
            d->click("RADIO2");  // the entry mode is a file of the data folder
        } catch (...) {
            bits |= 8;
        }
        if (d->dialogs_shown().size() != shown + 1) bits |= 16;
        return bits;
    });
    EXPECT_EQ(failures, 0) << "failed checks (bits): 1 last ID, 2 records, 4 a message while counting, 8/16 no message "
                              "for the refused write";
}

// IDNO as reception writes it: record n holds the number n, so the highest issued number is the
// last filled record, not record 1.
TEST_F(MainWindow, CounterShowsTheHighestIssuedIdOfAFilledIndex) {
    fs::create_directories(lab);
    for (const long highest : {1L, 300L}) {
        SCOPED_TRACE(highest);
        qv::testsupport::write_index(lab, highest, {});
        restart();
        d->click("BUTTON15");
        EXPECT_EQ(d->text("EDIT6"), std::to_string(highest));
    }
}

// A record of IDNO held elsewhere is read again by the one busy retry, that record alone, and one still held is
// told ＢＵＳＹ naming IDNO: the menu goes on, the counter as it was.
TEST_F(MainWindow, CounterRetriesAHeldRecordForAWhileThenTellsItBusy) {
    fs::create_directories(lab);
    qv::testsupport::write_index(lab, 3, {});
    start();
    d->click("BUTTON15");
    ASSERT_EQ(d->text("EDIT6"), "3");
    qv::testsupport::write_index(lab, 42, {});
    RecordFile holder(lab / "IDNO", 800, OpenMode::locking);  // another workstation reads it for update
    holder.read_bytes(40);
    d->expect_message("ＢＵＳＹ",
                      "現在ネットワークがビジー状態です。\r\n\r\nもう一度あらためてアクセスして下さい。\r\nIDNO");
    const std::size_t slept = d->platform().clock.sleeps().size();
    const qv::LockPatienceCount patiences;
    d->click("BUTTON15");
    const std::vector<double> sleeps(d->platform().clock.sleeps().begin() + static_cast<long>(slept),
                                     d->platform().clock.sleeps().end());
    // The suite's bounded busy retry: about five seconds in all, a wait between two attempts.
    const double waited = qv::testsupport::busy_waiting(sleeps, kBusyWait);
    EXPECT_GE(waited, 3.5);
    EXPECT_LE(waited, 5.1);
    // The first read and each attempt of the retry, one more than its waits.
    EXPECT_EQ(patiences.waits(), std::count(sleeps.begin(), sleeps.end(), kBusyWait) + 2)
        << "a patience at each read of the held record, none for the records before it";
    EXPECT_EQ(d->text("EDIT6"), "3") << "the counter as it was";
    EXPECT_EQ(d->form("MAINFORM").pointer(), Pointer::Arrow);
    EXPECT_TRUE(d->form("MAINFORM").enabled());
    EXPECT_FALSE(d->ended());
    holder.unlock(40);
    d->click("BUTTON15");
    EXPECT_EQ(d->text("EDIT6"), "42");
}

TEST_F(MainWindow, ClockShowsDateAndMinutes) {
    d->now({2026, 3, 9, 7, 5, 59});
    start();
    d->fire_timer("TIMER1");
    EXPECT_EQ(d->text("EDIT4"), " 2026/03/09 ( 07:05 )");
}

TEST_F(MainWindow, ResizingSnapsBack) {
    start();
    d->form("MAINFORM").user_resize(1200, 900);
    EXPECT_EQ(d->form("MAINFORM").width(), 1024);
    EXPECT_EQ(d->form("MAINFORM").height(), 768);
}

}  // namespace
}  // namespace qv::menuhub::test
