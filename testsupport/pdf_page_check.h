#pragma once
// A printed PDF against the page model it was drawn from: the same pages, each of the paper's size in
// millimetres, every word of the model's texts within a tolerance of its place (in the document's unit,
// from its origin, turned texts included), and the faces it asks for embedded.
//
// A sheet's PDF test draws the same pages twice, once on a RecordingPrinter and once on the PDF printer,
// then checks them in one line; the fixture of testsupport/qt/pdf_test.h does both.
//
// The check needs pdftotext and pdffonts (poppler-utils).
#include "runtime/recording_printer.h"

#include <gtest/gtest.h>
#include <filesystem>

namespace qv::testsupport {

struct PdfPageCheck {
    double printable_margin_mm = 0.0;  // the PDF printer's printable area from each paper edge
    double tolerance_mm = 1.0;         // how far a word may stand from its place, across and along
};

// Checks the last document of `model` against the PDF file; the failure lists what differs.
::testing::AssertionResult pdf_matches_page_model(const RecordingPrinter& model, const std::filesystem::path& pdf,
                                                  const PdfPageCheck& check);

}  // namespace qv::testsupport
