// The hand-over of an examinee to workentry, straight or through workpicker.
#include "sheetwork_fixture.h"

namespace sheetwork_test {
namespace {

// Checks what a double click on a visit leaves on the clipboard and which program it starts. With
// PERSON_LIST_MODE 1 the visit goes straight to workentry; otherwise workpicker is given the
// examinee's ID, and its reply decides whether workentry follows. The folder built here puts ID
// 4711 in record 57, the newest and so the top row.
void fifty_seven_visits(const Folder& f) {
    std::vector<Visit> v(57, visit("2024/05/01", "3"));
    v[56].id = "  4711";
    f.checkups({"A", "B", "事業所健診"});
    f.choose({"3"});
    f.visits(v);
    f.status(57, {});
}

TEST(HandOver, DirectAfterAnIdSearch) {
    Folder f;
    fifty_seven_visits(f);
    Session s;
    s.d.install_program("workentry");
    s.start(f);
    s.d.choose("LIST1", 0);
    // Set by hand in place of an ID search, which leaves the same mode.
    s.module->s().PERSON_LIST_MODE = 1;
    s.d.double_click_row("LIST1", 0);
    // After 321 come the record number, left-aligned in ten columns, and the check-up number: 57,
    // eight blanks, 3.
    EXPECT_EQ(s.d.clipboard(), "32157        3");
    EXPECT_EQ(s.d.started().back().requested, "workentry");
    EXPECT_FALSE(s.d.started().back().waited);
    EXPECT_TRUE(s.d.ended());
    EXPECT_TRUE(std::filesystem::exists(f.file("DANTAIMEI_5"))) << "the default texts are stored first";
}

struct PickerCase {
    const char* reply;   // nullptr: the picker leaves what it was given
    const char* handed;  // the message to workentry; nullptr: nothing handed over
};

TEST(HandOver, ThroughThePicker) {
    // A reply counts when it starts with 325, leading blanks aside; that head becomes 321 and the
    // rest passes unchanged. Any other text cancels quietly, while silence brings a message.
    const PickerCase cases[] = {
        {"325ABC 12", "321ABC 12"},
        {"  325ABC", "321ABC"},
        {"ZZZ", nullptr},
        {nullptr, nullptr},
    };
    for (const PickerCase& c : cases) {
        Folder f;
        fifty_seven_visits(f);
        Session s;
        s.d.install_program("workentry");
        // The callback runs in the picker's place, so its checks see the clipboard and the locked
        // window in the middle of the hand-over.
        s.d.install_program("workpicker", [&] {
            EXPECT_EQ(s.d.clipboard(), "3214711");
            EXPECT_FALSE(s.d.form("MAINFORM").enabled());
            if (c.reply) s.d.platform().clipboard.set_text(c.reply);
        });
        s.start(f);
        if (!c.reply) {
            s.d.expect_message("NO REPLY",
                               "workpicker から選択の応答がありませんでした。\r\n受診者の引き渡しを取り消しました。");
        }
        s.d.double_click_row("LIST1", 0);
        if (c.handed) {
            EXPECT_EQ(s.d.clipboard(), c.handed);
            EXPECT_TRUE(s.d.ended());
        } else {
            EXPECT_FALSE(s.d.ended()) << (c.reply ? c.reply : "(silence)");
            EXPECT_TRUE(s.d.form("MAINFORM").enabled());
            EXPECT_EQ(s.d.clipboard(), "");
            EXPECT_EQ(s.rows().size(), 50u);
        }
    }
}

TEST(HandOver, MissingProgramsAreSaidAndTheWindowStaysUsable) {
    Folder f;
    fifty_seven_visits(f);
    Session s;
    s.start(f);
    s.d.expect_message("エラー", "workpicker はインストールされていません。");
    s.d.double_click_row("LIST1", 0);
    EXPECT_FALSE(s.d.ended());
    EXPECT_TRUE(s.d.form("MAINFORM").enabled());
    // The mode now skips the picker, so the missing program is workentry.
    s.module->s().PERSON_LIST_MODE = 1;
    s.d.expect_message("エラー", "workentry はインストールされていません。");
    s.d.double_click_row("LIST1", 0);
    EXPECT_FALSE(s.d.ended());
}

}  // namespace
}  // namespace sheetwork_test
