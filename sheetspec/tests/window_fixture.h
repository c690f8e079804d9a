#pragma once
// sheetspec's window driven through the headless runtime on a program folder of its own: the specific
// check-up "特定健診" (IRAI.DA line 2) chosen in KENSIN_TOK, visits with their TOKU and SIND2 marks.
#include "common/layouts_sheet.h"
#include "common/lock_records.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"
#include "runtime/recording_printer.h"
#include "sheetspec/sheetspec_module.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/sheet_fixture.h"
#include "testsupport/sheet_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sheetspec_test {

using qv::testsupport::bytes_of;
using qv::testsupport::HandOver;
using qv::testsupport::Visit;

// A visit of check-up `checkup` (an IRAI.DA line) on `date`.
inline Visit visit(std::string date, std::string checkup = "2", std::string kanji = "山田花子") {
    Visit v;
    v.date = std::move(date);
    v.checkup = std::move(checkup);
    v.kanji = std::move(kanji);
    return v;
}

struct Folder : qv::testsupport::SheetWindowFolder {
    Folder() : SheetWindowFolder(qv::checkup_choice::KENSIN_TOK, qv::toku::LAYOUT) {}
    // Visits of "特定健診" (line 2, chosen in the first list), with blank status records.
    void specific(const std::vector<Visit>& v) const {
        checkups({"事業所健診", "特定健診"});
        choose({"2"});
        visits(v);
        status(static_cast<long>(v.size()), {});
    }
    std::string field(const qv::Layout& layout, long n, const qv::Field& f, std::size_t i = 1) const {
        return qv::RecordFile(file(layout.name), layout).read(static_cast<std::size_t>(n), layout).get(f, i);
    }
};

struct Session {
    qv::TestDriver d;
    qv::sheetspec::Sheetspec* module = nullptr;
    std::shared_ptr<qv::RecordingPrinter> printer = std::make_shared<qv::RecordingPrinter>();
    Session() { d.install_program("menuhub"); }
    void start(const Folder& f) {
        module = &d.start<qv::sheetspec::Sheetspec>(
            f.program(),
            [p = printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) -> std::shared_ptr<qv::Printer> {
                return p;
            });
    }
    const qv::SheetState& state() const { return module->state(); }
    std::vector<std::string> rows(const std::string& list = "LIST1") { return d.rows(list); }
    HandOver hand_over(int row = 0) { return qv::testsupport::hand_over_row(d, module->config(), row); }
    std::vector<long> records(const std::string& list = "LIST1") {
        std::vector<long> r;
        for (const auto& item : d.control(list).items()) r.push_back(item.data);
        return r;
    }
    void enter(const std::string& box, const std::string& text) {
        d.control(box).set_text("");
        d.type_line(box, text);
    }
};

}  // namespace sheetspec_test
