#pragma once
// A sheet program's print run on the demonstration folder with one file of the data folder taken away:
// the run's one closing message names each file that a sheet read as blank because it was missing, and
// none that was there but empty or too short.
//
//     const DroppedFile cases[] = {{&kaigo_dat::LAYOUT, Dropped::Missing, true}, ...};
//     expect_dropped_files<sheetwork::Sheetwork>(cases);
#include "common/layout.h"
#include "common/layouts_index.h"
#include "common/layouts_visit.h"
#include "common/roster_files.h"
#include "programbase/print_run.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "testsupport/demo_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace qv::testsupport {

// How a case takes a file away before the run.
enum class Dropped {
    Missing,  // no such file
    Empty,    // the file is there and holds nothing
    Short,    // the file ends before the record of the visit printed
};

struct DroppedFile {
    const Layout* file;
    Dropped how;
    bool named;  // the run's closing message names it
};

// What the program asks between the print button and the print dialog, answered.
using BeforePrintDialog = std::function<void(TestDriver&)>;

// For each case, on a fresh demonstration folder: the program's multiple-printing dialog prints its
// first visit with the case's file taken away after the dialog has listed it.
template <class Program>
void expect_dropped_files(std::span<const DroppedFile> cases, const BeforePrintDialog& before = {}) {
    static constexpr const char* kHow[] = {"missing", "empty", "short"};
    for (const DroppedFile& c : cases) {
        SCOPED_TRACE(std::string(c.file->name) + " " + kHow[static_cast<int>(c.how)]);
        ScratchFolder tmp{"qv-dropped-file"};
        build_demo_folder(tmp);
        TestDriver d;
        d.install_program("menuhub");
        auto printer = std::make_shared<RecordingPrinter>();
        d.start<Program>(tmp.path, [printer](const PrintDialogAnswer&, const PrintSettings&) { return printer; });
        d.expect_message("caution", piece("Ｂ４"));
        d.click("BUTTON58");
        ASSERT_FALSE(d.control("FORM4.LIST4").items().empty());
        const long record = d.control("FORM4.LIST4").items().front().data;
        const std::filesystem::path file = tmp.path / "LABFILES" / std::string(c.file->name);
        ASSERT_TRUE(std::filesystem::exists(file));
        if (c.how == Dropped::Missing) std::filesystem::remove(file);
        if (c.how == Dropped::Empty) std::filesystem::resize_file(file, 0);
        if (c.how == Dropped::Short)
            std::filesystem::resize_file(file, static_cast<std::uintmax_t>(record - 1) * c.file->record_length);

        d.choose("FORM4.LIST4", 0);
        if (before) before(d);
        d.expect_print_dialog({true, "", 1, ""});
        if (c.named) {
            d.expect_message(
                "印刷", "次のファイルを開く、読む、または書くことができませんでした。\r\n" + std::string(c.file->name));
        }
        d.click("FORM4.BUTTON32");
        EXPECT_EQ(printer->document().pages.size(), 1u) << "the sheet is printed all the same";
    }
}

}  // namespace qv::testsupport
