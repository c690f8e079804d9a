#pragma once
// What the list benchmarks share: a list program running on a 100,000-visit demonstration folder with
// its list count set, its list rebuilt by a button or searched by a key entered in a field, each timed
// side by side with a plain read of the bytes it reads. `Setup` names the program and the folder:
//   using Module = ...;                                          the program's module, built as (runtime, folder)
//   static constexpr const char* folder_variable, *folder_name;  where the demonstration folder is kept
//   static void set_list_count(const fs::path& folder, long);    the settings the program starts with
//   static constexpr const char* rebuild_button;                 the button that rebuilds the list
//   static void prepare(const fs::path& folder);                 (optional) changes made once to the folder
//
// The folder's files are held in the page cache as a clinic's machine holds them: filled by reading (see
// list_reads.h). The program's plain waits (the clock's sleep: a pause before a notice, a window brought
// to the front) are not slept: they are counted apart and left out of the timing.
//
// A program may run through its window (the Qt front, the clock's events run by it as in the programs),
// which needs the QApplication that run_qt_benchmarks<QApplication> makes (offscreen unless QT_QPA_PLATFORM
// says otherwise).
#include "bench/list_reads.h"
#include "bench/quiet_platform.h"
#include "bench/timed_turns.h"
#include "runtime/qt/qt_front.h"
#include "runtime/runtime.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace bench_support {

// The visits of the folder: 100,000, or as QV_BENCH_VISITS says (give a folder of its own for each count).
inline long list_visits() {
    const char* chosen = std::getenv("QV_BENCH_VISITS");
    return chosen ? std::atol(chosen) : 100000;
}

// How a search key reaches its field: typed by a person into the emptied field, or put there whole.
enum class KeyEntry { Typed, Put };

// Where the program runs: on the model alone, or through its window.
enum class Through { Model, Window };

// The real clock whose plain waits return at once, counted.
struct WaitsLeftOut : qv::SystemClock {
    double waited = 0;
    long waits = 0;
    void sleep(double seconds) override {
        waited += seconds;
        ++waits;
    }
};

// A visit file that a list reads only for the rows it shows: its name and record length.
struct RowFile {
    const char* name;
    std::size_t record_length;
};

template <class Setup>
struct ListBench {
    static const std::filesystem::path& folder() {
        static const std::filesystem::path path = [] {
            std::filesystem::path p = demo_folder(Setup::folder_variable, Setup::folder_name, list_visits());
            if constexpr (requires { Setup::prepare(p); }) Setup::prepare(p);
            fill_cache_by_reading(p);
            return p;
        }();
        return path;
    }
    static std::filesystem::path labfile(std::string_view name) { return folder() / "LABFILES" / name; }

    // The program running on the folder, with the list count given.
    struct Program {
        QuietPlatform services;
        WaitsLeftOut clock;
        qv::Runtime rt{qv::Platform{clock, services.dialogs, services.programs, services.clipboard, services.sound,
                                    services.instance, services.desktop}};
        std::unique_ptr<qv::QtFront> front;  // the window, when the program runs through it
        std::unique_ptr<typename Setup::Module> module;

        explicit Program(long list_count, Through through = Through::Model) {
            Setup::set_list_count(folder(), list_count);
            if (through == Through::Window) {
                front = std::make_unique<qv::QtFront>(rt, folder().string());
                front->drive_events_of(clock);
            }
            module = std::make_unique<typename Setup::Module>(rt, folder());
            rt.start(*module);
            settle();
        }
        // The window brought to what the program holds and painted, as the event loop does after an action:
        // a list lays out its new rows on the next turn of the events and paints them on the one after.
        void settle() {
            if (!front) return;
            for (int turn = 0; turn < 3; ++turn) front->process_events();
        }
        qv::Control& control(const char* name) { return rt.main_form().control(name); }
        void count_rows(benchmark::State& state) {
            state.counters["rows"] = control("LIST1").item_count();
            state.counters["waits_left_out"] =
                benchmark::Counter(static_cast<double>(clock.waits), benchmark::Counter::kAvgIterations);
        }
    };

    // The list rebuilt by its button, the list count being the benchmark's argument, beside `plain`.
    template <class Plain>
    static void rebuild(benchmark::State& state, Plain&& plain) {
        folder();  // built before the timing starts
        Program program(state.range(0));
        side_by_side(
            state, [&] { click_rebuild(program); }, plain);
        program.count_rows(state);
    }
    static void click_rebuild(Program& program) {
        program.control(Setup::rebuild_button).user_click();
        benchmark::DoNotOptimize(program.control("LIST1").item_count());
    }

