#pragma once
// A report program driven through the headless runtime on a program folder of its own.
#include "common/cp932.h"
#include "common/masters.h"
#include "common/text_master.h"
#include "programbase/report_module.h"
#include "runtime/test_driver.h"
#include "testsupport/program_folder.h"
#include "testsupport/visit_writer.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv::testsupport {

struct ReportFolder : ProgramFolder {
    void visits(const std::vector<Visit>& v) const { write_visits(labfiles(), v); }
    void master(std::string_view name, const std::vector<MasterLine>& lines) const {
        write_text_master(file(name), lines);
    }
    std::string program_bytes(std::string_view name) const { return get_bytes(program() / name); }
};

template <class Program>
struct ReportSession {
    TestDriver d;
    Program* module = nullptr;
    void start(const ReportFolder& f) { module = &d.start<Program>(f.program()); }
    const ReportState& state() const { return module->state(); }
    std::vector<std::string> rows() { return d.rows("LIST1"); }
    std::vector<long> records() {
        std::vector<long> r;
        for (const auto& item : d.control("LIST1").items()) r.push_back(item.data);
        return r;
    }
};

// Bytes from..to (1-based, inclusive) of a row's CP932 form.
inline std::string bytes_of(const std::string& row, int from, int to) {
    return to_cp932(row).substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

inline Visit visit_on(std::string date, std::string kana = "ﾔﾏﾀﾞ ﾀﾛｳ") {
    Visit v;
    v.date = std::move(date);
    v.kana = std::move(kana);
    return v;
}

}  // namespace qv::testsupport
