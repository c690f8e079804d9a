#include "programbase/busy_retry.h"

namespace qv {

BusyTime::BusyTime() : since_(Clock::now()), attempt_since_(since_) {}

bool BusyTime::spent() {
    const Clock::time_point now = Clock::now();
    const Clock::duration attempt = now - attempt_since_;
    const Clock::duration taken = (now - since_) - slept_ + waits_ * kBusyPause;
    return taken + kBusyPause + attempt >= kBusyDeadline;
}

void BusyTime::wait(Runtime& rt) {
    const Clock::time_point before = Clock::now();
    rt.sleep(kBusyWait);
    attempt_since_ = Clock::now();
    slept_ += attempt_since_ - before;
    ++waits_;
}

void tell_network_busy(Runtime& rt, std::span<const std::string> files) {
    std::string text = "現在ネットワークがビジー状態です。\r\n\r\nもう一度あらためてアクセスして下さい。";
    for (const std::string& file : files) text += "\r\n" + file;
    rt.msgbox(text, "ＢＵＳＹ");
}

}  // namespace qv
