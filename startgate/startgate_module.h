#pragma once
// startgate: the program a user starts first. It makes the data folders, checks the run-time files
// and hands over to the installer when one is missing, makes sure DDRR exists, warns about a small
// screen, and starts the menu from its start window.
#include "programbase/program_environment.h"
#include "runtime/module.h"
#include "runtime/runtime.h"

#include <filesystem>
#include <string>

namespace qv {

class FormResources;
class RuntimeError;

// Registers the start window's form resource ("mainform").
void add_startgate_forms(FormResources& resources);

struct StartgateSetup {
    std::filesystem::path program_folder;     // the folder of the executable, where the suite runs
    std::filesystem::path system_root = "/";  // under which the run-time files are looked for
};

class Startgate : public Module {
public:
    explicit Startgate(Runtime& rt, StartgateSetup setup = {});

    // The main line and the error handler.
    void main() override { MODULE_MAIN(); }
    void on_error(const RuntimeError& error) override { ON_ERROR_HANDLER(error); }
    void MODULE_MAIN();
    void ON_ERROR_HANDLER(const RuntimeError& error);

    // Handlers of the start window.
    void MAINFORM_START();
    void BUTTON1_ON();  // START
    void BUTTON2_ON();  // EXIT

    std::string PROGRAM_VERSION;

private:
    // Steps of the main line and of MAINFORM_START.
    void ENSURE_DATA_FOLDERS();
    void DRAW_START_WINDOW();
    void CHECK_RUNTIME_DLLS();
    void ENSURE_DATA_DRIVE_FILE();
    void CHECK_SCREEN_SIZE();

    Form& window() const { return rt().main_form(); }

    StartgateSetup setup_;
    ProgramEnvironment program_;
    bool error_handler_installed_ = false;
};

}  // namespace qv
