#pragma once
// A program run on the demonstration folder as its reference test drives it: the clock fixed, the pages
// going to a recording printer, and what the lists show and the printer keeps written to one text.
//
//     DemoReference r("reportone");
//     r.start<Reportone>();
//     r.list("list", "LIST1");
//     ... (choose rows, print) ...
//     r.pages("rows 1 and 2 printed");
//     expect_reference(r.out, "reportone/tests/reference/demo.txt");
#include "runtime/print_settings.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "testsupport/demo_folder.h"
#include "testsupport/reference_file.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qv::testsupport {

struct DemoReference {
    ScratchFolder folder;
    std::shared_ptr<RecordingPrinter> printer = std::make_shared<RecordingPrinter>();
    TestDriver d;
    ReferenceText out;

    explicit DemoReference(std::string_view tag) : folder("qv-reference-" + std::string(tag)), out(folder.str()) {
        build_demo_folder(folder);
        d.now({2024, 6, 1, 9, 30, 0});
    }
    // The program started on the folder, its pages (if it prints) going to the recording printer.
    template <class Program>
    Program& start() {
        auto factory = [p = printer](const PrintDialogAnswer&, const PrintSettings&) -> std::shared_ptr<Printer> {
            return p;
        };
        if constexpr (std::is_constructible_v<Program, Runtime&, std::filesystem::path, decltype(factory)>) {
            return d.start<Program>(folder.path, factory);
        } else {
            return d.start<Program>(folder.path);
        }
    }
    // The rows of a list as shown, with their records.
    void list(std::string_view title, const std::string& control) {
        std::vector<long> records;
        for (const auto& item : d.control(control).items()) records.push_back(item.data);
        out.rows(title, d.rows(control), records);
    }
    // What the main window's surface holds.
    void window(std::string_view title) { out.surface(title, d.surface("MAINFORM")); }
    // The date list, and the main list narrowed to its entry `row` (0 is the blank entry).
    void date_list(int row) {
        list("date list", "COMBO1");
        d.choose("COMBO1", row);
        list("date list entry " + std::to_string(row) + " chosen", "LIST1");
    }
    // The last document printed.
    void pages(std::string_view title) { out.pages(title, printer->document()); }
    // Rows of a list chosen one after another.
    void choose(const std::string& control, std::initializer_list<int> rows) {
        for (const int row : rows) d.choose(control, row);
    }
    // The print dialog answered with its defaults after `button`, and the pages it printed.
    void print(const std::string& button, std::string_view title) {
        d.expect_print_dialog({true, "", 1, ""});
        d.click(button);
        pages(title);
    }
    // A sheet program's main window, its caution, and the list of its multiple-printing dialog.
    void multiple_printing(const std::string& caution) {
        window("main window");
        d.expect_message("caution", piece(caution));
        d.click("BUTTON58");
        list("multiple printing", "FORM4.LIST4");
    }
};

}  // namespace qv::testsupport
