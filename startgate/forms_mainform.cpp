// The start window. The main line gives the buttons their fonts and captions and draws the rest.
#include "runtime/form_resource.h"
#include "startgate/startgate_module.h"

namespace qv {

void add_startgate_forms(FormResources& resources) {
    FormSpec form{
        .resource = "mainform",
        .name = "MAINFORM",
        .caption = "Quorvale",
        .x = 250,
        .y = 250,
        .width = 724,
        .height = 452,
        // The picture, the frames and the bottom line fill an area of this size.
        .size = FormSize::Client,
        .back = rgb(241, 245, 250),
    };
    static constexpr ControlRow kButtons[] = {
        {ControlKind::Button, "BUTTON1", 424, 320, 256, 40, "BUTTON1"},  // START
        {ControlKind::Button, "BUTTON2", 424, 368, 256, 40, "BUTTON2"},  // EXIT
    };
    for (const ControlRow& row : kButtons) form.controls.push_back(control_spec(row));
    resources.add(std::move(form));
}

}  // namespace qv
