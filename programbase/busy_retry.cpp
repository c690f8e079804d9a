#include "programbase/busy_retry.h"

namespace qv {

void BusyTime::Step::count() {
    const std::chrono::nanoseconds now = time_.clock_.steady();
    time_.taken_ += now - counted_to_;
    counted_to_ = now;
}

bool BusyTime::Step::spent() {
    refused_ = true;
    count();
    return time_.taken_ + kBusyPause + (counted_to_ - attempt_since_) >= kBusyDeadline;
}

void BusyTime::Step::wait(Runtime& rt) {
    rt.sleep(kBusyWait);
    count();
    attempt_since_ = counted_to_;
}

BusyAction::BusyAction(InputPause& pause, std::initializer_list<Form*> windows)
    : rt_(windows.begin()[0]->runtime()), pause_(pause), time_(rt_.clock()) {
    for (Form* window : windows) pointers_.emplace_back(window, window->pointer());
}

void BusyAction::waiting() {
    if (waited_) return;
    waited_ = true;
    pause_.begin();
    for (const auto& [window, pointer] : pointers_) window->set_pointer(Pointer::Busy);
}

BusyAction::~BusyAction() {
    if (!waited_) return;
    for (const auto& [window, pointer] : pointers_)
        if (window->is_window()) window->set_pointer(pointer);
}

BusyRetry run_busy_retry(Runtime& rt) {
    return [&rt](const std::function<void()>& step) {
        BusyTime time(rt.clock());
        retry_on(time, rt, step, [] {});
    };
}

void tell_network_busy(Runtime& rt, std::span<const std::string> files) {
    std::string text = "現在ネットワークがビジー状態です。\r\n\r\nもう一度あらためてアクセスして下さい。";
    for (const std::string& file : files) text += "\r\n" + file;
    rt.msgbox(text, "ＢＵＳＹ");
}

}  // namespace qv
