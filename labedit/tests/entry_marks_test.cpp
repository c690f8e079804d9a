// What the data-entry form writes at once: the print plan, the report-done mark and the deletion of a visit.
#include "entry_fixture.h"
#include "testsupport/held_record.h"

#include <memory>

namespace labedit_test {
namespace {

using qv::Answer;

// Reads the plan where a click draws it. The opening draws it one unit further left and up, at
// 1111, 553, which is why the first check of the next test does not use this function.
std::string plan_text(Session& s) {
    const qv::DrawOp* op = s.d.surface("FORM4").text_at(1112, 554);
    return op == nullptr ? "" : op->text;
}

// The main paper decides which file and which item take the report mark: "1" is B4, "0" is A4.
// Setting it in memory spares the tests a settings file.
std::string& paper(const Labedit& m) { return const_cast<std::string&>(m.state().PAPER_CHOICE); }

// From blank the clicks lead to 1, 2 and 0, and from 0 the round begins again. Every step goes
// straight to the visit's TUKETA record, so no registration is needed for it.
TEST(EntryMarks, ThePrintPlanStepsThroughItsThreeStatesAndIsWrittenAtOnce) {
    Registrable f;
    Open o(f, 1);
    EXPECT_EQ(o.s.d.surface("FORM4").text_at(1111, 553)->text, "印刷未定") << "a blank plan shows as undecided";
    // Item 199 is where the opening puts the stored plan. The clicks write the file and leave this
    // copy as loaded, so it must not be taken for the current plan.
    const std::string loaded = entry(o.m).RESULTS[4][199];
    const std::pair<const char*, const char*> steps[] = {{"印刷可能", "1"}, {"印刷不要", "2"}, {"印刷未定", "0"}};
    for (const auto& [text, stored] : steps) {
        o.s.d.click("CHECK1");
        EXPECT_EQ(plan_text(o.s), text);
        EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::PRINT_STATUS), stored);
    }
    EXPECT_EQ(entry(o.m).RESULTS[4][199], loaded);
    // A click inside the box steps it; a click on its outer frame does not.
    o.s.d.click_form("FORM4", 1098, 549);
    EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::PRINT_STATUS), "1");
    o.s.d.click_form("FORM4", 1188, 574);
    EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::PRINT_STATUS), "1");
    o.s.d.click_form("FORM4", 1187, 573);
    EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::PRINT_STATUS), "2");
    // Left without registering, the plan stays written.
    o.s.d.click("BUTTON58");
    EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::PRINT_STATUS), "2");
}

// RADIO4 writes "-1" and RADIO3 writes "1". With B4 as main paper the mark goes to TUKETA and item
// 200, with A4 to TUKETA_2 and item 297, and the other paper's slot stays blank. RADIO4 is bold
// just as long as it is the one chosen.
TEST(EntryMarks, ReportMarkGoesToTheSlotOfTheMainPaper) {
    for (const std::string choice : {"1", "0"}) {
        Registrable f;
        Open o(f, 1);
        paper(o.m) = choice;
        o.s.d.click("RADIO4");
        const bool b4 = choice == "1";
        EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::REPORTED_B4), b4 ? "-1" : "");
        EXPECT_EQ(f.get(qv::tuketa_2::LAYOUT, 1, qv::tuketa_2::REPORTED_A4), b4 ? "" : "-1");
        EXPECT_EQ(entry(o.m).RESULTS[4][b4 ? 200 : 297], "-1");
        EXPECT_TRUE(o.s.d.control("RADIO4").font().bold);
        o.s.d.click("RADIO3");
        EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::REPORTED_B4), b4 ? "1" : "");
        EXPECT_FALSE(o.s.d.control("RADIO4").font().bold);
    }
}

TEST(EntryMarks, AMarkPrintedElsewhereAfterTheClickSurvivesTheRegistration) {
    Registrable f;
    Open o(f, 1);
    paper(o.m) = "1";
    o.s.d.click("RADIO4");
    // The file now says "1" while the form's memory still holds the "-1" of the click. A
    // registration that wrote its own copy back would undo the mark set by the print.
    f.set(qv::tuketa::LAYOUT, 1, qv::tuketa::REPORTED_B4, "1");  // printed on another workstation
    o.s.d.control("CHECK2").set_value(1);
    o.s.d.click("BUTTON15");
    EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::REPORTED_B4), "1");
}

// The title that the three questions before a deletion have in common.
constexpr const char* kFirst = "削 除";

