// The pick list's choice. The rows that take their value from the list are one table, in the order in
// which their flags are tried; each row is served by one of a few blocks: the HCV codes, a text, an index
// code, an index code with its report line, a Gram-stain finding, and a urine-sediment line split over
// two items. Whatever the block, the written row raises no change handler, and the block itself clears
// its flag once it has acted.
#include "labedit/pick_list.h"

#include "common/sjis_text.h"
#include "labedit/comment_lines.h"
#include "labedit/entry_layout.h"
#include "labedit/entry_rows.h"
#include "labedit/reference_popup.h"
#include "runtime/runtime.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qv::labedit {

namespace {

constexpr std::string_view kFullWidthBlank = "　";

enum class Block {
    HcvJudgement,   // the HCV judgement: the line as listed, its code, its mark and report line
    HcvGrounds,     // the HCV grounds: the same with the chosen entry
    Crystal,        // a urine crystal: the text
    Stain,          // a simple stain: the code, with its report line
    Salt,           // a urine salt: the text, with its report line
    OtherFindings,  // the other findings: the code, the entry alone as its report line
    GramMaterial,   // the Gram-stain material: the code, with its report line; the grid turns to page 6
    GramStain,      // a Gram-stain finding: the text, with its report line
    Code,           // the stool condition and colour: the code
    Sediment,       // a urine-sediment element: the line split over two items
};

// The row that a flag value names.
struct Place {
    int row;                       // the row's box, EDIT246 + row
    int next_row;                  // where the focus goes after the pick
    int item = 0;                  // the item that keeps the code, or the first item of a sediment line
    int second = 0;                // a sediment line's second item, emptied: the files cut the line over both
    int judgement = 0;             // the judgement item in the row below (stains, salts, Gram stains)
    const char* prefix = nullptr;  // the report line's prefix, by which an old line is known
    int turn_to = -1;              // the page that the grid turns to, or -1
};

struct Target {
    std::int16_t EntryState::*flag;
    Block block;
    std::span<const Place> places;  // flag value k names places[k - 1]
};

// clang-format off
constexpr Place kHcvJudgement[] = {{.row = 3, .next_row = 4, .item = 221}};
constexpr Place kHcvGrounds[] = {{.row = 4, .next_row = 5, .item = 222}};
constexpr Place kCrystals[] = {{.row = 1, .next_row = 2}, {.row = 3, .next_row = 4}, {.row = 5, .next_row = 6},
                               {.row = 7, .next_row = 8}, {.row = 9, .next_row = 10}};
constexpr Place kStains[] = {
    {.row = 14, .next_row = 15, .item = 148, .judgement = 149, .prefix = "単染色１／"},
    {.row = 16, .next_row = 17, .item = 150, .judgement = 151, .prefix = "単染色２／"}};
constexpr Place kSalts[] = {
    {.row = 18, .next_row = 19, .judgement = 153, .prefix = "塩類１／"},
    {.row = 20, .next_row = 21, .judgement = 155, .prefix = "塩類２／"}};
constexpr Place kOtherFindings[] = {{.row = 24, .next_row = 25, .item = 158}};
constexpr Place kGramMaterial[] = {{.row = 25, .next_row = 1, .item = 159, .prefix = "GRAM染色_材料：", .turn_to = 6}};
constexpr Place kGramStains[] = {
    {.row = 1, .next_row = 2, .judgement = 161, .prefix = "GRAM染色１／"},
    {.row = 3, .next_row = 4, .judgement = 163, .prefix = "GRAM染色２／"},
    {.row = 5, .next_row = 6, .judgement = 165, .prefix = "GRAM染色３／"}};
constexpr Place kStoolState[] = {{.row = 7, .next_row = 8, .item = 166}};
constexpr Place kStoolColour[] = {{.row = 8, .next_row = 9, .item = 167}};
// Page 4, rows 15 to 25.
constexpr Place kSediment[] = {
    {.row = 15, .next_row = 16, .item = 63, .second = 272},
    {.row = 16, .next_row = 17, .item = 64, .second = 273},
    {.row = 17, .next_row = 18, .item = 65, .second = 274},
    {.row = 18, .next_row = 19, .item = 66, .second = 275},
    {.row = 19, .next_row = 20, .item = 67, .second = 276},
    {.row = 20, .next_row = 21, .item = 141, .second = 281},
    {.row = 21, .next_row = 22, .item = 68, .second = 277},
    {.row = 22, .next_row = 23, .item = 69, .second = 278},
    {.row = 23, .next_row = 24, .item = 70, .second = 279},
    {.row = 24, .next_row = 25, .item = 71, .second = 280},
    {.row = 25, .next_row = 1, .item = 142, .second = 282, .turn_to = 5}};

constexpr std::span<const Place> sediment(std::size_t k) { return std::span<const Place>(kSediment).subspan(k, 1); }

using S = EntryState;
constexpr Target kTargets[] = {
    {&S::PICK_HCV_JUDGEMENT, Block::HcvJudgement, kHcvJudgement},
    {&S::PICK_HCV_GROUNDS, Block::HcvGrounds, kHcvGrounds},
    {&S::PICK_CRYSTAL, Block::Crystal, kCrystals},
    {&S::PICK_STAIN, Block::Stain, kStains},
    {&S::PICK_SALT, Block::Salt, kSalts},
    {&S::PICK_OTHER_SEDIMENT, Block::OtherFindings, kOtherFindings},
    {&S::PICK_GRAM_MATERIAL, Block::GramMaterial, kGramMaterial},
    {&S::PICK_GRAM_STAIN, Block::GramStain, kGramStains},
    {&S::PICK_STOOL_STATE, Block::Code, kStoolState},
    {&S::PICK_STOOL_COLOUR, Block::Code, kStoolColour},
    {&S::PICK_SED_RBC, Block::Sediment, sediment(0)},
    {&S::PICK_SED_WBC, Block::Sediment, sediment(1)},
    {&S::PICK_SED_SQUAMOUS, Block::Sediment, sediment(2)},
    {&S::PICK_SED_ROUND_TRANSITIONAL, Block::Sediment, sediment(3)},
    {&S::PICK_SED_SMALL_ROUND, Block::Sediment, sediment(4)},
    {&S::PICK_SED_OTHER_TRANSITIONAL, Block::Sediment, sediment(5)},
    {&S::PICK_SED_HYALINE_CAST, Block::Sediment, sediment(6)},
    {&S::PICK_SED_GRANULAR_CAST, Block::Sediment, sediment(7)},
    {&S::PICK_SED_WAXY_CAST, Block::Sediment, sediment(8)},
    {&S::PICK_SED_WBC_CAST, Block::Sediment, sediment(9)},
    {&S::PICK_SED_CELLULAR_CAST, Block::Sediment, sediment(10)},
};

// The HCV codes: the report line and the mark of each list position (0: no line, a blank mark).
struct HcvCode {
    const char* line;
    const char* mark;
};
constexpr std::string_view kJudgementCaption = "HCV-判定:感染して";
constexpr std::string_view kGroundsCaption = "HCV-根拠: ";
constexpr HcvCode kJudgementCodes[] = {
    {nullptr, "  "},
    {"HCV-判定:感染していない可能性が高い", "  "},
    {"HCV-判定:感染している可能性が高い *", " *"},
};
constexpr HcvCode kGroundsCodes[] = {
    {nullptr, "  "},
    {"HCV-根拠: ① 高力価 *", " *"},
    {"HCV-根拠: ② ＲＮＡ陽性 *", " *"},
    {"HCV-根拠: ③ ＲＮＡ陰性", "  "},
    {"HCV-根拠: ④ 低力価", "  "},
    {"HCV-根拠: ⑤ 陰　性", "  "},
};
// clang-format on

std::string box(int row) { return grid_cell(kColumnBase[kCurrent], row); }

std::string without_leading_blanks(std::string_view text) {
    for (;;) {
        if (text.starts_with(' ')) text.remove_prefix(1);
        else if (text.starts_with(kFullWidthBlank)) text.remove_prefix(kFullWidthBlank.size());
        else return std::string(text);
    }
}

// What a pick reads of the list, once, at its start: the focus handler of the next row, which may
// fill the list anew, runs only after the pick.
struct Pick {
    std::string line;   // the selected line as the list holds it ("" with none selected)
    int index = 0;      // its position, 0 for the filler line or none selected
    std::string entry;  // the line without its blanks at both ends
    std::string code;   // the position as an index code: " 0", " 3", " 12"
};

Pick read_pick(const Control& list) {
    Pick p;
    const int at = list.list_index();
    if (at >= 0 && at < list.item_count()) p.line = list.item(at);
    p.index = at >= 1 ? at : 0;
    p.entry = trimmed(p.line);
    p.code = " " + std::to_string(p.index);
    return p;
}

// One pick into one row.
struct Act {
    LabeditState& s;
    EntryState& e;
    Form& form;
    EntryForm& entry_form;
    const Place& place;
    int value;  // the flag's value
    const Pick& pick;

