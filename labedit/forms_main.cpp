// The form resources of the examinee list window and of its memo board; the data-entry form's is
// built in forms_entry.cpp.
#include "labedit/entry_layout.h"
#include "labedit/forms_comments.h"
#include "labedit/labedit_module.h"

namespace qv::labedit {

namespace {

using K = ControlKind;

constexpr unsigned kHidden = control_flag::hidden;
// The help texts: shown, but neither enabled nor editable.
constexpr unsigned kHelpText = control_flag::disabled | control_flag::read_only;

// In the order of the resource. Button captions are set by the start-up; the resource leaves them empty.
constexpr ControlRow kMainformControls[] = {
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
    {K::Edit, "EDIT9", 984, 136, 272, 60, "", nullptr, 0, kHelpText},
    {K::List, "LIST1", 8, 240, 1248, 630},
    {K::Edit, "EDIT336", 8, 888, 528, 62, "", nullptr, 0, kHelpText},
    {K::Button, "BUTTON56", 1016, 888, 240, 64},
    {K::Radio, "RADIO5", 560, 904, 424, 16, " 報告用紙はＢ４単票用紙(ミシン目入り)をメインに用いる"},
    {K::Radio, "RADIO6", 560, 928, 328, 16, " 報告用紙はＡ４単票用紙をメインに用いる"},
    {K::Edit, "EDIT1", 536, 8, 24, 24, "", nullptr, 0, kHidden},
    {K::Edit, "EDIT2", 496, 8, 24, 24, "", nullptr, 0, kHidden},
    {K::Edit, "EDIT4", 576, 8, 24, 24, "", nullptr, 0, kHidden},
    {K::Edit, "EDIT6", 456, 8, 24, 24, "", nullptr, 0, kHidden},
    {K::Edit, "EDIT8", 416, 8, 24, 24, "", nullptr, 0, kHidden},
    {K::Edit, "EDIT13", 304, 8, 48, 16, "", nullptr, 0, kHidden},
    {K::Edit, "EDIT14", 200, 8, 32, 16, "", nullptr, 0, kHidden},
    {K::Edit, "EDIT335", 136, 8, 48, 16, "", nullptr, 0, kHidden},
};

FormSpec mainform_spec() {
    FormSpec spec{
        .resource = "mainform",
        .name = "MAINFORM",
        .caption = "Quorvale",
        .x = 4,
        // Seven dots from the top, so that the window, 1017 dots tall with its frame, ends on the last
        // row of a 1280 × 1024 screen rather than below it.
        .y = 7,
        .width = 1270,
        .height = 1017,
        .menu = {MenuItemSpec{"SETTINGS", "初期設定", {MenuItemSpec{"KENSUU", "リスト表示件数"}}}},
    };
    for (const ControlRow& row : kMainformControls) {
        // Every edit box of the window is multi-line; the two radios are one group.
        ControlSpec c = control_spec(row);
        c.multi_line = row.kind == K::Edit;
        c.group = row.kind == K::Radio ? 1 : 0;
        spec.controls.push_back(std::move(c));
    }
    return spec;
}

constexpr ControlRow kForm8Controls[] = {
    {K::Edit, "EDIT375", 16, 8, 392, 36, "", kMincho, 28, control_flag::read_only},
    {K::Edit, "EDIT374", 16, 48, 880, 176, "", kMincho, 28, control_flag::multi_line | control_flag::scroll_bars},
    {K::Label, "TEXT2", 928, 64, 312, 56, "", kMincho, 20, kHidden},
    {K::Button, "BUTTON71", 936, 144, 296, 72, "ＯＫ", kMincho, 32},
    {K::List, "LIST4", 16, 320, 632, 76, "", kPGothic, 14, kHidden},
};

// The memo board: a pop-up without title bar or close box, always on top.
FormSpec form8_spec() {
    FormSpec spec{
        .resource = "form8",
        .name = "FORM8",
        .caption = "",
        .width = 1268,
        .height = 250,
        .close_box = false,
        .title_bar = false,
        .always_on_top = true,
    };
    for (const ControlRow& row : kForm8Controls) {
        ControlSpec c = control_spec(row);
        if (row.kind == K::Edit) {
            c.fore = kBlack;
            c.back = kWhite;
        }
        if (row.kind == K::Label) c.fore = kRed;
        spec.controls.push_back(std::move(c));
    }
    return spec;
}

}  // namespace

void register_forms(FormResources& resources) {
    resources.add(mainform_spec());
    resources.add(form4_spec());
    resources.add(form8_spec());
    resources.add(form3_spec());
    resources.add(form6_spec());
    resources.add(form7_spec());
    resources.add(form9_spec());
}

}  // namespace qv::labedit
