// saltreport's main form: the visit list window.
#include "saltreport/saltreport_module.h"

namespace qv::saltreport {

namespace {

using K = ControlKind;
namespace f = control_flag;

constexpr unsigned kHint = f::disabled | f::read_only | f::multi_line;

// In the order of the resource.
constexpr ControlRow kMainformControls[] = {
    {K::Combo, "COMBO1", 248, 32, 160, 656},
    {K::Edit, "EDIT3", 248, 64, 160, 27, "", nullptr, 0, f::multi_line},
    {K::Edit, "EDIT5", 248, 96, 160, 27, "", nullptr, 0, f::multi_line},
    {K::Edit, "EDIT316", 736, 64, 144, 29, "", nullptr, 0, f::multi_line},
    {K::List, "LIST1", 8, 160, 1000, 506, "", nullptr, 0, f::multi_select},
    {K::Edit, "EDIT336", 8, 672, 1000, 48, "", nullptr, 0, kHint},
    {K::Button, "BUTTON16", 888, 8, 120, 48},
    {K::Button, "BUTTON17", 888, 64, 120, 56},
    {K::Button, "BUTTON57", 8, 736, 208, 72},
    {K::Button, "BUTTON58", 232, 736, 128, 72},
    {K::Button, "BUTTON59", 368, 736, 128, 72},
    {K::Button, "BUTTON33", 512, 736, 344, 72},
    {K::Button, "BUTTON56", 872, 736, 136, 72},
};

FormSpec mainform_spec() {
    FormSpec spec{
        .resource = "mainform",
        .name = "MAINFORM",
        .caption = "Quorvale_推定塩分摂取量測定結果報告書",
        .x = 112,
        .y = 44,
        .width = 1024,
        .height = 880,
        .menu = {MenuItemSpec{"SYOKI", "初期設定", {MenuItemSpec{"KENSUU", "リスト表示件数"}}}},
    };
    for (const ControlRow& row : kMainformControls) spec.controls.push_back(control_spec(row));
    return spec;
}

}  // namespace

void register_forms(FormResources& resources) { resources.add(mainform_spec()); }

}  // namespace qv::saltreport
