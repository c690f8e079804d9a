#include "runtime/qt/pdf_printer.h"
#include "common/file_io.h"
#include "common/runtime_error.h"
#include "runtime/print_failure.h"
#include "runtime/print_fonts.h"
#include "runtime/print_frames.h"
#include "runtime/qt/print_factory.h"
#include "testsupport/pdf_text.h"
#include "testsupport/qt/pdf_test.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QtEndian>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kPointsPerInch = 72.0;
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kMarginPt = qv::PdfPrinter::kPrintableMarginMm * kPointsPerMm;

using qv::testsupport::command_output;
using qv::testsupport::PdfText;
using qv::testsupport::read_pdf;
using Word = qv::testsupport::PdfWord;

class PdfPrinterTest : public qv::testsupport::PdfTest {
protected:
    qv::PrintSettings settings(const char* folder) {
        qv::PrintSettings s;
        s.program = "reportone";
        s.print_folder = tmp / folder;
        return s;
    }

    static std::vector<fs::path> files_in(const fs::path& folder) {
        std::vector<fs::path> out;
        if (fs::exists(folder)) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                out.push_back(entry.path());
            }
        }
        return out;
    }
};

// Expects the word's top-left corner at (x, y) points within a millimetre.
void expect_at(const PdfText& pdf, int page, const std::string& text, double x, double y) {
    const Word* word = pdf.find(page, text);
    ASSERT_NE(word, nullptr) << text << " not on page " << page;
    EXPECT_NEAR(word->x_min, x, kPointsPerMm) << text;
    EXPECT_NEAR(word->y_min, y, kPointsPerMm) << text;
}

TEST_F(PdfPrinterTest, AnA4ReportOfTwoPagesFromThePrintableAreasCorner) {
    const auto s = settings("a4");
    auto printer = qv::make_printer("PDF", s);
    printer->begin_document(qv::DocumentSetup{});  // A4 portrait, 0.01 inch, printable area
    for (int page = 1; page <= 2; ++page) {
        printer->new_page();
        printer->set_font_name("ＭＳ 明朝");
        printer->set_font_size(12);
        printer->set_bold(true);
        printer->print_at(40, 66, "検査結果");
        printer->set_bold(false);
        printer->set_font_size(10);
        printer->print_at(700, 5, "Page:", qv::LineEnd::Keep);
        printer->print(std::to_string(page) + "頁");
        printer->set_fill_colour({232, 232, 232});
        printer->set_line_colour({232, 232, 232});
        printer->filled_box(10, 141, 369, 1106);  // shading under the item names stays under them
        printer->set_line_colour(qv::kBlack);
        printer->set_font_name("ＭＳ ゴシック");
        printer->print_at(20, 190, "総蛋白");
        printer->print_at(440, 190, "  ７.２", qv::LineEnd::Keep);  // a full-width digit and half-width text
        printer->set_text_colour({128, 128, 128});
        printer->print(" 再検");  // as the grey " A" after a value
        printer->set_text_colour(qv::kBlack);
        printer->set_line_style(qv::LineStyle::Dotted);
        printer->line(10, 205, 785, 205);
        printer->set_line_style(qv::LineStyle::Solid);
    }
    printer->end_document();

    const auto files = files_in(s.print_folder);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(std::regex_match(files[0].filename().string(), std::regex(R"(reportone_\d{8}_\d{6}\.pdf)")))
        << files[0];
    const PdfText pdf = read_pdf(files[0]);
    ASSERT_EQ(pdf.page_sizes.size(), 2u);
    for (const auto& size : pdf.page_sizes) {
        EXPECT_NEAR(size.first, 210 * kPointsPerMm, 0.5);
        EXPECT_NEAR(size.second, 297 * kPointsPerMm, 0.5);
    }
    const auto at = [](double units) { return kMarginPt + units / 100.0 * kPointsPerInch; };
    const double half_cell_10pt = 5.0;  // half of a 10-point em, in points
    for (int page = 1; page <= 2; ++page) {
        expect_at(pdf, page, "検査結果", at(40), at(66));
        expect_at(pdf, page, "総蛋白", at(20), at(190));
        // "Page:" is 5 half-width cells; the page number continues right after it.
        expect_at(pdf, page, "Page:" + std::to_string(page) + "頁", at(700), at(5));
        // Two blanks, a full-width digit and ".２" are 7 cells; the grey mark's blank makes the 8th.
        expect_at(pdf, page, "７.２", at(440) + 2 * half_cell_10pt, at(190));
        expect_at(pdf, page, "再検", at(440) + 8 * half_cell_10pt, at(190));
    }
    const std::string fonts = command_output("pdffonts '" + files[0].string() + "'");
    EXPECT_TRUE(std::regex_search(fonts, std::regex(R"(IPAMincho\S*\s+CID TrueType\s+Identity-H\s+yes)"))) << fonts;
    EXPECT_TRUE(std::regex_search(fonts, std::regex(R"(IPAGothic\S*\s+CID TrueType\s+Identity-H\s+yes)"))) << fonts;
}

