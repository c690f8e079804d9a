#pragma once
// A visit and its previous visit printed on the A4 report to a recording printer: the fixture of the
// row tests. Record 2 is the visit printed, record 1 its previous visit.
#include "reportone_fixture.h"
#include "testsupport/report_print.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace reportone_test {

inline constexpr const char* kConfirm =
    "選択された受診者の「総合臨床検査報告書」を印刷します。 \r\n(Ａ４単票用紙専用)\r\nよろしいですか？   ";
inline constexpr double kFirstRowY = 210;  // the heading takes row 7
inline constexpr qv::Rgb kGreyText = qv::rgb(128, 128, 128);
inline constexpr qv::Rgb kBlackText = qv::rgb(0, 0, 0);
inline constexpr qv::Rgb kNavyText = qv::rgb(0, 0, 128);

using qv::testsupport::put_data;
using qv::testsupport::put_field;
using qv::testsupport::put_item;
using qv::testsupport::Range;

struct Printed {
    Folder f;
    qv::testsupport::RecordedPrint<qv::reportone::Reportone> s;
    std::shared_ptr<qv::RecordingPrinter> printer = s.printer;

    explicit Printed(const std::vector<Range>& ranges, const std::function<void(const Folder&)>& prepare,
                     std::string sex = "1") {
        qv::testsupport::write_ranges(f, ranges);
        std::vector<Visit> v = {visit_on("2021/03/31"), visit_on("2021/04/01")};
        v[0].chain = {1};
        v[1].chain = {1, 2};
        f.visits(v);
        put_data(f, 2, qv::data_file::SEX, sex);
        prepare(f);
        s.start(f);
        s.d.choose("LIST1", 0);
        s.print(kConfirm);
    }
    std::string at(int page, double x, double y) { return s.at(page, x, y); }
    const qv::RecordedText* near(int page, double x, double y) { return s.near(page, x, y); }
    int pages() const { return s.pages(); }

    // The y of the row whose name (or label, at x 15) is `name`, on any page; -1 when none printed it.
    struct Place {
        int page = 0;
        double y = -1;
    };
    Place find(const std::string& name) const {
        for (int page = 1; page <= pages(); ++page) {
            for (const qv::RecordedText* t : printer->texts(page)) {
                if (t->text == name && (t->x == 20 || t->x == 15)) return {page, t->y};
            }
        }
        return {};
    }
    double row_y(const std::string& name) const { return find(name).y; }
    // The text of the row named `name` at x (the row's own y, or its y + dy).
    std::string cell(const std::string& name, double x, double dy = 0) {
        const Place place = find(name);
        return place.y < 0 ? std::string("(no row)") : printer->text_at(place.page, x, place.y + dy);
    }
    // The text printed right after the value cell at x (a re-test text).
    std::string after_cell(const std::string& name, double x) {
        const Place place = find(name);
        const qv::RecordedText* value = place.y < 0 ? nullptr : printer->text_near(place.page, x, place.y);
        const qv::RecordedText* next =
            value ? printer->text_near(place.page, value->x + value->width, place.y) : nullptr;
        return next ? next->text : std::string("(none)");
    }
};

// A cell of a row: the text on the row named `name` at x (the row's y + dy), and what the case shows.
struct CellCase {
    std::string name;
    double x;
    std::string text;
    const char* what = "";
    double dy = 0;
};

inline void expect_cells(Printed& p, std::span<const CellCase> cases) {
    for (const CellCase& c : cases)
        EXPECT_EQ(p.cell(c.name, c.x, c.dy), c.text) << c.name << " at " << c.x << ", " << c.dy << ": " << c.what;
}

// Re-test marks of the visit printed (record 2) and of its previous visit (record 1), and the option.
inline void set_marks(const Folder& f, const std::vector<int>& now, const std::vector<int>& before, bool option_on) {
    qv::testsupport::write_retest_marks(f, {before, now}, option_on);
}

}  // namespace reportone_test
