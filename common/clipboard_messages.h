#pragma once
// Clipboard hand-over messages between the programs of the suite.
#include <optional>
#include <string>
#include <string_view>

namespace qv::roster_pick {

// The roster picker program, started by file name without arguments.
inline constexpr std::string_view PICKER_PROGRAM = "rosterpick";
// Read in place of a reply while none has arrived.
inline constexpr std::string_view NO_REPLY_YET = "XYZ";
// A reply that chooses an examinee: this prefix, then the examinee number.
inline constexpr std::string_view CHOSEN_PREFIX = "321";

// True while the clipboard holds no reply: no text, or exactly "XYZ".
bool is_waiting(const std::optional<std::string>& clipboard_text);

// The chosen examinee number text of a reply (what follows "321", trimmed), after the reply's leading
// and trailing half-width and full-width blanks are removed; nothing when nothing was chosen.
std::optional<std::string> chosen_id_text(std::string_view reply);

// The reply that a picker leaves when an examinee was chosen.
std::string reply_for(long examinee_number);

}  // namespace qv::roster_pick
