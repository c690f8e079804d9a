/*
 * Checks typed text against CP932 before storage, and takes a box's text as a key once it holds a
 * line break.
 */
#include "programbase/storable_text.h"

#include "common/cp932.h"
#include "common/sjis_text.h"
#include "runtime/control.h"
#include "runtime/runtime.h"

namespace qv {

bool storable_or_told(Runtime& rt, std::string_view text) {
    if (has_cp932_form(text)) return true;
    rt.msgbox("入力できない文字が含まれています。\r\n(この文字はファイルに記録できません)", "BAD DATA");
    return false;
}

std::optional<std::string> entered_key(Control& box) {
    const std::string& text = box.text();
    const std::size_t at = text.find("\r\n");
    if (at == std::string::npos) return std::nullopt;
    // Both sides of the break are joined, so Enter pressed mid-text splits nothing: "12\r\n34"
    // gives "1234".
    std::string key = trimmed(text.substr(0, at) + text.substr(at + 2));
    box.set_text(key);
    return key;
}

}  // namespace qv
