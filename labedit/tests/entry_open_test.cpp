// Opening a visit in the data-entry form from the list: the visit columns from the visit chain, the
// visit files read into the result table, and what the form shows of them.
#include "entry_fixture.h"

namespace labedit_test {
namespace {

using qv::data_file::ITEM_VALUE;

// The opened visit stands in column 4 and the earlier ones to its left in chain order, with index
// 0 unused. Columns left over hold "0" and lie at the left. Deleted visits drop out before the
// last four are taken: 3, 7, 9, 12 without 7 fills columns 2 to 4 with 3, 9 and 12.
TEST(EntryOpen, VisitColumnsAreTheLastFourUndeletedVisitsOfTheChain) {
    struct Case {
        std::vector<long> chain;  // chain of the opened record, the last record
        std::vector<long> deleted;
        std::array<std::string, 5> vrec;
    };
    const Case cases[] = {
        {{3, 7, 12}, {}, {"", "0", "3", "7", "12"}},
        {{3, 7, 9, 12}, {7}, {"", "0", "3", "9", "12"}},
        {{2, 5, 8, 10, 11, 12}, {}, {"", "8", "10", "11", "12"}},
        // An entry naming no record of DATA is dropped: no column shows another column's values.
        {{3, 99, 12}, {}, {"", "0", "0", "3", "12"}},
    };
    for (const Case& c : cases) {
        EntryFolder f;
        std::vector<Visit> visits(12);
        // Record numbers begin at 1 and the vector at 0, hence the minus one; index 11 below is
        // record 12.
        for (long d : c.deleted) visits[static_cast<std::size_t>(d - 1)] = deleted_visit();
        visits[11].chain = c.chain;
        f.entry_visits(visits);
        Session s;
        const Labedit& m = s.start(f);
        open_visit(s, 12);
        EXPECT_EQ(entry(m).VREC, c.vrec);
        EXPECT_EQ(m.state().CURRENT_RECORD, 12);
        EXPECT_TRUE(s.d.sounds().empty());
    }
}

// A chain cut short by a 0 before its own record ends in another visit: that visit is not the record
// chosen, and the form does not open on it.
TEST(EntryOpen, AChainThatEndsBeforeItsOwnRecordIsNotOpened) {
    EntryFolder f;
    std::vector<Visit> visits(12);
    visits[11].chain = {3, 0, 7, 12};
    f.entry_visits(visits);
    Session s;
    const Labedit& m = s.start(f);
    s.d.expect_message("CAUTION!", qv::piece("開けません"));
    open_visit(s, 12);
    // The reading stops at the 0, so 3 is the last visit found and lands in the column of the one
    // being entered. As it is not the 12 chosen, the form is refused and nothing counts as loaded.
    EXPECT_EQ(entry(m).VREC[4], "3");
    EXPECT_FALSE(entry(m).loaded);
    EXPECT_TRUE(s.d.form("MAINFORM").visible());
}

// A numeric result is set right in ten characters, so "12" gets eight blanks before it. Sediment
// lines keep their stored text, and a blank field becomes the empty text, not ten blanks. A lone
// character left by a stray key counts as no value, as "ｲ" in item 12 and "q" in the urine field
// show.
TEST(EntryOpen, ResultsLoadRightAlignedSedimentAsStoredAndStrayKeysAsNothing) {
    EntryFolder f;
    f.entry_visits({visit_with_chain({1}), visit_with_chain({1, 2})});
    f.data(2, ITEM_VALUE, "12", 5);
    f.data(2, ITEM_VALUE, "ｲ", 12);
    f.data(2, ITEM_VALUE, "E1", 13);
    f.data(2, ITEM_VALUE, "1-4", 63);
    // A slot of TUKETA becomes the item 100 higher, so these two are items 142 and 143. Both store
    // the same text, but the first is kept as stored and the second is set right.
    f.set(qv::tuketa::LAYOUT, 2, qv::companion::SLOT, "1/WF", 42);
    f.set(qv::tuketa::LAYOUT, 2, qv::companion::SLOT, "1/WF", 43);
    f.set(qv::tuketa::LAYOUT, 2, qv::tuketa::PRINT_STATUS, "1");
    f.data(2, qv::data_file::URINE_SG, "q");
    f.data(2, qv::data_file::REMARKS, "abc");
    f.data(1, ITEM_VALUE, "30", 1);
    // All sixty values of the earlier visit are alike, so whichever of them feeds an added item,
    // column 3 must show 9.
    f.wbcc(1, std::vector<std::string>(60, "9%"));
    std::vector<std::string> wbcc(60);
    // Elements 18 to 20 feed the added items 1 to 3. Of "45.2% H" only the number before the
    // percent sign is loaded.
    wbcc[18] = "45.2% H";
    wbcc[19] = "3%";
    wbcc[20] = "1234.5678901";
    f.wbcc(2, wbcc);
    Session s;
    const Labedit& m = s.start(f);
    open_visit(s, 2);
    const auto& st = entry(m);
    const auto& r = st.RESULTS[4];
    EXPECT_EQ(r[5], "        12");
    EXPECT_EQ(r[12], "") << "a stray key loads as no value";
    EXPECT_EQ(r[13], "        E1");
    EXPECT_EQ(r[63], "1-4") << "a sediment line is whole in its first item";
    EXPECT_EQ(r[142], "1/WF");
    EXPECT_EQ(r[143], "      1/WF");
    EXPECT_EQ(r[199], "         1");
    EXPECT_EQ(r[6], "") << "a blank field is the empty text";
    EXPECT_EQ(st.VISIT_URINE_SG[4], "");
    // The remarks keep their fixed length of 200 bytes, although only three were written.
    EXPECT_EQ(st.VISIT_REMARKS[4].size(), 200u);
    EXPECT_EQ(st.EXTRA_ITEM[1][4], "      45.2");
    EXPECT_EQ(st.EXTRA_ITEM[2][4], "         3");
    EXPECT_EQ(st.EXTRA_ITEM[3][4], "1234.5678901") << "a value wider than its column is kept whole";
    // A visit that exists but has no value gives ten blanks here, while a column without a visit
    // gives the empty text. The two must not be taken for each other.
    EXPECT_EQ(st.EXTRA_ITEM[4][4], "          ");
    EXPECT_EQ(st.RESULTS[3][1], "        30") << "column 3 is the earlier visit";
    EXPECT_EQ(st.EXTRA_ITEM[1][3], "         9");
    EXPECT_EQ(st.EXTRA_ITEM[1][1], "") << "a column without a visit has no added items";
    // Grid page 0: the earlier visit with its flag, the current one with its flag cell.
    EXPECT_EQ(s.d.text("EDIT216"), "        30  H") << "above a blank upper limit";
    EXPECT_EQ(s.d.text("EDIT251"), "          12");
    EXPECT_EQ(s.d.text("EDIT281"), " H");
    EXPECT_EQ(s.d.text("EDIT154"), "   ") << "an empty column shows its blank text and no flag";
    EXPECT_EQ(s.d.text("EDIT147"), "K   ");
}

TEST(EntryOpen, OpeningAnotherVisitLeavesNothingOfTheFormerOne) {
    EntryFolder f;
    // Visit 4 has a chain of four and fills every column. Visit 5 has only itself, so columns 1 to
    // 3 have to be emptied when it is opened next.
    f.entry_visits({visit_with_chain({1}), visit_with_chain({1, 2}), visit_with_chain({1, 2, 3}),
                    visit_with_chain({1, 2, 3, 4}), visit_with_chain({5})});
    for (long n = 1; n <= 4; ++n) f.wbcc(n, std::vector<std::string>(60, "7%"));
    for (long n = 1; n <= 4; ++n) f.data(n, ITEM_VALUE, "5", 1);
    Session s;
    const Labedit& m = s.start(f);
    open_visit(s, 4);
    // Proves that the leftmost column was really filled; without that, finding it empty later
    // would say nothing.
    EXPECT_EQ(entry(m).EXTRA_ITEM[1][1], "         7");
    s.d.click("BUTTON58");  // back to the list
    s.d.form("MAINFORM");
    open_visit(s, 5);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(entry(m).EXTRA_ITEM[1][static_cast<std::size_t>(c)], "") << c;
        EXPECT_EQ(entry(m).RESULTS[static_cast<std::size_t>(c)][1], "") << c;
    }
}

// Everything two forms of one resource hold, compared: the form's own state, each control's, the drawings.
void expect_same_form(const qv::Form& again, const qv::Form& fresh) {
    auto focused = [](const qv::Form& f) { return f.focused() ? f.focused()->name() : std::string(); };
    EXPECT_EQ(focused(again), focused(fresh));
    qv::Form::State a = again.state(), b = fresh.state();
    a.focused = b.focused = nullptr;  // controls of two forms
    EXPECT_TRUE(a == b) << "the form's own state";
    // This has to stop the function on a difference, because the loop below uses one index for the
    // controls of both forms.
    ASSERT_EQ(again.controls().size(), fresh.controls().size());
    for (std::size_t k = 0; k < again.controls().size(); ++k) {
        const qv::Control& c = *again.controls()[k];
        EXPECT_TRUE(c.state() == fresh.controls()[k]->state())
            << c.name() << ": " << c.text() << " / " << fresh.controls()[k]->text();
    }
    EXPECT_TRUE(again.surface().ops() == fresh.surface().ops()) << "the drawings";
}

TEST(EntryOpen, TheFormLoadedAgainForASecondVisitIsTheFormBuiltFreshForIt) {
    Registrable f(2);
    Session s;
    s.start(f);
    // The first visit's form worked in: another page, a value typed, and the window's properties changed
    // as a program may change them; then back to the list.
    open_visit(s, 1);
    // The reference is kept for its address: further down it proves that the second visit gets the
    // same form object, in which leftovers of the first could survive.
    qv::Form& first = s.d.form("FORM4");
    s.d.click("BUTTON65");
    s.d.scroll_to("VSCROLL1", 0);
    s.d.type_line("EDIT247", "30");
    first.set_caption("?");
    first.move(1, 2, 3, 4);
    first.set_ime_mode(qv::ImeMode::Off);
    first.surface().print_at(5, 5, "drawn");
    // The list gets another value for each of several properties, so a reload that forgets one of
    // them differs from the fresh form.
    qv::Control& list = first.control("COMBO3");
    list.set_items({{"row", 7}});
    list.set_list_index(0);
    list.set_visible(true);
    list.set_back_colour(qv::Rgb{1, 2, 3});
    list.move(9, 9, 9, 9);
    // Leaves without registering, so the typed 30 never reaches the files, and both sessions read
    // the same data for visit 2.
    s.d.click("BUTTON58");
    s.d.form("MAINFORM");
    open_visit(s, 2);
    ASSERT_EQ(&s.d.form("FORM4"), &first) << "the form of the first visit, loaded again";
    // The second session has never opened another visit. Its form is the measure for the one
    // loaded again.
    Session fresh;
    fresh.start(f);
    open_visit(fresh, 2);
    expect_same_form(s.d.form("FORM4"), fresh.d.form("FORM4"));
}

TEST(EntryOpen, VisitFilesChangedElsewhereAreReadAnewAtTheNextOpening) {
    EntryFolder f;
    f.entry_visits({visit_with_chain({1}), visit_with_chain({1, 2})});
    f.data(1, ITEM_VALUE, "30", 1);
    f.data(2, ITEM_VALUE, "12", 5);
    Session s;
    const Labedit& m = s.start(f);
    open_visit(s, 2);
    EXPECT_EQ(entry(m).RESULTS[3][1], "        30");
    EXPECT_EQ(entry(m).RESULTS[4][5], "        12");
    // Another workstation changes both visits while the list is shown.
    s.d.click("BUTTON58");
    // The change falls between two openings in one session, where results kept from the first
    // reading would still show 30 and 12.
    f.data(1, ITEM_VALUE, "31", 1);
    f.data(2, ITEM_VALUE, "13", 5);
    s.d.form("MAINFORM");
    open_visit(s, 2);
    EXPECT_EQ(entry(m).RESULTS[3][1], "        31");
    EXPECT_EQ(entry(m).RESULTS[4][5], "        13");
}

TEST(EntryOpen, VisitFilesAreFoundWhateverTheCaseOfTheirNames) {
    EntryFolder f;
    f.entry_visits({visit_with_chain({1})});
    f.set(qv::tuketa::LAYOUT, 1, qv::companion::SLOT, "41", 1);
    f.set(qv::tuketa_2::LAYOUT, 1, qv::companion::SLOT, "42", 1);
    f.set(qv::tuke_2021::LAYOUT, 1, qv::tuke_2021::KANA_NAME_2, "ｼﾞﾛｳ");
    f.set(qv::kens::LAYOUT, 1, qv::kens::MEAL_TIMING, "1");
    // A data folder copied from Windows spells the names as it likes.
    for (const auto& [name, copied] :
         {std::pair{"TUKETA", "tuketa"}, {"TUKETA_2", "Tuketa_2"}, {"TUKE_2021", "tuke_2021"}, {"KENS", "Kens"}})
        std::filesystem::rename(f.file(name), f.file(copied));
    Session s;
    const Labedit& m = s.start(f);
    open_visit(s, 1);
    const auto& st = entry(m);
    // Slot 1 of TUKETA is item 101 and slot 1 of TUKETA_2 is item 201, so each of these values
    // proves that its own file was found.
    EXPECT_EQ(st.RESULTS[4][101], "        41");
    EXPECT_EQ(st.RESULTS[4][201], "        42");
    EXPECT_NE(st.VISIT_NAME_KANA[4].find("ｼﾞﾛｳ"), std::string::npos);  // the name's second part, from TUKE_2021
    EXPECT_EQ(st.MEAL_TIMING, "1");
}

TEST(EntryOpen, AVisitFileHeldElsewhereForLongShowsTheBusyMessageAndTheListAgain) {
    EntryFolder f;
    f.entry_visits({visit_with_chain({1}), visit_with_chain({1, 2})});
    f.data(2, ITEM_VALUE, "12", 5);
    Session s;
    const Labedit& m = s.start(f);
    // Another workstation holds the earlier visit's TUKETA record for longer than the retries last.
    qv::RecordFile holder(f.file("TUKETA"), qv::tuketa::LAYOUT, qv::OpenMode::locking);
    qv::Record held(qv::tuketa::LAYOUT);
    holder.read(1, held);
    s.d.expect_message("ＢＵＳＹ", qv::piece("ビジー"));
    open_visit(s, 2);
    EXPECT_FALSE(entry(m).loaded) << "a visit not read whole cannot be registered";
    // The visit's own DATA record is free and holds "12" for this item. It still must not show,
    // because a failed reading leaves no half-filled columns behind.
    EXPECT_EQ(entry(m).RESULTS[4][5], "");
    EXPECT_EQ(entry(m).RESULTS[3][1], "");
    EXPECT_TRUE(s.d.form("MAINFORM").visible()) << "the list as it stood, not read again while the file is held";
}

TEST(EntryOpen, HeaderShowsTheVisitBeingEntered) {
    EntryFolder f;
    f.master("IRAI.DA", {irai_line("c1", "内科", "健診Ａ"), irai_line("c2", "外科", "健診Ｂ")});
    Visit v = visit_with_chain({1});
    v.kanji = "山田太郎";
    v.kana = "ﾔﾏﾀﾞ ﾀﾛｳﾀﾛｳﾀﾛｳﾀﾛｳﾀﾛｳ";  // 20 bytes, the tail in TUKE_2021
    v.kana2 = "ｳ";
    v.chart = "0000000123";
    v.requester = "2";
    v.checkup = "1";
    v.date = "2024/05/10";
    f.entry_visits({v});
    f.data(1, qv::data_file::SEX, "1");
    f.data(1, qv::data_file::BIRTH_DATE, "S35/04/01");
    f.data(1, qv::data_file::AGE, "64");
    f.set(qv::kens::LAYOUT, 1, qv::kens::KENS_TEXT_15, "2024");
    f.set(qv::kens::LAYOUT, 1, qv::kens::MEAL_TIMING, "4");
    f.setting(qv::settings::IN_DATA, "2");
    Session s;
    const Labedit& m = s.start(f);
    open_visit(s, 1);
    EXPECT_EQ(s.d.form("FORM4").caption(), "Quorvale_検査データ入力／編集");
    EXPECT_EQ(s.d.text("EDIT342"), "0000000123");
    // The chart number is shown without its leading zeros, while the ID field above keeps all ten
    // digits.
    EXPECT_EQ(s.d.text("EDIT118"), "123");
    EXPECT_EQ(s.d.text("EDIT121"), "2024/05/10");
    EXPECT_EQ(s.d.text("EDIT324"), "山田太郎            ") << "the head padded to 20 bytes";
    // The first 20 bytes come from DATA and the last ｳ from TUKE_2021, joined without a gap.
    EXPECT_EQ(s.d.text("EDIT326"), "ﾔﾏﾀﾞ ﾀﾛｳﾀﾛｳﾀﾛｳﾀﾛｳﾀﾛｳｳ");
    EXPECT_EQ(s.d.text("EDIT328"), "男");
    EXPECT_EQ(s.d.text("EDIT331"), "S35/04/01");
    EXPECT_EQ(s.d.text("EDIT334"), "64");
    // Derived from the stored birth date: S35 is 1925 + 35 = 1960.
    EXPECT_EQ(entry(m).BIRTH_YEAR_WESTERN, "1960");
    ASSERT_NE(s.d.surface("FORM4").text_at(1152, 132), nullptr);
    EXPECT_EQ(s.d.surface("FORM4").text_at(1152, 132)->text, "1960 年");
    EXPECT_EQ(s.d.control("COMBO6").list_index(), 2);
    EXPECT_EQ(s.d.text("COMBO6"), "  2  外科");
    // The visit carries both a source, row 2, and a check-up name, row 1. COMBO6 still shows the
    // source, and only this heading prefers the check-up.
    EXPECT_EQ(s.d.text("EDIT322"), "健診Ａ") << "the check-up name wins over the requesting source";
    EXPECT_EQ(s.d.text("EDIT273"), "2024");
    EXPECT_EQ(s.d.control("COMBO17").list_index(), 4);
    EXPECT_EQ(s.d.text("EDIT246"), "        2024/05/10");
    EXPECT_EQ(s.d.text("EDIT153"), "    ");
    EXPECT_TRUE(s.d.form("FORM4").visible());
    EXPECT_FALSE(s.d.form("MAINFORM").visible());
    EXPECT_EQ(s.d.form("FORM4").pointer(), qv::Pointer::Arrow);
}

TEST(EntryOpen, ARequesterIndexOutOfRangeShowsNoRequester) {
    EntryFolder f;
    f.master("IRAI.DA", {irai_line("c1", "内科", "健診Ａ")});
    Visit earlier = visit_with_chain({1});
    earlier.requester = "1";
    Visit v = visit_with_chain({1, 2});
    // Read as a number this lies far beyond the single row of the list, so it has to be checked
    // against the range before it serves as an index. The result is an empty name and no row
    // chosen.
    v.requester = "9E+99";
    f.entry_visits({earlier, v});
    Session s;
    s.start(f);
    open_visit(s, 2);
    // The earlier visit has a valid index and keeps its name, so the bad one affects only its own
    // column.
    EXPECT_EQ(s.d.text("EDIT320"), "内科");
    EXPECT_EQ(s.d.text("EDIT322"), "");
    EXPECT_EQ(s.d.control("COMBO6").list_index(), -1);
}

}  // namespace
}  // namespace labedit_test
