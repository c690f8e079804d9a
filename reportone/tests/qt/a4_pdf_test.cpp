// A visit of the demonstration folder printed on the A4 report through the print run, once to the
// recording printer and once to the PDF printer: the PDF is A4 with the IPA fonts embedded, and every
// Japanese text of the page model stands in it where the model put it.
#include "common/cp932.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "demo/demo_builder.h"
#include "reportone/reportone_module.h"
#include "runtime/qt/pdf_printer.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "testsupport/pdf_text.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kConfirm =
    "選択された受診者の「総合臨床検査報告書」を印刷します。 \r\n(Ａ４単票用紙専用)\r\nよろしいですか？   ";
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kMarginPt = qv::PdfPrinter::kPrintableMarginMm * kPointsPerMm;

using qv::testsupport::command_output;
using qv::testsupport::PdfText;
using Word = qv::testsupport::PdfWord;

// pdftotext reads a few glyphs that the fonts share between look-alike characters back as the other one.
std::string as_printed(std::string text) {
    static const std::pair<std::string, std::string> kLookAlikes[] = {{"〜", "～"}, {"·", "･"}};
    for (const auto& [read, printed] : kLookAlikes) {
        for (std::size_t at; (at = text.find(read)) != std::string::npos;) text.replace(at, read.size(), printed);
    }
    return text;
}

PdfText read_pdf(const fs::path& file) {
    PdfText pdf = qv::testsupport::read_pdf(file);
    for (Word& w : pdf.words) w.text = as_printed(std::move(w.text));
    return pdf;
}

bool is_japanese(const std::string& text) {
    for (const unsigned char c : text)
        if (c >= 0x80) return true;
    return false;
}

// Half-width character cells of a text: one a single-byte character, two a double-byte one.
double cells(const std::string& text) { return static_cast<double>(qv::to_cp932(text).size()); }

// One run of characters without a blank, a Japanese word of a printed text, where the model puts it.
struct Expected {
    int page;
    std::string text;
    double x, y;    // points from the page's corner
    double points;  // the text's size
};

std::size_t utf8_length(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// The Japanese words of the model's texts: runs of characters between blanks, half-width or full-width.
std::vector<Expected> japanese_words(const qv::RecordingPrinter& printer) {
    const auto at = [](double units) { return kMarginPt + units / 100.0 * 72.0; };
    std::vector<Expected> out;
    for (int page = 1; page <= static_cast<int>(printer.document().pages.size()); ++page) {
        for (const qv::RecordedText* t : printer.texts(page)) {
            if (t->direction != 0) continue;
            const double cell = t->points / 2.0;  // points
            std::string word;
            double before = 0, word_at = 0;  // cells
            const auto end_word = [&] {
                if (is_japanese(word)) out.push_back({page, word, at(t->x) + word_at * cell, at(t->y), t->points});
                word.clear();
            };
            for (std::size_t i = 0; i < t->text.size();) {
                const std::string c = t->text.substr(i, utf8_length(static_cast<unsigned char>(t->text[i])));
                i += c.size();
                if (c == " " || c == "　") {
                    end_word();
                } else {
                    if (word.empty()) word_at = before;
                    word += c;
                }
                before += cells(c);
            }
            end_word();
        }
    }
    return out;
}

// The PDF word holding `e` at its place (a word may begin with a text printed right before it).
bool found(const PdfText& pdf, const Expected& e) {
    for (const Word& w : pdf.words) {
        if (w.page != e.page || std::abs(w.y_min - e.y) > kPointsPerMm) continue;
        for (std::size_t at = w.text.find(e.text); at != std::string::npos; at = w.text.find(e.text, at + 1)) {
            if (std::abs(w.x_min + cells(w.text.substr(0, at)) * e.points / 2.0 - e.x) <= kPointsPerMm) return true;
        }
    }
    return false;
}

class A4Pdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char name[] = "a4_pdf_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }

    // Prints the listed visit of record `record` on `printer` through the run.
    void print(long record, std::shared_ptr<qv::Printer> printer) {
        qv::TestDriver d;
        d.now({2024, 6, 3, 10, 15, 0});
        d.start<qv::reportone::Reportone>(
            tmp.path, [printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; });
        const auto& rows = d.control("LIST1").items();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].data == record) d.choose("LIST1", static_cast<int>(row));
        }
        d.expect_message("印刷", kConfirm, qv::Answer::Yes);
        d.expect_print_dialog({true, "", 1, ""});
        d.click("BUTTON57");
    }

    // The newest visit that has a previous visit: both report columns are filled.
    long visit_with_a_previous_one() {
        qv::RecordFile data(tmp.path / "LABFILES" / "DATA", qv::data_file::RECORD_LENGTH, qv::OpenMode::read_only);
        for (long r = static_cast<long>(data.record_count()); r >= 1; --r) {
            const qv::Record v = data.read(static_cast<std::size_t>(r), qv::data_file::LAYOUT);
            if (!qv::is_deleted_visit(v.view()) && qv::val(v.get(qv::data_file::VISIT_LINK, 2)) > 0) return r;
        }
        return 0;
    }

    qv::testsupport::ScratchFolder tmp{"qv-a4-pdf"};
};

TEST_F(A4Pdf, TheJapaneseTextsStandWhereThePageModelPutsThemOnA4WithTheFontsEmbedded) {
    qv::demo::Options options;
    options.examinees = 12;
    options.prefix = tmp.path.string() + "/";
    qv::demo::build_demo(tmp.path, options);
    const long record = visit_with_a_previous_one();
    ASSERT_GT(record, 0);

    const auto model = std::make_shared<qv::RecordingPrinter>();
    print(record, model);
    qv::PrintSettings settings;
    settings.program = "reportone";
    settings.print_folder = tmp.path / "pdf";
    const auto pdf_printer = std::make_shared<qv::PdfPrinter>(settings);
    print(record, pdf_printer);
    ASSERT_FALSE(pdf_printer->last_file().empty());

    const PdfText pdf = read_pdf(pdf_printer->last_file());
    ASSERT_EQ(pdf.page_sizes.size(), model->document().pages.size());
    for (const auto& size : pdf.page_sizes) {
        EXPECT_NEAR(size.first, 210 * kPointsPerMm, 0.5);
        EXPECT_NEAR(size.second, 297 * kPointsPerMm, 0.5);
    }
    const std::vector<Expected> words = japanese_words(*model);
    EXPECT_GT(words.size(), 100u);
    int missed = 0;
    for (const Expected& e : words) {
        if (!found(pdf, e) && ++missed <= 20)
            ADD_FAILURE() << "page " << e.page << ": " << e.text << " not within 1 mm of (" << e.x << ", " << e.y
                          << ") pt";
    }
    EXPECT_EQ(missed, 0) << "of " << words.size();

    const std::string fonts = command_output("pdffonts '" + pdf_printer->last_file().string() + "'");
    EXPECT_TRUE(std::regex_search(fonts, std::regex(R"(IPAMincho\S*\s+CID TrueType\s+Identity-H\s+yes)"))) << fonts;
    EXPECT_TRUE(std::regex_search(fonts, std::regex(R"(IPAGothic\S*\s+CID TrueType\s+Identity-H\s+yes)"))) << fonts;
}

}  // namespace
