#include "labedit/comment_lines.h"

#include "common/sjis_text.h"

namespace qv::labedit {

void place_comment_line(CommentSlots& slots, std::span<const int> set, std::string_view caption,
                        const std::optional<std::string>& line) {
    for (int k : set) {
        std::string& slot = slots[static_cast<std::size_t>(k)];
        if (slot.find(caption) != std::string::npos) slot.clear();
    }
    if (!line) return;
    for (int k : set) {
        std::string& slot = slots[static_cast<std::size_t>(k)];
        if (trimmed(slot).empty()) {
            slot = *line;
            return;
        }
    }
}

}  // namespace qv::labedit
