#pragma once
// A visit and its previous visit printed on the A4 report to a recording printer: the fixture of the
// row tests. Record 2 is the visit printed, record 1 its previous visit.
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "reportone_fixture.h"
#include "runtime/recording_printer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace reportone_test {

inline constexpr const char* kConfirm =
    "選択された受診者の「総合臨床検査報告書」を印刷します。 \r\n(Ａ４単票用紙専用)\r\nよろしいですか？   ";
inline constexpr double kFirstRowY = 210;  // the heading takes row 7
inline constexpr qv::Rgb kGreyText = qv::rgb(128, 128, 128);
inline constexpr qv::Rgb kBlackText = qv::rgb(0, 0, 0);
inline constexpr qv::Rgb kNavyText = qv::rgb(0, 0, 128);

struct Range {
    int number;
    const char* low_m;
    const char* high_m;
    const char* low_f;
    const char* high_f;
    const char* unit;
};

inline void put_field(const Folder& f, const qv::Layout& layout, long record, const qv::Field& field,
                      const std::string& value, std::size_t index = 1) {
    qv::RecordFile file(f.file(layout.name), layout);
    qv::Record r(layout);
    file.read(static_cast<std::size_t>(record), r);
    r.set(field, value, index);
    file.write(static_cast<std::size_t>(record), r);
}

inline void put_item(const Folder& f, long record, int item, const std::string& value) {
    const qv::Layout& layout = item <= 100   ? qv::data_file::LAYOUT
                               : item <= 200 ? qv::tuketa::LAYOUT
                                             : qv::tuketa_2::LAYOUT;
    const qv::Field& field = item <= 100 ? qv::data_file::ITEM_VALUE : qv::companion::SLOT;
    put_field(f, layout, record, field, value,
              static_cast<std::size_t>(item <= 100   ? item
                                       : item <= 200 ? item - 100
                                                     : item - 200));
}

inline void put_data(const Folder& f, long record, const qv::Field& field, const std::string& value) {
    put_field(f, qv::data_file::LAYOUT, record, field, value);
}

struct Printed {
    Folder f;
    Session s;
    std::shared_ptr<qv::RecordingPrinter> printer = std::make_shared<qv::RecordingPrinter>();

    explicit Printed(const std::vector<Range>& ranges, const std::function<void(const Folder&)>& prepare,
                     std::string sex = "1") {
        qv::testsupport::KijunMaster kijun(300);
        for (const Range& r : ranges) {
            const auto k = static_cast<std::size_t>(r.number);
            kijun.range(k, r.low_m, r.high_m, r.low_f, r.high_f).unit(k, r.unit);
        }
        f.master("KIJUN.DA", kijun.lines());
        std::vector<Visit> v = {visit_on("2021/03/31"), visit_on("2021/04/01")};
        v[0].chain = {1};
        v[1].chain = {1, 2};
        f.visits(v);
        put_data(f, 2, qv::data_file::SEX, sex);
        prepare(f);
        s.module = &s.d.start<qv::reportone::Reportone>(
            f.program(), [p = printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return p; });
        s.d.choose("LIST1", 0);
        s.d.expect_message("印刷", kConfirm, qv::Answer::Yes);
        s.d.expect_print_dialog({true, "", 1, ""});
        s.d.click("BUTTON57");
    }
    std::string at(int page, double x, double y) { return printer->text_at(page, x, y); }
    const qv::RecordedText* near(int page, double x, double y) { return printer->text_near(page, x, y); }
    int pages() const { return static_cast<int>(printer->document().pages.size()); }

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

// Re-test marks of the visit printed (record 2) and of its previous visit (record 1), and the option.
inline void set_marks(const Folder& f, const std::vector<int>& now, const std::vector<int>& before, bool option_on) {
    std::string file(2 * 404, ' ');
    for (const int m : before) file.replace(static_cast<std::size_t>(2 * m), 1, "1");
    for (const int m : now) file.replace(static_cast<std::size_t>(404 + 2 * m), 1, "1");
    f.write_bytes("SAIKEN_MK.DA", file);
    f.setting({"SAIK_MK", qv::SettingsPlace::DataFolder, qv::DEFAULT_RECORD_LENGTH, {"OPTION", 0, 20}, "0"},
              option_on ? "1" : "0");
}

}  // namespace reportone_test
