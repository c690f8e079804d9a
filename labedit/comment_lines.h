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

// The slots that calculated lines may take: of COMMENT_SLOTS_A (7 to 9 belong to the HCV judgement), and
// of COMMENT_SLOTS_B.
inline constexpr int kSlotSetA[] = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13};
inline constexpr int kSlotSetB[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Empties every slot of the set whose text holds `caption` anywhere, then puts `line` into the first
// slot of the set whose text is blank; no line, or no blank slot, places nothing.
void place_comment_line(CommentSlots& slots, std::span<const int> set, std::string_view caption,
                        const std::optional<std::string>& line);

}  // namespace qv::labedit
