#include "programbase/storable_text.h"

#include "common/cp932.h"
#include "runtime/runtime.h"

namespace qv {

bool storable_or_told(Runtime& rt, std::string_view text) {
    if (has_cp932_form(text)) return true;
    rt.msgbox("入力できない文字が含まれています。\r\n(この文字はファイルに記録できません)", "BAD DATA");
    return false;
}

}  // namespace qv
