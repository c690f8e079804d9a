// The printed-status change: Yes marks the selected visits, No clears them, Cancel changes nothing.
#include "salt_fixture.h"
#include "testsupport/held_record.h"

#include <algorithm>
#include <memory>

namespace saltreport_test {
namespace {

constexpr const char* kTitle = "報告済みステータス(PRESENT)の変更";
const std::string kBusyTuke = std::string(qv::testsupport::kNetworkBusyText) + "\r\nTUKE_2021";

// The row of visit `record` (rows newest first).
int row_of(Session& s, long record) {
    const std::vector<long> records = s.records();
    return static_cast<int>(std::ranges::find(records, record) - records.begin());
}
// A row's report-done mark, after its other columns.
std::string mark_of(const std::string& row) { return qv::to_cp932(row).substr(91); }
std::unique_ptr<qv::testsupport::HeldRecord> hold(const Folder& f, long record) {
    return std::make_unique<qv::testsupport::HeldRecord>(f.file(qv::tuke_2021::FILE_NAME), record,
                                                         qv::companion::RECORD_LENGTH);
}
// The busy retry's waits from `from` on.
long busy_waits(Session& s, std::size_t from) {
    const auto& sleeps = s.d.sleeps();
    return std::count(sleeps.begin() + static_cast<long>(from), sleeps.end(), qv::kBusyWait);
}

TEST(Status, YesMarksNoClearsCancelChangesNothing) {
    Folder f;
    Visit done = salt_on("2024/05/01");
    done.salt_done = "1";
    f.visits({salt_on("2024/05/01"), done, salt_on("2024/05/02")});
    const std::string tuketa_2 = f.bytes("TUKETA_2");
    Session s;
    s.start(f);

    s.d.expect_message("NOT SELECT!", "変更対象者(複数選択可)が選択されていません。    ");
    s.d.click("BUTTON33");

    s.d.click("BUTTON58");
    s.d.expect_message(kTitle, qv::piece("報告済を解除する場合は「いいえ」"), qv::Answer::Cancel);
    s.d.click("BUTTON33");
    for (const auto& row : s.d.control("LIST1").items()) EXPECT_FALSE(row.selected);
    EXPECT_EQ(reported(f, 1), "          ");
    EXPECT_EQ(reported(f, 2), "1         ");

    s.d.click("BUTTON58");
    s.d.expect_message(kTitle, qv::piece("報告済(DONE)にする場合は「はい」"), qv::Answer::Yes);
    s.d.click("BUTTON33");
    for (long r : {1, 2, 3}) EXPECT_EQ(reported(f, r), "1         ") << r;
    for (const std::string& row : s.rows()) EXPECT_EQ(qv::to_cp932(row).substr(91), " DONE      ");

    s.d.choose("LIST1", 1);
    s.d.expect_message(kTitle, qv::piece("報告済みステータス(PRESENT)を変更します。"), qv::Answer::No);
    s.d.click("BUTTON33");
    EXPECT_EQ(reported(f, 2), "          ");
    EXPECT_EQ(reported(f, 1), "1         ");
    EXPECT_EQ(f.bytes("TUKETA_2"), tuketa_2) << "only TUKE_2021 is written";
}

// Visits 1 and 2 chosen, visit 1 held through the change and visit 3, not chosen, held as well: the change marks visit
// 2 and gives up on visit 1, and the refresh after it refuses both held records at once, so that the person waits one
// retry in all and hears of both in one ＢＵＳＹ. The rows show what is stored.
TEST(Status, TheRefreshAfterAChangeThatGaveUpRefusesEveryHeldRecordAtOnce) {
    Folder f;
    f.visits({salt_on("2024/05/01"), salt_on("2024/05/02"), salt_on("2024/05/03")});
    Session s;
    s.start(f);
    const std::vector<std::string> listed = s.rows();
    for (const long record : {1, 2}) s.d.choose("LIST1", row_of(s, record));
    auto given_up = hold(f, 1);
    auto not_chosen = hold(f, 3);
    s.d.expect_message(kTitle, qv::piece("報告済(DONE)にする場合は「はい」"), qv::Answer::Yes);
    s.d.expect_message("ＢＵＳＹ", kBusyTuke);
    const std::size_t slept = s.d.sleeps().size();
    s.d.click("BUTTON33");
    EXPECT_LE(busy_waits(s, slept), qv::kBusyDeadline / qv::kBusyPause)
        << "one retry in all: the refresh waits for no held record";
    given_up.reset();
    not_chosen.reset();
    EXPECT_EQ(reported(f, 1), "          ");
    EXPECT_EQ(reported(f, 2), "1         ");
    EXPECT_EQ(reported(f, 3), "          ");
    const std::vector<std::string> rows = s.rows();
    ASSERT_EQ(rows.size(), listed.size());
    for (const long record : {1, 3}) EXPECT_EQ(rows[row_of(s, record)], listed[row_of(s, record)]) << record;
    EXPECT_EQ(mark_of(rows[row_of(s, 2)]), " DONE      ");
    EXPECT_FALSE(s.d.ended());
}

// The change gives up on a record held through its retry and marks the other; the rebuild after it, in a folder past
// the list's bound, has its notice to tell. The person hears the change's own ＢＵＳＹ first, then the notice, and
// nothing else: what the change did before what its refresh met.
TEST(Status, TheChangesBusyComesBeforeTheNoticeOfTheRebuildAfterIt) {
    Folder f;
    past_the_bound(f, {502, 503});  // both within the bound
    const std::string& bound = kBoundTitle;
    Session s;
    s.d.expect_message(bound, qv::piece("更に過去にさかのぼって"));
    s.start(f);
    const std::vector<long> listed = s.records();
    ASSERT_EQ(listed.size(), 2u);
    s.d.click("BUTTON58");
    // The first row's record is held through the change's retry and let go once it gave up, before the refresh.
    auto held = hold(f, listed[0]);
    const std::size_t slept = s.d.sleeps().size();
    s.d.platform().clock.set_on_sleep([&](int) {
        if (held && s.d.sleeps().back() != qv::kBusyWait && busy_waits(s, slept) > 0) held.reset();
    });
    s.d.expect_message(kTitle, qv::piece("報告済(DONE)にする場合は「はい」"), qv::Answer::Yes);
    s.d.expect_message("ＢＵＳＹ", kBusyTuke);
    s.d.expect_message(bound, qv::piece("推定塩分摂取量測定実施者"));
    s.d.click("BUTTON33");
    s.d.platform().clock.set_on_sleep({});
    ASSERT_FALSE(held) << "the record let go before the refresh";
    EXPECT_EQ(reported(f, listed[0]), "          ");
    EXPECT_EQ(reported(f, listed[1]), "1         ");
    EXPECT_FALSE(s.d.ended());
}

// The refresh after a change is refused the record of a row the change stored (another workstation took it between
// the two): the row shows the mark stored, not the one it showed before the change. A change that clears a visit's
// DONE, and one that sets it.
TEST(Status, ARowTheChangeStoredShowsTheStoredMarkWhenTheRefreshIsRefusedItsRecord) {
    struct Case {
        qv::Answer answer;
        const char* before;  // SALT_REPORTED of the visit changed
        const char* after;
    };
    for (const Case& c : {Case{qv::Answer::No, "1", "          "}, Case{qv::Answer::Yes, "", "1         "}}) {
        SCOPED_TRACE(c.answer == qv::Answer::No ? "DONE cleared" : "DONE set");
        Folder f;
        Visit changed = salt_on("2024/05/02");
        changed.salt_done = c.before;
        Visit other = salt_on("2024/05/01");
        other.salt_done = c.after[0] == '1' ? "1" : "";  // a row that shows what the change stores
        f.visits({other, changed});
        Session s;
        s.start(f);
        const std::string stored_mark = mark_of(s.rows()[row_of(s, 1)]);
        s.d.choose("LIST1", row_of(s, 2));
        std::unique_ptr<qv::testsupport::HeldRecord> held;
        s.d.platform().clock.set_on_sleep([&](int) {
            if (!held && reported(f, 2) == c.after) held = hold(f, 2);
        });
        s.d.expect_message(kTitle, qv::piece("報告済みステータス(PRESENT)を変更します。"), c.answer);
        s.d.expect_message("ＢＵＳＹ", kBusyTuke);
        s.d.click("BUTTON33");
        s.d.platform().clock.set_on_sleep({});
        ASSERT_TRUE(held) << "the record taken once the change stored it";
        held.reset();
        EXPECT_EQ(reported(f, 2), c.after);
        EXPECT_EQ(mark_of(s.rows()[row_of(s, 2)]), stored_mark) << "the mark stored";
    }
}

}  // namespace
}  // namespace saltreport_test
