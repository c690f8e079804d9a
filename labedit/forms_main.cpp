// The main window's form resource: the examinee list window.
#include "labedit/labedit_module.h"

namespace qv::labedit {

namespace {

using K = ControlKind;

struct Row {
    K kind;
    const char* name;
    int x, y, width, height;
    bool visible = true;
    const char* caption = "";
};

// In the order of the resource. Button captions are set by the start-up; the resource leaves them empty.
constexpr Row MAINFORM_CONTROLS[] = {
    {K::Combo, "COMBO1", 248, 40, 160, 772},
    {K::Edit, "EDIT3", 248, 72, 160, 29},
    {K::Edit, "EDIT316", 248, 104, 160, 29},
    {K::Edit, "EDIT5", 248, 136, 160, 29},
    {K::Edit, "EDIT12", 248, 168, 160, 29},
    {K::Edit, "EDIT10", 656, 72, 224, 29},
    {K::Edit, "EDIT11", 656, 104, 224, 29},
    {K::Combo, "COMBO18", 656, 136, 320, 780},
    {K::Combo, "COMBO19", 656, 168, 320, 782},
    {K::Button, "BUTTON74", 896, 8, 120, 56},
    {K::Button, "BUTTON75", 1024, 8, 112, 56},
    {K::Button, "BUTTON76", 1144, 8, 112, 56},
    {K::Button, "BUTTON57", 896, 72, 80, 56},
    {K::Button, "BUTTON3", 984, 72, 160, 56},
    {K::Button, "BUTTON17", 1152, 72, 104, 56},
    {K::Edit, "EDIT9", 984, 136, 272, 60},
    {K::List, "LIST1", 8, 240, 1248, 630},
    {K::Edit, "EDIT336", 8, 888, 528, 62},
    {K::Button, "BUTTON56", 1016, 888, 240, 64},
    {K::Radio, "RADIO5", 560, 904, 424, 16, true, " 報告用紙はＢ４単票用紙(ミシン目入り)をメインに用いる"},
    {K::Radio, "RADIO6", 560, 928, 328, 16, true, " 報告用紙はＡ４単票用紙をメインに用いる"},
    {K::Edit, "EDIT1", 536, 8, 24, 24, false},
    {K::Edit, "EDIT2", 496, 8, 24, 24, false},
    {K::Edit, "EDIT4", 576, 8, 24, 24, false},
    {K::Edit, "EDIT6", 456, 8, 24, 24, false},
    {K::Edit, "EDIT8", 416, 8, 24, 24, false},
    {K::Edit, "EDIT13", 304, 8, 48, 16, false},
    {K::Edit, "EDIT14", 200, 8, 32, 16, false},
    {K::Edit, "EDIT335", 136, 8, 48, 16, false},
};

// The help texts: shown, but neither enabled nor editable.
bool is_help_text(const std::string& name) { return name == "EDIT9" || name == "EDIT336"; }

FormSpec mainform_spec() {
    FormSpec spec;
    spec.resource = "mainform";
    spec.name = "MAINFORM";
    spec.caption = "Quorvale";
    spec.x = 4;
    spec.y = 12;
    spec.width = 1270;
    spec.height = 1017;
    spec.menu = {MenuItemSpec{"SETTINGS", "初期設定", {MenuItemSpec{"KENSUU", "リスト表示件数"}}}};
    for (const Row& row : MAINFORM_CONTROLS) {
        ControlSpec c;
        c.kind = row.kind;
        c.name = row.name;
        c.x = row.x;
        c.y = row.y;
        c.width = row.width;
        c.height = row.height;
        c.visible = row.visible;
        c.caption = row.caption;
        c.multi_line = row.kind == K::Edit;
        c.list_only = true;
        c.group = row.kind == K::Radio ? 1 : 0;
        if (is_help_text(c.name)) {
            c.enabled = false;
            c.read_only = true;
        }
        spec.controls.push_back(std::move(c));
    }
    return spec;
}

}  // namespace

void register_forms(FormResources& resources) { resources.add(mainform_spec()); }

}  // namespace qv::labedit
