#pragma once
// What the report programs' print-run tests share: a visit's fields and result items written into its
// record files, the reference ranges, the clinic's added items and the re-test marks, and a report
// program started on a recording printer whose print run a person confirms.
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/settings_files.h"
#include "runtime/recording_printer.h"
#include "testsupport/report_session.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::testsupport {

// Visit k's chain holds itself only.
inline std::vector<Visit> own_visits(std::vector<Visit> visits) {
    for (std::size_t k = 0; k < visits.size(); ++k) visits[k].chain = {static_cast<long>(k + 1)};
    return visits;
}

// One field of a visit's record, written over what the record holds.
inline void put_field(const ReportFolder& f, const Layout& layout, long record, const Field& field,
                      const std::string& value, std::size_t index = 1) {
    RecordFile file(f.file(layout.name), layout);
    Record r(layout);
    file.read(static_cast<std::size_t>(record), r);
    r.set(field, value, index);
    file.write(static_cast<std::size_t>(record), r);
}

inline std::string get_field(const ReportFolder& f, const Layout& layout, long record, const Field& field,
                             std::size_t index = 1) {
    RecordFile file(f.file(layout.name), layout);
    return file.read(static_cast<std::size_t>(record), layout).get(field, index);
}

// Result item 1-300 of a visit: DATA, TUKETA or TUKETA_2.
inline void put_item(const ReportFolder& f, long record, int item, const std::string& value) {
    const Layout& layout = item <= 100 ? data_file::LAYOUT : item <= 200 ? tuketa::LAYOUT : tuketa_2::LAYOUT;
    const Field& field = item <= 100 ? data_file::ITEM_VALUE : companion::SLOT;
    put_field(f, layout, record, field, value, static_cast<std::size_t>((item - 1) % 100 + 1));
}

inline void put_data(const ReportFolder& f, long record, const Field& field, const std::string& value) {
    put_field(f, data_file::LAYOUT, record, field, value);
}

// A line of KIJUN.DA: reference range `number`.
struct Range {
    int number;
    const char* low_m;
    const char* high_m;
    const char* low_f = "";
    const char* high_f = "";
    const char* unit = "";
};

inline void write_ranges(const ReportFolder& f, const std::vector<Range>& ranges) {
    KijunMaster kijun(300);
    for (const Range& r : ranges) {
        const auto k = static_cast<std::size_t>(r.number);
        kijun.range(k, r.low_m, r.high_m, r.low_f, r.high_f).unit(k, r.unit);
    }
    f.master("KIJUN.DA", kijun.lines());
}

// The clinic's added items: names in ZOU_TUKETA, limits (low and high of each in turn) in
// ZOU_TUKE_KIJUN, and values 19-25 of each listed visit's WBCC file; a visit without values has no file.
inline void write_added_items(const ReportFolder& f, const std::vector<std::string>& names,
                              const std::vector<std::string>& limits,
                              const std::vector<std::pair<long, std::vector<std::string>>>& values) {
    Record n(zou_tuketa::LAYOUT);
    for (std::size_t k = 0; k < names.size(); ++k) n.set(zou_tuketa::EXTRA_NAME, names[k], k + 1);
    write_first_record(f.file("ZOU_TUKETA"), n);
    Record l(zou_tuke_kijun::LAYOUT);
    for (std::size_t k = 0; 2 * k + 1 < limits.size(); ++k) {
        l.set(zou_tuke_kijun::EXTRA_LOW, limits[2 * k], k + 1);
        l.set(zou_tuke_kijun::EXTRA_HIGH, limits[2 * k + 1], k + 1);
    }
    write_first_record(f.file("ZOU_TUKE_KIJUN"), l);
    std::filesystem::create_directories(f.file("WBCC"));
    for (const auto& [record, items] : values) {
        if (items.empty()) continue;
        std::vector<std::string> all(wbcc::VALUE_COUNT);
        for (std::size_t k = 0; k < items.size(); ++k) all[wbcc::ADDED_ITEM_BASE + k] = items[k];
        wbcc::write_values(f.file("WBCC") / ("WBCC_" + std::to_string(record)), all);
    }
}

// The re-test marks set on visits 1, 2, … (SAIKEN_MK.DA) and the option that prints them (SAIK_MK).
inline void write_retest_marks(const ReportFolder& f, const std::vector<std::vector<int>>& marks_by_visit,
                               bool option_on) {
    constexpr std::size_t kRecord = 404;
    std::string file(kRecord * marks_by_visit.size(), ' ');
    for (std::size_t v = 0; v < marks_by_visit.size(); ++v) {
        for (const int m : marks_by_visit[v]) file[kRecord * v + 2 * static_cast<std::size_t>(m)] = '1';
    }
    f.write_bytes("SAIKEN_MK.DA", file);
    f.setting({"SAIK_MK", SettingsPlace::DataFolder, DEFAULT_RECORD_LENGTH, {"OPTION", 0, 20}, "0"},
              option_on ? "1" : "0");
}

// A report program on a recording printer: the run of the chosen rows confirmed with Yes, the print
// dialog answered with the default printer, and a "CAUTION!" box with the text `caution` (if given)
// expected during the run.
template <class Program>
struct RecordedPrint : ReportSession<Program> {
    std::shared_ptr<RecordingPrinter> printer = std::make_shared<RecordingPrinter>();
    void start(const ReportFolder& f) {
        this->module = &this->d.template start<Program>(
            f.program(), [p = printer](const PrintDialogAnswer&, const PrintSettings&) { return p; });
    }
    void print(std::string_view confirmation, const char* caution = nullptr) {
        this->d.expect_message("印刷", std::string(confirmation), Answer::Yes);
        this->d.expect_print_dialog({true, "", 1, ""});
        if (caution != nullptr) this->d.expect_message("CAUTION!", caution);
        this->d.click("BUTTON57");
    }
    std::string at(int page, double x, double y) const { return printer->text_at(page, x, y); }
    const RecordedText* near(int page, double x, double y) const { return printer->text_near(page, x, y); }
    int pages() const { return static_cast<int>(printer->document().pages.size()); }
};

}  // namespace qv::testsupport
