/*
 * Loads a program folder's print settings, chooses between PDF and a system printer, and moves
 * finished PDF documents to their final place. The settings from load_print_settings feed the
 * printer choice, the generated names and publishing. publish_pdf expects a document already
 * written to disk: it either replaces the file chosen in a dialog or tries numbered names until
 * place_without_replacing finds a free one.
 */
#include "runtime/print_settings.h"

#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "runtime/names.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace qv {

namespace {

bool is_pdf(std::string_view name) { return same_name(name, kPdfPrinterName); }

// File names carry only letters, digits, '-' and '_'.
std::string file_stem(std::string_view program) {
    std::string stem;
    for (char c : program) {
        // The cast keeps std::isalnum defined for bytes above 127. Replacement goes byte by byte,
        // so in the "C" locale a three-byte UTF-8 character becomes three underscores.
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
        stem += plain ? c : '_';
    }
    return stem.empty() ? std::string("print") : stem;
}

}  // namespace

// Without a readable print.conf the loop does not run, leaving the folder "print" under the
// program folder and the default printer as PrintSettings starts it.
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
        // The split is at the first '=', so a value may contain further ones.
        const std::string key = trimmed_setting(std::string_view(line).substr(0, equals));
        const std::string value = trimmed_setting(std::string_view(line).substr(equals + 1));
        // An empty print_folder is passed over and the folder set so far stays. An empty
        // default_printer is stored, because choose_printer takes it as no choice and moves on to
        // the system's default.
        if (key == "print_folder" && !value.empty()) {
            folder = value;
        } else if (key == "default_printer") {
            settings.default_printer = value;
        }
    }
    settings.print_folder = folder.is_absolute() ? folder : program_folder / folder;
    return settings;
}

// The first name that is not empty wins, in the order requested, configured, system default. PDF
// results from its own name and also when all three are empty.
PrinterChoice choose_printer(std::string_view requested, const PrintSettings& settings,
                             std::string_view system_default) {
    std::string name = trimmed_setting(requested);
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

// Called through a pointer so that a test can make linking fail and reach the fallbacks. A
// replacement must set errno as link does, since the next step is chosen by it.
int (*publish_link_for_tests)(const char*, const char*) = ::link;

namespace {

enum class Placed { done, name_taken, unsupported };

// Moves `written` to `path` unless a file of that name exists: a hard link; where the file system
// refuses hard links (vfat, some network shares), a rename that never replaces; where that is missing
// too, a copy into a file created exclusively.
Placed place_without_replacing(const std::filesystem::path& written, const std::filesystem::path& path) {
    // link fails with EEXIST when the name exists, so the test and the creation are one step and
    // no other process can take the name in between.
    if (publish_link_for_tests(written.c_str(), path.c_str()) == 0) {
        ::unlink(written.c_str());
        return Placed::done;
    }
    if (errno == EEXIST) return Placed::name_taken;
    // These errors mean that a hard link cannot be made here, so the next method is tried; others
    // are thrown.
    if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EMLINK &&
        errno != ENOSYS) {
        throw_errno(errno, "place printed document " + path.string());
    }
    if (::renameat2(AT_FDCWD, written.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return Placed::done;
    if (errno == EEXIST) return Placed::name_taken;
    // EINVAL is how a file system without support for RENAME_NOREPLACE answers, so it leads on to
    // the copy.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP) {
        throw_errno(errno, "place printed document " + path.string());
    }
    // O_EXCL makes the open fail on an existing name, which keeps the copy from writing over
    // another document.
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        if (errno == EEXIST) return Placed::name_taken;
        throw_errno(errno, "place printed document " + path.string());
    }
    std::ifstream in(written, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bool ok = static_cast<bool>(in) || in.eof();
    for (std::size_t done = 0; ok && done < bytes.size();) {
        // write may take fewer bytes than offered, so the loop goes on from what was taken; a call
        // interrupted by a signal is repeated.
        const ssize_t w = ::write(out, bytes.data() + done, bytes.size() - done);
        if (w < 0 && errno == EINTR) continue;
        ok = w > 0;
        if (ok) done += static_cast<std::size_t>(w);
    }
    ok = ok && ::fsync(out) == 0;
    const int e = errno;
    ok = ::close(out) == 0 && ok;
    // A partial copy is removed so that it does not hold the name, while the written document
    // stays where it was.
    if (!ok) {
        ::unlink(path.c_str());
        throw_errno(e != 0 ? e : EIO, "place printed document " + path.string());
    }
    ::unlink(written.c_str());
    return Placed::done;
}

}  // namespace

std::string default_print_conf() {
    return "# Printing settings of this program folder: key=value lines; a line starting with # is a comment.\n"
           "#\n"
           "# print_folder: the folder for PDF documents, relative to the program folder or absolute. A document\n"
           "# printed without a dialog, or with the PDF choice of a dialog, is named after the program, date and\n"
           "# time there (the print dialog's PDF choice proposes that name and folder and lets you choose).\n"
           "print_folder=print\n"
           "#\n"
           "# default_printer: the printer used when no print dialog chose one: PDF, a system (CUPS) queue\n"
           "# name, or empty for the system's default printer (PDF when the system has no printer).\n"
           "default_printer=\n";
}

// An existing print.conf is kept whatever it holds, and false tells that nothing was written.
bool write_default_print_conf(const std::filesystem::path& program_folder) {
    const auto path = program_folder / "print.conf";
    if (std::filesystem::exists(path)) {
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out << default_print_conf();
    // Flushing before the check brings out a write error that the stream's destructor would pass
    // over silently.
    out.flush();
    if (!out) {
        throw RuntimeError(err::path_not_found, "cannot write " + path.string());
    }
    return true;
}

// For program "a b" at 09:07:02 on 5 March 2024, n = 1 gives a_b_20240305_090702.pdf and n = 2
// gives a_b_20240305_090702_2.pdf.
std::string pdf_file_name(const PrintSettings& settings, const std::tm& local_time, int n) {
    char stamp[64];  // room for any int the fields hold
    std::snprintf(stamp, sizeof stamp, "_%04d%02d%02d_%02d%02d%02d", local_time.tm_year + 1900, local_time.tm_mon + 1,
                  local_time.tm_mday, local_time.tm_hour, local_time.tm_min, local_time.tm_sec);
    return file_stem(settings.program) + stamp + (n > 1 ? "_" + std::to_string(n) : "") + ".pdf";
}

std::filesystem::path publish_pdf(const std::filesystem::path& written, const PrintSettings& settings,
                                  const std::tm& local_time) {
    if (!settings.pdf_file.empty()) {
        // The person chose this file and agreed to replace one of that name.
        if (std::rename(written.c_str(), settings.pdf_file.c_str()) != 0) {
            throw_errno(errno, "place printed document " + settings.pdf_file.string());
        }
        return settings.pdf_file;
    }
    // The number rises only when a name is taken; other failures leave the loop as exceptions.
    for (int n = 1;; ++n) {
        const auto path = settings.print_folder / pdf_file_name(settings, local_time, n);
        // Never over an existing name, so two programs printing in the same second never overwrite each
        // other's documents.
        if (place_without_replacing(written, path) == Placed::done) return path;
    }
}

}  // namespace qv
