#pragma once
// What a program shows and prints on a fixed folder, written as text and compared with a committed
// reference file, so that a change to any list row or printed page fails a test. A difference leaves the
// text in the test's working folder (PROGRAM_NAME.actual.txt) to compare with `diff -u`; with
// QV_UPDATE_REFERENCE=1 in the environment the reference file is rewritten instead.
//
//     ReferenceText out(folder.str());
//     out.rows("list", d.rows("LIST1"), records);
//     out.pages("printed", printer->document());
//     expect_reference(out, "reportone/tests/reference/demo.txt");
#include "runtime/recording_printer.h"
#include "runtime/surface.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace qv::testsupport {

// The operations of recorded pages, one a line, in drawing order: "page N", then "text", "line", "box"
// and "bitmap" lines with every value the printer kept.
std::string page_ops_text(const RecordedDocument& document);

class ReferenceText {
public:
    // `scratch`: a folder path that may show in the text, written as "<folder>" so the text is the same
    // wherever the test runs.
    explicit ReferenceText(std::string scratch = {}) : scratch_(std::move(scratch)) {}

    // A heading line: "== title".
    void heading(std::string_view title);
    void line(std::string_view text);
    // A list's rows as shown, each with the record number it stands for.
    void rows(std::string_view title, const std::vector<std::string>& texts, const std::vector<long>& records);
    // What a window's drawing surface holds (the progress strip, frames), one drawing a line.
    void surface(std::string_view title, const Surface& surface);
    // A document's setup and pages.
    void pages(std::string_view title, const RecordedDocument& document);

    std::string str() const;

private:
    std::string scratch_;
    std::ostringstream out_;
};

// Compares the text with the reference file at `relative` (from the source tree's root); see above.
void expect_reference(const ReferenceText& text, std::string_view relative);

}  // namespace qv::testsupport
