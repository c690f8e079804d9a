#include "runtime/print_settings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

fs::path fresh_folder(const char* name) {
    const fs::path folder = fs::current_path() / "print_settings_test" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(PrintSettingsTest, DefaultsAndTheSettingsFileOfTheProgramFolder) {
    const auto folder = fresh_folder("settings");
    auto settings = qv::load_print_settings(folder, "reportone");
    EXPECT_EQ(settings.print_folder, folder / "print");
    EXPECT_EQ(settings.default_printer, "");

    std::ofstream(folder / "print.conf") << "# printing\nprint_folder = out/pdf \ndefault_printer=Office_Laser\n";
    settings = qv::load_print_settings(folder, "reportone");
    EXPECT_EQ(settings.print_folder, folder / "out/pdf");
    EXPECT_EQ(settings.default_printer, "Office_Laser");
    std::ofstream(folder / "print.conf") << "print_folder=/srv/reports\n";
    EXPECT_EQ(qv::load_print_settings(folder, "x").print_folder, fs::path("/srv/reports"));
}

TEST(PrintSettingsTest, ThePrinterForARequestedName) {
    struct Case { const char* requested; const char* setting; const char* system_default; qv::PrinterKind kind;
                  const char* queue; };
    const Case cases[] = {
        {"", "", "", qv::PrinterKind::Pdf, ""},                   // no printer configured anywhere: PDF
        {"", "", "Lab", qv::PrinterKind::System, "Lab"},         // the system's default printer
        {"", "PDF", "Lab", qv::PrinterKind::Pdf, ""},             // the setting wins over the system
        {"", "Desk", "Lab", qv::PrinterKind::System, "Desk"},
        {"pdf", "Desk", "Lab", qv::PrinterKind::Pdf, ""},         // the dialog's choice wins over both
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
    settings.program = "sheet/../work";  // a name never leads out of the print folder
    settings.print_folder = fresh_folder("publish");
    std::tm time{};
    time.tm_year = 124;
    time.tm_mon = 4;
    time.tm_mday = 13;
    time.tm_hour = 9;
    time.tm_min = 30;
    time.tm_sec = 5;
    std::vector<fs::path> placed;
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

}  // namespace
