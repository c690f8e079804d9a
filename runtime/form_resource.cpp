#include "runtime/form_resource.h"

#include "common/sjis_text.h"

#include <algorithm>

namespace qv {

const char* control_kind_name(ControlKind kind) {
    switch (kind) {
    case ControlKind::Button: return "button";
    case ControlKind::Edit: return "edit box";
    case ControlKind::Combo: return "combo box";
    case ControlKind::List: return "list box";
    case ControlKind::Radio: return "radio button";
    case ControlKind::Check: return "check box";
    case ControlKind::VScroll: return "scroll bar";
    case ControlKind::Picture: return "picture";
    case ControlKind::Timer: return "timer";
    case ControlKind::Label: return "label";
    }
    return "control";
}

ControlSpec control_spec(const ControlRow& row) {
    const auto has = [&](unsigned flag) { return (row.flags & flag) != 0; };
    ControlSpec spec;
    spec.kind = row.kind;
    spec.name = row.name;
    spec.x = row.x;
    spec.y = row.y;
    spec.width = row.width;
    spec.height = row.height;
    spec.caption = row.caption ? row.caption : "";
    if (row.face) spec.font = Font{row.face, row.size};
    spec.visible = !has(control_flag::hidden);
    spec.enabled = !has(control_flag::disabled);
    spec.read_only = has(control_flag::read_only);
    spec.multi_line = has(control_flag::multi_line);
    spec.scroll_bars = has(control_flag::scroll_bars);
    spec.select_on_focus = has(control_flag::select_on_focus);
    spec.upper_case = has(control_flag::upper_case);
    spec.digits_only = has(control_flag::digits_only);
    spec.password = has(control_flag::password);
    spec.list_only = !has(control_flag::editable);
    spec.multi_select = has(control_flag::multi_select);
    spec.three_state = has(control_flag::three_state);
    return spec;
}

void FormResources::add(FormSpec spec) {
    if (spec.name.empty()) spec.name = ascii_upper(spec.resource);
    if (spec.resource.empty()) spec.resource = spec.name;
    std::string key = ascii_upper(spec.resource);
    specs_[key] = std::move(spec);
}

const FormSpec* FormResources::find(const std::string& resource) const {
    auto it = specs_.find(ascii_upper(resource));
    return it == specs_.end() ? nullptr : &it->second;
}

std::vector<std::string> FormResources::names() const {
    std::vector<std::string> out;
    for (const auto& [key, spec] : specs_) out.push_back(spec.resource);
    return out;
}

}  // namespace qv
