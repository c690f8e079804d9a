/*
 * Turns list rows, drawing surfaces and recorded pages into plain text and compares that text with
 * a stored file, or rewrites the file. ReferenceText appends each section to one stream, so the
 * order of a test's calls is part of what is compared. Recorded pages go through page_ops_text,
 * which hands each operation to the OpText visitor. str() puts a fixed word for the scratch path,
 * and expect_reference works on that result only.
 */
#include "testsupport/reference_file.h"

#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <variant>

namespace qv::testsupport {
namespace {

// Three fixed decimals keep smaller differences out of the text: 12.34567 gives "12.346". The
// buffer cuts anything longer than 31 characters.
std::string number(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", x);
    return text;
}

std::string colour(const Rgb& c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// The pixels of a bitmap by a digest: a changed picture changes the line, a pointer never shows.
std::uint64_t pixel_digest(const Bitmap& bitmap) {
    // The digest depends on byte order, and its unsigned multiplication wraps by definition.
    // Changing either constant changes the digest in the stored bitmap lines.
    std::uint64_t h = 14695981039346656037ull;
    for (int y = 0; y < bitmap.height(); ++y) {
        // Rows start `stride` bytes apart; the cast comes before the product so that a large
        // bitmap does not overflow int.
        const std::uint8_t* row = bitmap.data() + static_cast<std::ptrdiff_t>(y) * bitmap.stride();
        // Only the pixel bytes count, 15 for a width of 5, so padding at a row's end cannot alter
        // the digest.
        for (int k = 0; k < 3 * bitmap.width(); ++k) {
            h ^= row[k];
            h *= 1099511628211ull;
        }
    }
    return h;
}

// Visitor for std::visit, with one overload for each kind of operation; a kind that no overload
// accepts does not compile. It holds the stream by reference and so must not outlive it. The field
// order here is the format of the stored files.
struct OpText {
    std::ostringstream& out;
    void operator()(const RecordedText& t) const {
        out << "text " << number(t.x) << ' ' << number(t.y) << " [" << t.text << "] " << t.face << ' '
            << number(t.points) << ' ' << t.bold << t.italic << t.underline << ' ' << t.direction << ' '
            << colour(t.colour) << ' ' << number(t.width) << ' ' << number(t.height) << '\n';
    }
    void operator()(const RecordedLine& l) const {
        out << "line " << number(l.x1) << ' ' << number(l.y1) << ' ' << number(l.x2) << ' ' << number(l.y2) << ' '
            << colour(l.colour) << ' ' << number(l.width) << ' ' << static_cast<int>(l.style) << '\n';
    }
    void operator()(const RecordedBox& b) const {
        out << "box " << number(b.x1) << ' ' << number(b.y1) << ' ' << number(b.x2) << ' ' << number(b.y2) << ' '
            << (b.outline ? colour(*b.outline) : "-") << ' ' << (b.fill ? colour(*b.fill) : "-") << ' '
            << number(b.width) << ' ' << static_cast<int>(b.style) << '\n';
    }
    void operator()(const RecordedBitmap& b) const {
        out << "bitmap " << number(b.x) << ' ' << number(b.y) << ' ' << number(b.width) << ' ' << number(b.height);
        // An operation without a bitmap still gets its line, with place and size only.
        if (b.bitmap) {
            out << " source " << b.source.x << ',' << b.source.y << ',' << b.source.width << ',' << b.source.height
                << " of " << b.bitmap->width() << 'x' << b.bitmap->height() << " pixels " << pixel_digest(*b.bitmap);
        }
        out << '\n';
    }
};

// A final newline adds no empty line: "a\nb\n" and "a\nb" both give two lines.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::string page_ops_text(const RecordedDocument& document) {
    std::ostringstream out;
    for (std::size_t page = 0; page < document.pages.size(); ++page) {
        out << "page " << page + 1 << '\n';
        for (const RecordedOp& op : document.pages[page].ops) std::visit(OpText{out}, op);
    }
    return out.str();
}

void ReferenceText::heading(std::string_view title) { out_ << "== " << title << '\n'; }

void ReferenceText::line(std::string_view text) { out_ << text << '\n'; }

void ReferenceText::rows(std::string_view title, const std::vector<std::string>& texts,
                         const std::vector<long>& records) {
    heading(std::string(title) + ": " + std::to_string(texts.size()) + " rows");
    // The texts decide the number of lines: with three texts and two records, row 3 shows "-", and
    // surplus records are left out.
    for (std::size_t k = 0; k < texts.size(); ++k)
        out_ << "row " << k + 1 << " record " << (k < records.size() ? std::to_string(records[k]) : "-") << " ["
             << texts[k] << "]\n";
}

void ReferenceText::surface(std::string_view title, const Surface& surface) {
    // Indexed by the numeric value of DrawKind, so the words must keep the enum's order and a new
    // kind needs its word here.
    static const char* const kKinds[] = {"clear", "text", "line", "box", "filled", "disc", "bitmap"};
    heading(std::string(title) + ": " + std::to_string(surface.ops().size()) + " drawings");
    for (const DrawOp& op : surface.ops()) {
        out_ << kKinds[static_cast<int>(op.kind)] << ' ' << op.x1 << ' ' << op.y1 << ' ' << op.x2 << ' ' << op.y2 << ' '
             << colour(op.colour) << ' ' << colour(op.fill);
        if (op.kind == DrawKind::Text)
            out_ << " [" << op.text << "] " << op.font.face << ' ' << number(op.font.size) << ' ' << op.font.bold
                 << op.font.italic << op.font.underline;
        // A bitmap prints its `text` too, followed by the source rectangle.
        if (op.kind == DrawKind::Bitmap)
            out_ << " [" << op.text << "] " << op.src_x << ',' << op.src_y << ',' << op.src_w << ',' << op.src_h;
        out_ << '\n';
    }
}

void ReferenceText::pages(std::string_view title, const RecordedDocument& document) {
    const DocumentSetup& s = document.setup;
    heading(std::string(title) + ": " + std::to_string(document.pages.size()) + " pages");
    // Enums are written as their numbers, so renumbering one changes the stored files even when
    // the printed page stays the same.
    out_ << "document [" << s.name << "] paper " << static_cast<int>(s.paper) << " orientation "
         << static_cast<int>(s.orientation) << " unit " << static_cast<int>(s.unit) << " origin "
         << static_cast<int>(s.origin) << " ended " << document.ended << " aborted " << document.aborted << '\n';
    out_ << page_ops_text(document);
}

std::string ReferenceText::str() const {
    std::string text = out_.str();
    // An empty search string is found at every position, so the loop below would never end.
    if (scratch_.empty()) return text;
    // The search resumes at the start of the replacement, so the scratch path must not itself
    // occur in "<folder>".
    for (std::size_t at = text.find(scratch_); at != std::string::npos; at = text.find(scratch_, at))
        text.replace(at, scratch_.size(), "<folder>");
    return text;
}

void expect_reference(const ReferenceText& text, std::string_view relative) {
    const std::filesystem::path reference = std::filesystem::path(QV_SOURCE_ROOT) / relative;
    const std::string actual = text.str();
    const char* update = std::getenv("QV_UPDATE_REFERENCE");
    // Only the exact value "1" rewrites the file; nothing is compared then. The folders are made
    // first because put_bytes creates only the file.
    if (update != nullptr && std::string_view(update) == "1") {
        std::filesystem::create_directories(reference.parent_path());
        put_bytes(reference, actual);
        return;
    }
    // Named by program too: tests of one name in several programs may share a working folder under CTest.
    const std::string program = std::filesystem::path(relative).begin()->string();
    // "reportone/tests/reference/demo.txt" gives "reportone_demo.actual.txt" in the working
    // folder.
    const std::filesystem::path written =
        std::filesystem::absolute(program + "_" + reference.stem().string() + ".actual.txt");
    const std::string expected = get_bytes(reference);
    if (expected == actual) {
        std::filesystem::remove(written);  // what an earlier failing run left
        return;
    }
    put_bytes(written, actual);
    const std::vector<std::string> want = split_lines(expected), got = split_lines(actual);
    // Counts the equal leading lines. If one text is the start of the other, k stops at the
    // shorter one's end, which the message shows as "<end>".
    std::size_t k = 0;
    while (k < want.size() && k < got.size() && want[k] == got[k]) ++k;
    // A non-fatal failure: the test goes on, and its later comparisons still report.
    ADD_FAILURE() << "what is shown or printed differs from " << reference << " from line " << k + 1 << ":\n"
                  << "  reference: " << (k < want.size() ? want[k] : "<end>") << "\n"
                  << "  now:       " << (k < got.size() ? got[k] : "<end>") << "\n"
                  << "compare: diff -u " << reference.string() << ' ' << written.string() << "\n"
                  << "a change meant to show: rerun with QV_UPDATE_REFERENCE=1 and commit the file";
}

}  // namespace qv::testsupport
