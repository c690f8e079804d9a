#pragma once
// Visits printed on the B4 sheet to a recording printer: the fixture of the sheet tests. The printed
// x of a panel's text is its nominal x less the panel's shift.
#include "reportwide_fixture.h"
#include "testsupport/report_print.h"

#include <functional>
#include <string>
#include <vector>

namespace reportwide_test {

inline constexpr const char* kB4Confirm =
    "選択された受診者の検査報告書を印刷します。 \r\n(Ｂ４単票用紙･ミシン目入り専用)\r\n\r\nよろしいですか？   ";
inline constexpr qv::Rgb kBlueInk = qv::rgb(0, 0, 255);
inline constexpr qv::Rgb kRedInk = qv::rgb(255, 0, 0);
inline constexpr qv::Rgb kGreenInk = qv::rgb(0, 128, 0);
inline constexpr qv::Rgb kBlackInk = qv::rgb(0, 0, 0);
inline constexpr qv::Rgb kCyanInk = qv::rgb(0, 255, 255);

// The panels' shifts: biochemistry, blood, GTT and physiology, general.
inline constexpr double kChem = 6, kBlood = 4, kGtt = 5, kGeneral = 2;

using qv::testsupport::get_field;
using qv::testsupport::own_visits;
using qv::testsupport::put_data;
using qv::testsupport::put_field;
using qv::testsupport::put_item;
using qv::testsupport::Range;
using qv::testsupport::write_added_items;
using qv::testsupport::write_ranges;
using qv::testsupport::write_retest_marks;

// A value's cell: the value right-aligned in 7 after two blanks, then the gap and the flag.
inline std::string value_cell(const std::string& value, const std::string& flag, const std::string& gap = "   ") {
    return "  " + qv::right_align(value, 7) + gap + flag;
}

inline std::string reported_b4(const Folder& f, long record) {
    return get_field(f, qv::tuketa::LAYOUT, record, qv::tuketa::REPORTED_B4);
}

struct B4Session : qv::testsupport::RecordedPrint<qv::reportwide::Reportwide> {
    // `full`: the text of the box that tells the user a panel is full.
    void print(const char* full = nullptr) { RecordedPrint::print(kB4Confirm, full); }
};

inline const qv::RecordedLine* line_at(const B4Session& s, double x1, double y1, double x2, double y2) {
    for (const qv::RecordedLine* l : s.printer->lines(1)) {
        if (l->x1 == x1 && l->y1 == y1 && l->x2 == x2 && l->y2 == y2) return l;
    }
    return nullptr;
}

inline const qv::RecordedBox* box_at(const B4Session& s, double x1, double y1, double x2, double y2) {
    for (const qv::RecordedBox* b : s.printer->boxes(1)) {
        if (b->x1 == x1 && b->y1 == y1 && b->x2 == x2 && b->y2 == y2) return b;
    }
    return nullptr;
}

// One result of a visit, with the examinee's sex and age where given (null: as the visit has them).
struct Result {
    const char* sex;
    const char* age;
    int item;
    const char* value;
};

// One visit (record 1) printed alone, after `prepare` has filled its files, or with one result (and
// what `more` adds).
struct B4Printed : B4Session {
    Folder f;
    explicit B4Printed(const std::function<void(const Folder&)>& prepare, const std::vector<Range>& ranges = {}) {
        write_ranges(f, ranges);
        f.visits(own_visits({visit_on("2024/05/01")}));
        prepare(f);
        start(f);
        d.choose("LIST1", 0);
        print();
    }
    B4Printed(const Result& result, const std::vector<Range>& ranges = {},
              const std::function<void(const Folder&)>& more = {})
        : B4Printed(
              [&](const Folder& folder) {
                  if (result.sex != nullptr) put_data(folder, 1, qv::data_file::SEX, result.sex);
                  if (result.age != nullptr) put_data(folder, 1, qv::data_file::AGE, result.age);
                  put_item(folder, 1, result.item, result.value);
                  if (more) more(folder);
              },
              ranges) {}
    std::string at(double x, double y) const { return B4Session::at(1, x, y); }
    const qv::RecordedText* near(double x, double y) const { return B4Session::near(1, x, y); }
};

// A text of the sheet: what stands at (x, y), "" for nothing, and what the case shows.
struct Printed {
    double x, y;
    std::string text;
    const char* what = "";
};

inline void expect_printed(const B4Printed& s, const std::vector<Printed>& texts) {
    for (const Printed& t : texts) EXPECT_EQ(s.at(t.x, t.y), t.text) << t.what << " at (" << t.x << ", " << t.y << ")";
}

}  // namespace reportwide_test
