/*
 * A signal's time travels from the handler to the program through two atomics: came() reads the
 * armed clock and stores its count, moment() hands that count back, and kNone stands for no signal
 * so far.
 */
#include "runtime/session_signal.h"

#include "runtime/clock.h"

#include <atomic>
#include <cstdint>
#include <limits>

namespace qv::session_signal {

namespace {

constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();

// Read and written from a signal handler: lock-free atomics only.
std::atomic<Clock*> armed_clock{nullptr};
std::atomic<std::int64_t> first_moment{kNone};
static_assert(std::atomic<Clock*>::is_always_lock_free && std::atomic<std::int64_t>::is_always_lock_free);

}  // namespace

void arm(Clock& clock) {
    // The clock goes in last, so a signal landing between these stores finds none and returns.
    armed_clock.store(nullptr);
    first_moment.store(kNone);
    armed_clock.store(&clock);
}

void disarm() {
    armed_clock.store(nullptr);
    first_moment.store(kNone);
}

void came() noexcept {
    Clock* const clock = armed_clock.load();
    if (!clock) return;
    std::int64_t none = kNone;
    // The exchange succeeds only while kNone is there: of signals at 5 and 7, 5 stays.
    first_moment.compare_exchange_strong(none, static_cast<std::int64_t>(clock->steady().count()));
}

std::optional<std::chrono::nanoseconds> moment() {
    const std::int64_t at = first_moment.load();
    if (at == kNone) return std::nullopt;
    return std::chrono::nanoseconds(at);
}

}  // namespace qv::session_signal
