// reportwide's main form: the visit list window, with the doctor and examiner choices of each report
// section beneath the list.
#include "programbase/report_window.h"
#include "reportwide/reportwide_module.h"

namespace qv::reportwide {

namespace {

using K = ControlKind;
namespace f = control_flag;

// Captions are edit boxes the user can't type in. Their wording is not in this table but in
// kControlTexts, matched by control name, so a renamed control must be renamed there as well.
constexpr unsigned kLabel = f::read_only;
// For the instruction text of EDIT336, which is too long for one line and gets a box 48 high
// instead of 26.
constexpr unsigned kHint = f::read_only | f::multi_line;

// After the search boxes, in the order of the resource.
constexpr ControlRow kOwnControls[] = {
    {K::Button, "BUTTON3", 864, 8, 16, 16},
    {K::Button, "BUTTON16", 888, 8, 120, 48},
    {K::Button, "BUTTON17", 888, 64, 120, 56},
    {K::List, "LIST1", 8, 160, 1000, 366, "", nullptr, 0, f::multi_select},
    {K::Edit, "EDIT336", 8, 536, 1000, 48, "", nullptr, 0, kHint},
    {K::Edit, "EDIT17", 8, 592, 1000, 26, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT18", 8, 624, 102, 26, "", nullptr, 0, kLabel},
    {K::Combo, "COMBO6", 112, 624, 144, 304},
    {K::Edit, "EDIT19", 264, 624, 102, 26, "", nullptr, 0, kLabel},
    {K::Combo, "COMBO7", 368, 624, 144, 304},
    {K::Edit, "EDIT20", 520, 624, 102, 26, "", nullptr, 0, kLabel},
    {K::Combo, "COMBO8", 624, 624, 136, 304},
    {K::Edit, "EDIT21", 768, 624, 102, 26, "", nullptr, 0, kLabel},
    {K::Combo, "COMBO9", 872, 624, 136, 304},
    {K::Edit, "EDIT16", 8, 664, 1000, 26, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT12", 8, 696, 102, 26, "", nullptr, 0, kLabel},
    {K::Combo, "COMBO2", 112, 696, 144, 304},
    {K::Edit, "EDIT13", 264, 696, 102, 26, "", nullptr, 0, kLabel},
    {K::Combo, "COMBO3", 368, 696, 144, 304},
    {K::Edit, "EDIT14", 520, 696, 102, 26, "", nullptr, 0, kLabel},
    {K::Combo, "COMBO4", 624, 696, 136, 304},
    {K::Edit, "EDIT15", 768, 696, 102, 26, "", nullptr, 0, kLabel},
    {K::Combo, "COMBO5", 872, 696, 136, 304},
    {K::Button, "BUTTON57", 8, 744, 136, 72},
    {K::Button, "BUTTON58", 160, 744, 120, 72},
    {K::Button, "BUTTON59", 288, 744, 112, 72},
    {K::Check, "CHECK1", 424, 752, 248, 16},
    {K::Check, "CHECK2", 424, 776, 248, 16},
    {K::Check, "CHECK3", 424, 800, 328, 16},
    {K::Button, "BUTTON30", 776, 744, 94, 32},
    {K::Button, "BUTTON33", 776, 784, 94, 32},
    {K::Button, "BUTTON56", 880, 744, 128, 72},
};

}  // namespace

// Reportwide's constructor calls this with the runtime's resources. The own controls are added to
// the shared report form in table order. The four captions and combos at y 624 belong to the
// doctor heading of EDIT17, and those at y 696 to the examiner heading of EDIT16; both rows run
// biochemistry, blood, physiology, general from left to right.
void register_forms(FormResources& resources) {
    resources.add(
        report_mainform({"Quorvale_総合臨床検査報告書（Ｂ４単票用紙専用）", 120, 61, 1024, 890}, {kOwnControls}));
}

}  // namespace qv::reportwide
