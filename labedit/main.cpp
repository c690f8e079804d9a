// labedit with real windows: the module joined to the Qt front. The program folder, where DDRR and the
// sound files lie, is the folder of the executable, whatever folder labedit was started from.
#include "labedit/labedit_module.h"
#include "programbase/program_environment.h"
#include "runtime/qt/qt_app.h"

int main(int argc, char** argv) {
    return qv::run_with_qt(argc, argv, [](qv::Runtime& rt) -> std::unique_ptr<qv::Module> {
        return std::make_unique<qv::labedit::Labedit>(rt, qv::ProgramEnvironment::of_executable().program_folder());
    });
}
