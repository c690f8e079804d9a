// What the focus entering each grid row does on each page: the input mode, the hint, the hint row's
// note, the pick list, or the refusal of a computed item. One line per row, the pages 0 to 11 across.
#include "common/sjis_text.h"
#include "labedit/entry_focus.h"
#include "labedit/entry_layout.h"
#include "labedit/grid_engine.h"

#include <array>

namespace qv::labedit::focus {

namespace {

// clang-format off

// How the hints are drawn (colour codes: 0 grey, 1 bright blue, 2 bright red).
constexpr HintForm kTwoLines{12, 937, 647, 661, 0, false};
// The second line's y is 0 in the one-line forms. A hint with a line2 therefore needs one of the
// two-line forms, or that line would be drawn at the top of the form.
constexpr HintForm kOneLine{12, 937, 652, 0, 0, false};
constexpr HintForm kBlueLine{12, 937, 652, 0, 1, true};
constexpr HintForm kRedLine{12, 937, 653, 0, 2, true};
// Starts ten dots further left than kRedLine, at 927 instead of 937, for the long eGFR hint.
constexpr HintForm kRedLineLeft{12, 927, 653, 0, 2, true};
constexpr HintForm kRedLineLower{12, 937, 655, 0, 2, true};
constexpr HintForm kSmallRedLine{10, 931, 653, 0, 2, true};
constexpr HintForm kLargeRedLine{14, 937, 653, 0, 2, true};
constexpr HintForm kLargeRedLineLeft{14, 927, 653, 0, 2, true};
constexpr HintForm kRedLines{12, 937, 647, 661, 2, true};
constexpr HintForm kLargeRedLines{14, 937, 647, 661, 2, true};
// The smaller type goes with a smaller line step: 661 - 650 = 11 dots, against 14 in the other
// two-line forms.
constexpr HintForm kSmallRedLines{10, 932, 650, 661, 2, true};

// The male limits of the TSH receptor antibody's reference range, whatever the examinee's sex.
std::string tsh_limits(const LabeditState& s) {
    // Row 5 of page 10 is the cell of kCells that carries kTsh. The index into the limits comes
    // from the grid's own row, so if the item moves, this row and page must move with it.
    const auto k = static_cast<std::size_t>(grid::page(10).rows[5 - 1].range.number);
    // Put together each time the hint is drawn, so changed limits show at the next focus. Limits
    // of 1.0 and 2.0, for instance, end the line with 1.0～2.0 and a closing bracket.
    return "* TSHﾚｾﾌﾟﾀｰ抗体：定量(R.I.：" + trimmed(s.reference.REF_LOW_M[k].text()) + "～" +
           trimmed(s.reference.REF_HIGH_M[k].text()) + ")";
}

// The serum boxes print the same two lines from their own copy in entry_buttons.cpp, so a change
// of wording has to be made in both places.
constexpr Hint kQualitative{&kTwoLines, "* 定性項目 ⇒ (-):[-1]or[-],(+):[1]or[+],", "  (+-):[0.5]or[.5],(2+):[2],(3+):[3]･･･"};
constexpr Hint kEcgCode{&kOneLine, "* 症例ナンバーを入力して下さい"};
constexpr Hint kEcgGrade{&kTwoLines, "* EKG判定 ⇒ Ａ:[1]or[a]or[A],Ｂ:[2]or[b]or", "      [B],Ｃ:[3]or[c]or[C],Ｄ:[4]or[d]or[D]"};
constexpr Hint kSaltSurvey{&kOneLine, "* [1]：好き、[2]：ふつう、[3]：嫌いor注意"};
constexpr Hint kClockTime{&kBlueLine, "* (ex) 午後1時、食後1時間(全角5文字まで)"};
constexpr Hint kParasite{&kBlueLine, "* 寄生虫名を入力して下さい"};
// The last member sets then_black: after the red lines the surface's text colour goes back to
// black. The other hints leave their own colour set.
constexpr Hint kBloodGroup{&kRedLines, "* Ａ、Ｂ、Ｏ、または、ＡＢと入力して下さい", "　（「型」は入力しないで下さい ）", nullptr, true};
constexpr Hint kWbcCaution{&kSmallRedLines, "* 注意！：白血球像の入力では基本的に「白血球像｣メニュ", "          ーで入力し、可能な限り変更しないで下さい　"};
// The text only tells the user the codes 11, 22 and 33; nothing in this table checks or converts
// what is typed.
constexpr Hint kHcvRna{&kLargeRedLines, "* 11：検出せず/22：<1.2+/33：8.0以上", "  (上記以外は定量値を入力して下さい)"};
constexpr Hint kSaltInput{&kLargeRedLine, "* 推定塩分摂取量計算用"};
constexpr Hint kNaKInput{&kLargeRedLine, "* Na/K比計算用"};
constexpr Hint kAlbCr{&kLargeRedLine, "* Alb/Crea･ratio計算用"};
constexpr Hint kInsulin{&kLargeRedLine, "* インスリン： 空腹時"};
constexpr Hint kAntigen{&kLargeRedLine, "* 抗原･迅速検査(定性項目)"};
constexpr Hint kAna{&kLargeRedLine, "* 蛍光抗体法"};
constexpr Hint kMycoplasma{&kLargeRedLine, "* ﾏｲｺﾌﾟﾗｽﾞﾏ抗体半定量(PA法/血清)"};
constexpr Hint kGlucan{&kRedLineLower, "* (1→3)-β-D-ｸﾞﾙｶﾝ：深在性真菌症マーカー"};
// The first line is null because draw takes the text from tsh_limits instead. A hint without a
// compose function must have a line1, since draw makes a std::string of it.
constexpr Hint kTsh{&kLargeRedLineLeft, nullptr, nullptr, tsh_limits};

// The items that the grid computes.
constexpr Hint kEgfrHint{&kRedLineLeft, "* eGFR(1.73m2補正)：自動計算項目のため入力不可"};
constexpr Hint kEgfrMlHint{&kRedLine, "* eGFR(ml/min)：自動計算項目のため入力不可"};
constexpr Hint kKawasakiHint{&kSmallRedLine, "* 塩分摂取量(川崎式)：自動計算項目のため変更不可"};
constexpr Hint kTanakaHint{&kSmallRedLine, "* 塩分摂取量(田中式)：自動計算項目のため変更不可"};
constexpr Hint kFib4Hint{&kRedLine, "* FIB-4index：自動計算項目のため入力不可"};
constexpr Hint kNaKHint{&kRedLine, "* Ｎａ/Ｋ比：自動計算項目のため変更不可"};
constexpr Hint kPotassiumHint{&kRedLine, "* 推定K排泄量：自動計算項目のため変更不可"};
constexpr Hint kBmiHint{&kRedLine, "* ＢＭＩ：自動計算項目のため変更不可"};

// Each refusal brings its own hint, which refuse() copies into the cell. On focus the hint is
// drawn first; then the message box opens with this title and with the reason below a fixed
// sentence, and the focus goes to the form.
constexpr Refusal kEgfr{&kEgfrHint, "eGFR(/1.73m2)", "(血清クレアチニン、年齢などを入力する必要があります)"};
constexpr Refusal kEgfrMl{&kEgfrMlHint, "eGFR(ml/min)", "(血清クレアチニン値、年齢などを入力する必要があります)"};
constexpr Refusal kKawasaki{&kKawasakiHint, "塩分摂取量(川崎式)", "(尿中Cr_spot、尿中Na_spot、身長、体重などを入力する必要があります)"};
constexpr Refusal kTanaka{&kTanakaHint, "塩分摂取量(田中式)", "(尿中Cr_spot、尿中Na_spot、身長、体重などを入力する必要があります)"};
constexpr Refusal kFib4{&kFib4Hint, "FIB-4index", "(ＡＳＴ、ＡＬＴ、血小板数などを入力する必要があります)"};
constexpr Refusal kNaK{&kNaKHint, "Ｎａ/Ｋ比", "(尿中Na_spot、尿中K_spotなどを入力する必要があります)"};
constexpr Refusal kPotassium{&kPotassiumHint, "推定K排泄量", "(尿中Cr_spot、尿中K_spotなどを入力する必要があります)"};
constexpr Refusal kBmi{&kBmiHint, "ＢＭＩ", "(身長、体重を入力する必要があります)"};

// A note is written to EDIT272 after the printed caption's sentence, so in a cell with both only
// the note would remain. It stays until FOCUS_OFF empties the row at the next focus.
constexpr const char* kWbcNote = "注意：「白血球像」メニューを再度実行することで、データは初期化され        ます。";
constexpr const char* kHcvRnaNote = "注意：「HCV-RNA定量値」は、上記の入力方法に従って下さい。";
constexpr const char* kHcvJudgementNote = "注意：「HCV-判定」は、上記のコンボボックスの選択によって入力して下\r\n      さい。";
constexpr const char* kHcvGroundsNote = "注意：「HCV-根拠」は、上記のコンボボックスの選択によって入力して下\r\n      さい。";

// The pick targets, in the order in which a pick tries them.
using S = EntryState;
// The position is part of the meaning: the references below and sediment() pick entries by index,
// and open_pick_list clears the flags by walking all kTargets entries, so a flag left out here
// would stay set. The array's size is fixed, so a list that is too short still compiles and ends
// in entries with a null flag.
constexpr std::array<PickTarget, kTargets> kPickTargets{{
    {&S::PICK_HCV_JUDGEMENT,          "HCV-判定",   ListSource::HcvJudgement, 0,  ""},
    {&S::PICK_HCV_GROUNDS,            "HCV-根拠",   ListSource::HcvGrounds,   0,  ""},
    {&S::PICK_CRYSTAL,                "結  晶",     ListSource::Master,       4,  ""},
    {&S::PICK_STAIN,                  "単 染 色",   ListSource::Master,       5,  " "},
    {&S::PICK_SALT,                   "塩  類",     ListSource::Master,       6,  " "},
    {&S::PICK_OTHER_SEDIMENT,         "そ の 他",   ListSource::Master,       7,  " "},
    {&S::PICK_GRAM_MATERIAL,          "ｸﾞﾗﾑ/材料",  ListSource::Master,       8,  " "},
    {&S::PICK_GRAM_STAIN,             "ｸﾞﾗﾑ染色",   ListSource::Master,       9,  " "},
    {&S::PICK_STOOL_STATE,            "便の状態",   ListSource::Master,       10, " "},
    {&S::PICK_STOOL_COLOUR,           "便の色調",   ListSource::Master,       11, " "},
    {&S::PICK_SED_RBC,                "赤血球(沈)", ListSource::Sediment,     0,  " "},
    {&S::PICK_SED_WBC,                "白血球",     ListSource::Sediment,     0,  " "},
    {&S::PICK_SED_SQUAMOUS,           "扁平上皮",   ListSource::Sediment,     0,  " "},
    {&S::PICK_SED_ROUND_TRANSITIONAL, "円形移行",   ListSource::Sediment,     0,  " "},
    {&S::PICK_SED_SMALL_ROUND,        "小円形",     ListSource::Sediment,     0,  " "},
    {&S::PICK_SED_OTHER_TRANSITIONAL, "他の移行",   ListSource::Sediment,     0,  " "},
    {&S::PICK_SED_HYALINE_CAST,       "ｶﾞﾗｽ円柱",   ListSource::Sediment,     0,  " "},
    {&S::PICK_SED_GRANULAR_CAST,      "顆粒円柱",   ListSource::Sediment,     0,  " "},
    {&S::PICK_SED_WAXY_CAST,          "ﾛｳ様円柱",   ListSource::Sediment,     0,  " "},
    {&S::PICK_SED_WBC_CAST,           "白血球円柱", ListSource::Sediment,     0,  " "},
    {&S::PICK_SED_CELLULAR_CAST,      "細胞性円柱", ListSource::Sediment,     0,  " "},
}};
// These names are tied to positions in kPickTargets. After an insertion or a reordering there, the
// indexes here and the 10 in sediment() must be adjusted; at present row 15 gives entry 10 and row
// 25 gives entry 20.
constexpr const PickTarget& kHcvJudgement = kPickTargets[0];
constexpr const PickTarget& kHcvGrounds = kPickTargets[1];
constexpr const PickTarget& kCrystal = kPickTargets[2];
constexpr const PickTarget& kStain = kPickTargets[3];
constexpr const PickTarget& kSalt = kPickTargets[4];
constexpr const PickTarget& kOther = kPickTargets[5];
constexpr const PickTarget& kGramMaterial = kPickTargets[6];
constexpr const PickTarget& kGramStain = kPickTargets[7];
constexpr const PickTarget& kStoolState = kPickTargets[8];
constexpr const PickTarget& kStoolColour = kPickTargets[9];
// The sediment rows 15 to 25 of page 4.
constexpr const PickTarget& sediment(int row) { return kPickTargets[static_cast<std::size_t>(10 + row - 15)]; }

// clang-format on

constexpr Cell with_ime(Ime ime, const Hint* hint = nullptr) {
    // Starts from the defaults of Cell: no note, caption, pick list or refusal, and a pick value
    // of 1. The helpers below take a cell by value and return the changed copy, so they can be
    // nested, as in printed(pick(H, kStain...)).
    Cell c;
    c.ime = ime;
    c.hint = hint;
    return c;
}
constexpr Cell off(const Hint* hint = nullptr) { return with_ime(Ime::Off, hint); }
constexpr Cell hira(const Hint* hint = nullptr) { return with_ime(Ime::Hiragana, hint); }
// For rows that must not disturb the input method: the mode set by the previously focused field
// stays in force.
constexpr Cell keep(const Hint* hint = nullptr) { return with_ime(Ime::Unchanged, hint); }
constexpr Cell printed(Cell c, const char* caption) {
    // Only the caption is kept; printed_note puts it into the full sentence when the row gets the
    // focus.
    c.printed = caption;
    return c;
}
constexpr Cell noted(Cell c, const char* note) {
    c.note = note;
    return c;
}
constexpr Cell pick(Cell c, const PickTarget& target, int value = 1) {
    // The cell keeps the address, not a copy, so the target has to be an entry of the static table
    // and not a temporary.
    c.pick = &target;
    // Tells apart the rows that share one target. On page 5, rows 1, 3, 5, 7 and 9 all use
    // kCrystal with values 1 to 5, so focus on row 5 sets PICK_CRYSTAL to 3.
    c.value = value;
    return c;
}
constexpr Cell refuse(Ime ime, const Refusal& refusal) {
    // The hint is taken from the refusal itself, so a computed item cannot be entered in the table
    // with the hint of another.
    Cell c = with_ime(ime, refusal.hint);
    c.refusal = &refusal;
    return c;
}
// The sediment rows leave the input mode as it was.
constexpr Cell sed(int row) { return pick(keep(), sediment(row)); }
// Fills rows 24 and 25 of page 11. The frame still runs, clearing the hint area and hiding the
// pick list, before the focus is sent to the form.
constexpr Cell kNoItem = [] {
    Cell c = keep();
    c.to_form = true;
    return c;
}();

// One- to three-letter names keep a table row readable across twelve pages. This one, the plain
// cell, turns the input method off and gives no hint.
constexpr Cell D = off();
constexpr Cell H = hira();
constexpr Cell Q = off(&kQualitative);
constexpr Cell ECG = off(&kEcgCode);
constexpr Cell CLK = hira(&kClockTime);
// Text is expected here, so Hiragana input comes on with the hint, as it does for CLK; the ECG and
// Q cells switch the input method off.
constexpr Cell PAR = hira(&kParasite);
constexpr Ime U = Ime::Unchanged;

// clang-format off
constexpr std::array<std::array<Cell, kPages>, kGridRows> kCells{{
    // page 0 .. 11
    /* 1 */ {D, D, D, Q, Q, pick(H, kCrystal, 1), printed(pick(H, kGramStain, 1), "ｸﾞﾗﾑ(01)"), ECG, Q, D, D, D},
    /* 2 */ {D, D, noted(off(&kWbcCaution), kWbcNote), Q, printed(Q, "MRSA"), Q, printed(Q, "ｸﾞﾗﾑ(01)"), ECG, CLK,
             noted(off(&kHcvRna), kHcvRnaNote), D, Q},
    /* 3 */ {D, D, D, Q, H, pick(H, kCrystal, 2), printed(pick(H, kGramStain, 2), "ｸﾞﾗﾑ(02)"), ECG, D,
             noted(pick(D, kHcvJudgement), kHcvJudgementNote), D, printed(Q, "白癬菌(爪)")},
    /* 4 */ {D, D, D, Q, H, Q, printed(Q, "ｸﾞﾗﾑ(02)"), ECG, Q, noted(pick(D, kHcvGrounds), kHcvGroundsNote), D, Q},
    /* 5 */ {D, D, D, D, D, pick(H, kCrystal, 3), printed(pick(H, kGramStain, 3), "ｸﾞﾗﾑ(03)"), ECG, CLK, D,
             off(&kTsh), printed(Q, "白癬菌(皮膚)")},
    /* 6 */ {D, D, D, D, D, Q, printed(Q, "ｸﾞﾗﾑ(03)"), ECG, D, D, refuse(U, kEgfr), off(&kMycoplasma)},
    /* 7 */ {D, D, D, D, Q, pick(H, kCrystal, 4), pick(D, kStoolState), ECG, Q, D, D, D},
    /* 8 */ {D, D, D, hira(&kBloodGroup), Q, Q, pick(keep(), kStoolColour), ECG, CLK, off(&kSaltInput), D, D},
    /* 9 */ {D, D, D, Q, Q, pick(H, kCrystal, 5), Q, ECG, D, off(&kSaltInput), D, D},
    /*10 */ {D, D, D, Q, Q, Q, Q, ECG, Q, refuse(U, kKawasaki), D, D},
    /*11 */ {D, D, D, Q, Q, Q, Q, off(&kEcgGrade), CLK, off(&kSaltSurvey), D, printed(D, "握力(右)")},
    /*12 */ {D, D, D, Q, Q, Q, PAR, D, D, D, Q, printed(D, "握力(左)")},
    /*13 */ {D, D, D, D, Q, Q, Q, D, Q, keep(&kNaKInput), D, off(&kGlucan)},
    /*14 */ {D, D, D, D, Q, printed(pick(D, kStain, 1), "単染色(01)"), PAR, D, CLK, D, D, D},
    /*15 */ {D, D, D, D, sed(15), printed(Q, "単染色(01)"), Q, Q, D, D, D, D},
    /*16 */ {D, D, D, D, sed(16), printed(pick(D, kStain, 2), "単染色(02)"), PAR, Q, Q, Q, D, refuse(U, kEgfrMl)},
    /*17 */ {D, D, D, D, sed(17), printed(Q, "単染色(02)"), Q, Q, CLK, D, noted(off(&kWbcCaution), kWbcNote), D},
    /*18 */ {D, D, D, D, sed(18), printed(pick(H, kSalt, 1), "塩類(01)"), PAR, CLK, D, D, D, refuse(U, kFib4)},
    /*19 */ {D, D, D, D, sed(19), printed(Q, "塩類(01)"), Q, D, Q, D, D, D},
    /*20 */ {D, D, D, D, sed(20), printed(pick(H, kSalt, 2), "塩類(02)"), Q, Q, CLK, D, D, refuse(U, kTanaka)},
    /*21 */ {D, D, D, D, sed(21), printed(Q, "塩類(02)"), D, CLK, D, D, D, refuse(U, kNaK)},
    /*22 */ {D, D, Q, off(&kAlbCr), sed(22), printed(Q, "ﾄﾘｺﾓﾅｽ"), D, D, Q, off(&kInsulin), D, refuse(U, kPotassium)},
    /*23 */ {D, D, Q, D, sed(23), printed(Q, "異形細胞"), refuse(Ime::Off, kBmi), Q, Q, keep(&kAntigen), D, Q},
    /*24 */ {D, D, Q, Q, sed(24), printed(pick(D, kOther), "その他"), D, CLK, Q, off(&kAna), D, kNoItem},
    /*25 */ {D, D, Q, Q, sed(25), printed(pick(D, kGramMaterial), "ｸﾞﾗﾑ/材料"), D, D, D, D, D, kNoItem},
}};
// clang-format on

// A page outside the grid's pages does the frame alone.
constexpr Cell kNothing = keep();

}  // namespace

const Cell& cell(int row, int page) {
    // Rows count from 1 and pages from 0: cell(5, 10) reads kCells[4][10], the TSH cell. Values
    // outside the table give kNothing, so the caller can always use the reference, which points to
    // static data.
    if (row < 1 || row > kGridRows || page < 0 || page >= kPages) return kNothing;
    return kCells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(page)];
}

// at() throws std::out_of_range for a k outside 0 to 20; a negative k becomes a huge index in the
// cast and is caught the same way.
const PickTarget& target(int k) { return kPickTargets.at(static_cast<std::size_t>(k)); }

}  // namespace qv::labedit::focus
