/*
 * Builds the meal-time, HCV and grip-strength lines and puts them into the comment slots of the
 * entry. Each builder turns a stored value into a caption and an optional line, and all of them
 * end in the place_comment_line overload that takes a predicate. An absent line there means
 * removal only. No state is kept here: the slots themselves, searched by caption, tell what was
 * placed before.
 */
#include "labedit/comment_lines.h"

#include "common/result_marks.h"
#include "common/sjis_text.h"

#include <span>

namespace qv::labedit {

namespace {

constexpr std::string_view kMealCaption = "食後時間：";

// A family of lines chosen by a stored code: lines[code - 1] for codes 1 to lines.size().
struct CodedLines {
    // Has to occur in every line of the family. A line without it would not be found as old and
    // would stay beside its replacement.
    std::string_view caption;
    std::span<const char* const> lines;
};

constexpr const char* kHcvJudgementLines[] = {
    "HCV-判定:感染していない可能性が高い",
    "HCV-判定:感染している可能性が高い *",
};
constexpr const char* kHcvGroundsLines[] = {
    "HCV-根拠: ① 高力価 *", "HCV-根拠: ② ＲＮＡ陽性 *", "HCV-根拠: ③ ＲＮＡ陰性",
    "HCV-根拠: ④ 低力価",   "HCV-根拠: ⑤ 陰 性",
};
// The caption stops where the two judgement lines still agree (感染していない, 感染している), so either one is
// found when the code changes.
constexpr CodedLines kHcvJudgement{"HCV-判定:感染して", kHcvJudgementLines};
constexpr CodedLines kHcvGrounds{"HCV-根拠: ", kHcvGroundsLines};

void place_coded_line(EntryState& st, const CodedLines& family, const std::string& stored) {
    const double code = val_unbounded(trimmed(stored));
    if (code == 0) {
        place_comment_line(st, HCV_SLOTS, family.caption, std::nullopt);
        return;
    }
    // Codes count from 1: grounds code 3 places lines[2], "HCV-根拠: ③ ＲＮＡ陰性". A code such as 1.5 or
    // 9 equals no k.
    for (std::size_t k = 1; k <= family.lines.size(); ++k)
        if (code == static_cast<double>(k))
            place_comment_line(st, HCV_SLOTS, family.caption, std::string(family.lines[k - 1]));
    // Any other code is none of the family's: its line stays as it is.
}

}  // namespace

std::string without_line_breaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

CommentSlots& slots_of(EntryState& st, SlotTable table) {
    return table == SlotTable::A ? st.COMMENT_SLOTS_A : st.COMMENT_SLOTS_B;
}

void place_comment_line(EntryState& st, const SlotOrder& order, std::string_view caption,
                        const std::optional<std::string>& line, const RowEcho& rows) {
    place_comment_line(
        st, order, [caption](const std::string& text) { return text.find(caption) != std::string::npos; }, line, rows);
}

void place_comment_line(EntryState& st, const SlotOrder& order, const std::function<bool(const std::string&)>& is_old,
                        const std::optional<std::string>& line, const RowEcho& rows) {
    CommentSlots& slots = slots_of(st, order.table);
    for (int row = 1; row <= static_cast<int>(order.slots.size()); ++row) {
        // `row` is the place in the order, not the slot number: row 4 of HCV_SLOTS is slot 14.
        std::string& slot = slots[slot_index(order, row)];
        if (!is_old(trimmed(slot))) continue;
        slot.clear();
        if (rows) rows(row, slot);
    }
    if (!line) return;
    // Runs after the removal so that a slot just emptied can be used again. With rows 1 and 2
    // filled and the old line in row 3, the new line returns to row 3; were row 1 blank, it would
    // move there.
    for (int row = 1; row <= static_cast<int>(order.slots.size()); ++row) {
        std::string& slot = slots[slot_index(order, row)];
        if (!trimmed(slot).empty()) continue;
        slot = *line;
        if (rows) rows(row, slot);
        return;
    }
}

void place_meal_timing_line(EntryState& st, const std::string& entry) {
    std::optional<std::string> line;
    if (!trimmed(entry).empty()) line = std::string(kMealCaption) + entry;
    place_comment_line(st, BIOCHEMISTRY_ROW_SLOTS, kMealCaption, line);
}

void place_hcv_lines(EntryState& st, const std::string& judgement, const std::string& grounds) {
    place_coded_line(st, kHcvJudgement, judgement);
    place_coded_line(st, kHcvGrounds, grounds);
}

// The captions differ by hand, so replacing one hand's line leaves the other's. A stored " 32 "
// for the right gives "* 握力(右)：32 (kgw)".
void place_grip_lines(EntryState& st, const std::string& right, const std::string& left) {
    const std::pair<std::string_view, const std::string*> hands[] = {{"* 握力(右)：", &right}, {"* 握力(左)：", &left}};
    for (const auto& [caption, stored] : hands) {
        const std::string value = trimmed(*stored);
        std::optional<std::string> line;
        if (!value.empty()) line = std::string(caption) + value + " (kgw)";
        place_comment_line(st, kSlotsB1To10, caption, line);
    }
}

}  // namespace qv::labedit
