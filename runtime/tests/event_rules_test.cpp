// The event rules every program relies on, shown on the sample module through the test driver.
#include "common/cp932.h"
#include "runtime/test_driver.h"
#include "runtime/tests/sample_module.h"
#include "runtime/text_metrics.h"

#include <functional>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

// Drives the sample module through a TestDriver and checks what it logs, mostly as an exact
// sequence of handler names. A person's actions go through driver calls such as click and type, or
// through the user_ methods; a program's own go through the runtime and the set_ methods. A
// function stored in m->hooks runs inside the handler of that name, and several hooked handlers
// add a "returns" entry when they finish normally, which shows what ran inside them and what ran
// after. SetUp empties the log after the start, so expectations begin with the test's own actions.
struct EventRules : ::testing::Test {
    qv::TestDriver d;
    sample::Module* m = nullptr;
    void SetUp() override {
        m = &d.start<sample::Module>();
        m->log.clear();
    }
};

TEST_F(EventRules, StartRunsMainLineThenShowsMainFormAndRaisesItsStart) {
    // A second driver is needed because SetUp has already cleared the start entries from the
    // fixture's own log.
    qv::TestDriver d2;
    auto& m2 = d2.start<sample::Module>();
    EXPECT_EQ(m2.log, (Log{"MAIN", "MAINFORM_START"}));
    EXPECT_TRUE(d2.form("MAINFORM").visible());
}

TEST_F(EventRules, ProgramWritesAreSilent) {
    auto& f = d.rt().main_form();
    f["EDIT1"].set_text("abc\r\n");
    f["COMBO1"].set_list_index(1);
    f["LIST1"].add_item("row", 17);
    f["LIST1"].set_list_index(0);
    f["RADIO1"].set_value(1);
    f["CHECK1"].set_value(1);
    f["VSCROLL1"].set_value(5);
    f["TIMER1"].set_interval(10);
    EXPECT_EQ(m->log, Log{});
    // Rows count from zero, so index 1 shows "A". The write took effect although no handler ran.
    EXPECT_EQ(f["COMBO1"].text(), "A");
    EXPECT_EQ(f["LIST1"].item_data(0), 17);
}

TEST_F(EventRules, UserTypingRaisesChangePerCharacterAndEnterPutsCrLfIntoMultiLineBoxes) {
    std::vector<std::string> seen;
    // The hook reads the text from inside the handler, which proves that the box already holds the
    // new character when its change event runs.
    m->hooks["EDIT1_CHANGE"] = [&](qv::Event& e) { seen.push_back(e.control->text()); };
    d.type_line("EDIT1", "ab");
    // Enter puts CR and LF in together, so "ab" and Enter make three changes, not four.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab", "ab\r\n"}));
    EXPECT_EQ(d.text("EDIT1"), "ab\r\n");

    // A single-line box keeps its text on Enter.
    m->log.clear();
    d.type_line("EDIT2", "x");
    EXPECT_EQ(d.text("EDIT2"), "x");
    EXPECT_EQ(std::count(m->log.begin(), m->log.end(), "EDIT2_CHANGE"), 1);
}

TEST_F(EventRules, EventsCausedInsideAHandlerRunAfterItInOrder) {
    // Gives the click a control to take the focus from; without it there would be no
    // EDIT1_KILLFOCUS to place in the order.
    d.focus("EDIT1");
    m->log.clear();
    m->hooks["BUTTON1_ON"] = [&](qv::Event&) {
        d.rt().main_form()["EDIT2"].set_focus();    // a focus move
        d.rt().raise("BUTTON2_ON");                 // an explicit raise
        d.rt().main_form()["EDIT2"].set_text("z");  // silent
        m->log.push_back("BUTTON1_ON still running");
    };
    d.click("BUTTON1");
    // The click moves the focus first, so both focus handlers precede BUTTON1_ON. The focus move
    // and the raise made inside the handler wait until it has returned, then run in the order they
    // were made.
    EXPECT_EQ(m->log, (Log{"EDIT1_KILLFOCUS", "BUTTON1_SETFOCUS", "BUTTON1_ON", "BUTTON1_ON still running",
                           "BUTTON1_ON returns", "EDIT2_SETFOCUS", "BUTTON2_ON"}));
}