// A mark's record that another workstation holds: tried again through the busy retry; still held after about
// five seconds of waiting, ＢＵＳＹ names its file, nothing is written and the form stays, showing the mark as it was
// read (never the click), and the next click goes from it; let go during the retry, the mark is written and nothing
// told.
TEST(EntryMarks, AHeldRecordIsTriedAgainThenToldNamingItsFileWithNothingWritten) {
    struct Case {
        const char* what;
        const qv::Layout* held;
        const char* paper;
        const char* button;
        const qv::Field* field;
        const char* stored;
        int item;  // the result item that holds the mark in memory, 0 none
    };
    // A case names the record that is held, the button that wants to write it and the text
    // expected once it is written. The deletion writes into DATA, where its mark is the "del" in
    // front of the kana name. Item 0 skips the check of the memory for the plan and the deletion.
    const Case cases[] = {
        {"print plan", &qv::tuketa::LAYOUT, "1", "CHECK1", &qv::tuketa::PRINT_STATUS, "1", 0},
        {"report mark on B4", &qv::tuketa::LAYOUT, "1", "RADIO3", &qv::tuketa::REPORTED_B4, "1", 200},
        {"report mark on A4", &qv::tuketa_2::LAYOUT, "0", "RADIO3", &qv::tuketa_2::REPORTED_A4, "1", 297},
        {"deletion", &qv::data_file::LAYOUT, "1", "BUTTON72", &qv::data_file::KANA_NAME_1, "delﾔﾏﾀﾞ ﾀﾛｳ1", 0},
    };
    const std::string busy = "現在ネットワークがビジー状態です。\r\n\r\nもう一度あらためてアクセスして下さい。\r\n";
    for (const Case& c : cases) {
        for (const bool let_go : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (let_go ? ", let go during the retry" : ", held through it"));
            // Two visits are needed, because the last remaining one cannot be deleted and that
            // case would end in another message.
            Registrable f(2);
            // The bytes of all the visit's files are kept, so a write to a file other than the
            // held one would show as well.
            const std::vector<std::string> before = f.all_bytes(1);
            Open o(f, 1);
            paper(o.m) = c.paper;
            // The record is held only after the form is open. Held earlier, it would already stop
            // the opening, which reads the same files. The pointer lets the hold end in the middle
            // of a retry.
            auto held = std::make_unique<qv::testsupport::HeldRecord>(f.file(c.held->name), 1, c.held->record_length);
            o.s.d.platform().clock.set_on_sleep([&](int sleep) {
                // The hold ends during the third sleep, so the attempt after it succeeds and
                // exactly three sleeps are counted below.
                if (let_go && sleep == 3) held.reset();
            });
            // The three questions come before the first access to the record, so they are asked
            // whether it is held or not.
            if (std::string_view(c.button) == "BUTTON72")
                for (int q = 1; q <= 3; ++q) o.s.d.expect_message(kFirst, qv::piece("よろしいですか"), Answer::Yes);
            if (!let_go) o.s.d.expect_message("ＢＵＳＹ", busy + std::string(c.held->name));
            o.s.d.click(c.button);
            // Ends the hold for the cases held throughout; otherwise the next click below could
            // not write either. After a release during the retry the pointer is already empty and
            // this does nothing.
            held.reset();
            EXPECT_FALSE(o.s.d.ended());
            if (let_go) {
                EXPECT_EQ(o.s.d.sleeps().size(), 3u);
                EXPECT_EQ(f.get(*c.held, 1, *c.field), c.stored);
                continue;
            }
            EXPECT_EQ(f.all_bytes(1), before) << "nothing written";
            EXPECT_TRUE(o.s.d.form("FORM4").visible());
            const double waited = qv::testsupport::busy_waiting(o.s.d.sleeps(), 0.1);
            EXPECT_GE(waited, 3.5);
            EXPECT_LE(waited, 5.1);
            if (c.item != 0) {
                // The mark was blank when the visit was opened, and a blank mark shows as RADIO4
                // chosen and bold, as the checks after this one expect.
                EXPECT_EQ(entry(o.m).RESULTS[4][static_cast<std::size_t>(c.item)], "")
                    << "a mark not written is not held as written";
                EXPECT_EQ(o.s.d.control("RADIO3").value(), 0) << "the radios show the mark read";
                EXPECT_EQ(o.s.d.control("RADIO4").value(), 1);
                EXPECT_FALSE(o.s.d.control("RADIO3").font().bold);
                EXPECT_TRUE(o.s.d.control("RADIO4").font().bold);
            }
            if (std::string_view(c.button) == "CHECK1") {
                EXPECT_EQ(o.s.d.control("CHECK1").value(), 0) << "the box shows the plan read";
                EXPECT_EQ(plan_text(o.s), "印刷未定") << "the plan drawn is the plan read";
                o.s.d.click("CHECK1");
                // The blank plan steps to "1". Had the failed click been counted, this one would
                // have led to "2".
                EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::PRINT_STATUS), "1")
                    << "the next click steps from it";
                EXPECT_EQ(plan_text(o.s), "印刷可能");
            }
        }
    }
}

