#pragma once
// reportone driven through the headless runtime on a program folder of its own.
#include "common/cp932.h"
#include "common/masters.h"
#include "common/sjis_text.h"
#include "common/text_master.h"
#include "reportone/reportone_module.h"
#include "runtime/test_driver.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/program_folder.h"
#include "testsupport/visit_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reportone_test {

using qv::testsupport::Visit;

struct Folder : qv::testsupport::ProgramFolder {
    void visits(const std::vector<Visit>& v) const { qv::testsupport::write_visits(labfiles(), v); }
    void master(std::string_view name, const std::vector<qv::MasterLine>& lines) const {
        qv::write_text_master(file(name), lines);
    }
    std::string program_bytes(std::string_view name) const { return qv::testsupport::get_bytes(program() / name); }
};

struct Session {
    qv::TestDriver d;
    qv::reportone::Reportone* module = nullptr;
    void start(const Folder& f) { module = &d.start<qv::reportone::Reportone>(f.program()); }
    const qv::ReportState& state() const { return module->state(); }
    std::vector<std::string> rows() { return d.rows("LIST1"); }
    std::vector<long> records() {
        std::vector<long> r;
        for (const auto& item : d.control("LIST1").items()) r.push_back(item.data);
        return r;
    }
};

// Bytes from..to (1-based, inclusive) of a row's CP932 form.
inline std::string bytes_of(const std::string& row, int from, int to) {
    return qv::to_cp932(row).substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

inline Visit visit_on(std::string date, std::string kana = "ﾔﾏﾀﾞ ﾀﾛｳ") {
    Visit v;
    v.date = std::move(date);
    v.kana = std::move(kana);
    return v;
}

}  // namespace reportone_test
