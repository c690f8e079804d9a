#pragma once
// reportone, the comprehensive clinical test report on single A4 sheets: the report programs'
// main-window framework with reportone's window, captions and rules.
#include "programbase/report_module.h"
#include "programbase/report_print.h"
#include "reportone/a4_sheet.h"

#include <filesystem>

namespace qv::reportone {

// Registers reportone's main form.
void register_forms(FormResources& resources);

const ReportConfig& config();

class Reportone : public ReportModule {
public:
    explicit Reportone(Runtime& runtime,
                       std::filesystem::path program_folder = ProgramEnvironment::of_executable().program_folder(),
                       ReportPrinterFactory make_printer = {});

private:
    A4Sheet sheet_;
    ReportPrint print_;
};

}  // namespace qv::reportone
