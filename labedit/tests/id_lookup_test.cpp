// The ID search and the roster pick: the examinee index files lead to one examinee's visits.
#include "common/clipboard_messages.h"
#include "labedit_fixture.h"

namespace labedit_test {
namespace {

// Examinee 21 has visits 2, 5 (deleted), 4 and 1 in chain order (record 3 heads the chain);
// examinee 40 has only deleted visits; examinee 41 is issued without a head record.
struct Index {
    Folder f;
    Index() {
        std::vector<Visit> visits(7);
        // Element k - 1 is record k, so this is record 3. It heads the chain without being in it,
        // and a search for 21 therefore lists 2, 4 and 1 but not 3.
        visits[2].chain = {2, 5, 4, 1};
        visits[0].a4 = "1";
        visits[1].b4 = "1";
        visits[4] = deleted_visit();
        visits[5] = deleted_visit();
        // Record 7 is not deleted itself, but its chain holds only the deleted record 6. Examinee
        // 40 thus has nothing to list, while record 7 still shows in the ordinary list.
        visits[6].chain = {6};
        // Dates come last because the deleted_visit() assignments replace whole visits. They fall
        // as records rise: record 1 gets 2024/05/07 and record 4 gets 2024/05/04.
        for (int i = 0; i < 7; ++i) visits[i].date = "2024/05/0" + std::to_string(7 - i);
        f.visits(visits);
        f.index(250, {{21, 3}, {40, 7}});
    }
};

std::string present(const std::string& row) { return column(row, 10); }

TEST(IdSearch, ListsTheExamineesVisitsInChainOrder) {
    // Each pair is the typed text and what the field shows afterwards: leading zeros stay,
    // surrounding blanks go.
    const std::pair<const char*, const char*> cases[] = {{"21", "21"}, {"0000000021", "0000000021"}, {" 21 ", "21"}};
    for (const auto& [typed, shown] : cases) {
        Index x;
        Session s;
        s.start(x.f);
        s.d.type_line("EDIT316", typed);
        EXPECT_EQ(s.records(), (std::vector<long>{2, 4, 1})) << typed;
        // Row 1 is record 4. The deleted record 5 stands before it in the chain but takes no
        // number, so the row is numbered 2.
        EXPECT_EQ(s.rows()[1].substr(0, 5), "    2") << "numbered without gaps";
        EXPECT_EQ(column(s.rows()[1], 6), " 2024/05/04 ") << "every row shows its date";
        EXPECT_EQ(s.d.text("EDIT316"), shown) << "the number stays, without the line break";
        // Three rows are listed, so top index 2 means the list is scrolled to its last row.
        EXPECT_EQ(s.d.control("LIST1").top_index(), 2);
    }
}

TEST(IdSearch, PresentColumnFollowsThePaperChoice) {
    for (const char* paper : {"1", "2"}) {
        Index x;
        x.f.setting(qv::settings::INSATU_MAIN, paper);
        Session s;
        s.start(x.f);
        s.d.type_line("EDIT316", "21");
        const bool b4 = std::string(paper) == "1";
        // Row 0 is record 2, which has only b4 set, and row 2 is record 1, which has only a4.
        // Paper "1" marks the first and "2" the other. The blank column is 11 characters wide, the
        // marked one 12.
        EXPECT_EQ(present(s.rows()[0]), b4 ? "  DONE      " : std::string(11, ' ')) << paper;
        EXPECT_EQ(present(s.rows()[2]), b4 ? std::string(11, ' ') : "  DONE      ") << paper;
    }
}

TEST(IdSearch, UnknownNumbersAreRefusedWithNoPatient) {
    // Above the highest issued number, negative, and issued without a head record: all refused alike.
    for (const char* typed : {"251", "-5", "41"}) {
        Index x;
        Session s;
        s.start(x.f);
        s.d.expect_message("NO PATIENT", "このＩＤは使用されていません。　　　　　");
        s.d.type_line("EDIT316", typed);
        EXPECT_FALSE(s.d.ended()) << typed;
        EXPECT_EQ(s.d.text("EDIT316"), "") << typed;
        EXPECT_EQ(s.d.active_form().focused()->name(), "EDIT316");
        // The ordinary list stays: seven records less the deleted 5 and 6.
        EXPECT_EQ(s.rows().size(), 7u - 2u);
    }
}

TEST(IdSearch, AllVisitsDeletedGivesNoPatientAndTheOrdinaryList) {
    Index x;
    Session s;
    s.start(x.f);
    s.d.type_line("EDIT3", "ﾔﾏﾀﾞ");
    // Text is left in EDIT3 without Enter, so that its clearing by the ID search can be seen
    // below.
    s.d.control("EDIT3").set_text("x");
    s.d.expect_message("NO PATIENT", qv::piece("このＩＤは使用されていません。"));
    s.d.type_line("EDIT316", "40");
    EXPECT_EQ(s.records(), (std::vector<long>{7, 4, 3, 2, 1}));
    // Unlike a refused number, which empties the field, an issued number whose visits are all
    // deleted stays in it.
    EXPECT_EQ(s.d.text("EDIT316"), "40");
    EXPECT_EQ(s.d.text("EDIT3"), "");
}

TEST(IdSearch, ZeroAndEmptyEntries) {
    Index x;
    Session s;
    s.start(x.f);
    s.d.type_line("EDIT316", "0");
    // Zero is turned down by sound alone. The driver's sound list accumulates, so the "abc" entry
    // below brings it to two.
    EXPECT_EQ(s.d.sounds(), std::vector<std::string>{"CP.WAV"});
    EXPECT_EQ(s.d.text("EDIT316"), "");
    s.d.type_line("EDIT316", "abc");
    EXPECT_EQ(s.d.sounds().size(), 2u);
    s.d.enter("EDIT316");
    EXPECT_EQ(s.d.active_form().focused()->name(), "EDIT3");
    s.d.type("EDIT316", "21");
    EXPECT_EQ(s.rows().size(), 5u) << "typing without Enter changes nothing";
    EXPECT_TRUE(s.d.dialogs_shown().empty());
}

TEST(IdSearch, EmptyIndexFilesRefuseEveryNumber) {
    Folder f;
    // One visit exists but f.index() is not called, so neither IDNO nor RECO is there when the
    // number is looked up.
    f.visits({Visit{}});
    Session s;
    s.start(f);
    s.d.expect_message("NO PATIENT", qv::piece("使用されていません"));
    s.d.type_line("EDIT316", "1");
    EXPECT_FALSE(fs::exists(f.file("IDNO"))) << "a lookup only reads";
    EXPECT_FALSE(fs::exists(f.file("RECO")));
}

// A number beyond what any integer holds is an unknown ID like any other, never a wrapped one.
TEST(IdSearch, ANumberBeyondEveryIdIsNoPatient) {
    Folder f;
    f.visits({Visit{}});
    // ID 1 is real and leads to record 1, so a huge number cut down to 1 would find a visit
    // instead of the message.
    f.index(1, {{1, 1}});
    Session s;
    s.start(f);
    for (const char* typed : {"99999999999999999999", "1E+300"}) {
        SCOPED_TRACE(typed);
        s.d.expect_message("NO PATIENT", qv::piece("使用されていません"));
        s.d.type_line("EDIT316", typed);
        EXPECT_FALSE(s.d.ended());
    }
}

// The roster program stands in: it leaves its reply on the clipboard, or nothing.
struct Roster {
    // The folder is declared before the session, so it is destroyed after it and outlasts the
    // running labedit.
    Index x;
    Session s;
    explicit Roster(std::optional<std::string> reply) {
        // The callback keeps this, so a Roster has to stay where it was built. The reply is
        // captured by value because the program runs only at the later click.
        s.d.install_program("rosterpick", [this, reply] {
            EXPECT_FALSE(s.d.form("MAINFORM").visible()) << "the main window is hidden while the roster runs";
            if (reply) s.d.platform().clipboard.set_text(*reply);
        });
        s.start(x.f);
        // Stale text stands in the clipboard before the pick. A roster that leaves no reply must
        // not have it taken for one, and the tests expect the clipboard empty afterwards.
        s.d.platform().clipboard.set_text("old text");
    }
};

TEST(RosterPick, ChosenExamineeIsListedWithTheB4MarkWhateverThePaper) {
    // A reply is "321" followed by the number: "321000021" gives 000021, hence examinee 21. Blanks
    // around it, full-width ones included, are ignored.
    for (const char* reply : {"321000021", "　32121 "}) {
        Roster r(reply);
        r.x.f.setting(qv::settings::INSATU_MAIN, "2");
        r.s.d.click("BUTTON17");
        EXPECT_EQ(r.s.records(), (std::vector<long>{2, 4, 1})) << reply;
        // Record 2 has b4 and no a4, so DONE here can only be the B4 mark. A typed search with
        // paper "2" leaves this row blank.
        EXPECT_EQ(present(r.s.rows()[0]), "  DONE      ");
        EXPECT_EQ(r.s.d.clipboard(), "");
        EXPECT_TRUE(r.s.d.form("MAINFORM").visible());
        const auto& start = r.s.d.started().back();
        EXPECT_EQ(start.requested, "rosterpick");
        EXPECT_TRUE(start.waited);
        EXPECT_EQ(start.show, qv::ShowMode::NoActivate);
    }
}

TEST(RosterPick, NothingChosenKeepsTheOrdinaryList) {
    // Three letters, an empty clipboard, and a roster that ends leaving no reply at all: the wait
    // ends with nothing chosen instead of reading the clipboard for ever.
    for (std::optional<std::string> reply : {std::optional<std::string>("ABC"), std::optional<std::string>(""),
                                             std::optional<std::string>(), std::optional<std::string>("XYZ")}) {
        Roster r(reply);
        r.s.d.type("EDIT10", "x");
        r.s.d.click("BUTTON17");
        EXPECT_EQ(r.s.rows().size(), 5u);
        // Picking nothing still resets the search fields, though the same five rows remain.
        EXPECT_EQ(r.s.d.text("EDIT10"), "");
        EXPECT_EQ(r.s.d.clipboard(), "");
        // Silence separates a pick of nothing from a refused number, which plays CP.WAV.
        EXPECT_TRUE(r.s.d.sounds().empty());
        EXPECT_TRUE(r.s.d.form("MAINFORM").visible());
    }
}

TEST(RosterPick, AMissingRosterProgramIsNamedAndTheListWindowComesBack) {
    Index x;
    Session s;
    // Session installs only menuhub, so starting rosterpick fails here.
    s.start(x.f);
    s.d.expect_message("エラー", "rosterpick はインストールされていません。");
    s.d.click("BUTTON17");
    EXPECT_FALSE(s.d.ended());
    EXPECT_TRUE(s.d.form("MAINFORM").visible());
    EXPECT_EQ(s.rows().size(), 5u);
    s.d.expect_message("エラー", "rosterpick はインストールされていません。");
    s.d.click("BUTTON17");  // and again, with the same message
    EXPECT_FALSE(s.d.ended());
}

TEST(RosterPick, RefusedNumbersPlayTheSoundWithoutAMessage) {
    // After the "321" come no digits, a zero, and 251, one above the highest issued number 250.
    // Typed into EDIT316, 251 brings the NO PATIENT message; from the roster it brings only the
    // sound.
    for (const char* reply : {"321", "3210", "321251"}) {
        Roster r(reply);
        r.s.d.click("BUTTON17");
        EXPECT_EQ(r.s.d.sounds(), std::vector<std::string>{"CP.WAV"}) << reply;
        EXPECT_TRUE(r.s.d.dialogs_shown().empty());
        EXPECT_EQ(r.s.d.text("EDIT316"), "");
    }
}

TEST(RosterPick, DeletedVisitsOnlyGiveNoPatientAndFocusTheIdField) {
    // Number 40 is issued and has a head record, so it passes the checks that refuse 251 and fails
    // only when its chain yields no visit. That case shows the message for a roster pick too.
    Roster r("32140");
    r.s.d.expect_message("NO PATIENT", qv::piece("使用されていません"));
    r.s.d.click("BUTTON17");
    EXPECT_EQ(r.s.rows().size(), 5u);
    EXPECT_EQ(r.s.d.active_form().focused()->name(), "EDIT316");
}

}  // namespace
}  // namespace labedit_test
