// The start window. The main line gives the buttons their fonts and captions and draws the rest.
#include "runtime/form_resource.h"
#include "startgate/startgate_module.h"

namespace qv {

void add_startgate_forms(FormResources& resources) {
    FormSpec form{
        .resource = "mainform",
        .name = "MAINFORM",
        .caption = "Quorvale",
        .x = 250, .y = 250, .width = 724, .height = 452,
        .back = rgb(241, 245, 250),
    };
    struct ButtonRow { const char* name; int x, y, width, height; };
    static constexpr ButtonRow buttons[] = {
        {"BUTTON1", 424, 320, 256, 40},  // START
        {"BUTTON2", 424, 368, 256, 40},  // EXIT
    };
    for (const ButtonRow& b : buttons) {
        form.controls.push_back(ControlSpec{.kind = ControlKind::Button, .name = b.name, .x = b.x, .y = b.y,
                                            .width = b.width, .height = b.height, .caption = b.name});
    }
    resources.add(std::move(form));
}

}  // namespace qv
