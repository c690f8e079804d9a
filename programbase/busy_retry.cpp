#include "programbase/busy_retry.h"

namespace qv {

void tell_network_busy(Runtime& rt) {
    rt.msgbox("現在ネットワークがビジー状態です。\r\n\r\nもう一度あらためてアクセスして下さい。", "ＢＵＳＹ");
}

}  // namespace qv
