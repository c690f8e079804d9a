#include "common/clipboard_messages.h"

#include "common/cp932.h"
#include "common/layout.h"

namespace qv::roster_pick {

namespace {

// Blanks as the programs trim them (half-width and full-width), on the CP932 form of the text.
std::string trimmed(std::string_view utf8) { return cp932_to_utf8(trim_cp932(to_cp932(utf8))); }

}  // namespace

bool is_waiting(const std::optional<std::string>& clipboard_text) {
    return !clipboard_text || *clipboard_text == NO_REPLY_YET;
}

std::optional<std::string> chosen_id_text(std::string_view reply) {
    const std::string text = trimmed(reply);
    if (!text.starts_with(CHOSEN_PREFIX)) return std::nullopt;
    // The number may stand after blanks of either width ("321　123").
    return trimmed(std::string_view(text).substr(CHOSEN_PREFIX.size()));
}

std::string reply_for(long examinee_number) { return std::string(CHOSEN_PREFIX) + std::to_string(examinee_number); }

}  // namespace qv::roster_pick
