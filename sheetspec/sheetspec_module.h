#pragma once
// sheetspec, the personal result sheet of the specific health check-up: the sheet programs' main window
// with sheetspec's files, texts and sheet.
#include "programbase/sheet_module.h"

#include <filesystem>

namespace qv::sheetspec {

// Registers sheetspec's main form.
void register_forms(FormResources& resources);

const SheetConfig& config();

class Sheetspec : public SheetModule {
public:
    explicit Sheetspec(Runtime& runtime,
                       std::filesystem::path program_folder = ProgramEnvironment::of_executable().program_folder(),
                       ReportPrinterFactory make_printer = {});
};

}  // namespace qv::sheetspec