TEST_F(PdfPrinterTest, AB4LandscapeSheetFromThePageEdgeInTenthsOfAMillimetre) {
    const auto s = settings("b4");
    qv::PdfPrinter printer(s);
    printer.begin_document(
        {"生化学検査報告書", qv::Paper::B4, qv::Orientation::Landscape, qv::PageUnit::Mm10, qv::PageOrigin::PageEdge});
    printer.set_font_name("ＭＳ ゴシック");
    printer.set_font_size(12);
    printer.print_at(500, 300, "生化学検査報告書");
    printer.set_font_name("ＭＳ 明朝");
    printer.set_text_colour_number(2, 4);
    printer.print_at(2000, 1500, "血液検査");
    printer.set_text_direction(3);  // runs down the page, the tops of the characters toward larger x
    printer.print_at(3000, 300, "判定結果");
    printer.set_text_direction(0);
    printer.draw_bitmap(qv::frame_picture("WYOKODAI"), {8, 11, 1041, 178}, 100, 2000, 1500, 300);
    printer.end_document();

    ASSERT_FALSE(printer.last_file().empty());
    const PdfText pdf = read_pdf(printer.last_file());
    ASSERT_EQ(pdf.page_sizes.size(), 1u);
    EXPECT_NEAR(pdf.page_sizes[0].first, 364 * kPointsPerMm, 0.5);
    EXPECT_NEAR(pdf.page_sizes[0].second, 257 * kPointsPerMm, 0.5);
    expect_at(pdf, 1, "生化学検査報告書", 50 * kPointsPerMm, 30 * kPointsPerMm);
    expect_at(pdf, 1, "血液検査", 200 * kPointsPerMm, 150 * kPointsPerMm);
    const Word* title = pdf.find(1, "生化学検査報告書");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->x_max - title->x_min, 8 * 12.0, kPointsPerMm);  // eight full-width cells of 12 points
    // The turned text's cells lie between x less the character height and x, from y downward.
    const Word* turned = pdf.find(1, "判定結果");
    ASSERT_NE(turned, nullptr);
    EXPECT_NEAR(turned->x_max, 300 * kPointsPerMm, kPointsPerMm);
    EXPECT_NEAR(turned->x_min, 300 * kPointsPerMm - 12.0, kPointsPerMm);
    EXPECT_NEAR(turned->y_min, 30 * kPointsPerMm, kPointsPerMm);
    EXPECT_NEAR(turned->y_max - turned->y_min, 4 * 12.0, kPointsPerMm);
    // The document is known by its report's name.
    const std::string info = command_output("pdfinfo '" + printer.last_file().string() + "'");
    EXPECT_TRUE(std::regex_search(info, std::regex("Title: +生化学検査報告書\n"))) << info;
}

