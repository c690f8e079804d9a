// reportone's main form: the visit list window. The examiner and doctor controls are part of the
// form but stay hidden in this program.
#include "programbase/report_window.h"
#include "reportone/reportone_module.h"

namespace qv::reportone {

namespace {

using K = ControlKind;
namespace f = control_flag;

// For the combo boxes and the two name buttons, which are only hidden.
constexpr unsigned kHidden = f::hidden;
// For the edit fields that serve as captions: besides being hidden they are disabled and
// read-only, so they would take no input even if they were shown.
constexpr unsigned kLabel = f::hidden | f::disabled | f::read_only;

// After the list window's, in the order of the resource.
constexpr ControlRow kOwnControls[] = {
    {K::Button, "BUTTON56", 872, 736, 136, 72},
    {K::Check, "CHECK1", 520, 744, 280, 16},
    {K::Check, "CHECK2", 520, 768, 280, 16},
    {K::Check, "CHECK3", 520, 792, 328, 16},
    {K::Edit, "EDIT17", 448, 0, 32, 26, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT18", 480, 0, 32, 26, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT19", 552, 0, 24, 26, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT20", 608, 0, 24, 26, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT21", 656, 0, 24, 26, "", nullptr, 0, kLabel},
    {K::Combo, "COMBO6", 512, 0, 40, 304, "", nullptr, 0, kHidden},
    {K::Combo, "COMBO7", 576, 0, 32, 304, "", nullptr, 0, kHidden},
    {K::Combo, "COMBO8", 632, 0, 24, 304, "", nullptr, 0, kHidden},
    {K::Combo, "COMBO9", 680, 0, 40, 304, "", nullptr, 0, kHidden},
    {K::Edit, "EDIT16", 448, 24, 32, 26, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT12", 480, 24, 32, 26, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT13", 552, 24, 24, 26, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT14", 608, 24, 24, 26, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT15", 656, 24, 24, 26, "", nullptr, 0, kLabel},
    {K::Combo, "COMBO2", 512, 24, 40, 312, "", nullptr, 0, kHidden},
    {K::Combo, "COMBO3", 576, 24, 32, 304, "", nullptr, 0, kHidden},
    {K::Combo, "COMBO4", 632, 24, 24, 304, "", nullptr, 0, kHidden},
    {K::Combo, "COMBO5", 688, 24, 32, 304, "", nullptr, 0, kHidden},
    {K::Button, "BUTTON30", 512, 56, 64, 30, "", nullptr, 0, kHidden},
    {K::Button, "BUTTON33", 448, 56, 64, 30, "", nullptr, 0, kHidden},
};

}  // namespace

// Called from Reportone's constructor. The rows above carry no captions; kControlTexts in
// reportone_module.cpp lists those under the same control names, so a control renamed here has to
// be renamed there too.
void register_forms(FormResources& resources) {
    // The shared list controls come first and this program's own after them, which keeps the order
    // of the resource. The own controls have to fit the window of 1024 by 880: BUTTON56, the one
    // furthest right, ends at 872 + 136 = 1008 and 736 + 72 = 808.
    resources.add(report_mainform({"Quorvale_総合臨床検査報告書（Ａ４単票用紙専用）", 112, 44, 1024, 880},
                                  {kA4ListControls, kOwnControls}));
}

}  // namespace qv::reportone
