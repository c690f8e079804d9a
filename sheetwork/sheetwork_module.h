#pragma once
// sheetwork, the personal result sheet of the workplace health check-up: the sheet programs' main
// window with sheetwork's files, texts and sheet.
#include "programbase/sheet_module.h"

#include <filesystem>

namespace qv::sheetwork {

// Registers sheetwork's main form.
void register_forms(FormResources& resources);

const SheetConfig& config();

class Sheetwork : public SheetModule {
public:
    explicit Sheetwork(Runtime& runtime,
                       std::filesystem::path program_folder = ProgramEnvironment::of_executable().program_folder(),
                       ReportPrinterFactory make_printer = {});
};

}  // namespace qv::sheetwork
