#include "programbase/busy_retry.h"

namespace qv {

void tell_network_busy(Runtime& rt, std::span<const std::string> files) {
    std::string text = "現在ネットワークがビジー状態です。\r\n\r\nもう一度あらためてアクセスして下さい。";
    for (const std::string& file : files) text += "\r\n" + file;
    rt.msgbox(text, "ＢＵＳＹ");
}

}  // namespace qv
