// The list window's paper choice, its focus rule for the search controls, and leaving with the memo
// board open.
#include "common/sjis_text.h"
#include "visit_fields.h"

namespace labedit_test {
namespace {

// Visit 1, printed on B4 only, is the second row, since the newest visit comes first. Its mark
// therefore shows which paper the list was rebuilt for: DONE under B4, blank under A4.
TEST(PaperChoice, StoresThePaperRebuildsWithItsMarksAndClearsTheKanaDateAndIdFields) {
    Folder f;
    std::vector<Visit> visits(2);
    visits[0].b4 = "1";  // printed on B4 only
    f.visits(visits);
    Session s;
    s.start(f);
    EXPECT_EQ(qv::trimmed(column(s.rows()[1], 10)), "DONE") << "no INSATU_MAIN: the B4 marks";
    s.d.type_line("EDIT10", "山田");
    // Set directly instead of typed, because entering these fields would empty EDIT10, which has
    // to survive the paper change.
    s.d.control("EDIT3").set_text("ﾔ");
    s.d.control("EDIT316").set_text("1");
    struct Case {
        const char* radio;
        const char* stored;
        const char* mark;
    };
    // RADIO5 comes twice: choosing the paper already in force has to give the same result.
    for (const Case& c : {Case{"RADIO6", "2", ""}, Case{"RADIO5", "1", "DONE"}, Case{"RADIO5", "1", "DONE"}}) {
        s.d.click(c.radio);
        EXPECT_EQ(qv::read_setting(f.labfiles(), qv::settings::INSATU_MAIN), c.stored) << c.radio;
        EXPECT_EQ(qv::trimmed(column(s.rows()[1], 10)), c.mark) << c.radio;
        EXPECT_TRUE(s.d.control(c.radio).font().bold);
        // Joined, the three texts are empty only if each one is.
        EXPECT_EQ(s.d.text("EDIT3") + s.d.text("EDIT5") + s.d.text("EDIT316"), "");
        EXPECT_EQ(s.d.text("EDIT10"), "山田") << "the search fields of the name searches stay";
        EXPECT_TRUE(strip_painted_over(s.d.surface("MAINFORM"), " 2/2")) << "the search's progress goes";
        EXPECT_EQ(s.d.form("MAINFORM").pointer(), qv::Pointer::Arrow);
    }
    EXPECT_FALSE(s.d.control("RADIO6").font().bold);
}

// All the search controls are filled first, then one is entered: it keeps its own content and the
// rest are emptied, the lists by going back to index 0. The master line and the visit are needed
// so that the three lists have an entry at index 1 to select.
TEST(SearchFocus, EachSearchControlEmptiesTheOthersAndSetsItsInputMode) {
    Folder f;
    f.master("IRAI.DA", {irai_line("経過観察", "", "一般健診")});
    f.visits(std::vector<Visit>(1));
    struct Case {
        const char* control;
        qv::ImeMode ime;
    };
    const Case cases[] = {
        {"COMBO1", qv::ImeMode::Off}, {"EDIT3", qv::ImeMode::HalfKatakana}, {"EDIT316", qv::ImeMode::Off},
        {"EDIT5", qv::ImeMode::Off},  {"EDIT12", qv::ImeMode::Hiragana},    {"EDIT10", qv::ImeMode::Hiragana},
        {"EDIT11", qv::ImeMode::Off}, {"COMBO18", qv::ImeMode::Off},        {"COMBO19", qv::ImeMode::Off},
    };
    const char* fields[] = {"EDIT3", "EDIT5", "EDIT10", "EDIT11", "EDIT12", "EDIT316"};
    const char* lists[] = {"COMBO1", "COMBO18", "COMBO19"};
    for (const Case& c : cases) {
        Session s;
        s.start(f);
        for (const char* field : fields) s.d.control(field).set_text("x");
        for (const char* list : lists) s.d.control(list).set_list_index(1);
        s.d.focus(c.control);
        EXPECT_EQ(s.d.form("MAINFORM").ime_mode(), c.ime) << c.control;
        for (const char* field : fields)
            EXPECT_EQ(s.d.text(field), std::string(field) == c.control ? "x" : "") << c.control << " " << field;
        for (const char* list : lists)
            EXPECT_EQ(s.d.control(list).list_index(), std::string(list) == c.control ? 1 : 0)
                << c.control << " " << list;
        EXPECT_EQ(s.records(), std::vector<long>{1}) << "no search starts";
    }
}

// Row 0 is record 2, the newest. A click on the window itself undoes the choice in both places
// that hold it, the list's index and CHOSEN_RECORD_TEXT.
TEST(SearchFocus, AClickOnTheWindowChoosesNoRow) {
    Folder f;
    f.visits(std::vector<Visit>(2));
    Session s;
    const Labedit& m = s.start(f);
    s.d.choose("LIST1", 0);
    EXPECT_EQ(m.state().CHOSEN_RECORD_TEXT, "2");
    s.d.click_form("MAINFORM", 100, 900);
    EXPECT_EQ(s.d.control("MAINFORM.LIST1").list_index(), -1);
    EXPECT_EQ(m.state().CHOSEN_RECORD_TEXT, "");
    EXPECT_EQ(s.d.form("MAINFORM").ime_mode(), qv::ImeMode::Off);
}

// The click on the row opens the memo board, and its text is edited but not confirmed. Leaving by
// BUTTON56 drops the edit, so SIND2 has to be the same byte for byte as before the session.
TEST(Leaving, WithTheMemoBoardOpenStoresNothing) {
    Folder f;
    f.visits(std::vector<Visit>(1));
    memos(f, {{"元のメモ"}});
    const std::string before = f.bytes("SIND2");
    Session s;
    s.start(f);
    s.d.choose("LIST1", 0);
    s.d.control("FORM8.EDIT374").user_edit("書きかけ", 0);
    s.d.click("MAINFORM.BUTTON56");
    EXPECT_TRUE(s.d.ended());
    EXPECT_EQ(s.last_started(), "menuhub.EXE ");
    EXPECT_EQ(f.bytes("SIND2"), before);
}

}  // namespace
}  // namespace labedit_test
