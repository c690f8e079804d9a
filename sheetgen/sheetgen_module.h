#pragma once
// sheetgen, the comprehensive check-up personal result sheet: the sheet programs' main window with
// sheetgen's files, texts, searches and sheet.
#include "programbase/sheet_module.h"

#include <filesystem>

namespace qv::sheetgen {

// Registers sheetgen's main form.
void register_forms(FormResources& resources);

const SheetConfig& config();

class Sheetgen : public SheetModule {
public:
    explicit Sheetgen(Runtime& runtime,
                      std::filesystem::path program_folder = ProgramEnvironment::of_executable().program_folder(),
                      ReportPrinterFactory make_printer = {});
};

}  // namespace qv::sheetgen
