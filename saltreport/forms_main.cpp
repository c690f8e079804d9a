// saltreport's main form: the visit list window.
#include "programbase/report_window.h"
#include "saltreport/saltreport_module.h"

namespace qv::saltreport {

namespace {

// After the list window's, in the order of the resource.
constexpr ControlRow kOwnControls[] = {
    {ControlKind::Button, "BUTTON33", 512, 736, 344, 72},
    {ControlKind::Button, "BUTTON56", 872, 736, 136, 72},
};

}  // namespace

void register_forms(FormResources& resources) {
    resources.add(report_mainform({"Quorvale_推定塩分摂取量測定結果報告書", 112, 44, 1024, 880},
                                  {kA4ListControls, kOwnControls}));
}

}  // namespace qv::saltreport
