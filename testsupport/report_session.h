#pragma once
// A report program driven through the headless runtime on a program folder of its own.
#include "common/cp932.h"
#include "common/masters.h"
#include "common/text_master.h"
#include "programbase/report_module.h"
#include "runtime/test_driver.h"
#include "testsupport/kijun_master.h"
#include "testsupport/program_folder.h"
#include "testsupport/visit_writer.h"

#include <algorithm>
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

// The handlers that every report program registers for windows it does not have, in name order: no
// control, form or menu item of its own windows raises them.
inline std::vector<std::string> carried_handlers() {
    std::vector<std::string> names = {"B_FONTO",          "BUTTON4_ON",       "BUTTON5_ON",     "BUTTON60_ON",
                                      "CLEAR_ON",         "EDIT10_SETFOCUS",  "EDIT1_SETFOCUS", "EDIT2_SETFOCUS",
                                      "EDIT335_SETFOCUS", "EDIT373_SETFOCUS", "EDIT4_SETFOCUS", "EDIT7_SETFOCUS",
                                      "EDIT8_SETFOCUS",   "EDIT9_SETFOCUS",   "FORM7_CLICK",    "FORM4_START",
                                      "LIST2_CLICK",      "LIST2_DBLCLICK",   "RADIO3_ON",      "RADIO4_ON"};
    for (int box = 247; box <= 256; ++box) names.push_back("EDIT" + std::to_string(box) + "_CHANGE");
    std::sort(names.begin(), names.end());
    return names;
}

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
