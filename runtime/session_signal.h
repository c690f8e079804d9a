#pragma once
// The moment the desktop session's end was signalled (SIGTERM), kept from the signal handler for the program: a wait
// for a held record is counted from it even while the program has not yet come to read the signal (a document's
// delivery under way), so that a log-off is over within one retry of the signal, not of the moment it was read.
#include <chrono>
#include <optional>

namespace qv {

class Clock;

namespace session_signal {

// From now on a signal's moment is read on `clock`, the clock the program counts its deadlines on; a moment kept
// from before is forgotten.
void arm(Clock& clock);
// No moment is read nor kept any more.
void disarm();
// The signal came: its moment is kept, the first signal's only. Safe in a signal handler where the clock's steady()
// is (the system's reads CLOCK_MONOTONIC; a test's reads a number).
void came() noexcept;
// The first signal's moment since arm(), if any came.
std::optional<std::chrono::nanoseconds> moment();

}  // namespace session_signal

}  // namespace qv
