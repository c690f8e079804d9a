#pragma once
// saltreport, the estimated salt intake report: the report programs' list window with saltreport's
// window, its salt visits and searches, the report page and the printed-status change.
#include "programbase/report_module.h"
#include "programbase/report_print.h"
#include "saltreport/salt_sheet.h"

#include <filesystem>

namespace qv::saltreport {

// Registers saltreport's main form.
void register_forms(FormResources& resources);

const ReportConfig& config();

// The reported mark set or cleared by hand for the visits of the selected rows.
class SaltStatus {
public:
    explicit SaltStatus(ReportModule& m);
    void BUTTON33_ON();

private:
    ReportModule& m_;
};

class Saltreport : public ReportModule {
public:
    explicit Saltreport(Runtime& runtime,
                        std::filesystem::path program_folder = ProgramEnvironment::of_executable().program_folder(),
                        ReportPrinterFactory make_printer = {});

private:
    SaltSheet sheet_;
    ReportPrint print_;
    SaltStatus status_;
};

}  // namespace qv::saltreport
