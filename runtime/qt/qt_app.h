#pragma once
// The entry point of every program's main.cpp: runs a module with real windows.
//
//   #include "menuhub/menuhub_module.h"
//   #include "runtime/qt/qt_app.h"
//
//   int main(int argc, char** argv) { return qv::run_with_qt<qv::MenuhubModule>(argc, argv); }
#include "runtime/module.h"

#include <functional>
#include <memory>
#include <string>

class QApplication;

namespace qv {

class Runtime;

using ModuleFactory = std::function<std::unique_ptr<Module>(Runtime&)>;

// Fixes the scale factor to 1 (forms are placed in dots) and, unless QT_QPA_PLATFORM says
// otherwise, runs on X11 (XWayland on a Wayland desktop), where windows go where the forms say.
// Must run before the application object is made.
void prepare_qt_environment();

// The application as the programs run it: the look of its widgets, and no end when the last window closes
// (the program ends when its last form is closed in the model).
void prepare_qt_application(QApplication& app);

// Sets the allocator so that the large buffers a print run frees on every page stay with the process
// rather than going back to the system and being faulted in again on the next page. Once, before the
// printing starts (run_with_qt does it; the print benches do it too, so that they time what runs).
void prepare_print_allocator();

// Makes the application, the real platform services (dialogs, clock, program start, clipboard
// mirrored to the desktop, sound, instance guard, desktop) and the windows; builds the module,
// runs its main line from the form resource `main_resource`, and the event loop until the program
// ends. Returns the exit status: 0, or 1 when an error that no handler took ended the program.
int run_with_qt(int argc, char** argv, const ModuleFactory& make_module, const std::string& main_resource = "mainform");
// The same on the program folder `folder` rather than the executable's: a test that runs a program whole, in a
// process of its own, on a program folder of its own (the programs it starts there, its pictures and sounds).
int run_with_qt_in(const std::string& folder, int argc, char** argv, const ModuleFactory& make_module,
                   const std::string& main_resource = "mainform");

template <class M>
int run_with_qt(int argc, char** argv, const std::string& main_resource = "mainform") {
    return run_with_qt(
        argc, argv, [](Runtime& rt) -> std::unique_ptr<Module> { return std::make_unique<M>(rt); }, main_resource);
}

}  // namespace qv
