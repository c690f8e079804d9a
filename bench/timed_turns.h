#pragma once
// Sides of a comparison timed in turns in one run: every round runs each side once, the side that goes
// first moving on by one each round, so that all sides see the machine in the same state. Each side's
// wall time and the whole process's CPU time (every thread, user and system, as getrusage counts it) are
// summed; the benchmark reports them per run of the side, and the first side's times as ratios to each
// of the others.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bench_support {

struct Side {
    std::string name;
    std::function<void()> run;      // timed
    std::function<void()> after{};  // untimed: makes ready for the next round
    int repeat = 1;                 // runs of `run` per turn
    double wall = 0, cpu = 0;       // seconds, summed
    long runs = 0;
};

inline double process_cpu_seconds() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

inline void take_turn(Side& side) {
    using Clock = std::chrono::steady_clock;
    const double cpu0 = process_cpu_seconds();
    const auto wall0 = Clock::now();
    for (int i = 0; i < side.repeat; ++i) side.run();
    const auto wall1 = Clock::now();
    const double cpu1 = process_cpu_seconds();
    side.wall += std::chrono::duration<double>(wall1 - wall0).count();
    side.cpu += cpu1 - cpu0;
    side.runs += side.repeat;
    if (side.after) side.after();
}

// One round per benchmark iteration. Counters: "<side> µs" and "<side> cpu µs" per run, and
// "wall ÷ <side>" and "cpu ÷ <side>" of the first side against every other one.
inline void run_in_turns(benchmark::State& state, std::vector<Side>& sides) {
    std::size_t first = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < sides.size(); ++k) take_turn(sides[(first + k) % sides.size()]);
        first = (first + 1) % sides.size();
    }
    const auto per_run = [](const Side& s, double total) {
        return s.runs > 0 ? 1e6 * total / static_cast<double>(s.runs) : 0;
    };
    for (const Side& s : sides) {
        state.counters[s.name + " us"] = per_run(s, s.wall);
        state.counters[s.name + " cpu us"] = per_run(s, s.cpu);
    }
    const Side& program = sides.front();
    for (std::size_t k = 1; k < sides.size(); ++k) {
        const Side& other = sides[k];
        const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
        state.counters["wall/" + other.name] = ratio(per_run(program, program.wall), per_run(other, other.wall));
        state.counters["cpu/" + other.name] = ratio(per_run(program, program.cpu), per_run(other, other.cpu));
    }
}

}  // namespace bench_support
