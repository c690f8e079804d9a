#pragma once
// sheetwork driven through the headless runtime on a program folder of its own: visits with their
// check-up numbers, the check-up names of IRAI.DA, the chosen check-ups and the status files.
#include "common/layouts_sheet.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"
#include "sheetwork/sheetwork_module.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/report_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sheetwork_test {

using qv::testsupport::bytes_of;
using qv::testsupport::Visit;

// A visit of check-up `checkup` (an IRAI.DA line) on `date`.
inline Visit visit(std::string date, std::string checkup = "1", std::string kanji = "山田太郎") {
    Visit v;
    v.date = std::move(date);
    v.checkup = std::move(checkup);
    v.kanji = std::move(kanji);
    return v;
}

struct Status {
    long record;
    std::string done, printable, reported;
};

struct Folder : qv::testsupport::ReportFolder {
    // IRAI.DA with these check-up names, line k holding name k (an empty name leaves a blank line).
    void checkups(const std::vector<std::string>& names) const {
        std::vector<qv::MasterLine> lines;
        for (const std::string& n : names) lines.push_back({"", "", n, "", "", "", "", "", "", "", ""});
        master("IRAI.DA", lines);
    }
    // KENSIN_JIG holding these list positions (the rest blank).
    void choose(const std::vector<std::string>& positions) const {
        qv::Record r(qv::checkup_choice::KENSIN_JIG);
        for (std::size_t n = 0; n < positions.size(); ++n)
            r.set(qv::checkup_choice::CHECKUP_CHOICE, positions[n], n + 1);
        qv::write_first_record(file("KENSIN_JIG"), r);
    }
    // SIND2 and TOKU_2 records 1..n (blank), with these marks.
    void status(long n, const std::vector<Status>& marks) const {
        qv::RecordFile sind(file("SIND2"), qv::sind2::RECORD_LENGTH);
        qv::RecordFile toku2(file("TOKU_2"), qv::toku::RECORD_LENGTH);
        for (long r = 1; r <= n; ++r) {
            qv::Record s(qv::sind2::LAYOUT), t(qv::toku::LAYOUT_2);
            for (const Status& m : marks) {
                if (m.record != r) continue;
                s.set(qv::sind2::MEMO_LINE, m.done, 7);
                t.set(qv::toku::TOKU_FLAG, m.printable, qv::toku::PRINTABLE_MARK);
                t.set(qv::toku::TOKU_FLAG, m.reported, qv::toku::REPORTED_MARK);
            }
            sind.write(static_cast<std::size_t>(r), s);
            toku2.write(static_cast<std::size_t>(r), t);
        }
    }
    // Visits of the workplace check-up "事業所健診" (line 1, chosen), with blank status records.
    void workplace(const std::vector<Visit>& v) const {
        checkups({"事業所健診", "特定健診"});
        choose({"1"});
        visits(v);
        status(static_cast<long>(v.size()), {});
    }
};

struct Session {
    qv::TestDriver d;
    qv::sheetwork::Sheetwork* module = nullptr;
    Session() { d.install_program("menuhub"); }
    void start(const Folder& f) { module = &d.start<qv::sheetwork::Sheetwork>(f.program()); }
    const qv::SheetState& state() const { return module->state(); }
    std::vector<std::string> rows() { return d.rows("LIST1"); }
    // A box's text typed afresh and committed with Enter.
    void enter(const std::string& box, const std::string& text) {
        d.control(box).set_text("");
        d.type_line(box, text);
    }
    std::vector<long> records(const std::string& list = "LIST1") {
        std::vector<long> r;
        for (const auto& item : d.control(list).items()) r.push_back(item.data);
        return r;
    }
};

}  // namespace sheetwork_test