    std::string& item(int n) const { return e.RESULTS[kCurrent][static_cast<std::size_t>(n)]; }
    Control& cell(int row) const { return form.control(box(row)); }
    Control& own_cell() const { return cell(place.row); }

    // The list hidden, the focus on the next row and, after a page's last row, the grid turned.
    void move_on() const {
        rows::hide_aids(form);
        cell(place.next_row).set_focus();
        if (place.turn_to < 0) return;
        form.control("VSCROLL1").set_value(10 * place.turn_to);
        entry_form.VSCROLL1_CHANGE();
    }
    // The mark of the grade stored in the row below, as the judgement rows show and write it.
    std::string judgement_mark() const { return rows::stored_grade_mark(item(place.judgement)); }
    // The report line of a finding and its judgement; an empty entry removes it with the judgement.
    void finding_line() const {
        if (pick.entry.empty()) {
            place_comment_line(e, kSlotsB11To20, place.prefix, std::nullopt);
            cell(place.next_row).set_text("");
            item(place.judgement).clear();
            return;
        }
        place_comment_line(e, kSlotsB11To20, place.prefix, place.prefix + pick.entry + "：" + judgement_mark());
    }
    void hcv(std::span<const HcvCode> codes, std::string_view caption, int mark_row) const {
        item(place.item) = pick.code;
        const HcvCode& code = codes[static_cast<std::size_t>(pick.index) < codes.size() ? pick.index : 0];
        form.control(grid_cell(kFlagBase, mark_row)).set_text(code.mark);
        move_on();
        std::optional<std::string> line;
        if (code.line != nullptr) line = code.line;
        place_comment_line(e, HCV_SLOTS, caption, line);
    }
    // Only slots that hold nothing but an entry of the other-findings list are its lines: a line of
    // another kind that mentions such an entry stays.
    bool other_findings_line(const std::string& slot) const {
        const auto& entries = s.request.MASTER_COL[7];
        for (std::size_t k = 1; k < entries.size(); ++k) {
            const std::string entry = trimmed(entries[k]);
            if (entry.empty()) return false;
            if (slot == entry) return true;
        }
        return false;
    }

