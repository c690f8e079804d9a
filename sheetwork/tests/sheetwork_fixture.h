#pragma once
// sheetwork driven through the headless runtime on a program folder of its own: visits with their
// check-up numbers, the check-up names of IRAI.DA, the chosen check-ups and the status files.
#include "common/layouts_sheet.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"
#include "runtime/recording_printer.h"
#include "sheetwork/sheetwork_module.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/report_session.h"
#include "testsupport/sheet_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sheetwork_test {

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

using Status = qv::testsupport::StatusMarks;

struct Folder : qv::testsupport::SheetWindowFolder {
    Folder() : SheetWindowFolder(qv::checkup_choice::KENSIN_JIG, qv::toku::LAYOUT_2) {}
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
    std::shared_ptr<qv::RecordingPrinter> printer = std::make_shared<qv::RecordingPrinter>();
    Session() { d.install_program("menuhub"); }
    void start(const Folder& f) {
        module = &d.start<qv::sheetwork::Sheetwork>(
            f.program(),
            [p = printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) -> std::shared_ptr<qv::Printer> {
                return p;
            });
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

}  // namespace sheetwork_test
