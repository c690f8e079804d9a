// The A4 pages of the demonstration folder, drawing for drawing, against a recording kept from an
// earlier build: a change to how the rows are built or placed must leave every page as it was.
// The recording is kept as a digest per page and, readable, the drawings of the first page.
// To record it again after a change that is meant to alter the pages, run this test with
// QV_WRITE_A4_GOLDEN=<path of a4_golden.h> and review the difference (QV_DUMP_A4_PAGES=<file> writes
// every page's drawings, to compare two builds).
#include "a4_golden.h"
#include "demo/demo_builder.h"
#include "a4_printed.h"
#include "runtime/recording_printer.h"
#include "testsupport/scratch_folder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace reportone_test {
namespace {

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

std::string colour(qv::Rgb c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// One drawing as a line of text: what it is, where, in which ink, face and style.
std::string drawing(const qv::RecordedOp& op) {
    struct Describe {
        std::string operator()(const qv::RecordedText& t) const {
            return "T " + number(t.x) + " " + number(t.y) + " " + t.face + " " + number(t.points) + " " +
                   (t.bold ? "b" : "-") + (t.italic ? "i" : "-") + (t.underline ? "u" : "-") + " " +
                   std::to_string(t.direction) + " " + colour(t.colour) + " " + number(t.width) + " " +
                   number(t.height) + " [" + t.text + "]";
        }
        std::string operator()(const qv::RecordedLine& l) const {
            return "L " + number(l.x1) + " " + number(l.y1) + " " + number(l.x2) + " " + number(l.y2) + " " +
                   colour(l.colour) + " " + number(l.width) + " " + std::to_string(static_cast<int>(l.style));
        }
        std::string operator()(const qv::RecordedBox& b) const {
            return "B " + number(b.x1) + " " + number(b.y1) + " " + number(b.x2) + " " + number(b.y2) + " " +
                   (b.outline ? colour(*b.outline) : "-") + " " + (b.fill ? colour(*b.fill) : "-") + " " +
                   number(b.width) + " " + std::to_string(static_cast<int>(b.style));
        }
        std::string operator()(const qv::RecordedBitmap& b) const {
            return "P " + number(b.x) + " " + number(b.y) + " " + number(b.width) + " " + number(b.height);
        }
    };
    return std::visit(Describe{}, op);
}

std::uint64_t digest(const std::vector<std::string>& lines) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (const std::string& line : lines) {
        for (const char c : line + "\n") {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
    }
    return h;
}

std::string quoted(const std::string& s) {
    std::string out = "R\"(";
    out += s;
    return out + ")\"";
}

void write_golden(const char* path, const std::vector<std::uint64_t>& digests, const std::vector<std::string>& first) {
    std::ofstream out(path);
    out << "#pragma once\n// The A4 pages of the demonstration folder as recorded: written by demo_pages_test.\n"
           "#include <cstdint>\n\nnamespace reportone_test {\n\ninline constexpr std::uint64_t kGoldenPageDigests[] = {\n";
    for (const std::uint64_t d : digests) out << "    0x" << std::hex << d << std::dec << "ull,\n";
    out << "};\n\n// The drawings of the first page.\ninline constexpr const char* kGoldenFirstPage[] = {\n";
    for (const std::string& line : first) out << "    " << quoted(line) << ",\n";
    out << "};\n\n}  // namespace reportone_test\n";
}

TEST(A4DemoPages, EveryListedVisitOfTheDemonstrationFolderPrintsTheRecordedPages) {
    qv::testsupport::ScratchFolder tmp{"qv-a4-golden"};
    qv::demo::Options options;
    options.examinees = 40;
    options.prefix = tmp.path.string() + "/";
    qv::demo::build_demo(tmp.path, options);

    const auto printer = std::make_shared<qv::RecordingPrinter>();
    qv::TestDriver d;
    d.now({2024, 6, 3, 10, 15, 0});
    d.start<qv::reportone::Reportone>(
        tmp.path, [printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; });
    const int rows = d.control("LIST1").item_count();
    ASSERT_GT(rows, 50);
    for (int row = 0; row < rows; ++row) d.choose("LIST1", row);
    d.expect_message("印刷", kConfirm, qv::Answer::Yes);
    d.expect_print_dialog({true, "", 1, ""});
    d.click("BUTTON57");

    const auto& pages = printer->document().pages;
    std::vector<std::uint64_t> digests;
    std::vector<std::string> first;
    const char* dump_path = std::getenv("QV_DUMP_A4_PAGES");  // every drawing, to compare by eye
    std::ofstream dump;
    if (dump_path) dump.open(dump_path);
    for (std::size_t n = 0; n < pages.size(); ++n) {
        std::vector<std::string> lines;
        for (const qv::RecordedOp& op : pages[n].ops) lines.push_back(drawing(op));
        if (dump_path) {
            dump << "page " << n + 1 << "\n";
            for (const std::string& line : lines) dump << line << "\n";
        }
        digests.push_back(digest(lines));
        if (n == 0) first = lines;
    }
    if (const char* path = std::getenv("QV_WRITE_A4_GOLDEN")) write_golden(path, digests, first);

    const std::vector<std::string> golden_first(std::begin(kGoldenFirstPage), std::end(kGoldenFirstPage));
    EXPECT_EQ(first, golden_first) << "the first page's drawings";
    ASSERT_EQ(digests.size(), std::size(kGoldenPageDigests)) << "pages printed";
    for (std::size_t n = 0; n < digests.size(); ++n)
        EXPECT_EQ(digests[n], kGoldenPageDigests[n]) << "page " << n + 1 << " differs from the recording";
}

}  // namespace
}  // namespace reportone_test