TEST_F(EventRules, DoubleClickRunsAfterTheClickAndWhatTheClickCaused) {
    auto& list = d.control("LIST1");
    for (int i = 0; i < 3; ++i) list.add_item("row " + std::to_string(i), 100 + i);
    m->hooks["LIST1_CLICK"] = [&](qv::Event&) { d.rt().raise("BUTTON2_ON"); };
    d.double_click_row("LIST1", 2);
    // The raise made by the click handler is already queued when the second half of the double
    // click comes, and it runs first. A double-click handler can therefore rely on everything its
    // click caused.
    EXPECT_EQ(m->log, (Log{"LIST1_CLICK", "LIST1_CLICK returns", "BUTTON2_ON", "LIST1_DBLCLICK"}));
    EXPECT_EQ(list.list_index(), 2);
    // The item data follows the row: row 2 was added with 100 + 2 = 102.
    EXPECT_EQ(list.item_data(list.list_index()), 102);
    EXPECT_EQ(list.text(), "row 2");
}

TEST_F(EventRules, QueryCloseMayCancelAndAProgramCloseAsksNothing) {
    auto& sub = d.rt().load_form("form3");
    sub.show();
    m->cancel_close = true;
    d.close("FORM3");
    EXPECT_TRUE(sub.is_window());
    m->cancel_close = false;
    d.close("FORM3");
    EXPECT_FALSE(sub.is_window());
    // One FORM3_QUERYCLOSE for each of the two attempts; the cancelled one is not followed by
    // FORM3_END, and the form stays a window.
    EXPECT_EQ(m->log, (Log{"FORM3_START", "FORM3_QUERYCLOSE", "FORM3_QUERYCLOSE", "FORM3_END"}));

    m->log.clear();
    auto& again = d.rt().load_form("form3");
    // A close by the program skips the query, so FORM3_END follows FORM3_START directly. Loading
    // the form again has raised its start event again.
    again.close();
    EXPECT_EQ(m->log, (Log{"FORM3_START", "FORM3_END"}));
    EXPECT_FALSE(qv::is_window(&again));
}

// A log-off never cancels: a form that a handler keeps goes with the program all the same, and a second session's
// end runs no second leave.
TEST_F(EventRules, LogOffAsksEveryFormWithItsReasonOnceAndEndsTheProgram) {
    d.rt().load_form("form3").show();
    m->cancel_close = true;
    d.rt().log_off();
    EXPECT_EQ(m->log, (Log{"FORM3_START", "MAINFORM_QUERYCLOSE (log-off)"}));
    EXPECT_TRUE(d.ended());
    d.rt().log_off();
    EXPECT_EQ(m->log, (Log{"FORM3_START", "MAINFORM_QUERYCLOSE (log-off)"}));
}

TEST_F(EventRules, LogOffAsksNoFormThatAnEarlierOneClosed) {
    qv::Form& sub = d.rt().load_form("form3");
    sub.show();
    // Closes the second form while the log-off is still asking the main form, so the set of open
    // forms changes in the middle of the asking.
    m->hooks["MAINFORM_QUERYCLOSE"] = [&](qv::Event&) { sub.close(); };
    m->log.clear();
    d.rt().log_off();
    // FORM3_END comes from the close inside the hook. No FORM3_QUERYCLOSE may follow, since that
    // form is gone by then.
    EXPECT_EQ(m->log, (Log{"MAINFORM_QUERYCLOSE (log-off)", "FORM3_END"}));
    EXPECT_TRUE(d.ended());
}

TEST_F(EventRules, ErrorsEscapingAHandlerGoToTheModuleErrorHandlerAndAbandonTheChain) {
    m->hooks["BUTTON1_ON"] = [&](qv::Event&) {
        d.rt().raise("BUTTON2_ON");
        throw qv::RuntimeError(qv::err::access_refused, "held");
    };
    d.click("BUTTON1");
    // The queued raise still runs: it is an event of its own.
    EXPECT_EQ(m->log, (Log{"BUTTON1_SETFOCUS", "BUTTON1_ON", "ERROR 75", "BUTTON2_ON"}));
    m->log.clear();
    m->hooks["BUTTON2_ON"] = [&](qv::Event&) { throw std::out_of_range("bad index"); };
    d.click("BUTTON2");
    // An exception that is no RuntimeError reaches the same error handler, as illegal_call. The 75
    // is from the first click, because clearing the log leaves m->errors alone.
    EXPECT_EQ(m->errors, (std::vector<int>{75, qv::err::illegal_call}));
}

