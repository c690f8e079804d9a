#pragma once
// reportwide, the comprehensive clinical test report on single B4 sheets: the report programs'
// main-window framework with reportwide's window, captions and rules.
#include "programbase/report_module.h"
#include "programbase/report_print.h"
#include "reportwide/b4_sheet.h"

#include <filesystem>

namespace qv::reportwide {

// Registers reportwide's main form.
void register_forms(FormResources& resources);

const ReportConfig& config();

class Reportwide : public ReportModule {
public:
    explicit Reportwide(Runtime& runtime,
                        std::filesystem::path program_folder = ProgramEnvironment::of_executable().program_folder(),
                        ReportPrinterFactory make_printer = {});

private:
    B4Sheet sheet_;
    ReportPrint print_;
};

}  // namespace qv::reportwide
