// menuhub: the menu module in real windows.
#include "menuhub/menuhub_module.h"
#include "programbase/program_environment.h"
#include "runtime/qt/print_factory.h"
#include "runtime/qt/qt_app.h"

int main(int argc, char** argv) {
    return qv::run_with_qt(argc, argv, [](qv::Runtime& rt) -> std::unique_ptr<qv::Module> {
        const std::filesystem::path folder = qv::ProgramEnvironment::of_executable().program_folder();
        qv::menuhub::MenuEnvironment environment{
            folder,
            [](const qv::PrintDialogAnswer& answer, const qv::PrintSettings& settings) -> std::shared_ptr<qv::Printer> {
                return qv::make_printer(answer, settings);
            },
            "/",
        };
        return std::make_unique<qv::menuhub::MenuModule>(rt, std::move(environment));
    });
}
