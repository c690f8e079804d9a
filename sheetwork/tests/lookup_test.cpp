// One examinee's visits of the chosen check-ups: the roster pick and the ID box.
#include "sheetwork_fixture.h"

namespace sheetwork_test {
namespace {

// Examinee 21's head record 2 chains visits 2, 4, 3 and 5 (5 of another check-up); examinee 22's only
// visit is of another check-up; 30 is issued without a head record; the last issued ID is 40.
void examinees(const Folder& f) {
    Visit head = visit("2024/05/02", "1", "佐藤一郎");
    // Record 4 stands before 3 so that a list following the chain differs from one sorted by
    // record number.
    head.chain = {2, 4, 3, 5};
    Visit other = visit("2024/05/04", "2", "鈴木次郎");
    other.chain = {6};
    f.workplace({visit("2024/05/01"), head, visit("2024/05/03", "1", "佐藤一郎"), visit("2024/05/03", "1", "佐藤一郎"),
                 visit("2024/05/04", "2", "佐藤一郎"), other});
    qv::testsupport::write_index(f.labfiles(), 40, {{21, 2}, {22, 6}});
}

// For a number that cannot be an issued ID: negative, fractional or above the last one issued.
const char* const kNotRegistered = "このＩＤの受診者は登録されていません。　　  ";
// For an issued ID that has no visit of the chosen check-ups, whether or not it has a head record.
const char* const kNeverChosen = "このＩＤの受診者は指定した健診を受診したことがありません。　　  ";

TEST(Lookup, IdBoxListsTheExamineesChosenVisits) {
    Folder f;
    examinees(f);
    Session s;
    s.start(f);
    s.enter("EDIT316", " 21 ");
    // The rows follow the chain, and record 5 drops out because it is of check-up 2.
    EXPECT_EQ(s.records(), (std::vector<long>{2, 4, 3}));
    // Records 4 and 3 share 2024/05/03, so the lower row leaves its date blank.
    EXPECT_EQ(bytes_of(s.rows()[2], 37, 46), "          ");
    EXPECT_EQ(s.state().PERSON_LIST_MODE, 1);
    EXPECT_EQ(s.state().SHOW_LIST_ROWS, 0);
    EXPECT_EQ(s.d.text("EDIT316"), "");
    // The top row is record 2 of check-up 1: 321, then 2 in ten columns, then 1. It is checked
    // last because a hand-over ends the program.
    EXPECT_EQ(s.hand_over(), (HandOver{"workentry", "3212         1"})) << "the examinee's list hands over at once";
}

TEST(Lookup, IdBoxRefusals) {
    struct Case {
        const char* key;
        const char* message;  // nullptr: the refusal sound
    };
    // Text without a number is treated like 0 and only sounds; the other keys reach a message that
    // tells an ID never issued from one without a chosen visit.
    const Case cases[] = {
        {"0", nullptr},         {"abc", nullptr},     {"-1", kNotRegistered}, {"1.5", kNotRegistered},
        {"41", kNotRegistered}, {"30", kNeverChosen}, {"22", kNeverChosen},
    };
    for (const Case& c : cases) {
        Folder f;
        examinees(f);
        Session s;
        s.start(f);
        if (c.message) s.d.expect_message("NOT EXIST DATA", c.message);
        s.enter("EDIT316", c.key);
        EXPECT_EQ(s.d.sounds().size(), c.message ? 0u : 1u) << c.key;
        EXPECT_EQ(s.d.text("EDIT316"), "") << c.key;
        // A refused key leaves the full list standing, records 4 to 1.
        EXPECT_EQ(s.rows().size(), 4u) << c.key;
        // After the sound the mode stays 1 although the full list is still shown, so the next
        // double click skips the picker.
        EXPECT_EQ(s.state().PERSON_LIST_MODE, c.message ? 0 : 1) << c.key;
        // A box's refusal empties the list's road; the sound alone leaves the ID box's.
        EXPECT_EQ(s.hand_over(),
                  (c.message ? HandOver{"workpicker", "321123"} : HandOver{"workentry", "3214         1"}))
            << c.key;
    }
}

TEST(Lookup, RosterPickReplies) {
    struct Case {
        const char* reply;  // nullptr: rosterpick leaves nothing
        std::vector<long> records;
        const char* title;  // the message shown, if any
        std::string text;
    };
    // The examinee's name goes in front of this text. ID 30 has no head record to take a name
    // from, so its message starts with the blanks.
    const std::string no_data_tail =
        "   様\r\n\r\nこの受診者は今まで当施設において指定された健診を受けたことがありません。\r\n"
        "( または、このＩＤは使用できません。)   ";
    // A usable reply is 321 followed by the ID, so 32121 asks for examinee 21. Another text, no
    // reply or ID 0 leaves the list as it was without a message.
    const Case cases[] = {
        {"32121", {2, 4, 3}, nullptr, ""},
        {"ZZZ", {4, 3, 2, 1}, nullptr, ""},
        {nullptr, {4, 3, 2, 1}, nullptr, ""},
        {"3210", {4, 3, 2, 1}, nullptr, ""},
        {"321-1", {4, 3, 2, 1}, "NOT EXIST DATA", kNotRegistered},
        {"3211.5", {4, 3, 2, 1}, "NOT EXIST DATA", kNotRegistered},
        {"32122", {4, 3, 2, 1}, "NO DATA", "鈴木次郎" + no_data_tail},
        {"32130", {4, 3, 2, 1}, "NO DATA", no_data_tail},
    };
    for (const Case& c : cases) {
        Folder f;
        examinees(f);
        Session s;
        s.d.install_program("rosterpick", [&] {
            EXPECT_FALSE(s.d.form("MAINFORM").visible()) << "hidden while rosterpick runs";
            if (c.reply) s.d.platform().clipboard.set_text(c.reply);
        });
        s.start(f);
        if (c.title) s.d.expect_message(c.title, c.text);
        s.d.click("BUTTON17");
        EXPECT_EQ(s.records(), c.records) << (c.reply ? c.reply : "(nothing)");
        EXPECT_TRUE(s.d.form("MAINFORM").visible());
        EXPECT_TRUE(s.d.form("MAINFORM").enabled());
        // The clipboard is emptied whatever the reply was, so an old answer cannot be taken for
        // the next one.
        EXPECT_EQ(s.d.clipboard(), "");
        // Three records mark the one reply that succeeds, examinee 21; the refused ones keep the
        // four rows and mode 0.
        EXPECT_EQ(s.state().PERSON_LIST_MODE, c.records.size() == 3 ? 1 : 0);
        EXPECT_EQ(s.hand_over(),
                  (c.records.size() == 3 ? HandOver{"workentry", "3212         1"} : HandOver{"workpicker", "321123"}));
    }
}

TEST(Lookup, MissingRosterProgramIsSaidAndTheWindowStays) {
    Folder f;
    examinees(f);
    Session s;
    s.start(f);
    s.d.expect_message("エラー", "rosterpick はインストールされていません。");
    s.d.click("BUTTON17");
    // The window is hidden for the time rosterpick runs, so a failed start must leave it visible.
    EXPECT_TRUE(s.d.form("MAINFORM").visible());
    EXPECT_FALSE(s.d.ended());
}

}  // namespace
}  // namespace sheetwork_test
