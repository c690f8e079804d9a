// labedit's result grid on a demonstration visit with four filled columns: the redraw of each page
// through the scroll bar's handler, in turns with writing the same 154 texts and settings into the
// controls directly.
//
// The folder is the one of bench_labedit_entry ($QV_BENCH_ENTRY_FOLDER). Run: build/bench/bench_labedit_grid
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "bench/labedit_visits.h"
#include "bench/timed_turns.h"

namespace {

using bench_support::Program;

constexpr int kPages = 12;

// The controls of the grid and what a redraw of one page left in them.
struct Written {
    std::vector<std::pair<qv::Control*, std::string>> texts;
    qv::Control* scroll = nullptr;
    qv::Control* pick_list = nullptr;
    qv::Control* pick_caption = nullptr;
    int value = 0;
};

void show(Program& program, int page) {
    program.control("VSCROLL1").set_value(page * 10);
    program.rt.raise("VSCROLL1_CHANGE");
}

Written written_by(Program& program, int page) {
    show(program, page);
    Written w;
    const auto keep = [&](int number) {
        qv::Control& c = program.control(("EDIT" + std::to_string(number)).c_str());
        w.texts.emplace_back(&c, c.text());
    };
    for (int r = 1; r <= 25; ++r) {
        for (const int base : {122, 153, 184, 215, 246, 276}) keep(base + r);
    }
    keep(272);
    w.scroll = &program.control("VSCROLL1");
    w.pick_list = &program.control("COMBO3");
    w.pick_caption = &program.control("EDIT317");
    w.value = page * 10;
    return w;
}

// The redraw of one page through the scroll bar's handler (the scroll bar's value set, then its change
// event, as the scroll bar raises it), and, in turns with it, the same texts and settings written into the
// controls directly.
void BM_RedrawPage(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    Program program(bench_support::first_of_pair() + 1);
    qv::Control& scroll = program.control("VSCROLL1");
    const qv::Control& first_value = program.control("EDIT247");
    const Written w = written_by(program, page);
    constexpr int kRepeat = 20;
    std::vector<bench_support::Side> sides{
        {.name = "redraw",
         .run =
             [&] {
                 scroll.set_value(page * 10);
                 program.rt.raise("VSCROLL1_CHANGE");
                 benchmark::DoNotOptimize(first_value.text());
             },
         .repeat = kRepeat},
        {.name = "direct",
         .run =
             [&] {
                 for (const auto& [control, text] : w.texts) control->set_text(text);
                 w.scroll->set_value(w.value);
                 w.pick_list->set_visible(false);
                 w.pick_caption->set_visible(false);
                 benchmark::DoNotOptimize(w.texts.front().first->text());
             },
         .repeat = kRepeat},
    };
    bench_support::run_in_turns(state, sides);
    // How many of the page's 100 value cells of the four visits hold a value.
    int filled = 0;
    for (int r = 1; r <= 25; ++r) {
        for (const int base : {153, 184, 215, 246}) {
            const std::string& text = program.control(("EDIT" + std::to_string(base + r)).c_str()).text();
            filled += text.find_first_not_of(' ') != std::string::npos ? 1 : 0;
        }
    }
    state.counters["values"] = filled;
    state.counters["drawn"] = static_cast<double>(program.rt.form("FORM4").surface().ops().size());
}

void register_pages() {
    for (int page = 0; page < kPages; ++page)
        benchmark::RegisterBenchmark("BM_RedrawPage", BM_RedrawPage)->Arg(page)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    register_pages();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