TEST_F(EventRules, EndLeavesTheHandlerAndClosesEverythingWithoutEvents) {
    d.rt().load_form("form3").show();
    m->log.clear();
    // The raise comes before end() on purpose: a queued event survives an error but must not
    // survive the end of the program.
    m->hooks["BUTTON5_ON"] = [&](qv::Event&) {
        d.rt().raise("BUTTON2_ON");
        d.rt().end();
    };
    d.click("FORM3.BUTTON5");
    EXPECT_TRUE(d.ended());
    // No "BUTTON5_ON returns", because end() does not come back to the handler; no BUTTON2_ON,
    // because the queue is dropped; no FORM3_END, because the forms close silently.
    EXPECT_EQ(m->log, (Log{"BUTTON5_ON"}));
    EXPECT_TRUE(d.rt().open_forms().empty());
}

TEST_F(EventRules, ErrorHandlerThatEndsTheProgram) {
    // Calls end() while an error is still being handled. The click must still come back to the
    // test normally, with the program ended.
    m->on_error_hook = [&](const qv::RuntimeError&) { d.rt().end(); };
    m->hooks["BUTTON1_ON"] = [&](qv::Event&) { throw qv::RuntimeError(qv::err::system_call, "lost share"); };
    d.click("BUTTON1");
    EXPECT_TRUE(d.ended());
}

TEST_F(EventRules, KindsRaiseTheirOwnEvents) {
    d.click("RADIO2");
    d.click("RADIO1");
    d.click("CHECK1");
    d.click("CHECK1");
    d.click("CHECK1");
    d.choose("COMBO1", "B");
    d.scroll_to("VSCROLL1", 99);
    // The scroll to 99 stopped at 11, the highest value the bar takes, so this second scroll asks
    // for the value it already has.
    d.scroll_to("VSCROLL1", 11);  // no change: no event
    d.click("PICTURE1");
    d.menu("KENSUU");
    d.click_form("MAINFORM", 5, 6);
    auto& f = d.rt().main_form();
    EXPECT_EQ(f["RADIO1"].value(), 1);
    // Clicking RADIO1 turned RADIO2 off, and the button that went off raised no event: the log has
    // one entry per radio click.
    EXPECT_EQ(f["RADIO2"].value(), 0);
    EXPECT_EQ(f["CHECK1"].value(), 0);  // 1, 2 (grey), 0
    EXPECT_EQ(f["COMBO1"].text(), "B");
    EXPECT_EQ(f["VSCROLL1"].value(), 11);
    // Clicks also move the focus, so the focus entries are left out to compare the controls' own
    // events alone.
    Log events;
    for (const auto& s : m->log)
        if (s.find("FOCUS") == std::string::npos) events.push_back(s);
    EXPECT_EQ(events, (Log{"RADIO2_ON", "RADIO1_ON", "CHECK1_ON", "CHECK1_ON", "CHECK1_ON", "COMBO1_CHANGE",
                           "VSCROLL1_CHANGE", "PICTURE1_CLICK", "KENSUU_ON", "MAINFORM_MOUSEDOWN", "MAINFORM_CLICK"}));
}

TEST_F(EventRules, TimerFiresOnlyWhileEnabled) {
    auto& timer = d.control("TIMER1");
    EXPECT_FALSE(d.rt().timer_tick(timer));
    timer.set_enabled(true);
    d.fire_timer("TIMER1");
    // An interval of 0 stops the ticks even though the timer is still enabled.
    timer.set_interval(0);
    EXPECT_FALSE(d.rt().timer_tick(timer));
    EXPECT_EQ(m->log, (Log{"TIMER1_TIMER"}));
}

TEST_F(EventRules, TabMovesTheFocusInResourceOrderPastWhatCannotTakeIt) {
    d.focus("VSCROLL1");
    d.tab();  // PICTURE1 takes the focus; the timer and the hidden BUTTON9 do not, so it wraps after it
    d.tab();
    EXPECT_TRUE(d.control("BUTTON1").has_focus());
    // A disabled control is passed over: from BUTTON1 the focus goes beyond BUTTON2 to EDIT1.
    d.rt().main_form()["BUTTON2"].set_enabled(false);
    d.tab();
    EXPECT_TRUE(d.control("EDIT1").has_focus());
    EXPECT_EQ(m->log.back(), "EDIT1_SETFOCUS");
}

