// The printed-status change: Yes marks the selected visits, No clears them, Cancel changes nothing.
#include "salt_fixture.h"

namespace saltreport_test {
namespace {

constexpr const char* kTitle = "報告済みステータス(PRESENT)の変更";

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

}  // namespace
}  // namespace saltreport_test
