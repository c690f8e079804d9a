/*
 * Turns the system's time into the program's local date and time, and passes requests for event
 * processing to hooks set from outside. The scan and synced requests use their own hook if one is
 * set and otherwise fall back to the plain request. With no hook at all, a request does nothing.
 */
#include "runtime/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace qv {

std::string DateTime::date_text() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", year, month, day);
    return buf;
}

std::string DateTime::time_text() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hour, minute, second);
    return buf;
}

DateTime SystemClock::now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The C library counts years from 1900 and months from 0, so both are shifted.
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void SystemClock::sleep(double seconds) {
    // A zero or negative wait returns at once.
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::chrono::nanoseconds SystemClock::steady() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void SystemClock::process_pending() {
    if (hook_) hook_();
}

void SystemClock::process_pending_in_scan() {
    if (scan_hook_) scan_hook_();
    else process_pending();
}

void SystemClock::process_pending_synced() {
    if (synced_hook_) synced_hook_();
    else process_pending();
}

}  // namespace qv
