#pragma once
// A program folder for the menu in a scratch folder, and the menu started on it through the
// headless runtime.
#include "common/record_file.h"
#include "common/runtime_error.h"
#include "common/runtime_support.h"
#include "menuhub/menuhub_module.h"
#include "runtime/test_driver.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace qv::menuhub::test {

using qv::testsupport::get_bytes;
using qv::testsupport::put_bytes;
namespace fs = std::filesystem;

// The masters kept in KOTAIHENDOU for the first start.
inline const char* const kMasterNames[] = {"KIJUN.DA", "HANTEI", "HANTEI_2", "KOUMOKU_HL7"};

// A reference-range master of n lines.
inline std::string kijun_lines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += "\"" + std::to_string(i) + "\",\"3.5\",\"5.0\",\"3.0\",\"4.5\",\"\",\"mg/dl\"\r\n";
    return text;
}

inline void make_records(const fs::path& path, std::size_t length, std::size_t count, char fill = 'x') {
    fs::create_directories(path.parent_path());
    put_bytes(path, std::string(length * count, fill));
}

class MenuTest : public ::testing::Test {
protected:
    qv::testsupport::ScratchFolder dir;
    fs::path folder = dir.path;
    fs::path lab = folder / "LABFILES";
    std::unique_ptr<TestDriver> d = std::make_unique<TestDriver>();
    MenuModule* menu = nullptr;
    PrinterFactory printer_factory;
    fs::path system_root = dir / "system";  // holds the run-time files (SetUp)

    // KOTAIHENDOU holds the four masters; LABFILES is made by the menu's start.
    void SetUp() override {
        for (const auto& support : runtime_support::files()) {
            const fs::path file = runtime_support::candidates(support, system_root).front();
            fs::create_directories(file.parent_path());
            put_bytes(file, "");
        }
        fs::create_directories(folder / "KOTAIHENDOU");
        for (const char* name : kMasterNames)
            put_bytes(folder / "KOTAIHENDOU" / name,
                      name == std::string("KIJUN.DA") ? kijun_lines(157) : std::string(name) + " master");
    }

    MenuModule& start() {
        menu = &d->start<MenuModule>(MenuEnvironment{folder, printer_factory, system_root});
        return *menu;
    }

    // A fresh driver on the same folder: the next start of the menu.
    MenuModule& restart() {
        d = std::make_unique<TestDriver>();
        return start();
    }

    // The same, with the fresh driver's platform prepared before the start.
    MenuModule& restart_with(const std::function<void(TestDriver&)>& prepare) {
        d = std::make_unique<TestDriver>();
        prepare(*d);
        return start();
    }

    // A program of the suite in the program folder, and known to the fake starter.
    void install(const std::string& program, std::function<void()> behaviour = {}) {
        put_bytes(folder / program, "#!/bin/sh\n");
        d->install_program(program, std::move(behaviour));
    }

    std::string file(const fs::path& path) { return get_bytes(path); }
};

}  // namespace qv::menuhub::test
