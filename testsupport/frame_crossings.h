#pragma once
// Where a frame picture's lines run through a printed text, on a recorded page.
//
// A text's box is its character cells from its position, its size in points and its CP932 width (half an
// em a byte), along its direction, less the blanks at its ends. A frame picture's lines are its strokes:
// runs of one colour at most a few pixels thick between other colours (outlines, rules, rounded
// corners), not its fills and bands, and not the paper left around them. A stroke pixel crosses a text
// when its place on the page, stretched as the picture was drawn, overlaps the text's box.
#include "runtime/recording_printer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qv::testsupport {

struct FrameCrossing {
    std::string text;
    double text_x, text_y;        // the text's position
    double picture_x, picture_y;  // where the frame picture was drawn
    double line_x, line_y;        // the page place of the first stroke pixel inside the text's box
};

// The texts of the page that a frame picture's lines cross, each once, in drawing order.
std::vector<FrameCrossing> frame_crossings(const RecordedPage& page, const DocumentSetup& setup);

// Fails for every page of the document on which a frame picture's line crosses a text, naming them.
::testing::AssertionResult no_frame_line_crosses_a_text(const RecordedDocument& document);

}  // namespace qv::testsupport
