// The sheet programs' print runs from the multiple-printing dialog take no stop key: Esc pressed while a run
// prints leaves every chosen visit printed, and the run ends as any run does, with its sound. What the person
// does while the run lets no events run is not run after it either.
#include "common/roster_files.h"
#include "demo/demo_builder.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "sheetgen/sheetgen_module.h"
#include "sheetspec/sheetspec_module.h"
#include "sheetwork/sheetwork_module.h"
#include "testsupport/run_moments.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/sheet_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace {

namespace fs = std::filesystem;
using qv::TestDriver;
using qv::testsupport::RunMoment;
using Open = std::function<void(TestDriver&, const fs::path&, const std::shared_ptr<qv::RecordingPrinter>&)>;

using qv::testsupport::open_sheets;

struct Program {
    const char* name;
    Open open;
    std::function<void(TestDriver&)> ask;  // between the print button and the print dialog
};

const Program kPrograms[] = {
    {"sheetwork", open_sheets<qv::sheetwork::Sheetwork>, [](TestDriver&) {}},
    {"sheetspec", open_sheets<qv::sheetspec::Sheetspec>, [](TestDriver&) {}},
    {"sheetgen", open_sheets<qv::sheetgen::Sheetgen>,
     [](TestDriver& d) {
         d.expect_message("最終報告用印刷? or 判定入力用印刷?", qv::piece("最終報告用印刷"), qv::Answer::Yes);
     }},
};

// A program's multiple-printing dialog on a demonstration folder of its own, three visits chosen.
struct SheetRun {
    qv::testsupport::ScratchFolder folder{"qv-sheet-run-keys"};
    TestDriver d;
    std::shared_ptr<qv::RecordingPrinter> printer = std::make_shared<qv::RecordingPrinter>();
    const Program& program;

    explicit SheetRun(const Program& p) : program(p) {
        qv::demo::Options options;
        options.examinees = 40;
        options.prefix = folder.path.string() + "/";
        qv::demo::build_demo(folder.path, options);
        program.open(d, folder.path, printer);
        for (const int row : {0, 1, 2}) d.choose("FORM4.LIST4", row);
    }
    // SIND2's record of the first visit chosen, which every sheet program marks.
    qv::testsupport::MarkedRecord first_mark() {
        return {folder.path / "LABFILES" / qv::sind2::FILE_NAME, d.control("FORM4.LIST4").items()[0].data,
                qv::sind2::RECORD_LENGTH};
    }
    // The run goes without its status file, which it names in the message it ends with.
    void remove_status_file() {
        fs::remove(folder.path / "LABFILES" / qv::sind2::FILE_NAME);
        closing = true;
    }
    void print() {
        program.ask(d);
        d.expect_print_dialog({true, "", 1, ""});
        if (closing)
            d.expect_message("印刷",
                             qv::piece("次のファイルを開く、読む、または書くことができませんでした。\r\nSIND2"));
        d.click("FORM4.BUTTON32");
    }
    bool closing = false;
    // Every chosen visit printed, with the run's one sound, and the program still in its dialog.
    void expect_run_ended_in_the_dialog() {
        EXPECT_EQ(printer->document().pages.size(), 3u);
        EXPECT_EQ(d.sounds().size() + static_cast<std::size_t>(d.beeps()), 1u) << "the run's sound";
        const qv::Form* dialog = d.rt().find_form("FORM4");
        EXPECT_TRUE(dialog && dialog->visible()) << "the dialog";
        EXPECT_FALSE(d.ended());
        EXPECT_TRUE(d.started().empty()) << "no menu";
        EXPECT_EQ(printer->documents().size(), 1u) << "no second run";
    }
};

TEST(SheetRun, EscPressedDuringTheRunPrintsEveryChosenVisit) {
    for (const Program& program : kPrograms) {
        SCOPED_TRACE(program.name);
        SheetRun run(program);
        run.d.press_esc_at_pending(2);  // pressed as the second visit is printed, released at the next
        run.print();
        run.expect_run_ended_in_the_dialog();
    }
}

// A key or a click made between two visits, or while the document is delivered or a mark waits for another
// workstation's record (it reaches the program once the run lets events run again), is the run's: it is
// refused. Enter on the print button would ask the run's questions again, 戻る would close the dialog, and
// Esc stops nothing. Between two visits the run goes without its status file, so that it ends with its message,
// which the key does not answer.
TEST(SheetRun, WhatIsPressedWhileTheRunLetsNoEventsRunIsNotRunAfterIt) {
    struct Input {
        const char* name;
        std::function<bool(TestDriver&)> act;
    };
    const Input inputs[] = {
        {"Enter on the print button",
         [](TestDriver& d) {
             qv::Control* focused = d.form("FORM4").focused();  // the print button, clicked last
             return focused && focused->user_click();
         }},
        {"a click on 戻る", [](TestDriver& d) { return d.control("FORM4.BUTTON31").user_click(); }},
        {"Esc",
         [](TestDriver& d) {
             d.rt().set_esc_held(true);
             d.rt().set_esc_held(false);
             return false;  // the stop key reaches the work whatever the window takes
         }},
        {"the space bar",
         [](TestDriver& d) {
             d.rt().set_space_held(true);
             d.rt().set_space_held(false);
             return false;
         }},
    };
    const std::pair<RunMoment, const char*> moments[] = {{RunMoment::BetweenVisits, "between two visits"},
                                                         {RunMoment::Delivery, "while the document is delivered"},
                                                         {RunMoment::MarkWait, "while a mark waits"}};
    for (const Program& program : kPrograms) {
        for (const auto& [moment, when] : moments) {
            for (const Input& input : inputs) {
                SCOPED_TRACE(std::string(program.name) + ", " + input.name + " " + when);
                SheetRun run(program);
                std::optional<bool> taken;
                qv::testsupport::act_during_run(
                    run.d, *run.printer, moment, run.first_mark(), [&] { return input.act(run.d); }, taken);
                if (moment == RunMoment::BetweenVisits) run.remove_status_file();
                run.print();
                EXPECT_EQ(taken, false);
                run.expect_run_ended_in_the_dialog();
            }
        }
    }
}

}  // namespace
