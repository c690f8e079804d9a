// startgate's executable: the module with real windows. The program folder is the folder of the
// executable, as for the menu and the programs they start, whatever folder the user started it from.
#include "runtime/qt/qt_app.h"
#include "startgate/startgate_module.h"

int main(int argc, char** argv) {
    return qv::run_with_qt(argc, argv, [](qv::Runtime& rt) -> std::unique_ptr<qv::Module> {
        return std::make_unique<qv::Startgate>(
            rt, qv::StartgateSetup{qv::ProgramEnvironment::of_executable().program_folder(), "/"});
    });
}