// The same sheet on the recording printer and in the PDF: every word stands where the model put it, in
// every direction a sheet turns its texts, in tenths of a millimetre from the paper's edge.
TEST_F(PdfPrinterTest, TurnedTextsStandWhereThePageModelPutsThem) {
    const qv::DocumentSetup setup{"判定", qv::Paper::B4, qv::Orientation::Portrait, qv::PageUnit::Mm10,
                                  qv::PageOrigin::PageEdge};
    const auto draw = [&](qv::Printer& printer) {
        printer.begin_document(setup);
        printer.set_font_name("ＭＳ 明朝");
        printer.set_font_size(11);
        for (int direction = 0; direction < 4; ++direction) {
            printer.set_text_direction(direction);
            printer.print_at(1000 + direction * 400, 1500, "判定 ﾃｽﾄ A12.5 結果");
        }
        printer.set_text_direction(0);
        printer.set_font_name("ＭＳ ゴシック");
        printer.print_at(200, 3400, "生化学 総蛋白", qv::LineEnd::Keep);
        printer.print("７.２ H");
        printer.end_document();
    };
    ASSERT_TRUE(print_twice("reportone", [&](const auto& printer) { draw(*printer); }));
    EXPECT_TRUE(pdf_matches_model());
}

// The drawing operators of each page of a PDF, in page order: its content stream, inflated.
std::vector<std::string> page_contents(const fs::path& pdf) {
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> pages;
    static const std::regex contents(R"(/Type /Page\n(?:[^>]*\n)*?/Contents (\d+) 0 R)");
    for (auto at = std::sregex_iterator(bytes.begin(), bytes.end(), contents); at != std::sregex_iterator(); ++at) {
        const std::string object = "\n" + (*at)[1].str() + " 0 obj";
        const std::size_t start = bytes.find("stream\n", bytes.find(object)) + 7;
        const std::size_t end = bytes.find("endstream", start);
        // qUncompress takes the zlib stream after a guess at its length.
        QByteArray zipped(4, '\0');
        qToBigEndian<quint32>(1u << 20, zipped.data());
        zipped.append(bytes.data() + start, static_cast<qsizetype>(end - start));
        pages.push_back(qUncompress(zipped).toStdString());
    }
    return pages;
}

// The texts of the drawing tests at (100, y), one below the other: upright and turned, in each face, with
// leading and trailing blanks, in a face that lacks some of its characters, underlined, with characters the
// painter leaves out or moves (a tab, a soft hyphen, line ends, direction marks), and running right to left.
struct TextItem {
    const char* face;
    int direction;
    bool bold, underline;
    const char* text;
    double y;
};
std::vector<TextItem> text_items() {
    const char* const texts[] = {"検査結果",        " 血液 ",         "A12.5  ",
                                 "ﾃｽﾄ ｶﾅ",          "Ǆ中ǅ",           "総蛋白\t7.2",
                                 "Wij fi ffl",      "ab\u00ADcd",     "e\u200Bf\u2028g\r\nh",
                                 "検 שלום 12 سلام", "a\u202Eb\u202Cc"};
    std::vector<TextItem> items;
    double y = 100;
    for (const char* face : {"ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック"}) {
        for (int direction : {0, 3}) {
            for (bool bold : {false, true}) {
                for (const char* text : texts) {
                    items.push_back({face, direction, bold, bold && direction == 0, text, y});
                    y += 9;
                }
            }
        }
    }
    return items;
}

// `pages` pages of the PDF printer, each ending in the same rule, so that each begins in the same state;
// the first page draws no text (a document's first page begins in a state of its own), every other one
// the text items. Gives the document's file and the texts it shaped.
std::pair<fs::path, std::size_t> print_text_items(const qv::PrintSettings& s, int pages) {
    qv::PdfPrinter printer(s);
    printer.begin_document({"again", qv::Paper::A4, qv::Orientation::Portrait});
    for (int page = 0; page < pages; ++page) {
        printer.new_page();
        for (const TextItem& item : text_items()) {
            if (page == 0) continue;
            printer.set_font_name(item.face);
            printer.set_text_direction(item.direction);
            printer.set_bold(item.bold);
            printer.set_underline(item.underline);
            printer.print_at(100, item.y, item.text);
        }
        printer.line(50, 50, 700, 50);
    }
    printer.end_document();
    return {printer.last_file(), printer.texts_shaped()};
}

