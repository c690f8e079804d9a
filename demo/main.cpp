// demo_builder FOLDER                  program folder with the demonstration data folder LABFILES
// demo_builder --prefix PREFIX FOLDER  only the program folder's own files, DDRR holding PREFIX; a
//                                      PREFIX without a data folder gets an empty one
// demo_builder --visits N FOLDER       a large data folder of N visits (for benchmarks)
// demo_builder --seed S ...            another demonstration data set
// A data folder that already holds visits is kept (what was entered survives); --fresh rebuilds it.
// A program folder without print.conf gets one with the defaults, commented.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "demo/demo_builder.h"
#include "runtime/print_settings.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: demo_builder [--prefix PREFIX] [--visits N] [--seed S] [--fresh] FOLDER\n");
    return 2;
}

bool parse_number(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && out > 0;
}

}  // namespace

int main(int argc, char** argv) {
    qv::demo::Options options;
    options.keep_existing_data = true;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        long n = 0;
        if (arg == "--fresh") {
            options.keep_existing_data = false;
        } else if (arg == "--prefix" && i + 1 < argc) {
            options.prefix = argv[++i];
            options.data_folder = false;
        } else if (arg == "--visits" && i + 1 < argc && parse_number(argv[i + 1], n)) {
            options.visits = n;
            ++i;
        } else if (arg == "--seed" && i + 1 < argc && parse_number(argv[i + 1], n)) {
            options.seed = static_cast<std::uint64_t>(n);
            ++i;
        } else if (!arg.starts_with("--") && folder.empty()) {
            folder = arg;
        } else {
            return usage();
        }
    }
    if (folder.empty()) return usage();
    try {
        if (!options.prefix.empty() && qv::demo::lay_out_empty_data_folder(options.prefix)) {
            std::printf(
                "%s has no data folder LABFILES: an empty one is laid out there; the menu copies its "
                "first masters into it at its first start.\n",
                options.prefix.c_str());
        }
        const qv::demo::Summary s = qv::demo::build_demo(folder, options);
        if (qv::write_default_print_conf(folder)) {
            std::printf("%s: print.conf written with the default printing settings\n", folder.c_str());
        }
        if (s.kept_existing_data) {
            std::printf("%s: the data folder LABFILES is kept (--fresh rebuilds it)\n", folder.c_str());
        } else if (options.data_folder) {
            std::printf("%s: %ld examinees, %ld visits (%ld deleted)\n", folder.c_str(), s.examinees, s.visits,
                        s.deleted_visits);
        } else {
            std::printf("%s: program folder files written\n", folder.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demo_builder: %s\n", e.what());
        return 1;
    }
    return 0;
}
