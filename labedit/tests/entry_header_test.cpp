// The header of the data-entry form as a person edits it: each field committed with Enter, the age from the birth and
// examination dates, the option lists with the check-up year, and what a registration then stores.
#include "common/sjis_text.h"
#include "entry_fixture.h"

namespace labedit_test {
namespace {

using qv::Answer;
using qv::data_file::LAYOUT;

// The field's text replaced by `text`, then Enter, as a person selects the field's text and types over it.
void commit(Session& s, const std::string& field, const std::string& text) {
    s.d.focus(field);
    // The -1 carries the selection to the end of the text. Typing without a selection adds to what
    // the field holds, as the kanji name test shows, so without this line the old text would stay
    // in front of the new.
    s.d.control(field).user_select(0, -1);
    s.d.type_line(field, text);
}

// Gives write access to the live entry state, so a test can plant results in memory that no file
// holds. The reference stays bound to the open form's state: what a later commit changes is seen
// through it without asking again.
qv::labedit::EntryState& state(const Labedit& m) { return const_cast<qv::labedit::EntryState&>(entry(m)); }

// With no control focused the answer is the form's own name, so an expected "FORM4" in these tests
// means that the focus has left the fields altogether, while a field's name means that it stayed
// there or moved on.
std::string focused(Session& s) {
    const qv::Control* c = s.d.form("FORM4").focused();
    return c == nullptr ? "FORM4" : c->name();
}

// The western birth year is drawn on the form's surface and is no control, so it is found by the
// position of its drawing. Nothing drawn there gives the empty text.
std::string year_box(Session& s) {
    const qv::DrawOp* op = s.d.surface("FORM4").text_at(1152, 132);
    return op == nullptr ? "" : op->text;
}

// Counts the refusal sound over the whole session, so a test that provokes it more than once has
// to expect the running total.
int sounds(Session& s) { return static_cast<int>(std::count(s.d.sounds().begin(), s.d.sounds().end(), "CP.WAV")); }

// The ten bytes are counted in Shift-JIS, where a full-width digit takes two: "１２３" is six bytes
// and gets four zeros. Shown half-width, the same ID is only seven characters long. Of eleven
// digits the last ten are kept, and an empty entry stays empty instead of becoming ten zeros.
TEST(EntryHeader, IdIsPaddedToTenBytesAndShownHalfWidth) {
    struct Case {
        std::string typed, id, shown;
    } const cases[] = {
        {"123", "0000000123", "0000000123"},
        {"１２３", "0000１２３", "0000123"},
        {"12345678901", "2345678901", "2345678901"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Each case gets its own data folder and session, so no case starts from the ID or the
        // focus that the one before it left.
        Registrable f;
        Open o(f, 1);
        commit(o.s, "EDIT342", c.typed);
        EXPECT_EQ(entry(o.m).EXAMINEE_ID, c.id) << c.typed;
        EXPECT_EQ(o.s.d.text("EDIT342"), c.shown) << c.typed;
        EXPECT_EQ(focused(o.s), "EDIT121") << c.typed;
    }
}

TEST(EntryHeader, NamesCommitOnEnterWholeAndTheKanaIsTakenHalfWidth) {
    Registrable f;
    Open o(f, 1);
    o.s.d.focus("EDIT324");
    o.s.d.control("EDIT324").user_select(0, -1);
    o.s.d.type("EDIT324", "田中一郎");
    // Index 4 of the visit arrays is the column of the visit being entered. The earlier visits
    // stand in the lower columns.
    EXPECT_EQ(entry(o.m).VISIT_NAME_KANJI[4], "山田太郎") << "nothing is taken before Enter";
    // Enter in the middle of the text takes the whole text.
    o.s.d.type("EDIT324", "田中一郎田中一郎田中一郎");
    o.s.d.control("EDIT324").user_select(4, 4);
    o.s.d.enter("EDIT324");
    // The twelve characters typed second joined the four already in the field, which makes
    // sixteen. Enter at position 4 neither cuts the text there nor puts a break into it.
    EXPECT_EQ(o.s.d.text("EDIT324"), "田中一郎田中一郎田中一郎田中一郎");
    EXPECT_EQ(entry(o.m).VISIT_NAME_KANJI[4], "田中一郎田中一郎田中一郎田中一郎");
    EXPECT_EQ(focused(o.s), "EDIT326");
    // The kana field asks for half-width katakana: what is typed arrives half-width, and is kept so.
    commit(o.s, "EDIT326", "アイウ エオカキクケコサシスセソタチツテト");
    // Twenty kana and one space make 21 half-width bytes, one more than the first name field of
    // the visit file holds. The field and the memory still keep the name whole.
    EXPECT_EQ(o.s.d.text("EDIT326"), "ｱｲｳ ｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ");
    EXPECT_EQ(entry(o.m).VISIT_NAME_KANA[4], "ｱｲｳ ｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ");
    EXPECT_EQ(focused(o.s), "EDIT328");
}

TEST(EntryHeader, SexIsTestedByItsNumberAndRecomputesOnlyWhatDependsOnIt) {
    Registrable f;
    // The visit starts with sex 2, so the refused 3 can be seen to leave it alone and the later 1
    // is a real change.
    f.data(1, qv::data_file::SEX, "2");
    Open o(f, 1);
    auto& st = state(o.m);
    st.RESULTS[4][20] = "       1.0";
    // The planted 9.99 works as a marker: a recomputation of this item would replace it, so
    // finding it again after the commit proves that the item was left out.
    st.RESULTS[4][290] = "      9.99";  // FIB-4 does not depend on the sex
    o.s.d.expect_message("bad stile!", "性別の入力形式に誤りがあります。   ");
    commit(o.s, "EDIT328", "3");
    EXPECT_EQ(st.VISIT_SEX[4], "2");
    EXPECT_EQ(focused(o.s), "EDIT328");
    EXPECT_EQ(o.s.d.text("EDIT328"), "3") << "the refused text stays without its line break";
    commit(o.s, "EDIT328", "1");
    EXPECT_EQ(o.s.d.text("EDIT328"), "男");
    EXPECT_EQ(st.VISIT_SEX[4], "1");
    // Item 249 was not planted. It appears through the commit of the sex, computed with the 1.0
    // placed in item 20.
    EXPECT_EQ(st.RESULTS[4][249], "      63.1");
    EXPECT_EQ(st.RESULTS[4][290], "      9.99");
    EXPECT_EQ(focused(o.s), "EDIT331");
    // "01" passes because its number is 1, but it is held as typed, and the field shows 男 for the
    // text "1" and nothing for this one.
    commit(o.s, "EDIT328", "01");
    EXPECT_EQ(o.s.d.text("EDIT328"), "");
    EXPECT_EQ(st.VISIT_SEX[4], "01");
}

// The western year is the era's base plus its year: S45 is 1925 + 45 = 1970, H31 is 1988 + 31 =
// 2019, R07 is 2018 + 7 = 2025 and M45 is 1867 + 45 = 1912. The age is the difference of the
// years, less one before the birthday: on 2024/01/01 a birth on 1970/01/02 gives 53, a day later
// 54.
TEST(EntryHeader, BirthDateGivesTheAgeOnTheExaminationDateInEveryFormOfTheEraLetter) {
    struct Case {
        std::string exam, typed, stored, age, year;
    } const cases[] = {
        {"2024/01/02", "S45/01/02", "S45/01/02", "54", "1970 年"},
        {"2024/01/01", "S45/01/02", "S45/01/02", "53", "1970 年"},
        {"2024/01/02", "H31/06/01", "H31/06/01", "4", "2019 年"},
        {"2025/04/01", "R07/04/01", "R07/04/01", "0", "2025 年"},
        // The kana that the same key types in kana mode, and any separator: stored in the one form.
        {"2024/01/02", "ﾄ45/01/02", "S45/01/02", "54", "1970 年"},
        {"2025/04/01", "ｽ07/04/01", "R07/04/01", "0", "2025 年"},
        {"2024/01/02", "S45-01-02", "S45/01/02", "54", "1970 年"},
        {"2024/01/02", "M45/07/29", "M45/07/29", "111", "1912 年"},
    };
    for (const Case& c : cases) {
        Registrable f;
        // The examination date has to be in the file before the visit is opened, because the age
        // is counted to that date and not to the session's today.
        f.data(1, qv::data_file::EXAM_DATE, c.exam);
        Open o(f, 1);
        commit(o.s, "EDIT331", c.typed);
        const auto& st = entry(o.m);
        EXPECT_EQ(st.VISIT_BIRTH_DATE[4], c.stored) << c.typed;
        EXPECT_EQ(st.VISIT_AGE[4], c.age) << c.typed;
        EXPECT_EQ(o.s.d.text("EDIT334"), c.age) << c.typed;
        EXPECT_EQ(year_box(o.s), c.year) << c.typed;
        // The state holds the bare year, and only the drawing carries the suffix, so the two are
        // compared with the suffix added.
        EXPECT_EQ(st.BIRTH_YEAR_WESTERN + " 年", c.year) << c.typed;
        EXPECT_EQ(focused(o.s), "FORM4") << c.typed;
        EXPECT_EQ(sounds(o.s), 0) << c.typed;
    }
}

// A refusal comes in one of two ways, never both: a message box, or the sound alone. Either way
// the stored birth date, the age, the western year and its drawing stay as they were and the focus
// does not leave the field. The values kept are the fixture's: S49/01/01 is 1974, which makes 50
// on 2024/01/02.
TEST(EntryHeader, AMalformedBirthDateIsRefusedAndNothingOfItIsKept) {
    struct Case {
        std::string typed;
        bool message;  // the message box, else the refusal sound
    } const cases[] = {
        {"S65/01/01", true},          {"H32/01/01", true},  {"S45/1/2", true},    {"", true},
        {"S45/13/01", false},         {"X45/01/02", false}, {"S00/01/02", false}, {"S45/02/30", false},
        {"S4x/01/02", false},         {"R07/01/01", true},  // born after the examination: a negative age
        {"Ｓ４５／０１／０２", true},
    };
    for (const Case& c : cases) {
        Registrable f;
        f.data(1, qv::data_file::EXAM_DATE, "2024/01/02");
        Open o(f, 1);
        // A message has to be announced before the commit that raises it. The cases refused by the
        // sound announce none.
        if (c.message) o.s.d.expect_message("bad stile!", "生年月日の入力形式に誤りがあります。   ");
        // Taken after the opening and before the commit, so the comparison below is with the year
        // drawn for the stored birth date.
        const std::string box = year_box(o.s);
        commit(o.s, "EDIT331", c.typed);
        const auto& st = entry(o.m);
        EXPECT_EQ(st.VISIT_BIRTH_DATE[4], "S49/01/01") << c.typed;
        EXPECT_EQ(st.VISIT_AGE[4], "50") << c.typed;
        EXPECT_EQ(o.s.d.text("EDIT334"), "50") << c.typed;
        EXPECT_EQ(st.BIRTH_YEAR_WESTERN, "1974") << c.typed;
        EXPECT_EQ(year_box(o.s), box) << c.typed;
        EXPECT_EQ(sounds(o.s), c.message ? 0 : 1) << c.typed;
        EXPECT_EQ(focused(o.s), "EDIT331") << c.typed;
    }
}

TEST(EntryHeader, AFullWidthBirthDateIsShownHalfWidthAndASecondEnterTakesIt) {
    Registrable f;
    f.data(1, qv::data_file::EXAM_DATE, "2024/01/02");
    Open o(f, 1);
    o.s.d.expect_message("bad stile!", "生年月日の入力形式に誤りがあります。   ");
    commit(o.s, "EDIT331", "Ｓ４５／０１／０２");
    EXPECT_EQ(o.s.d.text("EDIT331"), "S45/01/02");
    // Enter alone, with nothing typed again: the first refusal already left the half-width text in
    // the field, and that text now passes. Only one message is announced, for the first Enter.
    o.s.d.enter("EDIT331");
    EXPECT_EQ(entry(o.m).VISIT_BIRTH_DATE[4], "S45/01/02");
    EXPECT_EQ(entry(o.m).VISIT_AGE[4], "54");
}

// The birth date S45/03/12 is 1970/03/12, so the two dates typed lie on the 54th birthday and on
// the day before it. Full-width characters are made half-width, and blanks of either width around
// the date are dropped before it is stored.
TEST(EntryHeader, ExaminationDateGivesTheAgeTheHeadingAndTheDerivedResults) {
    struct Case {
        std::string typed, stored, age;
    } const cases[] = {
        {"2024/03/12", "2024/03/12", "54"},
        {"2024/03/11", "2024/03/11", "53"},
        {"２０２４／０３／１２", "2024/03/12", "54"},
        {"　2024/03/12 ", "2024/03/12", "54"},
    };
    for (const Case& c : cases) {
        Registrable f;
        f.data(1, qv::data_file::BIRTH_DATE, "S45/03/12");
        f.data(1, qv::data_file::SEX, "1");
        Open o(f, 1);
        auto& st = state(o.m);
        st.RESULTS[4][1] = "        30";
        st.RESULTS[4][2] = "        25";
        // Items 1, 2 and 37 are what FIB-4 is worked out from, besides the age. The 20.0 enters
        // the formula as 200, and the 25 by its square root, 5. At 53 the result is 53 × 30 / (200
        // × 5) = 1.59.
        st.RESULTS[4][37] = "      20.0";
        commit(o.s, "EDIT121", c.typed);
        const std::string& shown = c.stored;
        EXPECT_EQ(o.s.d.text("EDIT121"), shown) << c.typed;
        // The heading over the current column repeats the date behind eight blanks, so a commit
        // has to renew both places.
        EXPECT_EQ(o.s.d.text("EDIT246"), "        " + shown) << c.typed;
        EXPECT_EQ(st.VISIT_EXAM_DATE[4], shown) << c.typed;
        EXPECT_EQ(st.VISIT_AGE[4], c.age) << c.typed;
        EXPECT_EQ(o.s.d.text("EDIT334"), c.age) << c.typed;
        // FIB-4 with the new age: 54 × 30 / (200 × 5) = 1.62.
        EXPECT_EQ(qv::trimmed(st.RESULTS[4][290]), c.age == "54" ? "1.62" : "1.59") << c.typed;
        EXPECT_EQ(focused(o.s), "FORM4") << c.typed;
    }
}

// Month and day need two digits each, the day has to exist in its month, and nothing may follow
// it. Here the field goes back to the date held, while a refused sex or birth date leaves what was
// typed in its field.
TEST(EntryHeader, AMalformedExaminationDateIsRefusedAndTheHeldDateShownAgain) {
    for (const std::string typed : {"2024/4/1", "", "abc", "2024/02/30", "2024/03/12/1"}) {
        Registrable f;
        Open o(f, 1);
        o.s.d.expect_message("CAUTION!", "日付の設定に誤りがあります！  ");
        commit(o.s, "EDIT121", typed);
        EXPECT_EQ(entry(o.m).VISIT_EXAM_DATE[4], "2024/05/10") << typed;
        EXPECT_EQ(o.s.d.text("EDIT121"), "2024/05/10") << typed;
        EXPECT_EQ(o.s.d.text("EDIT246"), "        2024/05/10") << typed;
        EXPECT_EQ(entry(o.m).VISIT_AGE[4], "50") << typed;
    }
}

TEST(EntryHeader, ABirthDateTypedWithoutEnterIsTakenWithTheExaminationDate) {
    Registrable f;
    Open o(f, 1);
    o.s.d.focus("EDIT331");
    o.s.d.type("EDIT331", "S45/03/12");
    // Typing alone changes only the field; the state keeps the old birth date until something
    // takes it.
    EXPECT_EQ(entry(o.m).VISIT_BIRTH_DATE[4], "S49/01/01");
    commit(o.s, "EDIT121", "2024/03/12");
    EXPECT_EQ(entry(o.m).VISIT_BIRTH_DATE[4], "S45/03/12");
    // 54 can only come from both new dates together: with the old birth date of 1974 the age on
    // 2024/03/12 would be 50.
    EXPECT_EQ(entry(o.m).VISIT_AGE[4], "54");
}

TEST(EntryHeader, OptionListsStoreTheirLinesAndTheCheckupNameAsksForItsYear) {
    Registrable f;
    // One master line feeds both lists: element 1 is the name of a requesting source for COMBO6
    // and element 2 a check-up name for COMBO7. The second line carries only a source.
    qv::MasterLine checkup(11);
    checkup[1] = "内科";
    checkup[2] = "特定健診";
    f.master("IRAI.DA", {checkup, irai_line("", "外科")});
    // The year proposed goes by fiscal years, which begin on 1 April, so 2019/04/15 already gets
    // the new era's name.
    f.data(1, qv::data_file::EXAM_DATE, "2019/04/15");
    Open o(f, 1);
    auto& st = state(o.m);
    o.s.d.choose("COMBO6", 2);
    // The row's number is stored as text, and row 0 is stored as "0", not as an empty text.
    EXPECT_EQ(st.VISIT_CHOICE[6][4], "2");
    o.s.d.choose("COMBO6", 0);
    EXPECT_EQ(st.VISIT_CHOICE[6][4], "0");
    // The proposal sent back without a year is refused with the sound and asked again.
    o.s.d.expect_input("健診実施年度の入力", "年度を入力して下さい( 例：令和12年度 )", "令和年度");
    o.s.d.expect_input("健診実施年度の入力", "令和6年度");
    o.s.d.choose("COMBO7", 1);
    // The last dialog shown is the second one, and it offers the bare proposal again after the
    // first answer was refused.
    EXPECT_EQ(o.s.d.dialogs_shown().back().default_text, "令和年度");
    EXPECT_EQ(sounds(o.s), 1);
    EXPECT_EQ(st.VISIT_CHOICE[7][4], "1");
    EXPECT_EQ(st.CHECKUP_YEAR_TEXT, "令和6年度");
    EXPECT_EQ(o.s.d.text("EDIT273"), "令和6年度");
    // A Cancel keeps the year shown and held.
    o.s.d.expect_input("健診実施年度の入力", qv::cancelled_text);
    o.s.d.choose("COMBO7", 1);
    EXPECT_EQ(st.CHECKUP_YEAR_TEXT, "令和6年度");
    EXPECT_EQ(o.s.d.text("EDIT273"), "令和6年度");
    // Row 0 takes the check-up name away, and the year goes with it, both from the state and from
    // its field. No dialog is announced for it.
    o.s.d.choose("COMBO7", 0);
    EXPECT_EQ(st.CHECKUP_YEAR_TEXT, "");
    EXPECT_EQ(o.s.d.text("EDIT273"), "");
}

TEST(EntryHeader, AnEraBeforeThe2019FiscalYearIsProposedAsHeisei) {
    Registrable f;
    qv::MasterLine checkup(11);
    checkup[1] = "内科";
    checkup[2] = "特定健診";
    f.master("IRAI.DA", {checkup});
    // The last day of fiscal 2018, so the proposal still carries the old era's name.
    f.data(1, qv::data_file::EXAM_DATE, "2019/03/31");
    Open o(f, 1);
    o.s.d.expect_input("健診実施年度の入力", "平成30年度");
    o.s.d.choose("COMBO7", 1);
    EXPECT_EQ(o.s.d.dialogs_shown().back().default_text, "平成年度");
}

TEST(EntryHeader, WhatTheHeaderTookIsWhatTheRegistrationStores) {
    Registrable f;
    // The stored year goes with a stored choice of 5, which has no row here. Neither the opening
    // nor the registration may clear the year on that account.
    f.set(qv::kens::LAYOUT, 1, qv::kens::KENS_TEXT_15, "令和5年度");
    f.data(1, qv::data_file::choice_field(7),
           "5");  // a check-up name no longer in the list
    Open o(f, 1);
    commit(o.s, "EDIT328", "2");
    commit(o.s, "EDIT121", "2024/03/12");
    // The birthday is one day after the examination, so the age stored below is 2024 − 1970 − 1 =
    // 53.
    commit(o.s, "EDIT331", "S45/03/13");
    o.s.d.control("CHECK2").set_value(1);
    o.s.d.click("BUTTON15");
    // From here on the values are read from the files and not from the form's memory. The
    // registration spreads the header over several of them: the western year goes to TUKETA_2 and
    // the check-up year to KENS.
    EXPECT_EQ(f.get(LAYOUT, 1, qv::data_file::SEX), "2");
    EXPECT_EQ(f.get(LAYOUT, 1, qv::data_file::EXAM_DATE), "2024/03/12");
    EXPECT_EQ(f.get(LAYOUT, 1, qv::data_file::BIRTH_DATE), "S45/03/13");
    EXPECT_EQ(f.get(LAYOUT, 1, qv::data_file::AGE), "53");
    EXPECT_EQ(f.get(qv::tuketa_2::LAYOUT, 1, qv::tuketa_2::BIRTH_YEAR_WESTERN), "1970");
    EXPECT_EQ(f.get(qv::kens::LAYOUT, 1, qv::kens::KENS_TEXT_15), "令和5年度")
        << "the year stays while the list has no choice";
}

}  // namespace
}  // namespace labedit_test
