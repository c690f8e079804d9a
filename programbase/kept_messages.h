#pragma once
// What the steps after an action tell (the refresh after a print run or a status change) comes after the action's
// own message, so that the person learns what the action did before what its refresh met: the steps run under
// kept_messages, which keeps each message they tell through tell_or_keep, and the action tells those, in the order
// met, once it has told its own.
#include <functional>
#include <vector>

namespace qv {

class KeptMessages {
public:
    // The messages kept, told now in the order they were met.
    void tell() const;

private:
    friend KeptMessages kept_messages(const std::function<void()>& steps);
    friend void tell_or_keep(std::function<void()> message);
    std::vector<std::function<void()>> messages_;
};

// Runs `steps` and gives what they told, kept.
[[nodiscard]] KeptMessages kept_messages(const std::function<void()>& steps);

// Tells `message` (the call that shows it) at once, or keeps it while kept_messages runs the steps it belongs to.
void tell_or_keep(std::function<void()> message);

}  // namespace qv