    // Records [record, last] of a visit file, read plainly.
    static std::size_t plain_read_from(std::string_view name, std::size_t record_length, long record) {
        const std::uint64_t size = std::filesystem::file_size(labfile(name));
        return plain_read(labfile(name), static_cast<std::uint64_t>(std::max(record, 1L) - 1) * record_length, size);
    }

    // The lowest record that the list rebuilt with `list_count` rows shows (each row carries its record).
    static long lowest_listed(long list_count) {
        Program program(list_count);
        program.control(Setup::rebuild_button).user_click();
        const qv::Control& list = program.control("LIST1");
        long lowest = 0;
        for (int i = 0; i < list.item_count(); ++i) {
            const long record = list.item_data(i);
            if (record > 0 && (lowest == 0 || record < lowest)) lowest = record;
        }
        return lowest;
    }

    // The list rebuilt by its button beside a plain read of DATA from the lowest record that its rows or
    // its date list (151 dates of the visits that `dated` takes) reach, and of each row file from the
    // lowest record listed.
    static void rebuild_beside_reads(benchmark::State& state, const VisitTest& dated, std::vector<RowFile> row_files) {
        folder();  // built before the timing starts
        const long listed = lowest_listed(state.range(0));
        const long data_from = std::min(listed, lowest_record_of_list_build(labfile("DATA"), 0, {}, dated));
        rebuild(state, [&] {
            std::size_t bytes = plain_read_from("DATA", qv::data_file::RECORD_LENGTH, data_from);
            for (const RowFile& f : row_files) bytes += plain_read_from(f.name, f.record_length, listed);
            return bytes;
        });
    }

    // A search of the list window on a list of `list_count` rows, the key entered into its field and
    // committed by Enter, beside a plain read of the files it reads whole.
    static void search(benchmark::State& state, const char* field_name, const char* key, long list_count,
                       KeyEntry entry, std::initializer_list<const char*> files) {
        folder();  // built before the timing starts
        Program program(list_count);
        const std::vector<std::filesystem::path> read_whole = paths(files);
        side_by_side(
            state, [&] { enter_key(program, field_name, key, entry); }, [&] { return plain_read_whole(read_whole); });
        program.count_rows(state);
    }
    static void enter_key(Program& program, const char* field_name, const char* key, KeyEntry entry) {
        qv::Control& field = program.control(field_name);
        if (entry == KeyEntry::Typed) {
            field.set_text("");
            field.user_type(key);
        } else {
            field.set_text(key);
        }
        field.user_press_enter();
        benchmark::DoNotOptimize(program.control("LIST1").item_count());
    }
    static std::vector<std::filesystem::path> paths(std::initializer_list<const char*> files) {
        std::vector<std::filesystem::path> p;
        for (const char* f : files) p.push_back(labfile(f));
        return p;
    }

    // One step (`step(program)`: a key entered, a button clicked) run in turns by the program through its
    // window, by the program on the model alone, and `plain`: each side's wall and whole-process CPU time per
    // run, and the window's against the others' (see timed_turns.h). The window's side includes the painting
    // of what the step left, as the event loop paints it after the action, which is also told apart.
    template <class Step, class Plain>
    static void through_window(benchmark::State& state, long list_count, Step&& step, Plain&& plain) {
        folder();  // built before the timing starts
        Program model(list_count);
        Program window(list_count, Through::Window);
        Cost painting;  // the window's share that paints what the step left
        std::vector<Side> sides{
            {.name = "window",
             .run =
                 [&] {
                     step(window);
                     painting += cost_of([&] { window.settle(); });
                 }},
            {.name = "model", .run = [&] { step(model); }},
            {.name = "plain", .run = [&] { benchmark::DoNotOptimize(plain()); }},
        };
        run_in_turns(state, sides);
        const double runs = static_cast<double>(std::max(sides.front().runs, 1L));
        state.counters["window paint us"] = 1e6 * painting.wall / runs;
        state.counters["window paint cpu us"] = 1e6 * painting.cpu / runs;
        const int rows = window.control("LIST1").item_count();
        if (rows != model.control("LIST1").item_count()) state.SkipWithError("the window and the model list apart");
        state.counters["rows"] = rows;
    }
};

}  // namespace bench_support
