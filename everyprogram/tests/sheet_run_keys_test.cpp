// The sheet programs' print runs from the multiple-printing dialog take no stop key: Esc pressed while a run
// prints leaves every chosen visit printed, and the run ends as any run does, with its sound.
#include "demo/demo_builder.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "sheetgen/sheetgen_module.h"
#include "sheetspec/sheetspec_module.h"
#include "sheetwork/sheetwork_module.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;
using qv::TestDriver;
using Open = std::function<void(TestDriver&, const fs::path&, const std::shared_ptr<qv::RecordingPrinter>&)>;

template <class M>
void open_sheets(TestDriver& d, const fs::path& folder, const std::shared_ptr<qv::RecordingPrinter>& printer) {
    d.install_program("menuhub");
    d.start<M>(folder, [printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; });
    d.expect_message("caution", qv::piece("Ｂ４"));
    d.click("BUTTON58");
}

TEST(SheetRun, EscPressedDuringTheRunPrintsEveryChosenVisit) {
    struct Program {
        const char* name;
        Open open;
        std::function<void(TestDriver&)> ask;  // between the print button and the print dialog
    };
    const Program programs[] = {
        {"sheetwork", open_sheets<qv::sheetwork::Sheetwork>, [](TestDriver&) {}},
        {"sheetspec", open_sheets<qv::sheetspec::Sheetspec>, [](TestDriver&) {}},
        {"sheetgen", open_sheets<qv::sheetgen::Sheetgen>,
         [](TestDriver& d) {
             d.expect_message("最終報告用印刷? or 判定入力用印刷?", qv::piece("最終報告用印刷"), qv::Answer::Yes);
         }},
    };
    for (const Program& program : programs) {
        SCOPED_TRACE(program.name);
        qv::testsupport::ScratchFolder folder("qv-sheet-run-keys");
        qv::demo::Options options;
        options.examinees = 40;
        options.prefix = folder.path.string() + "/";
        qv::demo::build_demo(folder.path, options);
        TestDriver d;
        const auto printer = std::make_shared<qv::RecordingPrinter>();
        program.open(d, folder.path, printer);
        for (const int row : {0, 1, 2}) d.choose("FORM4.LIST4", row);
        program.ask(d);
        d.expect_print_dialog({true, "", 1, ""});
        d.press_esc_at_pending(2);  // pressed as the second visit is printed, released at the next
        d.click("FORM4.BUTTON32");
        EXPECT_EQ(printer->document().pages.size(), 3u);
        EXPECT_EQ(d.sounds().size() + static_cast<std::size_t>(d.beeps()), 1u) << "the run's sound";
        EXPECT_TRUE(d.form("FORM4").visible());
    }
}

}  // namespace