    void run(Block block) const {
        switch (block) {
        case Block::HcvJudgement:
            own_cell().set_text(pick.line);
            hcv(kJudgementCodes, kJudgementCaption, place.row);
            break;
        case Block::HcvGrounds:
            own_cell().set_text(pick.entry);
            hcv(kGroundsCodes, kGroundsCaption, place.row);
            break;
        case Block::Crystal:
            own_cell().set_text(pick.line);
            e.VISIT_CRYSTAL[static_cast<std::size_t>(value)][kCurrent] = pick.entry;
            move_on();
            break;
        case Block::Stain:
            own_cell().set_text(pick.entry);
            item(place.item) = pick.code;
            move_on();
            finding_line();
            break;
        case Block::Salt:
            own_cell().set_text(pick.entry);
            e.VISIT_SALT[static_cast<std::size_t>(value)][kCurrent] = pick.entry;
            move_on();
            finding_line();
            break;
        case Block::OtherFindings: {
            own_cell().set_text(pick.entry);
            item(place.item) = pick.code;
            move_on();
            std::optional<std::string> line;
            if (pick.entry.empty()) {
                own_cell().set_text("");
                item(place.item).clear();
            } else {
                line = pick.entry;
            }
            place_comment_line(
                e, kSlotsB11To20, [this](const std::string& slot) { return other_findings_line(slot); }, line);
            break;
        }
        case Block::GramMaterial: {
            own_cell().set_text(pick.entry);
            item(place.item) = pick.code;
            move_on();
            std::optional<std::string> line;
            if (pick.entry.empty()) item(place.item).clear();
            else line = place.prefix + pick.entry;
            place_comment_line(e, kSlotsB11To20, place.prefix, line);
            break;
        }
        case Block::GramStain:
            own_cell().set_text(pick.entry);
            e.VISIT_GRAM[static_cast<std::size_t>(value)][kCurrent] = pick.entry;
            move_on();
            // An empty finding takes its own judgement along, never the material of the stains.
            finding_line();
            break;
        case Block::Code:
            own_cell().set_text(pick.entry);
            item(place.item) = pick.code;
            move_on();
            break;
        case Block::Sediment: {
            // The line is held whole in the first item; the files cut it over both (split_text.h).
            const std::string line = without_leading_blanks(pick.line);
            item(place.item) = line;
            item(place.second).clear();
            own_cell().set_text(line);
            move_on();
            break;
        }
        }
    }
};

}  // namespace

PickList::PickList(Module& module, LabeditContext& cx, EntryForm& entry) : cx_(cx), entry_(entry) {
    module.bind(*this, {{"COMBO3_CHANGE", &PickList::COMBO3_CHANGE}});
}

void PickList::COMBO3_CHANGE() {
    close_reference_popup(rt());
    Form& form = rt().form("FORM4");
    static const Font kCellFont{kGothic, 16};
    for (int row = 1; row <= kGridRows; ++row) form.control(box(row)).set_font(kCellFont);
    const Pick pick = read_pick(form.control("COMBO3"));
    EntryState& e = cx_.s.entry;
    for (const Target& target : kTargets) {
        const int value = e.*target.flag;
        if (value < 1 || value > static_cast<int>(target.places.size())) continue;
        const Act act{cx_.s, e, form, entry_, target.places[static_cast<std::size_t>(value - 1)], value, pick};
        act.run(target.block);
        e.*target.flag = 0;
        return;
    }
}

}  // namespace qv::labedit
