/*
 * Writes and parses the clipboard reply that carries a chosen examinee number: 123 travels as
 * "321123" and comes back as the text "123".
 */
#include "common/clipboard_messages.h"

#include "common/sjis_text.h"

namespace qv::roster_pick {

bool is_waiting(const std::optional<std::string>& clipboard_text) {
    return !clipboard_text || *clipboard_text == NO_REPLY_YET;
}

std::optional<std::string> chosen_id_text(std::string_view reply) {
    const std::string text = trimmed(reply);
    // A bare "321" passes this test and gives an empty string, not nullopt; the digits are not
    // checked here.
    if (!text.starts_with(CHOSEN_PREFIX)) return std::nullopt;
    // The number may stand after blanks of either width ("321　123").
    return trimmed(std::string_view(text).substr(CHOSEN_PREFIX.size()));
}

std::string reply_for(long examinee_number) { return std::string(CHOSEN_PREFIX) + std::to_string(examinee_number); }

}  // namespace qv::roster_pick
