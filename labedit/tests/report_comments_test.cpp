// The report-comment window of the data-entry form: each comment button shows its section's ten slots,
// Enter stores a row, a number button and a phrase of the comment master fill a row, the store button
// writes all ten rows back; the biochemistry opening, the time-after-meal choice and the form's timer
// keep the calculated lipid lines, each by its own rules.
#include "entry_fixture.h"

namespace labedit_test {
namespace {

using qv::labedit::kCurrent;

std::string row(int k) { return "EDIT" + std::to_string(348 + k); }
std::string number(int k) { return "BUTTON" + std::to_string(43 + k); }

// One visit with its comment slots and lipid results, and the LDL-C (49) and TC (12) ranges.
struct CommentVisit : Registrable {
    CommentVisit(const std::map<int, std::string>& a, const std::map<int, std::string>& b) {
        master("KIJUN.DA",
               KijunMaster().range(12, "130", "219", "130", "229").range(49, "70", "139", "60", "149").lines());
        for (const auto& [slot, text] : a)
            set(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, text, static_cast<std::size_t>(slot));
        for (const auto& [slot, text] : b)
            set(qv::tuketa_2::LAYOUT, 1, qv::companion::COMMENT_LINE, text, static_cast<std::size_t>(slot));
    }
    void lipids(const std::string& tc, const std::string& hdl, const std::string& tg, const std::string& meal) {
        data(1, qv::data_file::ITEM_VALUE, tc, 12);
        data(1, qv::data_file::ITEM_VALUE, hdl, 13);
        data(1, qv::data_file::ITEM_VALUE, tg, 14);
        data(1, qv::data_file::SEX, "1");
        set(qv::kens::LAYOUT, 1, qv::kens::MEAL_TIMING, meal);
    }
};

std::map<int, std::string> numbered(const std::string& table) {
    std::map<int, std::string> out;
    for (int k = 1; k <= 20; ++k) out[k] = table + std::to_string(k);
    return out;
}

const auto& slots_a(const Open& o) { return entry(o.m).COMMENT_SLOTS_A; }
const auto& slots_b(const Open& o) { return entry(o.m).COMMENT_SLOTS_B; }

TEST(ReportComments, EachButtonShowsItsSectionsSlotsUnderItsHeading) {
    struct Case {
        const char* button;
        std::string heading;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"BUTTON37", "    生化学／報告書用コメント", {"A1", "A2", "A3", "A4", "A5", "A6", "A10", "A11", "A12", "A13"}},
        {"BUTTON38",
         "    血液学／報告書用コメント",
         {"A7", "A8", "A9", "A14", "A15", "A16", "A17", "A18", "A19", "A20"}},
        {"BUTTON39", "    糖負荷／報告書用コメント", {"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9", "B10"}},
        {"BUTTON40",
         "   一般検査／報告書用コメント",
         {"B11", "B12", "B13", "B14", "B15", "B16", "B17", "B18", "B19", "B20"}},
    };
    for (const Case& c : cases) {
        CommentVisit f(numbered("A"), numbered("B"));
        Open o(f, 1);
        o.s.d.click(c.button);
        qv::Form& w = o.s.d.form("FORM6");
        const qv::Form& entry_form = o.s.d.form("FORM4");
        EXPECT_EQ(o.s.d.text("EDIT348"), c.heading);
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(o.s.d.text(row(k)), c.rows[static_cast<std::size_t>(k - 1)]) << c.button;
        EXPECT_FALSE(entry_form.enabled());
        EXPECT_TRUE(w.visible() && w.always_on_top());
        EXPECT_EQ(w.x(), std::abs(entry_form.x() + 902));
        EXPECT_EQ(w.y(), std::abs(entry_form.y() + 286) + 105);
        EXPECT_EQ(o.s.d.rows("COMBO16"), (std::vector<std::string>{"         COMMENT MASTA  ", " "}));
        EXPECT_FALSE(w.user_close()) << "the store button is the only way out";
        o.s.d.click("BUTTON70");
        EXPECT_TRUE(entry_form.enabled());
        EXPECT_FALSE(w.is_window());
    }
}

TEST(ReportComments, EnterStoresTheRowInItsSlotAndMovesOn) {
    CommentVisit f({}, {});
    Open o(f, 1);
    auto& d = o.s.d;
    d.click("BUTTON38");  // haematology: row 4 is slot 14 of A
    d.type_line(row(4), "　検査結果良好 ");
    EXPECT_EQ(slots_a(o)[14], "検査結果良好");
    EXPECT_EQ(d.text(row(4)), "検査結果良好");
    EXPECT_TRUE(d.control(row(5)).has_focus());
    d.type_line(row(10), "");
    EXPECT_TRUE(d.control(row(1)).has_focus()) << "row 10 passes to row 1";
    // 19 double-byte characters keep 18; Enter in the middle joins the halves.
    std::string nineteen;
    for (int k = 0; k < 19; ++k) nineteen += "字";
    d.type(row(2), nineteen);
    d.control(row(2)).user_select(3, 3);
    d.enter(row(2));
    EXPECT_EQ(slots_a(o)[8], nineteen.substr(0, 18 * 3));
    // 35 letters, a blank, a double-byte character at bytes 37 and 38: the cut keeps 36 bytes.
    d.type_line(row(3), std::string(35, 'a') + " 字");
    EXPECT_EQ(slots_a(o)[9], std::string(35, 'a') + " ");
    // A pasted text of three lines: every line break goes, the parts joined in order.
    d.control(row(6)).user_edit("one\r\ntwo\r\nthree", 5);
    EXPECT_EQ(slots_a(o)[16], "onetwothree");
    EXPECT_EQ(d.text(row(6)), "onetwothree");
    // Typing without Enter stores nothing until the store button.
    d.type(row(7), "typed");
    EXPECT_EQ(slots_a(o)[17], "");
    // Text that has no CP932 form is refused.
    d.expect_message("BAD DATA", qv::piece("入力できない文字"));
    d.type_line(row(8), "\U0001F600");
    EXPECT_EQ(slots_a(o)[18], "");
    d.control(row(8)).set_text("");
    d.click("BUTTON70");
    EXPECT_EQ(slots_a(o)[17], "typed");
    EXPECT_EQ(slots_a(o)[1], "食後時間：空腹時") << "the biochemistry slots are not the haematology rows'";
}

TEST(ReportComments, ANumberButtonThenAPhraseFillsThatRow) {
    CommentVisit f({{1, "old one"}, {7, "old seven"}}, {});
    qv::write_lines(f.file("KOME.DA"),
                    {"服薬を継続して下さい", "", "再検査をお勧めします", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"});
    Open o(f, 1);
    auto& d = o.s.d;
    d.click("BUTTON39");
    EXPECT_EQ(d.rows("COMBO16"), (std::vector<std::string>{"         COMMENT MASTA  ", " ", "服薬を継続して下さい",
                                                           "再検査をお勧めします", std::string(40, 'x')}));
    d.choose("COMBO16", 2);  // no row chosen: nothing changes
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(d.text(row(k)), "");
    d.click(number(3));
    d.click(number(7));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(d.control(number(k)).caption(), k == 7 ? "*" : std::to_string(k));
    d.choose("COMBO16", 3);
    EXPECT_EQ(d.text(row(7)), "再検査をお勧めします");
    EXPECT_EQ(d.text(row(3)), "");
    EXPECT_EQ(d.control(number(7)).caption(), "7");
    EXPECT_EQ(d.control("COMBO16").list_index(), 0);
    d.choose("COMBO16", 2);
    EXPECT_EQ(d.text(row(7)), "再検査をお勧めします") << "one number press serves one pick";
    d.click(number(1));
    d.choose("COMBO16", 4);
    EXPECT_EQ(d.text(row(1)), std::string(40, 'x')) << "a phrase goes into the row whole";
    d.click(number(4));
    d.choose("COMBO16", 0);
    EXPECT_EQ(d.text(row(4)), "         COMMENT MASTA  ") << "the title is an entry like any other";
    d.click(number(2));
    d.choose("COMBO16", 1);
    EXPECT_EQ(slots_b(o)[7], "") << "a pick stores nothing by itself";
    d.click("BUTTON70");
    EXPECT_EQ(slots_b(o)[7], "再検査をお勧めします");
    EXPECT_EQ(slots_b(o)[1], std::string(36, 'x'));
    EXPECT_EQ(slots_b(o)[2], "") << "the one-blank entry stores an empty slot";
    EXPECT_EQ(slots_b(o)[4], "COMMENT MASTA");
    EXPECT_EQ(slots_a(o)[1], "old one");
    EXPECT_EQ(slots_a(o)[7], "old seven");
}

TEST(ReportComments, TheStoreButtonWritesAllTenRowsCutTo36Bytes) {
    CommentVisit f({}, numbered("B"));
    Open o(f, 1);
    auto& d = o.s.d;
    d.click("BUTTON40");
    const std::pair<std::string, std::string> rows[] = {
        {std::string(40, 'y'), std::string(36, 'y')},
        {"　 ", ""},
        {std::string(34, 'z') + "   q", std::string(34, 'z')},
        {std::string(35, 'w') + "字", std::string(35, 'w')},
    };
    for (int k = 1; k <= 4; ++k) d.control(row(k)).user_edit(rows[k - 1].first, 0);
    d.click("BUTTON70");
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(slots_b(o)[static_cast<std::size_t>(10 + k)], rows[k - 1].second);
    EXPECT_EQ(slots_b(o)[15], "B15");
    EXPECT_EQ(slots_b(o)[1], "B1") << "the glucose-tolerance slots stay";
    // Registration stores the slots with the visit.
    d.control("CHECK2").set_value(1);
    d.click("BUTTON15");
    EXPECT_EQ(f.get(qv::tuketa_2::LAYOUT, 1, qv::companion::COMMENT_LINE, 11), std::string(36, 'y'));
}

// TC 200, HDL-C 50, TG 399.5: the meal choice computes the LDL-C line, the loading, the biochemistry
// opening and the timer write "計算不能".
TEST(ReportComments, EachPlaceKeepsTheLipidLinesByItsOwnRules) {
    const std::string value = "* LDLc計算値：70 (mg/dl) ob";
    const std::string cannot = "* LDLc計算値：計算不能";
    CommentVisit f({{2, "  typed comment  "}}, {});
    f.lipids("200", "50", "399.5", "1");
    Open o(f, 1);
    auto& d = o.s.d;
    EXPECT_EQ(slots_a(o)[1], "食後時間：空腹時");
    EXPECT_EQ(slots_a(o)[3], cannot) << "the loading";
    d.choose("COMBO17", 2);
    EXPECT_EQ(entry(o.m).MEAL_TIMING, "2");
    EXPECT_EQ(slots_a(o)[1], "食後時間：随  時");
    d.choose("COMBO17", 1);
    EXPECT_EQ(entry(o.m).MEAL_TIMING, "1");
    EXPECT_EQ(slots_a(o)[3], value) << "the meal choice computes up to TG 400";
    EXPECT_EQ(d.form("FORM4").focused(), nullptr) << "the focus goes to the form";
    d.click("BUTTON37");
    EXPECT_EQ(d.text(row(3)), cannot) << "the biochemistry opening";
    EXPECT_EQ(d.text(row(2)), "typed comment");
    EXPECT_EQ(slots_a(o)[2], "typed comment") << "its rows and slots agree, trimmed";
    d.click("BUTTON70");
    d.choose("COMBO17", 0);
    EXPECT_EQ(entry(o.m).MEAL_TIMING, "0");
    EXPECT_EQ(slots_a(o)[1], "");
    EXPECT_EQ(slots_a(o)[3], "") << "no time chosen: no line";
}

TEST(ReportComments, TheMealChoiceRecordsItsPositionAndKeepsOneMealLine) {
    struct Case {
        int chosen;
        std::string timing, slot1;
    };
    const Case cases[] = {
        {31, "31", "食後時間：食後45分"},
        {4, "4", "食後時間：食後１hr "},  // with its trailing blank
        {2, "2", "食後時間：随  時"},
        {0, "0", "other"},  // no line; the first empty slot is kept for the next
    };
    for (const Case& c : cases) {
        CommentVisit f({{7, "食後時間：kept"}}, {});
        Open o(f, 1);
        auto& st = const_cast<qv::labedit::EntryState&>(entry(o.m));
        st.COMMENT_SLOTS_A[1] = c.chosen == 0 ? "other" : "";
        st.COMMENT_SLOTS_A[3] = "x 食後時間：old";
        o.s.d.choose("COMBO17", c.chosen);
        EXPECT_EQ(entry(o.m).MEAL_TIMING, c.timing);
        EXPECT_EQ(slots_a(o)[1], c.slot1);
        EXPECT_EQ(slots_a(o)[3], "") << "every old meal line goes";
        EXPECT_EQ(slots_a(o)[7], "食後時間：kept") << "the haematology slots are not the meal line's";
    }
}

// The timer shows slots 1 to 6 in the form's comment boxes and, unless CHECK3 makes the calculated
// lines editable, rebuilds them: a line moves up into a freed slot, and a changed result shows.
TEST(ReportComments, TheTimerRebuildsTheLinesUnlessTheyAreMadeEditable) {
    for (const bool editable : {false, true}) {
        CommentVisit f({{1, "first"}}, {});
        f.lipids("200", "50", "399.5", "1");
        f.write_bytes("MESSE_OT", editable ? "1         " : "0         ");
        Open o(f, 1);
        auto& d = o.s.d;
        const std::string what = editable ? "editable" : "rebuilt";
        ASSERT_EQ(slots_a(o)[3], "* LDLc計算値：計算不能") << what;
        EXPECT_TRUE(d.control("FORM4.TIMER1").timer_running());
        EXPECT_EQ(d.control("FORM4.TIMER1").interval(), 1000) << "once a second";
        EXPECT_EQ(d.control("CHECK3").value(), editable ? 1 : 0);
        d.choose("COMBO17", 2);
        d.choose("COMBO17", 1);  // the meal choice computes TG 399.5
        auto& st = const_cast<qv::labedit::EntryState&>(entry(o.m));
        st.COMMENT_SLOTS_A[1] = "";  // the user emptied row 1 in the report-comment window
        d.fire_timer("FORM4.TIMER1");
        if (editable) {
            EXPECT_EQ(slots_a(o)[3], "* LDLc計算値：70 (mg/dl) ob") << what;
            EXPECT_EQ(slots_a(o)[1], "");
        } else {
            EXPECT_EQ(slots_a(o)[1], "* LDLc計算値：計算不能") << "moved up into the freed slot";
            EXPECT_EQ(slots_a(o)[3], "");
        }
        EXPECT_EQ(d.text("EDIT302"), slots_a(o)[1]) << what;
        EXPECT_EQ(d.text("EDIT303"), "食後時間：空腹時") << what;
        EXPECT_EQ(d.text("EDIT304"), slots_a(o)[3]) << what;
    }
}

// A tick that falls while a visit loads waits: the rows and lines come from the visit loaded whole.
TEST(ReportComments, TheTimerWaitsWhileAVisitLoads) {
    CommentVisit f({}, {});
    f.lipids("200", "50", "150", "1");
    Session s;
    const Labedit& m = s.start(f);
    int ticks = 0;
    bool ran = false;
    // Each time the loading lets events run: a timer run since the last time would have rewritten the
    // comment box; then a tick falls due.
    s.d.platform().clock.set_on_pending([&](int) {
        qv::Form* entry_form = s.d.rt().find_form("FORM4");
        if (!entry_form || !entry_form->is_window()) return;
        qv::Control& box = entry_form->control("EDIT302");
        if (ticks > 0 && box.text() != "before") ran = true;
        box.set_text("before");
        ticks += s.d.rt().timer_tick(entry_form->control("TIMER1")) ? 1 : 0;
    });
    open_visit(s, 1);
    s.d.platform().clock.set_on_pending({});
    EXPECT_GT(ticks, 1) << "the loading let events run";
    EXPECT_FALSE(ran) << "no timer run in the middle of the loading";
    EXPECT_EQ(m.state().entry.COMMENT_SLOTS_A[2], "* LDLc計算値：120 (mg/dl) ob");
    EXPECT_EQ(s.d.text("FORM4.EDIT302"), "食後時間：空腹時");
}

}  // namespace
}  // namespace labedit_test