TEST_F(EventRules, MultiSelectionClickTogglesRows) {
    d.choose("LIST2", 0);
    d.choose("LIST2", 2);
    d.choose("LIST2", 0);
    // The selection goes {0}, then {0, 2}, then {2}: a click on a selected row takes it out and
    // leaves the others.
    EXPECT_EQ(d.control("LIST2").selected_rows(), (std::vector<int>{2}));
}

TEST_F(EventRules, EditBoxesAsAPersonMeetsThem) {
    auto& f = d.rt().main_form();
    f["EDIT2"].set_text("old");
    d.type("EDIT2", "new");  // select-all on focus: typing replaces the text
    EXPECT_EQ(d.text("EDIT2"), "new");

    // The refused letter does not count towards the limit: 1, 2, 3 and 4 go in, and the 5 finds
    // the box full.
    d.type("EDIT4", "12a345");  // digits only, at most 4
    EXPECT_EQ(d.text("EDIT4"), "1234");

    f["EDIT1"].set_text("ｱｲｳ");
    // The second argument is the end of the selection, not its length: 1 to 2 selects one
    // character. Positions count characters, not bytes.
    f["EDIT1"].select(1, 2);
    EXPECT_EQ(f["EDIT1"].selected_text(), "ｲ");
    d.type("EDIT1", "エ");
    EXPECT_EQ(d.text("EDIT1"), "ｱエｳ");
    // The typed character replaced the selected one, and the caret stands after it, at 2.
    EXPECT_EQ(f["EDIT1"].sel_start(), 2);
    f["EDIT1"].select(-1, 0);
    EXPECT_EQ(f["EDIT1"].sel_length(), 0);

    // Select-all on focus, whoever moves the focus.
    f["EDIT2"].set_text("abc");
    // Typing into EDIT1 took the focus away from EDIT2, so this is a real focus move and can
    // trigger the select-all.
    f["EDIT2"].set_focus();
    EXPECT_EQ(f["EDIT2"].selected_text(), "abc");
}

