// sheetgen with real windows: the module joined to the Qt front.
#include "runtime/qt/print_factory.h"
#include "runtime/qt/qt_app.h"
#include "sheetgen/sheetgen_module.h"

int main(int argc, char** argv) {
    return qv::run_with_qt(argc, argv, [](qv::Runtime& rt) -> std::unique_ptr<qv::Module> {
        return std::make_unique<qv::sheetgen::Sheetgen>(
            rt, qv::ProgramEnvironment::of_executable().program_folder(),
            [](const qv::PrintDialogAnswer& answer, const qv::PrintSettings& settings) -> std::shared_ptr<qv::Printer> {
                return qv::make_printer(answer, settings);
            });
    });
}
