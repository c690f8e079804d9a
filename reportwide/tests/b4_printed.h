#pragma once
// Visits printed on the B4 sheet to a recording printer: the fixture of the sheet tests. The printed
// x of a panel's text is its nominal x less the panel's shift.
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "reportwide_fixture.h"
#include "runtime/recording_printer.h"

#include <functional>
#include <memory>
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

inline void put_field(const Folder& f, const qv::Layout& layout, long record, const qv::Field& field,
                      const std::string& value, std::size_t index = 1) {
    qv::RecordFile file(f.file(layout.name), layout);
    qv::Record r(layout);
    file.read(static_cast<std::size_t>(record), r);
    r.set(field, value, index);
    file.write(static_cast<std::size_t>(record), r);
}

inline std::string get_field(const Folder& f, const qv::Layout& layout, long record, const qv::Field& field,
                             std::size_t index = 1) {
    qv::RecordFile file(f.file(layout.name), layout);
    return file.read(static_cast<std::size_t>(record), layout).get(field, index);
}

// Item 1-300 of a visit.
inline void put_item(const Folder& f, long record, int item, const std::string& value) {
    const qv::Layout& layout = item <= 100   ? qv::data_file::LAYOUT
                               : item <= 200 ? qv::tuketa::LAYOUT
                                             : qv::tuketa_2::LAYOUT;
    const qv::Field& field = item <= 100 ? qv::data_file::ITEM_VALUE : qv::companion::SLOT;
    put_field(f, layout, record, field, value, static_cast<std::size_t>((item - 1) % 100 + 1));
}

inline void put_data(const Folder& f, long record, const qv::Field& field, const std::string& value) {
    put_field(f, qv::data_file::LAYOUT, record, field, value);
}

inline std::string reported_b4(const Folder& f, long record) {
    return get_field(f, qv::tuketa::LAYOUT, record, qv::tuketa::REPORTED_B4);
}

// Visit k's chain holds itself only.
inline std::vector<Visit> own_visits(std::vector<Visit> visits) {
    for (std::size_t k = 0; k < visits.size(); ++k) visits[k].chain = {static_cast<long>(k + 1)};
    return visits;
}

struct Range {
    int number;
    const char* low_m;
    const char* high_m;
    const char* low_f = "";
    const char* high_f = "";
    const char* unit = "";
};

inline void write_ranges(const Folder& f, const std::vector<Range>& ranges) {
    std::vector<qv::MasterLine> kijun(300, qv::MasterLine(17));
    for (const Range& r : ranges) {
        qv::MasterLine& line = kijun[static_cast<std::size_t>(r.number - 1)];
        line[1] = r.low_m;
        line[2] = r.high_m;
        line[3] = r.low_f;
        line[4] = r.high_f;
        line[6] = r.unit;
    }
    f.master("KIJUN.DA", kijun);
}

struct B4Session : Session {
    std::shared_ptr<qv::RecordingPrinter> printer = std::make_shared<qv::RecordingPrinter>();
    void start(const Folder& f) {
        module = &d.start<qv::reportwide::Reportwide>(
            f.program(), [p = printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return p; });
    }
    // Print pressed, Yes, and the print dialog answered with the default printer.
    void print() {
        d.expect_message("印刷", kB4Confirm, qv::Answer::Yes);
        d.expect_print_dialog({true, "", 1, ""});
        d.click("BUTTON57");
    }
    std::string at(int page, double x, double y) { return printer->text_at(page, x, y); }
    const qv::RecordedText* near(int page, double x, double y) { return printer->text_near(page, x, y); }
    int pages() const { return static_cast<int>(printer->document().pages.size()); }
};

// One visit (record 1) printed alone, after `prepare` has filled its files.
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
    std::string at(double x, double y) { return B4Session::at(1, x, y); }
    const qv::RecordedText* near(double x, double y) { return B4Session::near(1, x, y); }
};

}  // namespace reportwide_test
