/*
 * Follows a print from its settings to the finished file. load_print_settings reads print.conf
 * from the program folder, choose_printer settles between a system queue and PDF, and ask_printer
 * puts the choice to the person. The answer goes through settings_for, which yields the settings
 * for that one run, and publish_pdf then moves the written part file to its final name. The tests
 * work on real files in scratch folders, while the dialogs are scripted through the TestDriver.
 */
#include "runtime/print_settings.h"
#include "runtime/print_choice.h"
#include "runtime/test_driver.h"
#include "runtime/tests/sample_module.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

using qv::testsupport::ScratchFolder;

TEST(PrintSettingsTest, DefaultsAndTheSettingsFileOfTheProgramFolder) {
    const ScratchFolder scratch;
    const fs::path& folder = scratch.path;
    // With no print.conf in the folder yet, this call shows the defaults: a print folder inside
    // the program folder and no printer named.
    auto settings = qv::load_print_settings(folder, "reportone");
    EXPECT_EQ(settings.print_folder, folder / "print");
    EXPECT_EQ(settings.default_printer, "");

    std::ofstream(folder / "print.conf") << "# printing\nprint_folder = out/pdf \ndefault_printer=Office_Laser\n";
    settings = qv::load_print_settings(folder, "reportone");
    EXPECT_EQ(settings.print_folder, folder / "out/pdf");
    EXPECT_EQ(settings.default_printer, "Office_Laser");
    // Opening the file again empties it, so the Office_Laser line is gone. An absolute folder is
    // taken as it stands, where the relative out/pdf was joined to the program folder.
    std::ofstream(folder / "print.conf") << "print_folder=/srv/reports\n";
    EXPECT_EQ(qv::load_print_settings(folder, "x").print_folder, fs::path("/srv/reports"));
}

TEST(PrintSettingsTest, ThePrinterForARequestedName) {
    struct Case {
        const char* requested;
        const char* setting;
        const char* system_default;
        qv::PrinterKind kind;
        const char* queue;
    };
    // The first name that is not empty decides, in the order requested, setting, system default.
    // If it is PDF or pdf, the document becomes a file and the queue stays empty; otherwise the
    // name is the queue.
    const Case cases[] = {
        {"", "", "", qv::PrinterKind::Pdf, ""},           // no printer configured anywhere: PDF
        {"", "", "Lab", qv::PrinterKind::System, "Lab"},  // the system's default printer
        {"", "PDF", "Lab", qv::PrinterKind::Pdf, ""},     // the setting wins over the system
        {"", "Desk", "Lab", qv::PrinterKind::System, "Desk"},
        {"pdf", "Desk", "Lab", qv::PrinterKind::Pdf, ""},  // the dialog's choice wins over both
        {"Front", "PDF", "", qv::PrinterKind::System, "Front"},
    };
    for (const auto& c : cases) {
        qv::PrintSettings settings;
        settings.default_printer = c.setting;
        const auto choice = qv::choose_printer(c.requested, settings, c.system_default);
        EXPECT_EQ(choice.kind, c.kind) << c.requested << "/" << c.setting << "/" << c.system_default;
        EXPECT_EQ(choice.queue, c.queue);
    }
}

TEST(PrintSettingsTest, DocumentsOfTheSameSecondGetNamesOfTheirOwn) {
    qv::PrintSettings settings;
    // The slash, the two dots and the second slash each become an underscore, which gives
    // sheet____work.
    settings.program = "sheet/../work";  // a name never leads out of the print folder
    const ScratchFolder scratch;
    settings.print_folder = scratch.path;
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so 124 and 4 mean May 2024, the 202405 in
    // the names below.
    time.tm_year = 124;
    time.tm_mon = 4;
    time.tm_mday = 13;
    time.tm_hour = 9;
    time.tm_min = 30;
    time.tm_sec = 5;
    std::vector<fs::path> placed;
    // The time stays the same, so the second and third documents find the name taken and get _2
    // and _3. Each pass can reuse the part file's name because publishing moved the last one away.
    for (int k = 0; k < 3; ++k) {
        const auto written = settings.print_folder / ".printing.part";
        std::ofstream(written) << "document " << k;
        placed.push_back(qv::publish_pdf(written, settings, time));
        EXPECT_FALSE(fs::exists(written));
    }
    EXPECT_EQ(placed[0].filename(), "sheet____work_20240513_093005.pdf");
    EXPECT_EQ(placed[1].filename(), "sheet____work_20240513_093005_2.pdf");
    EXPECT_EQ(placed[2].filename(), "sheet____work_20240513_093005_3.pdf");
    std::ifstream first(placed[0]);
    std::string text;
    std::getline(first, text);
    EXPECT_EQ(text, "document 0");
}