// The mark is "del" put in front of the kana name, and the field keeps its 20 bytes. The short
// name grows from 9 to 12 bytes and loses nothing. The long one would grow from 19 to 22, so its
// last two kana, ﾁﾂ, fall away.
TEST(EntryDelete, AVisitIsMarkedAfterThreeYesAndLeavesTheList) {
    struct Case {
        std::string kana, stored;
    } const cases[] = {
        {"ﾔﾏﾀﾞ ﾀﾛｳ1", "delﾔﾏﾀﾞ ﾀﾛｳ1"},
        {"ｱｲｳｴｵ ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂ", "delｱｲｳｴｵ ｶｷｸｹｺｻｼｽｾｿﾀ"},
    };
    for (const Case& c : cases) {
        Registrable f(2);
        f.data(1, qv::data_file::KANA_NAME_1, c.kana);
        Open o(f, 1);
        o.s.d.expect_message(kFirst, qv::piece("「2024/05/10」のレコードを削除します。"), Answer::Yes);
        o.s.d.expect_message(kFirst, "本当によろしいですか？    ", Answer::Yes);
        o.s.d.expect_message(kFirst, qv::piece("もう一度聞きます！"), Answer::Yes);
        o.s.d.click("BUTTON72");
        EXPECT_EQ(f.get(qv::data_file::LAYOUT, 1, qv::data_file::KANA_NAME_1), c.stored);
        // After the deletion the form is gone, not just hidden, and the list has been renewed
        // without the visit.
        EXPECT_FALSE(qv::is_window(o.s.d.rt().find_form("FORM4")));
        EXPECT_EQ(o.s.records(), std::vector<long>{2});
    }
}

TEST(EntryDelete, NoAtAnyQuestionOrTheLastVisitWritesNothing) {
    // Every round answers Yes up to its own question and No there. No further question is
    // announced, so the first No has to end the matter.
    for (int no_at = 1; no_at <= 3; ++no_at) {
        Registrable f(2);
        const std::string before = f.record_bytes(qv::data_file::LAYOUT, 1);
        Open o(f, 1);
        for (int q = 1; q <= no_at; ++q)
            o.s.d.expect_message(kFirst, qv::piece("よろしいですか"), q == no_at ? Answer::No : Answer::Yes);
        o.s.d.click("BUTTON72");
        EXPECT_EQ(f.record_bytes(qv::data_file::LAYOUT, 1), before);
        EXPECT_TRUE(o.s.d.form("FORM4").visible());
    }
    Registrable f(1);
    const std::string before = f.record_bytes(qv::data_file::LAYOUT, 1);
    Open o(f, 1);
    // With a single visit all three questions are still asked. The refusal comes after the third
    // Yes and leaves the record's bytes alone.
    for (int q = 1; q <= 3; ++q) o.s.d.expect_message(kFirst, qv::piece("よろしいですか"), Answer::Yes);
    o.s.d.expect_message("caution!", qv::piece("データベースの\r\n消去"));
    o.s.d.click("BUTTON72");
    EXPECT_EQ(f.record_bytes(qv::data_file::LAYOUT, 1), before);
}

TEST(EntryDelete, AVisitStoredWithTodaysDateIsRefusedWhateverTheFieldShows) {
    Registrable f(2);
    f.data(1, qv::data_file::EXAM_DATE, "2024/06/01");  // the session's today
    Open o(f, 1);
    // The field is changed without Enter, so it shows another day than the stored date, and the
    // stored date alone decides the refusal.
    o.s.d.control("EDIT121").set_text("2024/05/31");
    o.s.d.expect_message("CAUTION!", qv::piece("当日の受検者レコードの削除はできません"));
    o.s.d.click("BUTTON72");
    EXPECT_EQ(o.s.records().size(), 2u);
    // A field showing today does not refuse a visit stored with another date.
    Registrable g(2);
    Open p(g, 1);
    p.s.d.control("EDIT121").set_text("2024/06/01");
    // Reaching the question is enough to prove that the visit was not refused, and No then leaves
    // it in place.
    p.s.d.expect_message(kFirst, qv::piece("よろしいですか"), Answer::No);
    p.s.d.click("BUTTON72");
}

}  // namespace
}  // namespace labedit_test