// The pages of print_text_items drawn into `file` by a QPainter alone, every text by drawText, shaped anew
// at each drawing: their drawing operators.
std::vector<std::string> painted_text_items(const fs::path& file, int pages) {
    constexpr double kDpi = qv::PdfPrinter::kResolution;
    const auto at = [&](double units) { return kMarginPt / kPointsPerInch * kDpi + units / 100.0 * kDpi; };
    {
        QPdfWriter writer(QString::fromStdString(file.string()));
        writer.setPageLayout(qv::page_layout(qv::DocumentSetup{}));
        writer.setResolution(static_cast<int>(kDpi));
        QPainter painter(&writer);
        painter.setBackgroundMode(Qt::TransparentMode);
        QPen rule(QColor(0, 0, 0));
        rule.setWidthF(0);
        for (int page = 0; page < pages; ++page) {
            if (page > 0) writer.newPage();
            for (const TextItem& item : text_items()) {
                if (page == 0) continue;
                QFont font(QString::fromStdString(qv::font_face(item.face).family));
                font.setPointSizeF(10.0 * kDpi / kPointsPerInch * kPointsPerInch / kDpi);
                font.setBold(item.bold);
                font.setUnderline(item.underline);
                font.setKerning(false);
                font.setHintingPreference(QFont::PreferNoHinting);
                painter.setFont(font);
                painter.setPen(QColor(0, 0, 0));
                const double ascent = QFontMetricsF(font, &writer).ascent();
                if (item.direction == 0) {
                    painter.drawText(QPointF(at(100), at(item.y) + ascent), QString::fromUtf8(item.text));
                    continue;
                }
                painter.save();
                painter.translate(at(100), at(item.y));
                painter.rotate(-90.0 * item.direction);
                painter.drawText(QPointF(0, ascent), QString::fromUtf8(item.text));
                painter.restore();
            }
            painter.setPen(rule);
            painter.drawLine(QPointF(at(50), at(50)), QPointF(at(700), at(50)));
        }
    }
    return page_contents(file);
}

// Every text is drawn as QPainter::drawText draws it, to the last operator, at its first drawing and at
// every one after it.
TEST_F(PdfPrinterTest, ATextIsDrawnAsThePainterDrawsItAtEveryDrawing) {
    const fs::path file = print_text_items(settings("again"), 4).first;
    const std::vector<std::string> pages = page_contents(file);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_NE(pages[1].find("Tj"), std::string::npos);
    EXPECT_EQ(pages[2], pages[1]);  // the second drawing of each text
    EXPECT_EQ(pages[3], pages[1]);  // and every one after it
    const std::vector<std::string> painted = painted_text_items(tmp / "painted.pdf", 4);
    ASSERT_EQ(painted.size(), 4u);
    for (std::size_t page = 0; page < pages.size(); ++page) EXPECT_EQ(pages[page], painted[page]) << "page " << page;
}

// A text drawn again is drawn from the shaping of its first drawing: a document that draws its texts on
// many pages shapes no more of them than one that draws them once.
TEST_F(PdfPrinterTest, ATextDrawnAgainIsNotShapedAgain) {
    const std::size_t once = print_text_items(settings("once"), 2).second;
    EXPECT_GT(once, 0u);
    EXPECT_EQ(print_text_items(settings("often"), 6).second, once);
}

