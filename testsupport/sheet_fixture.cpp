/*
 * Finds recorded texts by exact place or wording, and puts test criteria and single fields into
 * record files. Lookups by place go through text_exactly_at; criteria collected by number leave
 * either as a set in memory or as one stored record. Both writers fill a whole Record before
 * writing it.
 */
#include "testsupport/sheet_fixture.h"

#include "common/masters_criteria.h"
#include "common/record_file.h"

#include <gtest/gtest.h>
#include <cstddef>

namespace qv::testsupport {

const RecordedText* text_exactly_at(const RecordingPrinter& printer, int page, double x, double y) {
    const RecordedText* found = nullptr;
    for (const RecordedText* t : printer.texts(page)) {
        // No early return, so a later text at the same place replaces the earlier one; coordinates
        // must match exactly, without tolerance.
        if (t->x == x && t->y == y) found = t;
    }
    return found;
}

std::string SheetPage::text_at(double x, double y, int page) const {
    const RecordedText* t = at(x, y, page);
    return t ? t->text : kNothingPrinted;
}

void SheetPage::expect_texts(const std::vector<PlacedText>& texts, int page) const {
    for (const PlacedText& t : texts)
        EXPECT_EQ(text_at(t.x, t.y, page), t.text) << t.what << " at (" << t.x << ", " << t.y << ") of page " << page;
}

const RecordedText* SheetPage::find(std::string_view text, int page) const {
    for (const RecordedText* t : printer.texts(page)) {
        if (t->text == text) return t;
    }
    return nullptr;
}

grading::Criterion criterion(Bounds bounds) {
    grading::Criterion c;
    int k = 0;
    for (const char* b : bounds) c.set(static_cast<grading::Criterion::Bound>(k++), b);
    return c;
}

HanteiCriteria& HanteiCriteria::criterion(int number, Bounds bounds) {
    criteria_[number] = testsupport::criterion(bounds);
    return *this;
}

grading::CriteriaSet HanteiCriteria::set() const {
    grading::CriteriaSet s;
    for (const auto& [number, c] : criteria_) s.at(number) = c;
    return s;
}

void HanteiCriteria::write(const std::filesystem::path& file) const {
    Record r(hantei::LAYOUT);
    for (const auto& [number, c] : criteria_) {
        for (std::size_t k = 1; k <= hantei::LIMITS; ++k) {
            // File elements count k from 1 but bounds from 0, so k = 1 stores bound 0.
            r.set(hantei::CRITERION, c.text(static_cast<grading::Criterion::Bound>(k - 1)),
                  hantei::element(static_cast<std::size_t>(number), k));
        }
    }
    std::filesystem::remove(file);
    RecordFile(file, hantei::LAYOUT).write(1, r);
}

void put_fields(const std::filesystem::path& folder, const Layout& layout, long n, std::initializer_list<Put> fields) {
    RecordFile file(folder / layout.name, layout);
    const auto at = static_cast<std::size_t>(n);
    // A record cut short at the file's end does not count as whole, so it starts again from blank.
    Record r = file.whole_record_count() >= at ? file.read(at, layout) : Record(layout);
    for (const Put& p : fields) r.set(*p.field, p.value, p.index);
    // With 2 whole records and n = 5, records 3 and 4 are written blank first; for an existing
    // record the loop does nothing.
    for (std::size_t k = file.whole_record_count() + 1; k < at; ++k) file.write(k, Record(layout));
    file.write(at, r);
}

}  // namespace qv::testsupport
