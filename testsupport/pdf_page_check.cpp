#include "testsupport/pdf_page_check.h"

#include "common/cp932.h"
#include "runtime/print_fonts.h"
#include "testsupport/pdf_text.h"

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace qv::testsupport {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kPointsPerMm = kPointsPerInch / 25.4;
constexpr int kMissesShown = 20;

// pdftotext reads a few glyphs that the fonts share between look-alike characters back as the other one.
std::string as_printed(std::string text) {
    static const std::pair<std::string, std::string> kLookAlikes[] = {{"〜", "～"}, {"·", "･"}};
    for (const auto& [read, printed] : kLookAlikes) {
        for (std::size_t at; (at = text.find(read)) != std::string::npos;) text.replace(at, read.size(), printed);
    }
    return text;
}

// Half-width character cells of a text: one a single-byte character, two a double-byte one.
double cells(const std::string& text) { return static_cast<double>(to_cp932(text).size()); }

std::size_t utf8_length(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// Whether pdffonts lists a face of the family (its subset prefix and style suffix aside) embedded as a
// CID TrueType font with the Identity-H encoding.
bool embedded_as_cid(const std::string& fonts, const std::string& family) {
    std::istringstream lines(fonts);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name, type, flavour, encoding, embedded;
        if (!(words >> name >> type >> flavour >> encoding >> embedded)) continue;
        if (name.find(family) != std::string::npos && type == "CID" && flavour == "TrueType" &&
            encoding == "Identity-H" && embedded == "yes")
            return true;
    }
    return false;
}

// One run of characters between blanks of a model text, with the corner its first cell turns about.
struct Expected {
    int page;
    std::string text;
    double x, y;  // points from the paper's corner
    double cell;  // a half-width cell along the text, points
    int direction;
};

// Where a word `along` points into a text starts, from the text's corner, turned with it.
std::pair<double, double> along(double x, double y, int direction, double distance) {
    switch (direction) {
    case 1: return {x, y - distance};
    case 2: return {x - distance, y};
    case 3: return {x, y + distance};
    default: return {x + distance, y};
    }
}

std::vector<Expected> model_words(const RecordingPrinter& model, double margin_mm) {
    const DocumentSetup& setup = model.document().setup;
    const double origin = setup.origin == PageOrigin::PrintableArea ? margin_mm * kPointsPerMm : 0.0;
    const double scale = kPointsPerInch / units_per_inch(setup.unit);
    std::vector<Expected> out;
    for (int page = 1; page <= static_cast<int>(model.document().pages.size()); ++page) {
        for (const RecordedText* t : model.texts(page)) {
            const double cell = t->points / 2.0;
            std::string word;
            double before = 0, word_at = 0;  // cells
            const auto end_word = [&] {
                if (!word.empty()) {
                    const auto [x, y] =
                        along(origin + t->x * scale, origin + t->y * scale, t->direction, word_at * cell);
                    out.push_back({page, word, x, y, cell, t->direction});
                }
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

// The corner a PDF word's first cell turns about, for a text of the given direction.
std::pair<double, double> corner(const PdfWord& w, int direction) {
    switch (direction) {
    case 1: return {w.x_min, w.y_max};
    case 2: return {w.x_max, w.y_max};
    case 3: return {w.x_max, w.y_min};
    default: return {w.x_min, w.y_min};
    }
}

// pdftotext cuts a small bold text into pieces where its glyph runs meet: pieces on one line that touch,
// one ending where the next begins, are one word again.
void join_touching(std::vector<PdfWord>& words) {
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.01; };
    std::vector<PdfWord> joined;
    for (PdfWord& w : words) {
        if (!joined.empty() && joined.back().page == w.page) {
            PdfWord& p = joined.back();
            const bool down = near(p.x_min, w.x_min) && near(p.x_max, w.x_max) && near(p.y_max, w.y_min);
            const bool across = near(p.y_min, w.y_min) && near(p.y_max, w.y_max) && near(p.x_max, w.x_min);
            if (down || across) {
                p.text += w.text;
                (down ? p.y_max : p.x_max) = down ? w.y_max : w.x_max;
                continue;
            }
        }
        joined.push_back(std::move(w));
    }
    words = std::move(joined);
}

// A PDF word holding `e` at its place (a word may begin with a text printed right before it).
bool found(const PdfText& pdf, const Expected& e, double tolerance) {
    for (const PdfWord& w : pdf.words) {
        if (w.page != e.page) continue;
        const auto [x, y] = corner(w, e.direction);
        for (std::size_t at = w.text.find(e.text); at != std::string::npos; at = w.text.find(e.text, at + 1)) {
            const auto [wx, wy] = along(x, y, e.direction, cells(w.text.substr(0, at)) * e.cell);
            if (std::abs(wx - e.x) <= tolerance && std::abs(wy - e.y) <= tolerance) return true;
        }
    }
    return false;
}

}  // namespace

::testing::AssertionResult pdf_matches_page_model(const RecordingPrinter& model, const std::filesystem::path& file,
                                                  const PdfPageCheck& check) {
    const RecordedDocument& document = model.document();
    PdfText pdf = read_pdf(file);
    join_touching(pdf.words);
    for (PdfWord& w : pdf.words) w.text = as_printed(std::move(w.text));
    std::ostringstream faults;
    int misses = 0;

    if (pdf.page_sizes.size() != document.pages.size())
        faults << pdf.page_sizes.size() << " pages in the PDF, " << document.pages.size() << " in the model\n";
    const PaperSizeMm paper = paper_size_mm(document.setup.paper, document.setup.orientation);
    for (std::size_t page = 0; page < pdf.page_sizes.size(); ++page) {
        const auto [width, height] = pdf.page_sizes[page];
        if (std::abs(width - paper.width * kPointsPerMm) > 0.5 || std::abs(height - paper.height * kPointsPerMm) > 0.5)
            faults << "page " << page + 1 << " is " << width / kPointsPerMm << " x " << height / kPointsPerMm
                   << " mm, not " << paper.width << " x " << paper.height << " mm\n";
    }

    const std::vector<Expected> words = model_words(model, check.printable_margin_mm);
    for (const Expected& e : words) {
        if (found(pdf, e, check.tolerance_mm * kPointsPerMm)) continue;
        if (++misses <= kMissesShown)
            faults << "page " << e.page << ": \"" << e.text << "\" (turned " << e.direction << ") not within "
                   << check.tolerance_mm << " mm of (" << e.x / kPointsPerMm << ", " << e.y / kPointsPerMm << ") mm\n";
    }
    if (misses > 0) faults << misses << " of " << words.size() << " words missed\n";

    std::set<std::string> families;
    for (int page = 1; page <= static_cast<int>(document.pages.size()); ++page) {
        for (const RecordedText* t : model.texts(page))
            if (t->text.find_first_not_of(" ") != std::string::npos) families.insert(font_face(t->face).family);
    }
    const std::string fonts = command_output("pdffonts '" + file.string() + "'");
    for (const std::string& family : families) {
        if (!embedded_as_cid(fonts, family)) faults << family << " is not embedded:\n" << fonts;
    }

    const std::string text = faults.str();
    if (text.empty()) return ::testing::AssertionSuccess() << words.size() << " words in place";
    return ::testing::AssertionFailure() << text;
}

}  // namespace qv::testsupport
