// The sections of the grid rows: for each row in screen order, what it takes on each of the twelve pages,
// and the hooks of the sections that do more than store their value.
#include "common/derived_results.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"
#include "labedit/comment_lines.h"
#include "labedit/entry_form.h"
#include "labedit/entry_layout.h"
#include "labedit/entry_row_sections.h"
#include "labedit/entry_rows.h"
#include "labedit/lipid_lines.h"
#include "runtime/runtime.h"

#include <array>

namespace qv::labedit::rows {

namespace {

// The comment slots that the grid's one-line results take: slots 11 to 20 of COMMENT_SLOTS_B.
constexpr const SlotOrder& kReportSlotsB = kSlotOrders[3];

// A result chosen from a list and the grade that judges it share one comment line among the grid's
// slots: the caption, the chosen text as stored, "：" and the grade's mark.
struct JudgedPair {
    const char* caption;
    int judgement;  // the grade's item
    std::string (*chosen)(const LabeditState& s, const EntryState& e);
};

template <int K>
std::string gram_stain(const LabeditState&, const EntryState& e) {
    return trimmed(e.VISIT_GRAM[K][kCurrent]);
}
// A simple stain is stored as its place in the stain list.
template <int Item>
std::string simple_stain(const LabeditState& s, const EntryState& e) {
    constexpr int kStainList = 5;
    return trimmed(grid::coded_entry(s, kStainList, e.RESULTS[kCurrent][Item]));
}
std::string salt_1(const LabeditState&, const EntryState& e) { return trimmed(e.VISIT_SALT[1][kCurrent]); }

enum Pair { kGram1, kGram2, kGram3, kStain1, kStain2, kSalt1 };
// clang-format off
constexpr JudgedPair kPairs[] = {
    {"GRAM染色１／", 161, gram_stain<1>}, {"GRAM染色２／", 163, gram_stain<2>}, {"GRAM染色３／", 165, gram_stain<3>},
    {"単染色１／", 149, simple_stain<148>}, {"単染色２／", 151, simple_stain<150>},
    {"塩類１／", 153, salt_1},
};
// clang-format on

constexpr int kIcterusItem = 102;
constexpr const char* kBloodGroupCaution =
    "入力データに「型」が含まれています！  \r\n\r\nＡ、Ｂ、Ｏ、または、ＡＢと入力して下さい \r\n( "
    "「型」は入力しないで下さい ) ";
constexpr const char* kHcvRnaCaution = "HCV-RNAの入力方法に従って下さい!";
struct HcvRnaCode {
    const char* typed;
    const char* stored;
};
constexpr HcvRnaCode kHcvRnaCodes[] = {{"11", kNotDetected.data()}, {"22", "<1.2+"}, {"33", "8.0以上"}};

// AST, ALT and platelets give the FIB-4 index with the age; any of them missing leaves it empty.
void fib4_step(Commit& c) {
    current(c.e, kFib4Item).clear();
    current(c.e, kFib4Item) = fib4(visit_inputs(c.e, kCurrent)).field("");
}

// The one-line results that follow their grade: MRSA, and trichophyton of the nails and of the skin.
constexpr std::array<const char*, 3> kGradeLineCaptions = {"ＭＲＳＡ：", "白癬菌(爪)：", "白癬菌(皮膚)："};

// The line follows the grade stored; an entry that gives no grade keeps the line there was.
template <int Line>
void grade_line(Commit& c) {
    const char* caption = kGradeLineCaptions[Line];
    if (c.entry.empty()) {
        place_comment_line(c.e, kReportSlotsB, caption, std::nullopt);
        c.value().clear();
    } else if (!trimmed(c.value()).empty()) {
        place_comment_line(c.e, kReportSlotsB, caption, caption + c.mark);
    }
}

// The line of a pair follows the grade just committed, with the choice as it is stored: a text left in
// the chosen row's box without Enter was never chosen.
template <Pair P>
void judged_line(Commit& c) {
    const JudgedPair& pair = kPairs[P];
    std::optional<std::string> line;
    if (!trimmed(c.value()).empty()) line = pair.caption + pair.chosen(c.s, c.e) + "：" + c.mark;
    place_comment_line(c.e, kReportSlotsB, pair.caption, line);
}

// Emptying the chosen row of a pair removes its line and its grade.
template <Pair P>
void pair_cleared(Commit& c) {
    if (!c.entry.empty()) return;
    place_comment_line(c.e, kReportSlotsB, kPairs[P].caption, std::nullopt);
    c.next.set_text("");
    current(c.e, kPairs[P].judgement).clear();
}

// The serum icterus grade that a committed total bilirubin sets, in single precision like the result.
void icterus_from_bilirubin(Commit& c) {
    struct Band {
        float up_to;
        const char* code;
    };
    static constexpr Band kBands[] = {{1.2f, "-1"}, {2.0f, "0.5"}, {3.0f, "1.0"}};
    const auto t = static_cast<float>(val_unbounded(c.entry));
    const char* code = "2.0";
    for (const Band& b : kBands) {
        if (t <= b.up_to) {
            code = b.code;
            break;
        }
    }
    Control& icterus = c.form.control("EDIT339");
    std::string& grade = current(c.e, kIcterusItem);
    if (c.entry.empty() || t == 0) {
        icterus.set_text("");
        grade.clear();
        return;
    }
    grade = code;
    icterus.set_text(qualitative_mark(val_unbounded(code), kHighestGrade));
}

// A blood group is stored as typed, but never with the word for "group" in it.
void blood_group(Commit& c) {
    c.box.set_text(std::string(9, ' ') + c.entry);
    if (!sjis_contains(c.entry, "型")) return;
    c.rt.msgbox(kBloodGroupCaution, "caution!");
    c.value().clear();
    c.box.set_text(std::string(9, ' '));
    c.focus = &c.box;
}

// An ECG grade is typed as its number, its letter or the kana of the letter's key; it is held as the number.
void ecg_grade_entry(Commit& c) {
    struct Grade {
        const char* number;
        const char* letter;
        std::array<const char*, 3> keys;
    };
    static constexpr Grade kGrades[] = {{"1", "Ａ", {"A", "a", "ﾁ"}},
                                        {"2", "Ｂ", {"B", "b", "ｺ"}},
                                        {"3", "Ｃ", {"C", "c", "ｿ"}},
                                        {"4", "Ｄ", {"D", "d", "ｼ"}}};
    c.mark.clear();
    for (const Grade& g : kGrades) {
        if (c.entry == g.number) c.mark = g.letter;
    }
    for (const Grade& g : kGrades) {
        for (const char* key : g.keys) {
            if (c.mark.empty() && c.entry == key) {
                c.mark = g.letter;
                c.entry = g.number;
            }
        }
    }
}

void ecg_grade_shown(Commit& c) { c.box.set_text(right_align(c.mark, 10)); }

// The salt questionnaire takes one of its three answers, by number or in full; anything else clears it.
void salt_answer_entry(Commit& c) {
    static constexpr std::array<const char*, 3> kAnswers = {"1.好き", "2.普通", "3.嫌い"};
    std::string answer;
    for (const char* a : kAnswers) {
        if (c.entry == a || c.entry == std::string(a, 1)) answer = a;
    }
    c.entry = answer;
}

void salt_answer_shown(Commit& c) { c.box.set_text(right_align(c.entry, 10)); }

// The grip-strength line of a hand follows its value in comment slots 1 to 10.
template <int Hand>
void grip_line(Commit& c) {
    static constexpr std::array<const char*, 2> kCaptions = {"* 握力(右)：", "* 握力(左)："};
    const char* caption = kCaptions[Hand];
    std::optional<std::string> line;
    if (!c.entry.empty()) line = caption + c.entry + " (kgw)";
    place_comment_line(c.e, kSlotsB1To10, caption, line);
}

// An HCV-RNA quantity is a number above 0 or one of the codes of its fixed texts; anything else is
// refused and clears the item.
void hcv_rna_entry(Commit& c) {
    for (const HcvRnaCode& code : kHcvRnaCodes) {
        if (c.entry == code.typed) {
            c.entry = code.stored;
            return;
        }
    }
    if (val_unbounded(c.entry) > 0) return;
    c.rt.msgbox(kHcvRnaCaution, "CAUTION!");
    c.entry.clear();
    c.box.set_text("");
}

// ---- the spot-urine estimates of page 9 ----------------------------------------------------------

constexpr int kUrineCreatinine = 226, kUrineSodium = 227, kSaltKawasaki = 228, kUrinePotassium = 231;
constexpr int kSaltTanaka = 292, kNaKRatio = 293, kPotassiumExcretion = 294;
constexpr int kSaltRange = 112;
constexpr double kLowestHeight = 90, kLowestWeight = 20;
constexpr int kSaltRow = 10;

Control& salt_box(Commit& c) { return c.form.control(grid_cell(kColumnBase[kCurrent], kSaltRow)); }
Control& salt_flag(Commit& c) { return c.form.control(grid_cell(kFlagBase, kSaltRow)); }

// The two salt intakes from the stored urine results and the body measures. A figure that cannot be
// given is blank, and row 10 shows at once what is held, so that it never shows a figure withdrawn.
void estimate_salt_intake(Commit& c) {
    std::string& kawasaki = current(c.e, kSaltKawasaki);
    std::string& tanaka = current(c.e, kSaltTanaka);
    kawasaki = tanaka = std::string(10, ' ');
    const VisitInputs in = visit_inputs(c.e, kCurrent);
    const bool ready = val_unbounded(in.urine_creatinine) > 0 && !is_blank(in.urine_sodium) && !is_blank(in.height) &&
                       !is_blank(in.weight) && !is_blank(in.age);
    if (ready) {
        c.withheld = val_unbounded(in.height) < kLowestHeight || val_unbounded(in.weight) < kLowestWeight;
        if (!c.withheld) {
            kawasaki = salt_kawasaki(in).field(kawasaki);
            tanaka = salt_tanaka(in).field(tanaka);
        }
    }
    salt_box(c).set_text("  " + right_align(trimmed(kawasaki), 10));
}

// The flag of the Kawasaki figure against its range; four blanks where the examinee's sex has no limits.
void show_salt_flag(Commit& c) {
    const ReferenceMaster& ref = c.s.reference;
    const auto k = static_cast<std::size_t>(kSaltRange);
    const RangeLimits limits{ref.REF_LOW_M[k], ref.REF_HIGH_M[k], ref.REF_LOW_F[k], ref.REF_HIGH_F[k]};
    const std::string& value = current(c.e, kSaltKawasaki);
    const std::string& sex = c.e.VISIT_SEX[kCurrent];
    std::string flag;
    if (!is_blank(value)) {
        const RangeMark m = range_mark(value, sex, limits);
        flag = m == RangeMark::Low ? "L" : m == RangeMark::High ? "H" : "";
    }
    const int code = sex_code(sex);
    if ((code == kMan && is_blank(limits.low_m) && is_blank(limits.high_m)) ||
        (code == kWoman && is_blank(limits.low_f) && is_blank(limits.high_f)))
        flag = "   ";
    salt_flag(c).set_text(" " + flag);
}

void estimate_potassium_figures(Commit& c) {
    const VisitInputs in = visit_inputs(c.e, kCurrent);
    std::string& ratio = current(c.e, kNaKRatio);
    std::string& excretion = current(c.e, kPotassiumExcretion);
    ratio = excretion = std::string(10, ' ');
    ratio = na_k_ratio(in).field(ratio);
    excretion = potassium_excretion(in).field(excretion);
}

void clear_estimates(EntryState& e) {
    for (int item : {kSaltKawasaki, kSaltTanaka, kNaKRatio, kPotassiumExcretion}) current(e, item).clear();
}

// Urine creatinine or sodium committed: the salt intakes, and a withheld figure keeps the focus on the row.
template <int Item>
void urine_salt_input(Commit& c) {
    estimate_salt_intake(c);
    if (c.withheld) {
        salt_flag(c).set_text(" ");
        c.focus = &c.box;
    } else if (c.entry.empty()) {
        current(c.e, Item).clear();
        current(c.e, kSaltKawasaki).clear();
        current(c.e, kSaltTanaka).clear();
    }
}

// At every change of the creatinine or sodium row, the figures follow the stored values; without the
// input stored there are none.
template <int Item>
void urine_salt_follow(Commit& c) {
    if (!c.withheld) show_salt_flag(c);
    estimate_potassium_figures(c);
    hide_aids(c);
    if (is_blank(current(c.e, Item))) {
        salt_box(c).set_text(" ");
        clear_estimates(c.e);
    }
}

void urine_potassium_input(Commit& c) {
    estimate_potassium_figures(c);
    if (is_blank(current(c.e, kUrinePotassium))) {
        c.box.set_text(" ");
        current(c.e, kNaKRatio).clear();
        current(c.e, kPotassiumExcretion).clear();
    }
}

// A lipid result committed on page 0: the calculated lipid lines follow, over a blanked hint area
// except after the measured LDL-C.
template <LipidRebuild When>
void lipid_lines(Commit& c) {
    if constexpr (When != LipidRebuild::LdlCommit) {
        c.form.surface().set_font(Font{kMincho, 16});
        clear_hint(c);
    }
    rebuild_lipid_lines(When, c.e, c.s.reference);
    // An empty entry stood as ten blanks while the lines were rebuilt.
    if (c.entry.empty()) c.value().clear();
}

template <int K>
PerVisit& crystal(EntryState& e) {
    return e.VISIT_CRYSTAL[K];
}
template <int K>
PerVisit& gram(EntryState& e) {
    return e.VISIT_GRAM[K];
}

template <int K>
constexpr Section gram_row() {
    return {.visit = gram<K>,
            .kind = Kind::Pick,
            .redraw = Redraw::None,
            .pick_flag = &EntryState::PICK_GRAM_STAIN,
            .after = pair_cleared<static_cast<Pair>(kGram1 + K - 1)>};
}
// A stain or salt of page 5: chosen from the list only, which stays armed while the row is typed in.
template <Pair P>
constexpr Section chosen_row() {
    return {.kind = Kind::Pick, .redraw = Redraw::None, .after = pair_cleared<P>};
}
constexpr Section moving_to(Section s, int next_row) {
    s.next_row = next_row;
    return s;
}
constexpr Section added_item() { return {.kind = Kind::Num}; }
// A lipid result of page 0: an empty entry reads as ten blanks while the lines are rebuilt.
template <LipidRebuild When>
constexpr Section lipid() {
    return {.kind = Kind::Num, .empty = EmptyNum::KeepsBlanks, .after = lipid_lines<When>};
}
template <int Item>
constexpr Section urine_salt_row(int next_row) {
    return {.kind = Kind::Num,
            .redraw = Redraw::None,
            .next_row = next_row,
            .after = urine_salt_input<Item>,
            .every_change = urine_salt_follow<Item>};
}

// clang-format off
const std::array<RowSections, 18> kRows = on_grid_rows<18>(kFirstRow, {{
    // row 1
    {with_after(num(), fib4_step), num(), with_after(num(), fib4_step), qual(), qual(),
     crystal_row(crystal<1>), gram_row<1>(), ecg(), qual(), num(), num(), num()},
    // row 2
    {with_after(num(), fib4_step), num(), num(), qual(), with_after(qual(), grade_line<0>), qual(),
     with_after(qual(), judged_line<kGram1>), ecg(), text(),
     Section{.kind = Kind::Num, .check = hcv_rna_entry}, num(), qual()},
    // row 3
    {num(), num(), num(), qual(), num_quiet(), crystal_row(crystal<2>), gram_row<2>(), ecg(), num(),
     picked_item(&EntryState::PICK_HCV_JUDGEMENT), num(), with_after(qual(), grade_line<1>)},
    // row 4
    {num(), num(), num(), qual(), num_quiet(), qual(), with_after(qual(), judged_line<kGram2>),
     ecg(), qual(), picked_item(nullptr), num(), qual()},
    // row 5
    {num(), num(), num(), num(),
     Section{.kind = Kind::Num}, crystal_row(crystal<3>),
     gram_row<3>(), ecg(), text(), num(), moving_to(num(), 7), with_after(qual(), grade_line<2>)},
    // row 6
    {num(), num(), num_quiet(), num(), num(), qual(), with_after(qual(), judged_line<kGram3>),
     ecg(), num(), blanks_kept(), with_after(num_quiet(), clear_hint), num()},
    // row 7
    {num(), num(), num_quiet(), num(), qual(), crystal_row(crystal<4>),
     picked_item(&EntryState::PICK_STOOL_STATE), ecg(), qual(), blanks_kept(), num(), num()},
    // row 8
    {num(), num(), num_quiet(), Section{.kind = Kind::Text, .redraw = Redraw::None, .after = blood_group}, qual(), qual(), picked_item(&EntryState::PICK_STOOL_COLOUR),
     ecg(), text(), urine_salt_row<kUrineCreatinine>(0), num(), num()},
    // row 9
    {num(), num(), num_quiet(), Section{.kind = Kind::Qual, .redraw = Redraw::None},
     qual(), crystal_row(crystal<5>), qual(), ecg(), num(), urine_salt_row<kUrineSodium>(13), num(),
     num()},
    // row 10
    {num(), num(), num(), marked_in(qual(), "EDIT338"), qual(), qual(), qual(), ecg(), qual(),
     Section{.kind = Kind::Derived, .redraw = Redraw::None, .every_change = hide_aids},
     num(), num()},
    // row 11
    {num(), num(), num(), marked_in(qual(), "EDIT339"), qual(), qual(), qual(),
     Section{.kind = Kind::Num, .check = ecg_grade_entry,
             .after = ecg_grade_shown},
     text(),
     Section{.kind = Kind::Text, .redraw = Redraw::None, .check = salt_answer_entry,
             .after = salt_answer_shown},
     num(), with_after(num_quiet(), grip_line<0>)},
    // row 12
    {with_after(num(), icterus_from_bilirubin), num(), num(), marked_in(qual(), "EDIT359"), qual(), qual(), text(), num(), num(),
     num(), qual(), with_after(num_quiet(), grip_line<1>)},
    // row 13
    {num(), num(), num(), num(), qual(), qual(), qual(), num(), qual(),
     with_after(num_quiet(), urine_potassium_input), num(), num()},
    // row 14
    {lipid<LipidRebuild::TcCommit>(), num(), num(), num(), qual(), chosen_row<kStain1>(),
     text(), num(), text(), num_quiet(), num(), num()},
    // row 15
    {lipid<LipidRebuild::HdlOrTgCommit>(), num(), num(), num(),
     sediment(272, &EntryState::PICK_SED_RBC), with_after(qual(), judged_line<kStain1>), qual(), qual(),
     num(), num(), num(), moving_to(num(), 17)},
    // row 16
    {lipid<LipidRebuild::HdlOrTgCommit>(), num(), num(), num(),
     sediment(273, &EntryState::PICK_SED_WBC), chosen_row<kStain2>(), text(), qual(), qual(),
     qual(), num(), with_after(num_quiet(), clear_hint)},
    // row 17
    {lipid<LipidRebuild::LdlCommit>(), num(), num(), num(),
     sediment(274, &EntryState::PICK_SED_SQUAMOUS), with_after(qual(), judged_line<kStain2>), qual(),
     qual(), text(), num(), added_item(), moving_to(num(), 19)},
    // row 18
    {num(), num(), num(), num(), sediment(275, &EntryState::PICK_SED_ROUND_TRANSITIONAL),
     chosen_row<kSalt1>(), text(), text(), num(), num(), added_item(),
     num_quiet()},
}});
// clang-format on

}  // namespace

const Section& section(int row, int page) {
    if (page < 0 || page >= grid::kPages) return none;
    if (row >= kFirstRow && row <= static_cast<int>(kRows.size()))
        return kRows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(page)];
    return lower_section(row, page);
}

}  // namespace qv::labedit::rows
