/*
 * Shows a message at once, or collects it while kept_messages is running on the same thread.
 */
#include "programbase/kept_messages.h"

#include <utility>

namespace qv {

namespace {

thread_local KeptMessages* keeping = nullptr;

}  // namespace

void KeptMessages::tell() const {
    for (const std::function<void()>& message : messages_) message();
}

KeptMessages kept_messages(const std::function<void()>& steps) {
    KeptMessages kept;
    // Puts the outer collector back even when steps throws, so nested calls keep their messages
    // apart.
    struct Keeping {
        KeptMessages* outer;
        ~Keeping() { keeping = outer; }
    } restore{std::exchange(keeping, &kept)};
    steps();
    return kept;
}

void tell_or_keep(std::function<void()> message) {
    if (keeping) keeping->messages_.push_back(std::move(message));
    else message();
}

}  // namespace qv
