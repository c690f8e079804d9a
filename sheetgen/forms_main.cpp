// sheetgen's main form: the list of every check-up visit, its searches by date, kana name, ID, kanji
// name and check-up name, the institution's name and the default address, and the option boxes.
#include "sheetgen/sheetgen_module.h"

namespace qv::sheetgen {

namespace {

using K = ControlKind;
namespace f = control_flag;

// Caption boxes, which the main form gives the window's colour.
constexpr unsigned kLabel = f::disabled | f::read_only;
// Boxes left open to typing: unlike kLabel, this sets neither disabled nor read_only. It goes on
// EDIT3, EDIT316, EDIT5, EDIT50, EDIT32 and EDIT29, while the captions beside them take kLabel.
// EDIT336 fits neither constant, being read_only and multi_line but not disabled, and so spells
// out its own flags. Adding a flag here changes all six boxes at once, so a flag meant for one box
// belongs in that box's row.
constexpr unsigned kInput = f::multi_line;

// In the order of the resource.
constexpr ControlRow kMainformControls[] = {
    {K::Edit, "EDIT345", 8, 8, 408, 29, "", nullptr, 0, kLabel},
    {K::Button, "BUTTON38", 440, 8, 330, 26},
    {K::Button, "BUTTON57", 1128, 8, 128, 56},
    {K::Edit, "EDIT4", 8, 40, 240, 31, "", nullptr, 0, kLabel},
    {K::Combo, "COMBO1", 248, 40, 168, 636},
    {K::Edit, "EDIT1", 8, 72, 240, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT3", 248, 72, 168, 29, "", nullptr, 0, kInput},
    {K::Edit, "EDIT8", 416, 72, 224, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT2", 648, 72, 120, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT316", 768, 72, 112, 29, "", nullptr, 0, kInput},
    {K::Button, "BUTTON17", 1128, 72, 128, 56},
    {K::Edit, "EDIT6", 8, 104, 240, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT5", 248, 104, 168, 29, "", nullptr, 0, kInput},
    {K::Edit, "EDIT9", 416, 104, 464, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT49", 8, 136, 240, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT50", 248, 136, 168, 29, "", nullptr, 0, kInput},
    {K::Edit, "EDIT51", 416, 136, 224, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT52", 8, 168, 240, 29, "", nullptr, 0, kLabel},
    {K::Combo, "COMBO4", 248, 168, 288, 400},
    {K::Edit, "EDIT53", 544, 168, 224, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT10", 8, 232, 72, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT11", 80, 232, 104, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT12", 184, 232, 208, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT14", 392, 232, 136, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT17", 528, 232, 184, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT47", 712, 232, 176, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT48", 888, 232, 72, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT13", 960, 232, 64, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT335", 1024, 232, 96, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT373", 1120, 232, 136, 29, "", nullptr, 0, kLabel},
    {K::List, "LIST1", 8, 264, 1248, 486},
    {K::Edit, "EDIT336", 8, 754, 1248, 40, "", nullptr, 0, f::read_only | f::multi_line},
    {K::Edit, "EDIT31", 8, 798, 160, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT32", 168, 798, 448, 29, "", nullptr, 0, kInput},
    {K::Edit, "EDIT28", 8, 830, 160, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT29", 168, 830, 448, 29, "", nullptr, 0, kInput},
    {K::Edit, "EDIT30", 624, 830, 632, 29, "", nullptr, 0, kLabel},
    {K::Check, "CHECK2", 8, 864, 760, 20},
    {K::Check, "CHECK3", 8, 884, 760, 20},
    {K::Check, "CHECK4", 8, 904, 760, 20},
    {K::Check, "CHECK5", 8, 924, 760, 20},
    {K::Check, "CHECK6", 8, 944, 760, 20},
    {K::Button, "BUTTON58", 800, 880, 216, 56},
    {K::Button, "BUTTON56", 1040, 880, 216, 56},
};

}  // namespace

// The numbers of each control row are x, y, width and height, and they have to fit the size given
// here: the list ends at 8 + 1248 = 1256 of 1270 across, and the last check box at 944 + 20 = 964
// of 1020 down. The caption boxes at y 232 adjoin one another from 8 to 1256, the list's own span,
// so widening one means moving those after it. The table has static storage, so a view of it stays
// valid after this call. The named initialisers must keep the order in which the struct declares
// its members.
void register_forms(FormResources& resources) {
    resources.add(sheet_main_form(config(), {.x = 4,
                                             .y = 0,
                                             .font_size = 14,
                                             .controls = kMainformControls,
                                             .width = 1270,
                                             .height = 1020,
                                             .face = kMincho}));
}

}  // namespace qv::sheetgen
