#pragma once
// What the list benchmarks share: a list program running on a 100,000-visit demonstration folder with
// its list count set, its list rebuilt by a button or searched by a key entered in a field, and plain
// reads of whole files set beside them. `Setup` names the program and the folder:
//   using Module = ...;                                          the program's module, built as (runtime, folder)
//   static constexpr const char* folder_variable, *folder_name;  where the demonstration folder is kept
//   static void set_list_count(const fs::path& folder, long);    the settings the program starts with
//   static constexpr const char* rebuild_button;                 the button that rebuilds the list
#include "bench/list_reads.h"
#include "bench/quiet_platform.h"
#include "runtime/runtime.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace bench_support {

inline constexpr long kListVisits = 100000;

// How a search key reaches its field: typed by a person into the emptied field, or put there whole.
enum class KeyEntry { Typed, Put };

template <class Setup>
struct ListBench {
    static const std::filesystem::path& folder() {
        static const std::filesystem::path path = demo_folder(Setup::folder_variable, Setup::folder_name, kListVisits);
        return path;
    }
    static std::filesystem::path labfile(std::string_view name) { return folder() / "LABFILES" / name; }

    // The program running on the folder, with the list count given.
    struct Program {
        QuietPlatform services;
        qv::Runtime rt{services.platform()};
        std::unique_ptr<typename Setup::Module> module;

        explicit Program(long list_count) {
            Setup::set_list_count(folder(), list_count);
            module = std::make_unique<typename Setup::Module>(rt, folder());
            rt.start(*module);
        }
        qv::Control& control(const char* name) { return rt.main_form().control(name); }
    };

    // The list rebuilt by its button, the list count being the benchmark's argument.
    static void rebuild(benchmark::State& state) {
        folder();  // built before the timing starts
        Program program(state.range(0));
        qv::Control& button = program.control(Setup::rebuild_button);
        for (auto _ : state) {
            button.user_click();
            benchmark::DoNotOptimize(program.control("LIST1").item_count());
        }
        state.counters["rows"] = program.control("LIST1").item_count();
    }

    // A search of the list window on a list of `list_count` rows: the key entered into its field and
    // committed by Enter.
    static void search(benchmark::State& state, const char* field_name, const char* key, long list_count,
                       KeyEntry entry) {
        folder();  // built before the timing starts
        Program program(list_count);
        qv::Control& field = program.control(field_name);
        for (auto _ : state) {
            if (entry == KeyEntry::Typed) {
                field.set_text("");
                field.user_type(key);
            } else {
                field.set_text(key);
            }
            field.user_press_enter();
            benchmark::DoNotOptimize(program.control("LIST1").item_count());
        }
        state.counters["rows"] = program.control("LIST1").item_count();
    }

    // The files read whole, as a search that passes over every visit reads them.
    static void plain_read_whole(benchmark::State& state, std::initializer_list<const char*> files) {
        folder();  // built before the timing starts
        std::size_t bytes = 0;
        for (auto _ : state) {
            bytes = 0;
            for (const char* f : files) bytes += plain_read(labfile(f), 0, std::filesystem::file_size(labfile(f)));
            benchmark::DoNotOptimize(bytes);
        }
        state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    }
};

}  // namespace bench_support
