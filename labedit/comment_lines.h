#pragma once
// The report comment lines of the visit being entered. A line that the program keeps (the time after
// the meal, a calculated value, an HCV code's text) is recognised by its caption: every slot of its
// slot order that holds the caption is emptied, and the new line takes the first slot of the order
// left empty. The four slot orders are also the rows of the report-comment window, one per section.
#include "labedit/entry_state.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qv::labedit {

using CommentSlots = std::array<std::string, kCommentSlots + 1>;

enum class SlotTable { A, B };  // COMMENT_SLOTS_A (TUKETA), COMMENT_SLOTS_B (TUKETA_2)

// Ten slots of one table, in the order of the rows that show them.
struct SlotOrder {
    SlotTable table;
    std::array<int, 10> slots;
};

// The report sections' slots, in the order of the report-comment window's modes 1 to 4: biochemistry
// and haematology share COMMENT_SLOTS_A interleaved, glucose tolerance and general tests split
// COMMENT_SLOTS_B.
// clang-format off
inline constexpr SlotOrder kSlotOrders[] = {
    {SlotTable::A, {1, 2, 3, 4, 5, 6, 10, 11, 12, 13}},
    {SlotTable::A, {7, 8, 9, 14, 15, 16, 17, 18, 19, 20}},
    {SlotTable::B, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {SlotTable::B, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
};
// clang-format on
// The time-after-meal and calculated lines live among the biochemistry rows, the HCV lines among the
// haematology rows, the grip-strength and standard-weight lines of COMMENT_SLOTS_B among its first ten,
// and the general-test lines (the pick list's and the grid's one-line results) among its last ten.
inline constexpr const SlotOrder& BIOCHEMISTRY_ROW_SLOTS = kSlotOrders[0];
inline constexpr const SlotOrder& HCV_SLOTS = kSlotOrders[1];
inline constexpr const SlotOrder& kSlotsB1To10 = kSlotOrders[2];
inline constexpr const SlotOrder& kSlotsB11To20 = kSlotOrders[3];

CommentSlots& slots_of(EntryState& st, SlotTable table);
// The slot that row k (1 to 10) of the order shows.
inline std::size_t slot_index(const SlotOrder& order, int k) {
    return static_cast<std::size_t>(order.slots[static_cast<std::size_t>(k - 1)]);
}

// A typed comment or remark as it is kept: every line break taken out, the parts joined in their order.
std::string without_line_breaks(std::string text);

// The rows of a window that show the slots of an order while it is open: row k (1 to 10) shows the
// order's k-th slot, and every slot that a line's removal or placement changes is shown in its row.
using RowEcho = std::function<void(int row, const std::string& text)>;

// Empties every slot of the order whose trimmed text holds `caption` anywhere, then writes `line`, as
// built, into the first slot of the order whose text is blank; no line, or no blank slot, places
// nothing. With `rows`, each slot changed is shown in its row as well.
void place_comment_line(EntryState& st, const SlotOrder& order, std::string_view caption,
                        const std::optional<std::string>& line, const RowEcho& rows = {});
// The same with the old lines told apart by `is_old` (given each slot's trimmed text).
void place_comment_line(EntryState& st, const SlotOrder& order, const std::function<bool(const std::string&)>& is_old,
                        const std::optional<std::string>& line, const RowEcho& rows = {});

// The time-after-meal line for the chosen entry of the meal list ("" when none is chosen): a blank
// entry removes the old line.
void place_meal_timing_line(EntryState& st, const std::string& entry);

// The HCV judgement and grounds lines from the stored codes of items 221 and 222: code 0 (or blank)
// removes the family's line, a known code replaces it, any other code leaves it as it is.
void place_hcv_lines(EntryState& st, const std::string& judgement, const std::string& grounds);

// The grip-strength lines of the right and the left hand from their stored values; a blank value
// removes its line.
void place_grip_lines(EntryState& st, const std::string& right, const std::string& left);

}  // namespace qv::labedit
