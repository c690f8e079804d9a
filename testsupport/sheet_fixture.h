#pragma once
// What the tests of the check-up sheets share: a sheet drawn on the recording printer and read back by
// place, judgement criteria as HANTEI and HANTEI_2 hold them, and records of the visit files written
// field by field, every other byte as the other suite leaves a field it never filled.
//
//     SheetPage page;                                     a B4 landscape page in 0.001 inch
//     draw_left_half(page.printer);
//     EXPECT_EQ(page.text_at(400, 700), "団 体 名");
//
//     HanteiCriteria().criterion(30, {"0", "149", "150", "299"}).write(folder / "HANTEI");
//     put_fields(folder, kens::LAYOUT, 3, {{&kens::KENS_NOTE30, 1, "山田太郎"}});
#include "common/layout.h"
#include "common/sheet_files.h"
#include "common/sheet_grading.h"
#include "runtime/page_model.h"
#include "runtime/recording_printer.h"

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::testsupport {

// The chosen check-ups as a sheet window holds them over an IRAI.DA whose first `names` lines all have a
// name: list position k is line k.
inline CheckupChoices names_on_lines(long names) {
    std::vector<long> lines;
    for (long k = 0; k <= names; ++k) lines.push_back(k);
    return CheckupChoices({}, std::move(lines));
}

// What a lookup answers where nothing is printed.
inline constexpr const char* kNothingPrinted = "<none>";

// The text printed last with its top-left corner exactly at (x, y) of the page: the one on top.
const RecordedText* text_exactly_at(const RecordingPrinter& printer, int page, double x, double y);

// A text of a page: what stands exactly at (x, y), kNothingPrinted for nothing, and what the case shows.
struct PlacedText {
    double x, y;
    std::string text;
    const char* what = "";
};

// A sheet's page on the recording printer, its document begun.
struct SheetPage {
    RecordingPrinter printer;
    explicit SheetPage(const DocumentSetup& setup = {"", Paper::B4, Orientation::Landscape, PageUnit::Inch1000}) {
        printer.begin_document(setup);
    }
    const RecordedText* at(double x, double y, int page = 1) const { return text_exactly_at(printer, page, x, y); }
    // Its text, or kNothingPrinted.
    std::string text_at(double x, double y, int page = 1) const;
    // Expects each of the texts at its place on `page`.
    void expect_texts(const std::vector<PlacedText>& texts, int page = 1) const;
    // The first text printed whole as `text`.
    const RecordedText* find(std::string_view text, int page = 1) const;
    bool has(std::string_view text, int page = 1) const { return find(text, page) != nullptr; }
};

// A criterion's bounds in the file's order: a low, a high, first b low, first b high, second b low, second
// b high; those not given are blank.
using Bounds = std::initializer_list<const char*>;
grading::Criterion criterion(Bounds bounds);

// The criteria of one file, given number by number.
class HanteiCriteria {
public:
    HanteiCriteria& criterion(int number, Bounds bounds);
    // As the grading reads them.
    grading::CriteriaSet set() const;
    // As record 1 of a criteria file (HANTEI, HANTEI_2) stores them: the file is written afresh.
    void write(const std::filesystem::path& file) const;

private:
    std::map<int, grading::Criterion> criteria_;
};

// One field of a record: its field, entry and value.
struct Put {
    const Field* field;
    std::size_t index;
    std::string value;
};

// Sets the fields of record n of the layout's file in `folder`, creating the file, and blank records
// before n where the file ends earlier; every other byte of the record stays as it was.
void put_fields(const std::filesystem::path& folder, const Layout& layout, long n, std::initializer_list<Put> fields);

}  // namespace qv::testsupport
