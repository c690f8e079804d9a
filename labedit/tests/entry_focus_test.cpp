// The focus entering a cell of the data-entry form, as a person moves it: the hint drawn in the hint
// area, the hint row's note, the input mode asked of the input method, the pick list COMBO3 and its
// target flag, the refusal of the items that the grid computes, and the cells that only show.
#include "labedit/entry_focus.h"
#include "common/sjis_text.h"
#include "entry_fixture.h"
#include "labedit/entry_layout.h"
#include "runtime/colour.h"

#include <tuple>

namespace labedit_test {
namespace {

namespace focus = qv::labedit::focus;
using qv::ImeMode;

std::string row_box(int row) { return "EDIT" + std::to_string(246 + row); }

// The hint area of the form's surface.
constexpr int kLeft = 927, kTop = 645, kRight = 1207, kBottom = 676;

// A text drawn in the hint area: its point, text, colour and size.
using Drawn = std::tuple<int, int, std::string, qv::Rgb, double>;

// The texts drawn in the hint area since it was last erased. The erase covers the area's box exactly:
// the dot or two by which a glyph of an earlier text may reach past it is no text that a person reads.
std::vector<Drawn> hint_area(Session& s) {
    const std::vector<qv::DrawOp>& ops = s.d.surface("FORM4").ops();
    std::size_t from = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const qv::DrawOp& op = ops[i];
        if (op.kind == qv::DrawKind::FilledBox && op.x1 == kLeft && op.y1 == kTop && op.x2 == kRight &&
            op.y2 == kBottom)
            from = i + 1;
    }
    std::vector<Drawn> out;
    for (std::size_t i = from; i < ops.size(); ++i) {
        const qv::DrawOp& op = ops[i];
        if (op.kind == qv::DrawKind::Text && op.x1 >= kLeft && op.x1 <= kRight && op.y1 >= kTop && op.y1 <= kBottom)
            out.emplace_back(op.x1, op.y1, op.text, op.colour, op.font.size);
    }
    return out;
}

const qv::Rgb kWhite = qv::rgb(255, 255, 255);
const qv::Rgb kGrey = qv::rgb(128, 128, 128);
const qv::Rgb kRed = qv::rgb(255, 0, 0);
const qv::Rgb kBlue = qv::rgb(0, 0, 255);

// Every line in white one dot right of and below its point, then every line in its colour.
std::vector<Drawn> drawn(int x, int y1, int y2, qv::Rgb colour, double size, const std::string& line1,
                         const std::string& line2 = "") {
    std::vector<Drawn> out{{x + 1, y1 + 1, line1, kWhite, size}};
    if (!line2.empty()) out.emplace_back(x + 1, y2 + 1, line2, kWhite, size);
    out.emplace_back(x, y1, line1, colour, size);
    if (!line2.empty()) out.emplace_back(x, y2, line2, colour, size);
    return out;
}

std::vector<Drawn> expected_hint(const qv::labedit::LabeditState& s, const focus::Cell& c) {
    if (!c.hint) return {};
    const focus::HintForm& f = *c.hint->form;
    const std::string line1 = c.hint->compose ? c.hint->compose(s) : c.hint->line1;
    return drawn(f.x, f.y1, f.y2, qv::text_colour(f.colour, f.bright), f.size, line1,
                 c.hint->line2 ? c.hint->line2 : "");
}

std::string printed_note(const std::string& caption) {
    return "*" + caption + ":報告書(B4専用)ではｺﾒﾝﾄ欄に印刷されます";
}

std::int16_t flag(const Open& o, int k) { return entry(o.m).*(focus::target(k).flag); }

qv::MasterLine line_of(std::vector<std::pair<std::size_t, std::string>> values, std::size_t count = 11) {
    qv::MasterLine line(count);
    for (auto& [k, v] : values) line[k - 1] = std::move(v);
    return line;
}

// A visit with pick-list masters: IRAI.DA columns 4 to 11 with a few entries, the third blank and a
// fourth after it that is never offered; C_KEI.da with two lines, its second column blank from line 1.
class Lists : public Registrable {
public:
    Lists() {
        std::vector<qv::MasterLine> irai(4, qv::MasterLine(11));
        irai[0][1] = "内科";
        for (std::size_t c = 4; c <= 11; ++c) {
            irai[0][c - 1] = "　A" + std::to_string(c) + " ";
            irai[1][c - 1] = "B" + std::to_string(c);
            irai[2][c - 1] = "　";
            irai[3][c - 1] = "after a blank";
        }
        master("IRAI.DA", irai);
        master("C_KEI.da", {line_of({{1, "1-4/HPF"}, {3, " 多数 "}}), line_of({{1, "5-9/HPF"}, {3, "少数"}})});
    }
};

// Opens the visit with the focus on the form, so that the next focus on a row raises its handler.
struct Entry : Open {
    explicit Entry(Registrable& f) : Open(f, 1) {}
    qv::Form& form4() { return s.d.form("FORM4"); }
    void page(int page) {
        s.d.scroll_to("VSCROLL1", 10 * page);
        form4().set_focus();
    }
    // The focus into a row, from the form, after a focus that left half-width katakana.
    void into(int row) {
        form4().set_focus();
        form4().set_ime_mode(ImeMode::HalfKatakana);
        s.d.focus(row_box(row));
    }
};

TEST(EntryFocus, EveryRowOnEveryPageDrawsItsHintWritesItsNoteSetsItsModeAndOffersItsList) {
    Lists f;
    Entry o(f);
    for (int page = 0; page < focus::kPages; ++page) {
        o.page(page);
        for (int row = 1; row <= qv::kGridRows; ++row) {
            const focus::Cell& c = focus::cell(row, page);
            const std::string at = "page " + std::to_string(page) + " row " + std::to_string(row);
            if (c.refusal) o.s.d.expect_message(c.refusal->title, qv::piece(c.refusal->reason));
            o.into(row);
            EXPECT_EQ(hint_area(o.s), expected_hint(o.m.state(), c)) << at << ": the hint, drawn once";
            const std::string note = c.printed ? printed_note(c.printed) : c.note ? c.note : "";
            EXPECT_EQ(o.s.d.text("EDIT272"), note) << at;
            const ImeMode ime = c.ime == focus::Ime::Off        ? ImeMode::Off
                                : c.ime == focus::Ime::Hiragana ? ImeMode::Hiragana
                                                                : ImeMode::HalfKatakana;
            EXPECT_EQ(o.form4().ime_mode(), ime) << at << ": the input mode";
            EXPECT_EQ(o.s.d.control("COMBO3").visible(), c.pick != nullptr) << at;
            EXPECT_EQ(o.s.d.control("EDIT317").visible(), c.pick != nullptr) << at;
            if (c.pick) {
                EXPECT_EQ(o.s.d.text("EDIT317"), c.pick->title) << at;
                EXPECT_EQ(o.s.d.rows("COMBO3"), focus::pick_lines(o.m.state(), *c.pick)) << at;
                EXPECT_EQ(o.s.d.control("COMBO3").list_index(), -1) << at << ": no line chosen";
                for (int k = 0; k < focus::kTargets; ++k)
                    EXPECT_EQ(flag(o, k), &focus::target(k) == c.pick ? c.value : 0) << at << ", target " << k;
            }
            const bool away = c.refusal || c.to_form;
            EXPECT_EQ(o.form4().focused() == nullptr, away) << at << ": the focus";
        }
    }
}

// The sweep above checks the rows against their table; these check the table's values themselves.
TEST(EntryFocus, HintsAreDrawnInTheirFormsColoursAndSizes) {
    const std::string qual1 = "* 定性項目 ⇒ (-):[-1]or[-],(+):[1]or[+],";
    const std::string qual2 = "  (+-):[0.5]or[.5],(2+):[2],(3+):[3]･･･";
    struct Case {
        int page, row;
        std::vector<Drawn> hint;
    };
    const Case cases[] = {
        {3, 1, drawn(937, 647, 661, kGrey, 12, qual1, qual2)},
        {7, 3, drawn(937, 652, 0, kGrey, 12, "* 症例ナンバーを入力して下さい")},
        {8, 2, drawn(937, 652, 0, kBlue, 12, "* (ex) 午後1時、食後1時間(全角5文字まで)")},
        {3, 8,
         drawn(937, 647, 661, kRed, 12, "* Ａ、Ｂ、Ｏ、または、ＡＢと入力して下さい",
               "　（「型」は入力しないで下さい ）")},
        {2, 2,
         drawn(932, 650, 661, kRed, 10, "* 注意！：白血球像の入力では基本的に「白血球像｣メニュ",
               "          ーで入力し、可能な限り変更しないで下さい　")},
        {9, 2,
         drawn(937, 647, 661, kRed, 14, "* 11：検出せず/22：<1.2+/33：8.0以上",
               "  (上記以外は定量値を入力して下さい)")},
        {9, 9, drawn(937, 653, 0, kRed, 14, "* 推定塩分摂取量計算用")},
        {11, 13, drawn(937, 655, 0, kRed, 12, "* (1→3)-β-D-ｸﾞﾙｶﾝ：深在性真菌症マーカー")},
        {9, 12, {}},
    };
    Lists f;
    Entry o(f);
    for (const Case& c : cases) {
        o.page(c.page);
        o.into(c.row);
        EXPECT_EQ(hint_area(o.s), c.hint) << "page " << c.page << " row " << c.row;
    }
    // A hint of size 14, then the qualitative hint of size 12 in its place.
    o.page(9);
    o.into(9);
    o.page(3);
    o.into(1);
    EXPECT_EQ(hint_area(o.s), drawn(937, 647, 661, kGrey, 12, qual1, qual2));
}

// The blood group's red hint hands the form's text colour back as black; the other hints leave theirs.
TEST(EntryFocus, TheBloodGroupHintSetsTheTextColourBackToBlack) {
    Lists f;
    Entry o(f);
    o.page(3);
    o.into(8);
    EXPECT_EQ(hint_area(o.s).back(),
              std::make_tuple(937, 661, std::string("　（「型」は入力しないで下さい ）"), kRed, 12.0));
    EXPECT_EQ(o.s.d.surface("FORM4").text_colour(), qv::rgb(0, 0, 0));
    o.page(9);
    o.into(9);
    EXPECT_EQ(o.s.d.surface("FORM4").text_colour(), kRed);
}

TEST(EntryFocus, TheTshHintShowsTheMaleLimitsOfItsRangeWhateverTheSex) {
    Lists f;
    f.data(1, qv::data_file::SEX, "2");
    f.master("KIJUN.DA", KijunMaster().range(129, " 0.5 ", "　2.0", "9", "99").lines());
    Entry o(f);
    o.s.d.scroll_to("VSCROLL1", 100);
    o.into(5);
    EXPECT_EQ(hint_area(o.s), drawn(927, 653, 0, kRed, 14, "* TSHﾚｾﾌﾟﾀｰ抗体：定量(R.I.：0.5～2.0)"));
}

TEST(EntryFocus, NotesAndTheInputModesOfThePagesThatTheTableSettles) {
    Lists f;
    Entry o(f);
    struct Case {
        int page, row;
        std::string note;
        ImeMode ime;  // HalfKatakana: left as the previous focus left it
    };
    const Case cases[] = {
        {6, 6, printed_note("ｸﾞﾗﾑ(03)"), ImeMode::Off},
        {11, 12, printed_note("握力(左)"), ImeMode::Off},
        {2, 2, "注意：「白血球像」メニューを再度実行することで、データは初期化され        ます。", ImeMode::Off},
        {9, 3, "注意：「HCV-判定」は、上記のコンボボックスの選択によって入力して下\r\n      さい。", ImeMode::Off},
        {5, 18, printed_note("塩類(01)"), ImeMode::Hiragana},
        {3, 8, "", ImeMode::Hiragana},
        // The numeric rows of page 9 without a block of their own close the input method like the rest.
        {9, 12, "", ImeMode::Off},
        {9, 15, "", ImeMode::Off},
        {9, 17, "", ImeMode::Off},
        {9, 18, "", ImeMode::Off},
        // The sediment lists, a hint that asks for nothing, and the rows without an item leave it.
        {4, 20, "", ImeMode::HalfKatakana},
        {9, 13, "", ImeMode::HalfKatakana},
        {6, 8, "", ImeMode::HalfKatakana},
        {11, 25, "", ImeMode::HalfKatakana},
    };
    for (const Case& c : cases) {
        o.page(c.page);
        o.into(c.row);
        EXPECT_EQ(o.s.d.text("EDIT272"), c.note) << "page " << c.page << " row " << c.row;
        EXPECT_EQ(o.form4().ime_mode(), c.ime) << "page " << c.page << " row " << c.row;
    }
    // The next row's focus empties the note.
    o.page(6);
    o.into(6);
    o.into(7);
    EXPECT_EQ(o.s.d.text("EDIT272"), "");
}

TEST(EntryFocus, PickListsOfferTheirTargetsLinesUpToTheFirstBlankEntry) {
    Lists f;
    Entry o(f);
    struct Case {
        int page, row;
        std::string title;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {5, 3, "結  晶", {"", "A4", "B4"}},
        {6, 8, "便の色調", {" ", "A11", "B11"}},
        {5, 24, "そ の 他", {" ", "A7", "B7"}},
        {9, 3, "HCV-判定", {"              ", "感染の可能性が低い", "感染の可能性が高い"}},
        {9, 4, "HCV-根拠", {"", " ① 高 力 価", " ② RNA 陽性", " ③ RNA 陰性", " ④ 低 力 価", " ⑤ 陰    性"}},
        // Three runs, each after its blank line; the empty second column gives none.
        {4, 15, "赤血球(沈)", {" ", "1-4/HPF", "5-9/HPF", " ", " ", "多数", "少数"}},
    };
    for (const Case& c : cases) {
        o.page(c.page);
        o.into(c.row);
        EXPECT_EQ(o.s.d.text("EDIT317"), c.title);
        EXPECT_EQ(o.s.d.rows("COMBO3"), c.lines) << c.title;
    }
}

TEST(EntryFocus, AMasterColumnOfThreeHundredEntriesGivesThreeHundredAndOneLines) {
    Registrable f;
    std::vector<qv::MasterLine> irai(310, qv::MasterLine(11));
    irai[0][1] = "内科";
    for (std::size_t k = 0; k < irai.size(); ++k) irai[k][9 - 1] = "G" + std::to_string(k + 1);
    f.master("IRAI.DA", irai);
    Entry o(f);
    o.page(6);
    o.into(1);
    const std::vector<std::string> lines = o.s.d.rows("COMBO3");
    ASSERT_EQ(lines.size(), 301u);
    EXPECT_EQ(lines.back(), "G300");
}

// A fault mended: the sediment lists read no more C_KEI.da lines than the file gave, not even line 1 of
// an empty file.
TEST(EntryFocus, TheSedimentListReadsOnlyTheLinesThatWereLoaded) {
    qv::labedit::LabeditState s;
    s.picks.CKEI_COL1[1] = "left over";
    s.picks.CKEI_COL1[2] = "beyond the count";
    const focus::PickTarget& rbc = focus::target(10);
    s.picks.CKEI_COUNT = 0;
    EXPECT_EQ(focus::pick_lines(s, rbc), (std::vector<std::string>{" ", " ", " "}));
    s.picks.CKEI_COUNT = 1;
    EXPECT_EQ(focus::pick_lines(s, rbc), (std::vector<std::string>{" ", "left over", " ", " "}));
    // An empty file gives the three blank lines alone.
    Lists f;
    f.master("C_KEI.da", {});
    Entry o(f);
    o.page(4);
    o.into(25);
    EXPECT_EQ(o.s.d.rows("COMBO3"), (std::vector<std::string>{" ", " ", " "}));
}

TEST(EntryFocus, OpeningAListClearsEveryOtherFlagAndAFocusWithoutOneLeavesThem) {
    Lists f;
    Entry o(f);
    o.page(5);
    o.into(1);
    EXPECT_EQ(entry(o.m).PICK_CRYSTAL, 1);
    o.page(6);
    o.into(8);
    EXPECT_EQ(entry(o.m).PICK_CRYSTAL, 0);
    EXPECT_EQ(entry(o.m).PICK_STOOL_COLOUR, 1);
    o.into(6);
    EXPECT_FALSE(o.s.d.control("COMBO3").visible());
    EXPECT_FALSE(o.s.d.control("EDIT317").visible());
    EXPECT_EQ(entry(o.m).PICK_STOOL_COLOUR, 1) << "a hidden list keeps its flag";
}

TEST(EntryFocus, AValueIsSelectedForTypingOverItExceptWhereTheRowShowsAListOrRefuses) {
    struct Case {
        int page, row;
        std::string text;
        bool selected;
    };
    const Case cases[] = {
        {0, 1, " 12 ", true},      {0, 1, "   ", false},
        {0, 1, "　", false},       {5, 3, "結晶", true},  // the crystal list keeps the value selected
        {4, 15, "1-4/HPF", false}, {10, 6, "61.2", false},
    };
    for (const Case& c : cases) {
        Lists f;
        Entry o(f);
        o.page(c.page);
        o.s.d.control(row_box(c.row)).set_text(c.text);
        if (c.page == 10) o.s.d.expect_message("eGFR(/1.73m2)", qv::piece("自動計算項目なので入力できません。"));
        o.into(c.row);
        const qv::Control& box = o.s.d.control(row_box(c.row));
        EXPECT_EQ(box.selected_text(), c.selected ? c.text : "") << "page " << c.page << " row " << c.row;
        EXPECT_EQ(box.text(), c.text);
    }
}

TEST(EntryFocus, AComputedItemIsRefusedOnceForEveryEntryIntoItsRow) {
    Lists f;
    Entry o(f);
    o.page(11);
    for (int time = 0; time < 2; ++time) {
        o.s.d.expect_message("eGFR(ml/min)",
                             "自動計算項目なので入力できません。   \r\n"
                             "(血清クレアチニン値、年齢などを入力する必要があります)");
        o.into(16);
        EXPECT_EQ(o.s.d.dialogs_shown().size(), static_cast<std::size_t>(time + 1)) << "one message a time";
        EXPECT_EQ(o.form4().focused(), nullptr) << "the focus is on the form, not back on the row";
        EXPECT_EQ(hint_area(o.s), drawn(937, 653, 0, kRed, 12, "* eGFR(ml/min)：自動計算項目のため入力不可"));
    }
    // Typing reaches no row.
    EXPECT_EQ(o.s.d.form("FORM4").focused(), nullptr);
}

TEST(EntryFocus, CellsThatOnlyShowSendTheFocusToTheFormAndKeepWhatTheyShow) {
    Lists f;
    Entry o(f);
    o.page(6);
    o.into(6);
    const std::string note = o.s.d.text("EDIT272");
    ASSERT_FALSE(note.empty());
    std::vector<std::string> cells{"EDIT272"};
    for (int row = 1; row <= qv::kGridRows; ++row) cells.push_back("EDIT" + std::to_string(276 + row));
    for (const std::string& cell : cells) {
        o.s.d.focus(cell);
        EXPECT_EQ(o.form4().focused(), nullptr) << cell;
    }
    EXPECT_EQ(o.s.d.text("EDIT272"), note);
    EXPECT_FALSE(hint_area(o.s).empty()) << "the hint stays";
}

TEST(EntryFocus, TheAgeFieldTellsOnceWhereTheAgeIsChanged) {
    Lists f;
    Entry o(f);
    const std::string age = o.s.d.text("EDIT334");
    o.s.d.expect_message("年齢変更", "年齢は生年月日で変更して下さい！      ");
    o.s.d.focus("EDIT334");
    EXPECT_EQ(o.s.d.dialogs_shown().size(), 1u);
    EXPECT_EQ(o.form4().focused(), nullptr);
    EXPECT_EQ(o.s.d.control("EDIT334").selected_text(), "");
    EXPECT_EQ(o.s.d.text("EDIT334"), age);
}

TEST(EntryFocus, TheNameFieldsAskForTheirInputModesAndLeaveTheHint) {
    Lists f;
    Entry o(f);
    o.page(3);
    o.into(1);
    const std::vector<Drawn> hint = hint_area(o.s);
    o.s.d.focus("EDIT324");
    EXPECT_EQ(o.form4().ime_mode(), ImeMode::Hiragana);
    o.s.d.focus("EDIT326");
    EXPECT_EQ(o.form4().ime_mode(), ImeMode::HalfKatakana);
    o.s.d.focus("EDIT121");
    EXPECT_EQ(o.form4().ime_mode(), ImeMode::Off);
    EXPECT_EQ(hint_area(o.s), hint);
}

TEST(EntryFocus, AClickOnTheFormWithdrawsTheListTheHintAndTheNote) {
    Lists f;
    Entry o(f);
    o.page(6);
    o.into(1);
    ASSERT_TRUE(o.s.d.control("COMBO3").visible());
    ASSERT_FALSE(o.s.d.text("EDIT272").empty());
    o.s.d.click_form("FORM4", 700, 690);
    EXPECT_FALSE(o.s.d.control("COMBO3").visible());
    EXPECT_FALSE(o.s.d.control("EDIT317").visible());
    EXPECT_EQ(o.s.d.text("EDIT272"), "");
    EXPECT_EQ(entry(o.m).PICK_GRAM_STAIN, 1) << "the flag stays";
    o.page(4);
    o.into(1);
    ASSERT_FALSE(hint_area(o.s).empty());
    o.s.d.click_form("FORM4", 700, 690);
    EXPECT_TRUE(hint_area(o.s).empty());
}

}  // namespace
}  // namespace labedit_test
