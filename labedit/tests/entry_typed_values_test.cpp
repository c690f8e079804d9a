// What a person types is what the visit files keep, or it is refused with a word: entries wider than
// their field, figures typed full-width, numbers beyond any range, a sex that is no whole 1 or 2, body
// measures no BMI follows from, and derived results whose inputs are gone. A visit whose chain ends in
// another examinee's record is never opened.
#include "common/sjis_text.h"
#include "entry_rows_fixture.h"

namespace labedit_test {
namespace {

using qv::Answer;
using qv::data_file::LAYOUT;

constexpr const char* kTooHigh = "本ソフトで扱えない異常高値のデータが含まれています。";
constexpr const char* kCannotTake = "この数値の大きさは入力できません。 ";

// Item n of visit 1 as its record field holds it.
std::string stored(const Registrable& f, int n) {
    const auto i = static_cast<std::size_t>(n);
    if (n <= 100) return f.get(LAYOUT, 1, qv::data_file::ITEM_VALUE, i);
    return f.get(n <= 200 ? qv::tuketa::LAYOUT : qv::tuketa_2::LAYOUT, 1, qv::companion::SLOT, (i - 1) % 100 + 1);
}

void register_at_once(Open& o) {
    o.s.d.control("CHECK2").set_value(1);
    o.s.d.click("BUTTON15");
}

void commit_header(Open& o, const std::string& field, const std::string& text) {
    o.s.d.focus(field);
    o.s.d.control(field).user_select(0, -1);
    o.s.d.type_line(field, text);
}

TEST(TypedValues, EachRowEntryIsStoredAsShownOrRefusedAtEnter) {
    struct Case {
        int page, row;
        const char* typed;
        int item;
        const char* refusal;  // a piece of the message; nullptr: taken
        const char* held;     // the item afterwards
    } const cases[] = {
        {0, 5, "1234567", 5, nullptr, "   1234567"},
        {0, 5, "12345678", 5, "半角7文字(全角3文字)", ""},  // DATA keeps 7 bytes
        {2, 2, "1234.56789", 106, nullptr, "1234.56789"},
        {2, 2, "1234.5678901", 106, "半角10文字(全角5文字)", ""},  // never its last 10 bytes
        {0, 5, "４５", 5, nullptr, "        45"},
        {0, 5, "－１．５", 5, nullptr, "      -1.5"},
        {0, 5, "＋３", 5, nullptr, "        +3"},
        {3, 1, "(－)", 39, nullptr, "-1"},  // a grade's mark keeps its full-width sign
        {3, 1, "２", 39, nullptr, "2"},
    };
    for (const Case& c : cases) {
        const std::string what = typed_on(c.page, c.row, c.typed);
        Registrable f;
        Open o(f, 1);
        if (c.refusal) o.s.d.expect_message("BAD DATA", qv::piece(c.refusal));
        enter_row(o.s, c.page, c.row, c.typed);
        EXPECT_EQ(item(o, c.item), c.held) << what;
        if (c.refusal) {
            EXPECT_EQ(o.s.d.text(row_box(c.row)), qv::trimmed(c.typed)) << what << ": the row keeps the entry";
            EXPECT_TRUE(o.s.d.control(row_box(c.row)).has_focus()) << what;
        }
        register_at_once(o);
        EXPECT_EQ(stored(f, c.item), qv::trimmed(c.held)) << what << ": stored as held";
    }
}

// A number that no field can hold is refused when the visit is registered, as a result above 9999999
// is: the form stays open with everything typed, and no file changes.
TEST(TypedValues, NumbersBeyondAnyRangeAreTheAbnormallyHighRefusal) {
    struct Case {
        int page, row;
        const char* typed;
    } const cases[] = {
        {0, 5, "1E+400"}, {0, 5, "-1E+400"}, {0, 5, "1E+30"},
        {2, 2, "1E+400"}, {4, 5, "1E+400"},  // urine specific gravity, a header field of DATA
    };
    for (const Case& c : cases) {
        const std::string what = typed_on(c.page, c.row, c.typed);
        Registrable f;
        Open o(f, 1);
        enter_row(o.s, c.page, c.row, c.typed);
        const std::vector<std::string> before = f.all_bytes(1);
        o.s.d.expect_message("CAUTION!", qv::piece(kTooHigh));
        register_at_once(o);
        EXPECT_TRUE(o.s.d.form("FORM4").visible()) << what;
        EXPECT_FALSE(o.s.d.ended()) << what;
        EXPECT_EQ(f.all_bytes(1), before) << what;
    }
    // A stored age beyond any range, which no field lets a person type.
    Registrable f;
    f.data(1, qv::data_file::AGE, "1E+400");
    Open o(f, 1);
    o.s.d.expect_message("CAUTION!", qv::piece(kTooHigh));
    register_at_once(o);
    EXPECT_TRUE(o.s.d.form("FORM4").visible());
}

TEST(TypedValues, ASexOtherThanAWholeOneOrTwoIsRefused) {
    for (const char* typed : {"1.5", "0", "3", "1E+400", "2.0001"}) {
        Registrable f;
        f.data(1, qv::data_file::SEX, "2");
        Open o(f, 1);
        o.s.d.expect_message("bad stile!", "性別の入力形式に誤りがあります。   ");
        commit_header(o, "EDIT328", typed);
        EXPECT_EQ(entry(o.m).VISIT_SEX[4], "2") << typed;
        EXPECT_EQ(o.s.d.text("EDIT328"), typed);
    }
}

// A height or weight from which no BMI can be computed is refused as one too small is: the BMI of the
// former measures never stays beside it.
TEST(TypedValues, BodyMeasuresNoBmiFollowsFromAreRefused) {
    struct Case {
        int row;
        const char* typed;
    } const cases[] = {{21, "1E+30"}, {21, "1E+400"}, {22, "1E+30"}, {22, "1E+400"}, {22, "900000"}};
    for (const Case& c : cases) {
        const std::string what = typed_on(6, c.row, c.typed);
        Registrable f;
        f.data(1, qv::data_file::HEIGHT, "170");
        f.data(1, qv::data_file::WEIGHT, "65");
        f.data(1, qv::data_file::BMI, "22.5");
        Open o(f, 1);
        o.s.d.expect_message("CAUTION!", kCannotTake);
        enter_row(o.s, 6, c.row, c.typed);
        EXPECT_EQ(qv::trimmed(entry(o.m).VISIT_BMI[4]), "") << what;
        register_at_once(o);
        EXPECT_EQ(f.get(LAYOUT, 1, qv::data_file::BMI), "") << what;
        EXPECT_EQ(f.get(LAYOUT, 1, c.row == 21 ? qv::data_file::HEIGHT : qv::data_file::WEIGHT), "") << what;
    }
    // The largest figures still give a BMI.
    Registrable f;
    f.data(1, qv::data_file::HEIGHT, "170");
    Open o(f, 1);
    enter_row(o.s, 6, 22, "80");
    EXPECT_EQ(qv::trimmed(entry(o.m).VISIT_BMI[4]), "27.7");
}

TEST(TypedValues, ANegativeUrineSodiumOrPotassiumGivesNoNaKRatio) {
    struct Case {
        const char* sodium;
        const char* potassium;
        const char* ratio;
    } const cases[] = {{"120", "40", "3.0"}, {"-120", "40", ""}, {"120", "-40", ""}, {"-120", "-40", ""}};
    for (const Case& c : cases) {
        Registrable f;
        f.data(1, qv::data_file::SEX, "1");
        f.data(1, qv::data_file::HEIGHT, "170");
        f.data(1, qv::data_file::WEIGHT, "65");
        stored_item(f, 226, "100");
        stored_item(f, 227, c.sodium);
        stored_item(f, 231, c.potassium);
        Open o(f, 1);
        EXPECT_EQ(qv::trimmed(item(o, 293)), c.ratio) << c.sodium << " " << c.potassium;
        register_at_once(o);
        EXPECT_EQ(stored(f, 293), c.ratio) << c.sodium << " " << c.potassium;
    }
}

// A birth or examination date that takes the age below the eGFR's range takes both eGFRs away; a date
// that brings it back computes them again.
TEST(TypedValues, ADateThatTakesTheAgeOutOfTheEgfrRangeClearsBothEgfrs) {
    struct Case {
        const char* field;
        const char* typed;
        const char* egfr;
        const char* egfr_ml;
    } const cases[] = {
        {"EDIT331", "H20/01/01", "", ""},   // 16 on 2024/05/10
        {"EDIT121", "1990/05/10", "", ""},  // 16 then
        {"EDIT331", "S49/01/01", "63.1", "64.0"},
    };
    for (const Case& c : cases) {
        Registrable f;
        f.data(1, qv::data_file::SEX, "1");
        f.data(1, qv::data_file::HEIGHT, "170");
        f.data(1, qv::data_file::WEIGHT, "65");
        stored_item(f, 20, "1.0");
        Open o(f, 1);
        EXPECT_EQ(qv::trimmed(item(o, 249)), "63.1") << "computed for the age of 50 at opening";
        commit_header(o, c.field, c.typed);
        EXPECT_EQ(qv::trimmed(item(o, 249)), c.egfr) << c.typed;
        EXPECT_EQ(qv::trimmed(item(o, 288)), c.egfr_ml) << c.typed;
        register_at_once(o);
        EXPECT_EQ(stored(f, 249), c.egfr) << c.typed;
        EXPECT_EQ(stored(f, 288), c.egfr_ml) << c.typed;
    }
}

// Record 1's chain ends in record 2, another examinee's visit: opening it from the list, or moving to it
// from record 2, shows the refusal and the list again, and both records stay as they were.
TEST(VisitChain, AVisitWhoseChainEndsInAnotherRecordIsNeverOpened) {
    Registrable f(2);
    f.data(1, qv::data_file::VISIT_LINK, "2", 2);
    const std::vector<std::string> one = f.all_bytes(1), two = f.all_bytes(2);
    Session s;
    const Labedit& m = s.start(f);
    s.d.expect_message("CAUTION!", qv::piece("開けません"));
    open_visit(s, 1);
    EXPECT_FALSE(qv::is_window(s.d.rt().find_form("FORM4")));
    EXPECT_TRUE(s.d.form("MAINFORM").visible());
    EXPECT_TRUE(s.d.form("MAINFORM").enabled());
    open_visit(s, 2);
    s.d.expect_message("ファイル登録／登録後前(←)のデータへ", qv::piece("よろしいですか？"), Answer::No);
    s.d.expect_message("CAUTION!", qv::piece("開けません"));
    s.d.click("BUTTON68");
    EXPECT_FALSE(qv::is_window(s.d.rt().find_form("FORM4")));
    EXPECT_TRUE(s.d.form("MAINFORM").visible());
    EXPECT_FALSE(entry(m).loaded);
    EXPECT_EQ(f.all_bytes(1), one);
    EXPECT_EQ(f.all_bytes(2), two);
}

}  // namespace
}  // namespace labedit_test
