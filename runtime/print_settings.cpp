#include "runtime/print_settings.h"

#include "common/runtime_error.h"
#include "runtime/names.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cerrno>
#include <fstream>
#include <unistd.h>

namespace qv {

namespace {

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

bool is_pdf(std::string_view name) { return same_name(name, kPdfPrinterName); }

// File names carry only letters, digits, '-' and '_'.
std::string file_stem(std::string_view program) {
    std::string stem;
    for (char c : program) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
        stem += plain ? c : '_';
    }
    return stem.empty() ? std::string("print") : stem;
}

}  // namespace

PrintSettings load_print_settings(const std::filesystem::path& program_folder, std::string_view program) {
    PrintSettings settings;
    settings.program = std::string(program);
    std::filesystem::path folder = "print";
    std::ifstream in(program_folder / "print.conf");
    for (std::string line; std::getline(in, line);) {
        const auto equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos) {
            continue;
        }
        const std::string key = trimmed(std::string_view(line).substr(0, equals));
        const std::string value = trimmed(std::string_view(line).substr(equals + 1));
        if (key == "print_folder" && !value.empty()) {
            folder = value;
        } else if (key == "default_printer") {
            settings.default_printer = value;
        }
    }
    settings.print_folder = folder.is_absolute() ? folder : program_folder / folder;
    return settings;
}

PrinterChoice choose_printer(std::string_view requested, const PrintSettings& settings,
                             std::string_view system_default) {
    std::string name = trimmed(requested);
    if (name.empty()) {
        name = settings.default_printer;
    }
    if (name.empty()) {
        name = std::string(system_default);
    }
    if (name.empty() || is_pdf(name)) {
        return PrinterChoice{PrinterKind::Pdf, {}};
    }
    return PrinterChoice{PrinterKind::System, name};
}

std::filesystem::path publish_pdf(const std::filesystem::path& written, const PrintSettings& settings,
                                  const std::tm& local_time) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "_%Y%m%d_%H%M%S", &local_time);
    const std::string base = file_stem(settings.program) + stamp;
    for (int n = 1;; ++n) {
        const auto path = settings.print_folder / (base + (n > 1 ? "_" + std::to_string(n) : "") + ".pdf");
        // A hard link fails on an existing name, so two programs printing in the same second
        // never overwrite each other's documents.
        if (::link(written.c_str(), path.c_str()) == 0) {
            ::unlink(written.c_str());
            return path;
        }
        if (errno != EEXIST) {
            throw_errno(errno, "place printed document " + path.string());
        }
    }
}

}  // namespace qv