TEST_F(PdfPrinterTest, AnAbortedDocumentOrOneWithoutPagesLeavesNoFile) {
    const auto s = settings("none");
    qv::PdfPrinter printer(s);
    printer.begin_document({});
    printer.print_at(10, 10, "途中");
    printer.abort_document();
    printer.begin_document({});
    printer.end_document();
    EXPECT_TRUE(printer.last_file().empty());
    {
        qv::PdfPrinter dropped(s);  // a printer dropped in the middle of a document delivers nothing
        dropped.begin_document({});
        dropped.print_at(10, 10, "途中");
    }
    EXPECT_TRUE(files_in(s.print_folder).empty());
    EXPECT_THROW(qv::make_printer("no-such-queue", s), qv::RuntimeError);
}

// A page with enough on it that its document does not fit in a few kilobytes.
void print_a_page(qv::Printer& printer) {
    printer.begin_document({});
    printer.new_page();
    printer.set_font_name("ＭＳ 明朝");
    for (int row = 0; row < 40; ++row)
        printer.print_at(20, 20 + row * 25, "検査結果 " + std::to_string(row) + " 総蛋白 再検");
    printer.end_document();
}

TEST_F(PdfPrinterTest, AFullDiskIsAFailureAndLeavesNoDocument) {
    const auto s = settings("full");
    qv::PdfPrinter printer(s);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = old;
    full.rlim_cur = 2048;  // writes beyond 2 KB fail, as on a full disk
    ::setrlimit(RLIMIT_FSIZE, &full);
    bool reported = false;
    try {
        print_a_page(printer);
    } catch (const qv::PrintFailure& e) {
        reported = true;
        EXPECT_EQ(e.destination(), s.print_folder.string()) << "the folder is named";
        EXPECT_EQ(e.cause(), qv::print_folder_cause(EFBIG));
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_TRUE(reported) << "the user is told";
    EXPECT_TRUE(printer.last_file().empty());
    EXPECT_TRUE(files_in(s.print_folder).empty()) << "no damaged document and no hidden partial file";
}

TEST_F(PdfPrinterTest, PrintFilesLeftByAKilledRunAreClearedByTheNextRun) {
    const auto s = settings("killed");
    fs::create_directories(s.print_folder);
    const fs::path left = s.print_folder / ".reportone_4242_1.pdf.part";
    const fs::path held = s.print_folder / ".reportwide_4343_1.pdf.part";
    const fs::path young = s.print_folder / ".reportone_4444_2.pdf.part";
    for (const fs::path& p : {left, held, young}) std::ofstream(p) << std::string(4096, 'x');
    const timespec an_hour_ago[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    for (const fs::path& p : {left, held}) ::utimensat(AT_FDCWD, p.c_str(), an_hour_ago, 0);
    // Another program still writing its document holds it.
    const qv::FileDescriptor writer(::open(held.c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_TRUE(qv::hold_temporary(writer.get()));

    qv::PdfPrinter printer(s);
    print_a_page(printer);
    EXPECT_FALSE(fs::exists(left)) << "a killed run's print file is cleared";
    EXPECT_TRUE(fs::exists(held)) << "a print file being written is kept";
    EXPECT_TRUE(fs::exists(young)) << "a print file of a few seconds may be a run that has not locked it yet";
    EXPECT_TRUE(fs::exists(printer.last_file()));
}

int refuse_hard_links(const char*, const char*) {
    errno = EPERM;
    return -1;
}

TEST_F(PdfPrinterTest, AFolderWithoutHardLinksStillGetsTheDocument) {
    const auto s = settings("nolinks");
    qv::publish_link_for_tests = refuse_hard_links;
    qv::PdfPrinter printer(s);
    print_a_page(printer);
    print_a_page(printer);
    const fs::path first = printer.last_file();
    print_a_page(printer);
    qv::publish_link_for_tests = ::link;
    const std::vector<fs::path> files = files_in(s.print_folder);
    EXPECT_EQ(files.size(), 3u) << "no document replaced another and no partial file is left";
    for (const fs::path& f : files) {
        EXPECT_EQ(f.extension(), ".pdf") << f;
        EXPECT_NE(f.filename().string()[0], '.') << f;
    }
    EXPECT_NE(read_pdf(first).find(1, "総蛋白"), nullptr);
}

}  // namespace
