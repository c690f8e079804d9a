#pragma once
// The report comment lines of the visit being entered: a calculated line replaces the lines of its
// caption within its table's set of slots, and takes the first slot of the set left empty.
#include "labedit/entry_state.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qv::labedit {

using CommentSlots = std::array<std::string, kCommentSlots + 1>;

// The slot sets of COMMENT_SLOTS_A, which share no slot: the time-after-meal and calculated lines, and
// the HCV lines. Of COMMENT_SLOTS_B, the grip-strength and standard-weight lines take slots 1 to 10.
inline constexpr int MEAL_LIPID_SLOTS[] = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13};
inline constexpr int HCV_SLOTS[] = {7, 8, 9, 14, 15, 16, 17, 18, 19, 20};
inline constexpr int kSlotSetB[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Empties every slot of the set whose trimmed text holds `caption` anywhere, then puts `line` into the
// first slot of the set whose text is blank; no line, or no blank slot, places nothing.
void place_comment_line(CommentSlots& slots, std::span<const int> set, std::string_view caption,
                        const std::optional<std::string>& line);

// The time-after-meal line for the chosen entry of the meal list ("" when none is chosen): a blank
// entry removes the old line.
void place_meal_timing_line(CommentSlots& a, const std::string& entry);

// The HCV judgement and grounds lines from the stored codes of items 221 and 222: code 0 (or blank)
// removes the family's line, a known code replaces it, any other code leaves it as it is.
void place_hcv_lines(CommentSlots& a, const std::string& judgement, const std::string& grounds);

// The grip-strength lines of the right and the left hand from their stored values; a blank value
// removes its line.
void place_grip_lines(CommentSlots& b, const std::string& right, const std::string& left);

}  // namespace qv::labedit
