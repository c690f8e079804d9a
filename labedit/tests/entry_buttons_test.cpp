// The side panel of the data-entry form as a person uses it: the page-jump buttons, "戻   る", the two
// option check boxes and their files, and the serum boxes that take a grade on Enter.
#include "common/sjis_text.h"
#include "entry_fixture.h"
#include "testsupport/held_record.h"

#include <memory>

namespace labedit_test {
namespace {

using qv::labedit::kCurrent;

std::string item(const Open& o, int n) {
    return qv::trimmed(entry(o.m).RESULTS[kCurrent][static_cast<std::size_t>(n)]);
}
std::string focused(Open& o) {
    const qv::Control* c = o.s.d.form("FORM4").focused();
    return c == nullptr ? std::string() : c->name();
}

TEST(EntryButtons, EachPageButtonShowsItsPageWithTheNormalPointer) {
    const std::pair<const char*, int> buttons[] = {
        {"BUTTON55", 0}, {"BUTTON59", 1}, {"BUTTON60", 2}, {"BUTTON61", 3}, {"BUTTON62", 4},  {"BUTTON63", 5},
        {"BUTTON64", 6}, {"BUTTON65", 7}, {"BUTTON66", 8}, {"BUTTON67", 9}, {"BUTTON73", 10}, {"BUTTON42", 11},
    };
    Registrable f;
    Open o(f, 1);
    // The first caption of every page, as scrolling there shows it.
    std::vector<std::string> first_caption;
    for (int page = 0; page < 12; ++page) {
        o.s.d.scroll_to("VSCROLL1", 10 * page);
        first_caption.push_back(o.s.d.text("EDIT123"));
    }
    for (const auto& [button, page] : buttons) {
        o.s.d.scroll_to("VSCROLL1", page == 5 ? 60 : 50);
        o.s.d.form("FORM4").set_pointer(qv::Pointer::Busy);
        o.s.d.click(button);
        EXPECT_EQ(entry(o.m).GRID_PAGE, page) << button;
        EXPECT_EQ(o.s.d.control("VSCROLL1").value(), 10 * page) << button;
        EXPECT_EQ(o.s.d.text("EDIT123"), first_caption[static_cast<std::size_t>(page)]) << button;
        EXPECT_EQ(o.s.d.form("FORM4").pointer(), qv::Pointer::Arrow) << button;
    }
    // The page on view is drawn again: the pick list it offered goes.
    o.s.d.control("COMBO3").set_visible(true);
    o.s.d.click("BUTTON42");
    EXPECT_FALSE(o.s.d.control("COMBO3").visible());
}

TEST(EntryButtons, BackLeavesWithoutAQuestionAndTheUnregisteredEntriesAreGone) {
    Registrable f;
    Open o(f, 1);
    o.s.d.click("BUTTON65");
    o.s.d.scroll_to("VSCROLL1", 0);
    o.s.d.type_line("EDIT247", "30");
    ASSERT_EQ(item(o, 1), "30");
    o.s.d.click("BUTTON58");
    EXPECT_TRUE(o.s.d.dialogs_shown().empty());
    EXPECT_FALSE(o.s.d.ended());
    EXPECT_EQ(o.s.d.rt().find_form("FORM4"), nullptr);
    EXPECT_TRUE(o.s.d.form("MAINFORM").visible());
    EXPECT_TRUE(o.s.d.form("MAINFORM").enabled());
    EXPECT_EQ(entry(o.m).GRID_PAGE, 0);
    EXPECT_EQ(entry(o.m).FORM4_LOAD_COUNT, 0);
    open_visit(o.s, 1);
    EXPECT_EQ(item(o, 1), "");
    EXPECT_EQ(qv::trimmed(f.get(qv::data_file::LAYOUT, 1, qv::data_file::ITEM_VALUE, 1)), "");
}

// Record 1 of an option file: the flag in ten bytes, zero bytes to the end of the 256-byte record.
std::string option_record(const std::string& flag) { return flag + "         " + std::string(246, '\0'); }

TEST(EntryButtons, OptionBoxesWriteTheirFileAtOnceAndGiveTheFocusToTheForm) {
    struct Case {
        const char* check;
        const char* file;
    };
    for (const Case& c : {Case{"CHECK2", "LBQ_F_DIA"}, Case{"CHECK3", "MESSE_OT"}}) {
        Registrable f;
        Open o(f, 1);
        ASSERT_FALSE(fs::exists(f.labfiles() / c.file)) << c.file;
        o.s.d.click(c.check);
        EXPECT_EQ(f.bytes(c.file), option_record("1")) << c.file;
        EXPECT_EQ(focused(o), "") << c.check << ": the focus is on the form";
        if (std::string(c.check) == "CHECK3") {
            EXPECT_EQ(entry(o.m).LIPID_EDIT_FLAG, "1");
        }
        // A file of an older tool with a second record keeps it: only record 1 is written.
        f.write_bytes(c.file, option_record("1") + "second record");
        o.s.d.click(c.check);
        EXPECT_EQ(f.bytes(c.file), option_record("0") + "second record") << c.file;
        if (std::string(c.check) == "CHECK3") {
            EXPECT_EQ(entry(o.m).LIPID_EDIT_FLAG, "0");
        }
        // Held a moment by another workstation: written once free, through the busy retry, nothing told.
        auto held = std::make_unique<qv::testsupport::HeldRecord>(f.labfiles() / c.file, 1, 256);
        o.s.d.platform().clock.set_on_sleep([&](int sleep) {
            if (sleep == 2) held.reset();
        });
        o.s.d.click(c.check);
        EXPECT_EQ(f.bytes(c.file), option_record("1") + "second record") << c.file;
        EXPECT_EQ(o.s.d.sleeps().size(), 2u);
        EXPECT_TRUE(o.s.d.dialogs_shown().empty());
    }
}

TEST(EntryButtons, WithTheQuestionSwitchedOffARegistrationAsksNothing) {
    Registrable f;
    Open o(f, 1);
    o.s.d.click("CHECK2");
    o.s.d.type_line("EDIT247", "30");
    o.s.d.click("BUTTON15");
    EXPECT_TRUE(o.s.d.dialogs_shown().empty());
    EXPECT_EQ(qv::trimmed(f.get(qv::data_file::LAYOUT, 1, qv::data_file::ITEM_VALUE, 1)), "30");

    // Cleared, the question comes back, on this form and the next.
    open_visit(o.s, 1);
    EXPECT_EQ(o.s.d.control("CHECK2").value(), 1);
    o.s.d.click("CHECK2");
    o.s.d.expect_message("ファイル登録／登録後終了", qv::piece("よろしいですか"), qv::Answer::No);
    o.s.d.click("BUTTON15");
}

TEST(EntryButtons, SerumBoxesTakeAGradeOnEnterAndMoveOn) {
    struct Case {
        const char* box;
        std::string typed;
        int item;
        std::string stored, shown;
        const char* next;
    };
    const Case cases[] = {
        {"EDIT338", "+", 101, "1", "(＋)", "EDIT339"},      {"EDIT338", "-", 101, "-1", "(－)", "EDIT339"},
        {"EDIT339", " .5　", 102, "0.5", "(±)", "EDIT359"}, {"EDIT339", "(±)", 102, "0.5", "(±)", "EDIT359"},
        {"EDIT339", "+-", 102, "0.5", "(±)", "EDIT359"},    {"EDIT359", "(3+)", 103, "3", "(3+)", "EDIT338"},
        {"EDIT359", "5", 103, "5", "(5+)", "EDIT338"},      {"EDIT338", "", 101, "", "", "EDIT339"},
    };
    for (const Case& c : cases) {
        Registrable f;
        f.set(qv::tuketa::LAYOUT, 1, qv::companion::SLOT, "2", static_cast<std::size_t>(c.item - 100));
        Open o(f, 1);
        o.s.d.control("COMBO3").set_visible(true);
        o.s.d.focus(c.box);
        if (!c.typed.empty()) o.s.d.type(c.box, c.typed);
        EXPECT_EQ(item(o, c.item), "2") << c.box << " '" << c.typed << "': nothing before Enter";
        o.s.d.enter(c.box);
        EXPECT_EQ(item(o, c.item), c.stored) << c.box << " '" << c.typed << "'";
        EXPECT_EQ(o.s.d.text(c.box), c.shown) << c.box << " '" << c.typed << "'";
        EXPECT_EQ(focused(o), c.next) << c.box << " '" << c.typed << "'";
        EXPECT_FALSE(o.s.d.control("COMBO3").visible()) << c.box << " '" << c.typed << "'";
    }
}

// Enter with the caret before the text joins the two parts: "+" is still a grade.
TEST(EntryButtons, SerumEnterBeforeTheTextStillTakesIt) {
    Registrable f;
    Open o(f, 1);
    o.s.d.type("EDIT338", "+");
    o.s.d.control("EDIT338").set_caret(0);
    o.s.d.enter("EDIT338");
    EXPECT_EQ(item(o, 101), "1");
    EXPECT_EQ(o.s.d.text("EDIT338"), "(＋)");
}

// An entry that is no grade is refused: the stored grade and its mark stay, and the box keeps the focus.
TEST(EntryButtons, SerumEntryThatIsNoGradeIsRefusedAndTheGradeStays) {
    // The last: two lines pasted at once, of which only the first line break is taken out.
    for (const std::string typed : {"6", "0", "abc", "＋", "+\r\n+\r\n"}) {
        Registrable f;
        f.set(qv::tuketa::LAYOUT, 1, qv::companion::SLOT, "2", 2);
        Open o(f, 1);
        ASSERT_EQ(o.s.d.text("EDIT339"), "(2+)");
        o.s.d.expect_message("BAD DATA", qv::piece("定性項目"));
        if (typed.find('\n') == std::string::npos) {
            o.s.d.type("EDIT339", typed);
            o.s.d.enter("EDIT339");
        } else {
            o.s.d.focus("EDIT339");
            ASSERT_TRUE(o.s.d.control("EDIT339").user_edit(typed, 0));
        }
        EXPECT_EQ(item(o, 102), "2") << typed;
        EXPECT_EQ(o.s.d.text("EDIT339"), "(2+)") << typed;
        EXPECT_EQ(focused(o), "EDIT339") << typed;
    }
}

TEST(EntryButtons, EnteringASerumBoxPrintsTheQualitativeHintAndLeavingItDropsTheSelection) {
    Registrable f;
    f.set(qv::tuketa::LAYOUT, 1, qv::companion::SLOT, "1", 3);
    Open o(f, 1);
    qv::Form& form = o.s.d.form("FORM4");
    form.set_ime_mode(qv::ImeMode::Hiragana);
    o.s.d.control("EDIT272").set_text("note");
    o.s.d.focus("EDIT359");
    EXPECT_EQ(form.ime_mode(), qv::ImeMode::Off);
    EXPECT_EQ(o.s.d.control("EDIT359").selected_text(), "(＋)");
    EXPECT_EQ(o.s.d.text("EDIT272"), "note");
    const qv::Surface& s = o.s.d.surface("FORM4");
    const struct {
        int x, y;
        const char* text;
        qv::Rgb colour;
    } hint[] = {
        {938, 648, "* 定性項目 ⇒ (-):[-1]or[-],(+):[1]or[+],", qv::kWhite},
        {938, 662, "  (+-):[0.5]or[.5],(2+):[2],(3+):[3]･･･", qv::kWhite},
        {937, 647, "* 定性項目 ⇒ (-):[-1]or[-],(+):[1]or[+],", qv::rgb(128, 128, 128)},
        {937, 661, "  (+-):[0.5]or[.5],(2+):[2],(3+):[3]･･･", qv::rgb(128, 128, 128)},
    };
    for (const auto& h : hint) {
        const qv::DrawOp* op = s.text_at(h.x, h.y);
        ASSERT_NE(op, nullptr) << h.x << "," << h.y;
        EXPECT_EQ(op->text, h.text);
        EXPECT_EQ(op->colour, h.colour);
        EXPECT_EQ(op->font.size, 12);
    }
    o.s.d.focus("EDIT338");
    EXPECT_EQ(o.s.d.control("EDIT359").sel_length(), 0);
    EXPECT_EQ(o.s.d.text("EDIT359"), "(＋)");
}

}  // namespace
}  // namespace labedit_test
