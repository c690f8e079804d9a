/*
 * Words a failure by the exception's dynamic type and writes lines to standard error.
 */
#include "runtime/untold.h"

#include "common/runtime_error.h"

#include <cerrno>
#include <cstdio>

namespace qv {

std::string failure_report(const std::exception& error) {
    if (const auto* e = dynamic_cast<const RuntimeError*>(&error)) {
        std::string report = "(" + std::to_string(e->code()) + ") " + e->what();
        // A file name the message already contains is not added again.
        if (!e->file().empty() && report.find(e->file().filename().string()) == std::string::npos)
            report += " [" + e->file().filename().string() + "]";
        return report;
    }
    return error.what();
}

void report_untold(std::string_view line) {
    // A string_view need not end in a null, so its length bounds the print.
    std::fprintf(stderr, "%s: %.*s\n", program_invocation_short_name, static_cast<int>(line.size()), line.data());
    std::fflush(stderr);
}

}  // namespace qv
