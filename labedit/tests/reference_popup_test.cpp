// The reference-value pop-up as a user meets it: a click into a grid row's caption cell shows the
// reference values of the row's item level with the row, on top of the data-entry form, while the keys
// stay with the form; the user goes on into the row, and the OK button or most other actions close it.
#include "common/settings_files.h"
#include "entry_fixture.h"

#include <functional>
#include <tuple>

namespace labedit_test {
namespace {

using Lines = std::vector<std::string>;

// A line of KIJUN.DA: male low and high, female low and high, unit.
struct Limits {
    std::string low_m, high_m, low_f, high_f, unit;
};

// Four visits whose KIJUN.DA holds the given ranges (every other line blank), and the salt targets and
// added-item names of the settings files.
class PopupVisits : public FourVisits {
public:
    explicit PopupVisits(const std::map<int, Limits>& ranges) {
        KijunMaster all;
        for (const auto& [k, l] : ranges) {
            const auto n = static_cast<std::size_t>(k);
            all.range(n, l.low_m, l.high_m, l.low_f, l.high_f).unit(n, l.unit);
        }
        master("KIJUN.DA", all.lines());
    }
    void salt_targets(const std::string& men, const std::string& women) {
        write_bytes("VORER_MOKUHYO", qv::vorer_mokuhyo::record(men, women));
    }
    void added_item_names(const std::map<std::size_t, std::string>& names) {
        qv::RecordFile file(this->file("ZOU_TUKETA"), qv::zou_tuketa::RECORD_LENGTH);
        qv::Record r(qv::zou_tuketa::LAYOUT);
        for (const auto& [k, name] : names) r.set(qv::zou_tuketa::EXTRA_NAME, name, k);
        file.write(1, r);
    }
};

// The open visit, and the user's moves around the pop-up.
struct Popup : Open {
    using Open::Open;
    qv::TestDriver& d() { return s.d; }
    bool popup_open() { return qv::is_window(d().rt().find_form("FORM9")); }
    qv::Form& form9() { return d().form("FORM9"); }
    // The caption cell of a row on a page clicked into.
    void caption(int page, int row) {
        if (entry(m).GRID_PAGE != page) d().scroll_to("VSCROLL1", 10 * page);
        d().focus("EDIT" + std::to_string(122 + row));
    }
    // The texts the pop-up shows, top to bottom.
    Lines lines() {
        Lines out;
        for (const qv::DrawOp* op : form9().surface().texts()) out.push_back(op->text);
        return out;
    }
    Lines shown(int page, int row) {
        caption(page, row);
        return popup_open() ? lines() : Lines{"(closed)"};
    }
};

// clang-format off
const std::map<int, Limits> kRanges = {
    {1, {"10", "40", "7", "35", "U/L"}},
    {3, {"120", "245", "120", "245", " U/L "}},  {105, {"130", "260", "130", "260", "U/L"}},
    {30, {"400", "550", "400", "550", "万/μL"}}, {31, {"410", "560", "410", "560", "万/μL"}},
    {32, {"430", "570", "380", "500", "万/μL"}},
    {74, {"9", "50", "9", "50", "nmol"}},        {106, {"14", "90", "14", "90", "nmol"}},
    {62, {"0", "4.0", "", "", "ng/mL"}},
    {13, {"40", "99999", "40", "150", "mg/dL"}}, {14, {"30", "150", "30", "100000", "mg/dL"}},
    {15, {"6.5", "99998.9", "6.5", "9999", "g/dL"}},
    {91, {"20", "45", "20", "45", "%"}},
    {110, {"", "", "", "", "mg/dL"}},            {111, {"", "", "", " 5 ", "mEq/L"}},
    {114, {"　", " ", "", "", "mEq/L"}},          {156, {"1", "3", "", "", ""}},
};

struct Case {
    int page, row;
    Lines lines;
};

// Age bands by the visit's age in the age box, for a man's and a woman's visit alike.
struct AgeCase {
    const char* age;
    Case shown;
};
const AgeCase kAgeCases[] = {
    {"", {0, 3, {"ＬＤＨの基準値：U/L", "Ｍ： 120 ～ 245", "Ｆ： 120 ～ 245"}}},
    {"59", {0, 3, {"ＬＤＨの基準値：U/L", "Ｍ： 120 ～ 245", "Ｆ： 120 ～ 245"}}},
    {"60", {0, 3, {"ＬＤＨの基準値：U/L", "Ｍ： 130 ～ 260", "Ｆ： 130 ～ 260"}}},
    {"", {1, 19, {"ＲＢＣの基準値：万/μL", "Ｍ： 400 ～ 550", "Ｆ： 400 ～ 550"}}},
    {"13", {1, 19, {"ＲＢＣの基準値：万/μL", "Ｍ： 410 ～ 560", "Ｆ： 410 ～ 560"}}},
    {"16", {1, 19, {"ＲＢＣの基準値：万/μL", "Ｍ： 430 ～ 570", "Ｆ： 380 ～ 500"}}},
    {"44", {3, 20, {"尿中ＮＴｘの基準値：nmol", "Ｍ： 9 ～ 50", "Ｆ： 9 ～ 50"}}},
    {"45", {3, 20, {"尿中ＮＴｘの基準値：nmol", "Ｍ： 14 ～ 90", "Ｆ： 14 ～ 90"}}},
};

const Case kCases[] = {
    // Ranges, their unit trimmed and joined to the title.
    {0, 1, {"ＧＯＴ(ＡＳＴ）の基準値：U/L", "Ｍ： 10 ～ 40", "Ｆ： 7 ～ 35"}},
    // Upper limits of 99999 and more mean none, each sex on its own; lower limits are never tested.
    {0, 15, {"ＨＤＬｃの基準値：mg/dL", "Ｍ： 40 ～ ", "Ｆ： 40 ～ 150"}},
    {0, 16, {"Ｔ Ｇの基準値：mg/dL", "Ｍ： 30 ～ 150", "Ｆ： 30 ～ "}},
    {0, 18, {"Ｔ Ｐの基準値：g/dL", "Ｍ： 6.5 ～ 99998.9", "Ｆ： 6.5 ～ 9999"}},
    // A range without limits.
    {9, 7, {"顆粒球系(％)の基準値：", "Ｍ：  ～ ", "Ｆ：  ～ "}},
    // "None" when the four limits are blank; otherwise the limits, blank ones as nothing.
    {9, 8, {"尿中Cr-spotの基準値：mg/dL", " None"}},
    {9, 9, {"尿中Na-spotの基準値：mEq/L", "Ｍ：  ～ ", "Ｆ：  ～ 5"}},
    {9, 13, {"尿中Ｋ_spotの基準値：mEq/L", " None"}},
    {11, 21, {"Ｎａ/Ｋ比の基準値：", "Ｍ： 1 ～ 3", "Ｆ：  ～ "}},
    // Items without a range, the grip strength with its unit.
    {2, 6, {"ＳＥＧ２の基準値：", " None"}},
    {4, 3, {"色調(尿)の基準値：", " None"}},
    {11, 11, {"握力(右)の基準値：kgw", " None"}},
    // Qualitative items: their normal finding, without unit.
    {2, 22, {"ＨＢｓ抗原の基準値：", " （－）"}},
    {9, 2, {"ＨＣＶ-ＲＮＡ定量の基準値：", " 検出せず "}},
    {4, 10, {"ウロビリノーゲンの基準値：", " ～（＋）"}},
    {7, 11, {"EKG(判定)の基準値：", " Ａ "}},
    // The PSA shows the male line only.
    {3, 14, {"ＰＳＡの基準値：ng/mL", "Ｍ： 0 ～ 4.0"}},
    // Zero limits of the pop-up's own.
    {2, 12, {"異形Lympoの基準値：%", "Ｍ： 0.0 ～ 0.0", "Ｆ： 0.0 ～ 0.0"}},
    // Added items: the caption in half-width characters, zero limits.
    {10, 17, {"CRP定量(血液像)の基準値：％", "Ｍ： 0.0 ～ 0.0", "Ｆ： 0.0 ～ 0.0"}},
    {10, 18, {"OTHER 2の基準値：％", "Ｍ： 0.0 ～ 0.0", "Ｆ： 0.0 ～ 0.0"}},
    // Rows whose item has no reference value.
    {5, 1, {"(closed)"}},
    {9, 3, {"(closed)"}},
    {4, 15, {"(closed)"}},
    {11, 24, {"(closed)"}},
    {11, 25, {"(closed)"}},
};
// clang-format on

TEST(ReferencePopup, ShowsTheReferenceValuesOfTheRowsItemOnThePageShown) {
    for (const char* sex : {"1", "2"}) {
        PopupVisits f(kRanges);
        f.person(4, sex, "50", "R06/05/01");
        f.added_item_names({{1, "ＣＲＰ定量"}});
        Popup o(f, 4);
        for (const Case& c : kCases)
            EXPECT_EQ(o.shown(c.page, c.row), c.lines) << "sex " << sex << ", page " << c.page << ", row " << c.row;
    }
}

TEST(ReferencePopup, ChoosesTheAgeBandByTheAgeBoxWhateverTheSex) {
    for (const char* sex : {"1", "2"}) {
        for (const AgeCase& c : kAgeCases) {
            PopupVisits f(kRanges);
            f.person(4, sex, c.age, "R06/05/01");
            Popup o(f, 4);
            ASSERT_EQ(o.d().text("EDIT334"), c.age);
            EXPECT_EQ(o.shown(c.shown.page, c.shown.row), c.shown.lines)
                << "sex " << sex << ", age \"" << c.age << "\", page " << c.shown.page << ", row " << c.shown.row;
        }
    }
}

TEST(ReferencePopup, DrawsTheTitleSmallAndTheLinesBelowItLarger) {
    PopupVisits f({{1, {"10", "40", "7", "35", "U/L"}}});
    Popup o(f, 4);
    EXPECT_EQ(o.shown(11, 10), (Lines{"ＳＰ-Ｄの基準値：", "Ｍ：  ～ ", "Ｆ：  ～ "}))
        << "a range without a line in KIJUN.DA";
    o.caption(0, 1);
    const auto texts = o.form9().surface().texts();
    ASSERT_EQ(texts.size(), 3u);
    const int ys[] = {4, 28, 52};
    const double sizes[] = {14, 18, 18};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(texts[k]->x1, 8) << "line " << k;
        EXPECT_EQ(texts[k]->y1, ys[k]) << "line " << k;
        EXPECT_EQ(texts[k]->font.size, sizes[k]) << "line " << k;
        EXPECT_EQ(texts[k]->font.face, "ＭＳ 明朝") << "line " << k;
        EXPECT_EQ(texts[k]->colour, qv::kBlack) << "line " << k;
    }
    EXPECT_EQ(o.form9().back_colour(), qv::rgb(236, 233, 216));
    EXPECT_EQ(o.d().control("FORM9.BUTTON113").text(), "Ｏ Ｋ");
    EXPECT_EQ(o.d().control("FORM9.BUTTON113").font().size, 16);
}

TEST(ReferencePopup, SaltIntakeWithoutLimitsShowsTheTargetsOrTheirDefaults) {
    struct SaltCase {
        std::map<int, Limits> ranges;
        const char *men, *women;
        Lines lines;
    };
    const SaltCase cases[] = {
        {{{155, {"", "", "", "", "g/日"}}},
         "",
         "",
         {"塩分摂取量(田中法)の目標値：g/日", "Ｍ：   ～ 7.5", "Ｆ：   ～ 6.5"}},
        {{{155, {"", "", "", "", "g/日"}}},
         "8.0",
         " ",
         {"塩分摂取量(田中法)の目標値：g/日", "Ｍ：   ～ 8.0", "Ｆ：   ～ 6.5"}},
        {{{155, {"", "", "", "7.0", "g/日"}}},
         "8.0",
         "",
         {"塩分摂取量(田中法)の基準値：g/日", "Ｍ：  ～ ", "Ｆ：  ～ 7.0"}},
    };
    for (const SaltCase& c : cases) {
        PopupVisits f(c.ranges);
        f.salt_targets(c.men, c.women);
        Popup o(f, 4);
        EXPECT_EQ(o.shown(11, 20), c.lines) << "targets \"" << c.men << "\" and \"" << c.women << "\"";
        EXPECT_NE(o.m.state().settings.SALT_TARGET_2, "6.5") << "the defaults are not kept";
    }
}

TEST(ReferencePopup, StandsLevelWithItsRowOnTopAndLeavesTheKeysWithTheForm) {
    PopupVisits f(kRanges);
    Popup o(f, 4);
    const std::pair<int, int> tops[] = {{1, 128}, {3, 176}, {10, 344}, {25, 704}};
    for (const auto& [row, top] : tops) {
        o.caption(0, row);
        ASSERT_TRUE(o.popup_open()) << "row " << row;
        qv::Form& form9 = o.form9();
        EXPECT_EQ(std::pair(form9.x(), form9.y()), std::pair(150, top)) << "row " << row;
        EXPECT_EQ(std::pair(form9.width(), form9.height()), std::pair(316, 88));
        EXPECT_TRUE(form9.visible() && form9.always_on_top()) << "row " << row;
        EXPECT_EQ(o.d().form("FORM4").focused(), nullptr) << "the form itself has the focus, not the caption cell";
        EXPECT_EQ(&o.d().active_form(), &o.d().form("FORM4")) << "the keys go to the data-entry form";
    }
    EXPECT_EQ(o.lines().front(), "Ｋの基準値：") << "one window, redrawn for the last row";

    // Moved with the data-entry form, the pop-up stays level with its row.
    o.d().form("FORM4").user_move(9 + 40, 17 + 30);
    o.caption(0, 3);
    EXPECT_EQ(std::pair(o.form9().x(), o.form9().y()), std::pair(190, 206));

    // The user goes on into the row's cell while it shows.
    o.d().focus("EDIT249");
    EXPECT_TRUE(o.popup_open()) << "moving into the row leaves it open";
    // The same caption again shows it again.
    o.caption(0, 3);
    EXPECT_TRUE(o.popup_open());
}

TEST(ReferencePopup, IsClosedByItsButtonAndByTheFormsOtherActions) {
    const std::pair<const char*, std::function<void(Popup&)>> closers[] = {
        {"its OK button", [](Popup& o) { o.d().click("FORM9.BUTTON113"); }},
        {"a page turn", [](Popup& o) { o.d().scroll_to("VSCROLL1", 10); }},
        {"the chart ID box", [](Popup& o) { o.d().focus("EDIT342"); }},
        {"a header list", [](Popup& o) { o.d().focus("COMBO9"); }},
        {"the time-after-meal list", [](Popup& o) { o.d().focus("COMBO17"); }},
        {"a resize of the form", [](Popup& o) { o.d().form("FORM4").user_resize(1200, 900); }},
    };
    PopupVisits f(kRanges);
    Popup o(f, 4);
    for (const auto& [what, close] : closers) {
        o.caption(0, 1);
        ASSERT_TRUE(o.popup_open()) << what;
        close(o);
        EXPECT_FALSE(o.popup_open()) << what;
    }
    // A caption whose row has no reference value closes a pop-up open for another row, and the rows
    // that page 11 leaves empty do so before anything else.
    for (const auto& [page, open_row, closing_row] :
         {std::tuple(7, 12, 1), std::tuple(11, 23, 24), std::tuple(11, 23, 25)}) {
        o.caption(page, open_row);
        ASSERT_TRUE(o.popup_open()) << "page " << page << ", row " << open_row;
        o.caption(page, closing_row);
        EXPECT_FALSE(o.popup_open()) << "page " << page << ", row " << closing_row;
        EXPECT_EQ(o.d().form("FORM4").focused(), nullptr) << "the focus back on the form";
    }
    // Loaded afresh, its button is prepared again.
    o.caption(0, 1);
    EXPECT_EQ(o.d().control("FORM9.BUTTON113").text(), "Ｏ Ｋ");
}

// The pop-up's zero limits belong to it alone: the reference tables that flag the grid keep what
// KIJUN.DA gave them.
TEST(ReferencePopup, ItsZeroLimitsNeverEnterTheReferenceTables) {
    PopupVisits f(kRanges);
    Popup o(f, 4);
    for (int row : {1, 12}) o.caption(2, row);
    EXPECT_EQ(o.lines()[1], "Ｍ： 0.0 ～ 0.0");
    const qv::labedit::ReferenceMaster& ref = o.m.state().reference;
    EXPECT_EQ((Lines{ref.REF_LOW_M[888], ref.REF_HIGH_M[888], ref.REF_LOW_F[888], ref.REF_HIGH_F[888]}),
              (Lines{"", "", "", ""}));
}

}  // namespace
}  // namespace labedit_test
