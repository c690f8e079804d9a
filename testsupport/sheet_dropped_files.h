#pragma once
// A sheet program's print run on the demonstration folder with one file of the data folder taken away:
// the run's one closing message names each file that a sheet read as blank because it was missing, and
// none that was there but empty or too short; and of the answers written into the visit's records
// before, the sheet prints those that the files left still give.
//
//     const WrittenAnswer answers[] = {{&kaigo_dat::LAYOUT, &kaigo_dat::ANSWER, 34, "1", "糖尿病治療中"}, ...};
//     const DroppedFile cases[] = {{&toku::LAYOUT, Dropped::Missing, true, {"糖尿病治療中"}}, ...};
//     expect_dropped_files<sheetwork::Sheetwork>(cases, {}, answers);
#include "common/layout.h"
#include "common/layouts_index.h"
#include "common/layouts_visit.h"
#include "common/roster_files.h"
#include "programbase/print_run.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "testsupport/demo_folder.h"
#include "testsupport/sheet_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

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
    bool named;                          // the run's closing message names it
    std::vector<std::string> printed{};  // the texts of the written answers that the sheet still prints
};

// An answer written into the record of the visit printed before the file is taken away, and a text that
// it prints on the sheet.
struct WrittenAnswer {
    const Layout* file;
    const Field* field;
    std::size_t index;
    std::string value;
    std::string text;
};

// What the program asks between the print button and the print dialog, answered.
using BeforePrintDialog = std::function<void(TestDriver&)>;

// For each case, on a fresh demonstration folder: the program's multiple-printing dialog prints its
// first visit with the case's file taken away after the dialog has listed it.
template <class Program>
void expect_dropped_files(std::span<const DroppedFile> cases, const BeforePrintDialog& before = {},
                          std::span<const WrittenAnswer> answers = {}) {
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
        const std::filesystem::path labfiles = tmp.path / "LABFILES";
        for (const WrittenAnswer& a : answers) put_fields(labfiles, *a.file, record, {{a.field, a.index, a.value}});
        const std::filesystem::path file = labfiles / std::string(c.file->name);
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
        ASSERT_EQ(printer->document().pages.size(), 1u) << "the sheet is printed all the same";
        for (const WrittenAnswer& a : answers) {
            const auto texts = printer->texts(1);
            const bool shown = std::ranges::any_of(texts, [&](const RecordedText* t) { return t->text == a.text; });
            const bool kept = std::ranges::find(c.printed, a.text) != c.printed.end();
            EXPECT_EQ(shown, kept) << "\"" << a.text << "\" of " << a.file->name
                                   << (kept ? " is printed from the files left" : " is not printed");
        }
    }
}

}  // namespace qv::testsupport