TEST_F(EventRules, EveryKindOfTextChangeKeepsTheCharacterCountWithTheText) {
    // A box holds a text "as set" (a write of it changes nothing) only with the caret at its end: the
    // count of its characters that this compares with must follow every change of the text.
    auto& f = d.rt().main_form();
    qv::Control& edit = f["EDIT1"];
    qv::Control& combo = f["COMBO1"];
    auto in_step = [](const qv::Control& c, const char* change) {
        const int length = qv::utf8_length(c.text());
        EXPECT_EQ(c.text_length(), length) << change;
        EXPECT_LE(c.sel_start() + c.sel_length(), length) << change;
        // Compares both ways: the text must count as set with nothing selected and the caret at
        // the end, and must not in any other state.
        EXPECT_EQ(c.holds_as_set(c.text()), c.sel_length() == 0 && c.sel_start() == length) << change;
    };
    std::string before;  // the text before a paste
    // The order matters: the steps run one after another on the same two controls, and each starts
    // from the text and caret the last one left.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"program set", [&] { edit.set_text("ｱいう漢字"); }},
        {"caption", [&] { edit.set_caption("ｶﾞ①Ⅰ～"); }},
        {"typed at the end", [&] { d.type("EDIT1", "xｴ"); }},
        {"typed within",
         [&] {
             edit.user_select(2, 2);
             d.type("EDIT1", "漢");
         }},
        {"typed over a selection",
         [&] {
             edit.user_select(1, 4);
             d.type("EDIT1", "ab");
         }},
        {"Enter", [&] { edit.user_press_enter(); }},
        {"pasted",
         [&] {
             before = edit.text();
             // The second argument is the caret after the edit: 4, just behind the four pasted
             // characters. Backspace then takes the fourth and leaves it at 3; delete takes the
             // first with the caret at 0.
             edit.user_edit("貼り付け" + before, 4);
         }},
        {"backspace", [&] { edit.user_edit("貼り付" + before, 3); }},
        {"delete", [&] { edit.user_edit("り付" + before, 0); }},
        {"emptied", [&] { edit.user_edit("", 0); }},
        {"combo row chosen by the program", [&] { combo.set_list_index(1); }},
        {"combo row chosen by a person", [&] { combo.user_choose(2); }},
        {"combo typed into", [&] { combo.user_edit("漢字B", 1); }},
        {"combo rows replaced",
         [&] {
             combo.set_items({{"ア"}, {"イ"}});
         }},
        {"combo row chosen after", [&] { combo.set_list_index(0); }},
        {"combo rows cleared", [&] { combo.clear_items(); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        in_step(edit, change);
        // Both controls are checked after each step, so a change to one that upsets the other's
        // count shows up too.
        in_step(combo, change);
    }
    EXPECT_EQ(edit.text(), "");
    // A program write leaves the text as set; so does a person's edit that ends with the caret at the end.
    edit.set_text("ｱいう");
    EXPECT_TRUE(edit.holds_as_set("ｱいう"));
    edit.user_edit("ｱいうえ", 2);
    // Four characters with the caret at 2 do not count as set; five with the caret at 5 do.
    EXPECT_FALSE(edit.holds_as_set("ｱいうえ"));
    edit.user_edit("ｱいうえお", 5);
    EXPECT_TRUE(edit.holds_as_set("ｱいうえお"));
}

TEST_F(EventRules, KeysGoWhereTheFocusIsAfterTheFocusHandlers) {
    // A box that must not be typed into gives the focus to the form in its focus handler.
    m->hooks["EDIT1_SETFOCUS"] = [&](qv::Event&) { d.rt().main_form().set_focus(); };
    // The driver reports a refused key as a test failure, so the macro catches that failure and
    // checks its text. The test would fail if the key were accepted.
    EXPECT_NONFATAL_FAILURE(d.type("EDIT1", "x"), "the user cannot type");
    EXPECT_EQ(d.text("EDIT1"), "");
    // The form itself has the focus, so none of its controls does.
    EXPECT_EQ(d.rt().main_form().focused(), nullptr);
}

TEST_F(EventRules, TypedTextThatFailsTheTypingCheckIsRefused) {
    struct Refusals : qv::RuntimeObserver {
        std::vector<std::string> texts;
        void typing_refused(qv::Control&, const std::string& t) override { texts.push_back(t); }
    } refusals;
    d.rt().set_observer(&refusals);
    d.rt().set_typing_check([](const std::string& t) { return qv::has_cp932_form(t); });
    d.type("EDIT2", "a😀①Ⅰ～");
    EXPECT_EQ(d.text("EDIT2"), "a①Ⅰ～");
    // An edit is checked as one piece: the "x" is refused along with the character that fails,
    // whereas typing drops just the failing character.
    EXPECT_FALSE(d.control("EDIT2").user_edit("x😀", 2));
    EXPECT_EQ(refusals.texts, (std::vector<std::string>{"😀", "x😀"}));
    d.rt().set_typing_check([](const std::string& t) { return t != "b"; });
    d.type("EDIT1", "abc");
    EXPECT_EQ(d.text("EDIT1"), "ac");
    // The observer is a local object and the driver outlives it, so it must be taken off before
    // the test returns.
    d.rt().set_observer(nullptr);
}

TEST_F(EventRules, APersonCannotActOnWhatTheyCannotReach) {
    auto& f = d.rt().main_form();
    EXPECT_FALSE(f["EDIT3"].user_type("x"));  // read-only
    EXPECT_FALSE(f["BUTTON9"].user_click());  // hidden
    f["BUTTON2"].set_enabled(false);
    EXPECT_FALSE(f["BUTTON2"].user_click());
    auto& sub = d.rt().load_form("form3");
    sub.show_modal();
    EXPECT_FALSE(f["BUTTON1"].user_click());  // behind a modal form
    EXPECT_TRUE(sub["BUTTON5"].user_click());
    sub.set_close_box(false);
    // Without a close box a person cannot close the form, but the program's own close below still
    // works.
    EXPECT_FALSE(sub.user_close());
    sub.close();
    EXPECT_TRUE(f["BUTTON1"].user_click());
    // Refused actions leave no trace, not even a focus move: the two button entries come from the
    // two clicks that returned true.
    EXPECT_EQ(m->log, (Log{"FORM3_START", "BUTTON5_ON", "FORM3_END", "BUTTON1_SETFOCUS", "BUTTON1_ON"}));
    EXPECT_THROW(f["BUTTON9"].set_focus(), qv::RuntimeError);
    // A bad row: error 9 from a list, 1017 from a combo box.
    auto code = [](auto&& call) {
        try {
            call();
        } catch (const qv::RuntimeError& e) {
            return e.code();
        }
        return 0;
    };
    EXPECT_EQ(code([&] { f["LIST1"].item(3); }), qv::err::out_of_range);
    EXPECT_EQ(code([&] { f["COMBO1"].set_list_index(3); }), qv::err::combo_refused);
}

TEST_F(EventRules, EventsQueuedForAFormGoWithItWhenItCloses) {
    // A handler asks, and while its box waits both forms' timers tick; then it closes its form.
    qv::Form& sub = d.rt().load_form("form3");
    sub.show();
    d.control("TIMER1").set_enabled(true);
    m->hooks["BUTTON5_ON"] = [&](qv::Event&) {
        d.rt().msgbox("Close?", "Sub", qv::Buttons::YesNo);
        sub.close();
    };
    // The answer and the ticks must be set up before the click, because the message box opens and
    // is answered while the click is still running.
    d.expect_message("Sub", "Close?", qv::Answer::Yes);
    d.meanwhile([&] {
        d.fire_timer("FORM3.TIMER3");
        d.fire_timer("MAINFORM.TIMER1");
    });
    m->log.clear();
    d.click("FORM3.BUTTON5");
    // Both ticks were queued while BUTTON5_ON was still running, FORM3's first. Closing the form
    // removes its own tick and leaves the main form's. FORM3_END runs inside close(), hence before
    // "returns".
    EXPECT_EQ(m->log, (Log{"BUTTON5_ON", "FORM3_END", "BUTTON5_ON returns", "TIMER1_TIMER"}))
        << "a tick of a form that closed before it could run must not reach the handlers";
}

TEST_F(EventRules, AFormLoadedAgainIsAsItsResourceGivesItAndGetsNothingQueuedForItBefore) {
    qv::Form& sub = d.rt().load_form("form3");
    sub.show_modal();
    sub.set_caption("changed");
    sub.move(40, 50, 120, 90);
    sub.set_enabled(false);
    sub.surface().print_at(5, 5, "drawn");
    sub["EDIT9"].set_text("typed");
    sub["EDIT9"].set_visible(false);
    sub["BUTTON5"].set_caption("pressed");
    sub["TIMER3"].set_interval(0);
    // Posting does not run the event, so it is still waiting when the form closes; run_pending
    // below would deliver it if the close had left it queued.
    d.rt().post(qv::Event{"BUTTON5_ON", &sub, &sub["BUTTON5"]});
    sub.close();
    m->log.clear();

    qv::Form& again = d.rt().load_form("form3");
    d.rt().run_pending();
    EXPECT_EQ(&again, &sub) << "the form and its controls are the ones built at the first loading";
    EXPECT_EQ(d.rt().open_forms().back(), &again);
    EXPECT_EQ(m->log, Log{"FORM3_START"}) << "what was queued for the closed form went with it";
    EXPECT_TRUE(again.is_window());
    EXPECT_FALSE(again.visible());
    EXPECT_FALSE(again.modal());
    EXPECT_TRUE(again.enabled());
    EXPECT_EQ(again.caption(), "Sub");
    EXPECT_EQ(std::vector<int>({again.x(), again.y(), again.width(), again.height()}),
              std::vector<int>({0, 0, 300, 200}));
    EXPECT_EQ(again.surface().ops().size(), 1u) << "only the clear of a new surface";
    EXPECT_EQ(again["EDIT9"].text(), "");
    EXPECT_TRUE(again["EDIT9"].visible());
    EXPECT_EQ(again["EDIT9"].sel_start(), 0);
    EXPECT_EQ(again["BUTTON5"].caption(), "");
    EXPECT_EQ(again["TIMER3"].interval(), 1000);
    EXPECT_EQ(again.focused(), nullptr);
}

TEST_F(EventRules, DoEventsRunsWhatIsQueued) {
    m->hooks["BUTTON1_ON"] = [&](qv::Event&) {
        d.rt().raise("BUTTON2_ON");
        // Runs the queue from inside the handler, so BUTTON2_ON comes before "after do_events" and
        // not after "BUTTON1_ON returns", as it would without this call.
        d.rt().do_events();
        m->log.push_back("after do_events");
    };
    d.click("BUTTON1");
    EXPECT_EQ(m->log, (Log{"BUTTON1_SETFOCUS", "BUTTON1_ON", "BUTTON2_ON", "after do_events", "BUTTON1_ON returns"}));
}

}  // namespace
