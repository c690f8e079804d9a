#pragma once
// sheetgen driven through the headless runtime on a program folder of its own: visits with their
// check-up numbers and comment lines, the names of IRAI.DA and the status files beside DATA.
#include "common/layouts_sheet.h"
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"
#include "sheetgen/sheetgen_module.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/report_session.h"
#include "testsupport/sheet_fixture.h"
#include "testsupport/sheet_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sheetgen_test {

using qv::testsupport::bytes_of;
using qv::testsupport::HandOver;
using qv::testsupport::Visit;

// A visit of check-up `checkup` (an IRAI.DA line) on `date`.
inline Visit visit(std::string date, std::string checkup = "1", std::string kanji = "山田太郎") {
    Visit v;
    v.date = std::move(date);
    v.checkup = std::move(checkup);
    v.kanji = std::move(kanji);
    return v;
}

// The marks of a visit: analysed (PRINT_STATUS), judgement-entry sheet printed (MEMO_LINE 7), printable
// (INSATU) and reported (NOTE_B 7).
struct Status {
    long record;
    std::string analysed, previous, printable, reported;
};

struct Folder : qv::testsupport::ReportFolder {
    // IRAI.DA: line k holds comment line k and check-up name k.
    void checkups(const std::vector<std::string>& names, const std::vector<std::string>& comments = {}) const {
        std::vector<qv::MasterLine> lines;
        for (std::size_t k = 0; k < names.size(); ++k)
            lines.push_back({k < comments.size() ? comments[k] : "", "", names[k], "", "", "", "", "", "", "", ""});
        master("IRAI.DA", lines);
    }
    // SIND2 and INSATU records 1..n, blank but for these marks.
    void status(long n, const std::vector<Status>& marks) const {
        qv::RecordFile sind(file("SIND2"), qv::sind2::RECORD_LENGTH);
        qv::RecordFile insatu(file("INSATU"), qv::insatu::RECORD_LENGTH);
        for (long r = 1; r <= n; ++r) {
            qv::Record s(qv::sind2::LAYOUT), p(qv::insatu::LAYOUT);
            for (const Status& m : marks) {
                if (m.record != r) continue;
                s.set(qv::sind2::MEMO_LINE, m.previous, 7);
                s.set(qv::sind2::NOTE_B, m.reported, 7);
                p.set(qv::insatu::PRINTABLE_FLAG, m.printable);
                if (!m.analysed.empty())
                    qv::testsupport::put_fields(labfiles(), qv::tuketa::LAYOUT, r,
                                                {{&qv::tuketa::PRINT_STATUS, 1, m.analysed}});
            }
            sind.write(static_cast<std::size_t>(r), s);
            insatu.write(static_cast<std::size_t>(r), p);
        }
    }
    // Visits of the check-ups "総合健診" (line 1) and "人間ドック" (line 2), with blank status records.
    void checkup_visits(const std::vector<Visit>& v) const {
        checkups({"総合健診", "人間ドック"}, {"午前", "午後"});
        visits(v);
        status(static_cast<long>(v.size()), {});
    }
};

struct Session {
    qv::TestDriver d;
    qv::sheetgen::Sheetgen* module = nullptr;
    Session() { d.install_program("menuhub"); }
    void start(const Folder& f, qv::ReportPrinterFactory printer = {}) {
        module = &d.start<qv::sheetgen::Sheetgen>(f.program(), std::move(printer));
    }
    const qv::SheetState& state() const { return module->state(); }
    std::vector<std::string> rows() { return d.rows("LIST1"); }
    HandOver hand_over(int row = 0) { return qv::testsupport::hand_over_row(d, module->config(), row); }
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

}  // namespace sheetgen_test
