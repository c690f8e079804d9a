#pragma once
// The words of a printed PDF with their places, as pdftotext reads them back, for tests that check where
// a print put its texts.
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace qv::testsupport {

// What a shell command writes to its standard output.
inline std::string command_output(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

struct PdfWord {
    int page;                           // from 1
    double x_min, y_min, x_max, y_max;  // points
    std::string text;
};

struct PdfText {
    std::vector<std::pair<double, double>> page_sizes;  // points
    std::vector<PdfWord> words;

    const PdfWord* find(int page, const std::string& text) const {
        for (const PdfWord& w : words)
            if (w.page == page && w.text == text) return &w;
        return nullptr;
    }
};

// pdftotext writes its words as XHTML: "<" comes back as "&lt;".
inline std::string unescaped(std::string text) {
    static const std::pair<std::string, std::string> kEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : kEntities) {
        for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos; at += character.size())
            text.replace(at, entity.size(), character);
    }
    return text;
}

inline PdfText read_pdf(const std::filesystem::path& file) {
    const std::string html = command_output("pdftotext -bbox '" + file.string() + "' -");
    PdfText pdf;
    const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::istringstream lines(html);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, page)) {
            pdf.page_sizes.emplace_back(std::stod(m[1]), std::stod(m[2]));
        } else if (std::regex_search(line, m, word)) {
            pdf.words.push_back(PdfWord{static_cast<int>(pdf.page_sizes.size()), std::stod(m[1]), std::stod(m[2]),
                                        std::stod(m[3]), std::stod(m[4]), unescaped(m[5])});
        }
    }
    return pdf;
}

}  // namespace qv::testsupport
