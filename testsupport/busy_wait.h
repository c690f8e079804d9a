#pragma once
// What a person sees while an action waits for records another workstation holds: the action's windows at each
// wait of the busy retry, a click made during the first wait, and holds given up at a wait of their own.
#include "programbase/busy_retry.h"
#include "runtime/test_driver.h"
#include "testsupport/held_record.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv::testsupport {

// A record held from the watch on, given up at the wait `given_up_at` of the retry (0: held all through).
struct Hold {
    std::filesystem::path file;
    long record;
    std::size_t record_length;
    int given_up_at = 0;
};

class WaitWatch {
public:
    // Watches `windows` (forms by name) at every wait; `click`, where given, is made during the first wait.
    WaitWatch(TestDriver& d, const std::vector<Hold>& holds, std::vector<std::string> windows,
              std::function<bool()> click = {})
        : d_(d), windows_(std::move(windows)) {
        for (const Hold& h : holds)
            held_.push_back({std::make_unique<HeldRecord>(h.file, h.record, h.record_length), h.given_up_at});
        d.platform().clock.set_on_sleep([this, click = std::move(click)](int) {
            if (d_.sleeps().back() != kBusyWait) return;
            ++waits_;
            for (const std::string& name : windows_) {
                const Form& form = d_.form(name);
                if (form.takes_input()) taking_input_ = true;
                if (form.pointer() != Pointer::Busy) without_wait_pointer_ = true;
            }
            if (waits_ == 1 && click) d_.act_while_busy([this, click] { clicked_ = click(); });
            for (auto& [record, given_up_at] : held_)
                if (given_up_at == waits_) record.reset();
        });
    }
    ~WaitWatch() { d_.platform().clock.set_on_sleep({}); }
    WaitWatch(const WaitWatch&) = delete;
    WaitWatch& operator=(const WaitWatch&) = delete;

    int waits() const { return waits_; }
    // Every window paused and showing the wait pointer at every wait.
    bool paused() const { return !taking_input_ && !without_wait_pointer_; }
    // The click made during the wait as the window answered it (nothing: never delivered).
    std::optional<bool> clicked() const { return clicked_; }
    void give_up_holds() { held_.clear(); }

private:
    TestDriver& d_;
    std::vector<std::string> windows_;
    std::vector<std::pair<std::unique_ptr<HeldRecord>, int>> held_;
    int waits_ = 0;
    bool taking_input_ = false;
    bool without_wait_pointer_ = false;
    std::optional<bool> clicked_;
};

}  // namespace qv::testsupport