TEST(PrintSettingsTest, TheDefaultSettingsFileIsWrittenOnceAndReadsAsTheDefaults) {
    const ScratchFolder scratch;
    const fs::path& folder = scratch.path;
    // The result tells whether the file was written: true here, false further down, where a
    // print.conf already exists and is left as it is.
    EXPECT_TRUE(qv::write_default_print_conf(folder));
    std::ifstream written(folder / "print.conf");
    std::string first_line;
    std::getline(written, first_line);
    EXPECT_EQ(first_line.front(), '#') << "the file explains itself";
    const auto settings = qv::load_print_settings(folder, "menuhub");
    EXPECT_EQ(settings.print_folder, folder / "print");
    EXPECT_EQ(settings.default_printer, "");

    std::ofstream(folder / "print.conf") << "default_printer=Desk\n";  // the clinic's own stays
    EXPECT_FALSE(qv::write_default_print_conf(folder));
    EXPECT_EQ(qv::load_print_settings(folder, "menuhub").default_printer, "Desk");
}

struct PrintChoice : ::testing::Test {
    qv::TestDriver d;
    ScratchFolder scratch;
    qv::PrintSettings settings;
    void SetUp() override {
        d.start<sample::Module>();
        d.now({2024, 5, 13, 9, 30, 5});
        settings.program = "menuhub";
        settings.print_folder = scratch.path / "print";  // not made yet
    }
};

TEST_F(PrintChoice, ThePdfChoiceAsksWhereToSaveProposingThePrintFolderAndTheGeneratedName) {
    // The answers are queued before ask_printer runs: the print dialog's first, then that of the
    // save dialog which the PDF choice brings up.
    d.expect_print_dialog({.accepted = true, .printer = "PDF", .copies = 1});
    const auto chosen = (settings.print_folder / "guide.pdf").string();
    d.expect_save_file("名前を付けて保存", chosen);
    const auto answer = qv::ask_printer(d.rt(), {.title = "健診結果の見方"}, settings);
    EXPECT_TRUE(answer.accepted);
    EXPECT_EQ(answer.pdf_file, chosen);
    const qv::DialogRecord& save = d.dialogs_shown().back();
    EXPECT_EQ(save.text, settings.print_folder.string());         // the folder proposed
    EXPECT_EQ(save.default_text, "menuhub_20240513_093005.pdf");  // the name proposed
    EXPECT_TRUE(fs::is_directory(settings.print_folder)) << "the folder proposed is there to be opened";

    // The document becomes that file, also in place of one the person agreed to replace.
    std::ofstream(chosen) << "older";
    const auto run = qv::settings_for(answer, settings);
    EXPECT_EQ(run.print_folder, settings.print_folder);
    const auto written = run.print_folder / ".printing.part";
    std::ofstream(written) << "document";
    // An all-zero time is enough here: the chosen file carried in run fixes the name, and the
    // older guide.pdf is replaced instead of the new document getting a numbered name.
    EXPECT_EQ(qv::publish_pdf(written, run, std::tm{}), fs::path(chosen));
    std::ifstream placed(chosen);
    std::string text;
    std::getline(placed, text);
    EXPECT_EQ(text, "document");
    EXPECT_FALSE(fs::exists(written));
}

TEST_F(PrintChoice, CancellingTheSaveDialogCancelsThePrint) {
    d.expect_print_dialog({.accepted = true, .printer = "pdf"});
    // The print dialog was accepted, yet cancelling this second dialog makes the whole answer
    // count as not accepted.
    d.expect_save_file("名前を付けて保存", qv::cancelled_text);
    EXPECT_FALSE(qv::ask_printer(d.rt(), {}, settings).accepted);
}

TEST_F(PrintChoice, OtherChoicesAskNoFileAndPrintAsTheSettingsSay) {
    for (const char* printer : {"", "Desk"}) {
        d.expect_print_dialog({.accepted = true, .printer = printer});
        const auto answer = qv::ask_printer(d.rt(), {}, settings);
        EXPECT_TRUE(answer.accepted);
        EXPECT_TRUE(answer.pdf_file.empty());
        EXPECT_EQ(qv::settings_for(answer, settings).print_folder, settings.print_folder);
        EXPECT_TRUE(qv::settings_for(answer, settings).pdf_file.empty());
    }
    d.expect_print_dialog({.accepted = false, .printer = "PDF"});
    EXPECT_FALSE(qv::ask_printer(d.rt(), {}, settings).accepted);
    // Two print dialogs from the loop and the cancelled one make three.
    EXPECT_EQ(d.dialogs_shown().size(), 3u) << "no save dialog for a cancelled print";
}

}  // namespace
