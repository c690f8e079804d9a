// sheetwork's main form: the list of the workplace check-ups' visits, its searches, the check-up lists,
// the default texts and the print options.
#include "sheetwork/sheetwork_module.h"

namespace qv::sheetwork {

namespace {

using K = ControlKind;
namespace f = control_flag;

// The form's captions are edit boxes that can be neither entered nor changed. Their rows hold no
// text; it comes from the tables of the sheet's configuration, as for EDIT345, which are matched
// to the rows by control name. EDIT336 is the exception among the captions: it is read-only but
// not disabled, and it is multi-line because its long instruction has to wrap.
constexpr unsigned kLabel = f::disabled | f::read_only;
// Every box the user types into is multi-line, even where one line is meant. These are the date
// and search boxes at the top and the six default texts at the bottom.
constexpr unsigned kInput = f::multi_line;

// In the order of the resource.
constexpr ControlRow kMainformControls[] = {
    {K::Edit, "EDIT345", 8, 8, 408, 29, "", nullptr, 0, kLabel},
    {K::Button, "BUTTON57", 888, 8, 120, 56},
    {K::Edit, "EDIT4", 8, 40, 240, 31, "", nullptr, 0, kLabel},
    {K::Combo, "COMBO1", 248, 40, 168, 636},
    {K::Edit, "EDIT1", 8, 72, 240, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT3", 248, 72, 168, 29, "", nullptr, 0, kInput},
    {K::Edit, "EDIT8", 416, 72, 224, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT2", 648, 72, 120, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT316", 768, 72, 112, 29, "", nullptr, 0, kInput},
    {K::Button, "BUTTON17", 888, 72, 120, 56},
    {K::Edit, "EDIT6", 8, 104, 240, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT5", 248, 104, 168, 29, "", nullptr, 0, kInput},
    {K::Edit, "EDIT9", 416, 104, 464, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT10", 8, 136, 72, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT11", 80, 136, 104, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT12", 184, 136, 176, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT14", 360, 136, 120, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT17", 480, 136, 192, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT13", 672, 136, 96, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT335", 768, 136, 96, 29, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT373", 864, 136, 144, 29, "", nullptr, 0, kLabel},
    {K::List, "LIST1", 8, 168, 1000, 404},
    {K::Edit, "EDIT336", 8, 576, 1000, 48, "", nullptr, 0, f::read_only | f::multi_line},
    {K::Combo, "COMBO4", 304, 640, 208, 286},
    {K::Combo, "COMBO5", 552, 640, 208, 286},
    {K::Combo, "COMBO6", 800, 640, 208, 286},
    {K::Combo, "COMBO7", 304, 672, 208, 286},
    {K::Combo, "COMBO8", 552, 672, 208, 286},
    {K::Combo, "COMBO9", 800, 672, 208, 286},
    {K::Edit, "EDIT50", 8, 704, 120, 24, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT36", 136, 704, 64, 24, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT37", 200, 704, 144, 24, "", nullptr, 0, kInput},
    {K::Edit, "EDIT30", 352, 704, 64, 24, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT31", 416, 704, 160, 24, "", nullptr, 0, kInput},
    {K::Edit, "EDIT32", 584, 704, 104, 24, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT33", 688, 704, 320, 24, "", nullptr, 0, kInput},
    {K::Edit, "EDIT28", 8, 736, 120, 24, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT29", 128, 736, 216, 24, "", nullptr, 0, kInput},
    {K::Edit, "EDIT48", 352, 736, 120, 24, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT49", 472, 736, 288, 24, "", nullptr, 0, kInput},
    {K::Edit, "EDIT51", 768, 736, 120, 24, "", nullptr, 0, kLabel},
    {K::Edit, "EDIT52", 888, 736, 120, 24, "", nullptr, 0, kInput},
    {K::Check, "CHECK1", 16, 768, 16, 14, "", kPGothic, 9},
    {K::Check, "CHECK2", 16, 784, 16, 16, "", kPGothic, 9},
    {K::Check, "CHECK5", 232, 784, 16, 16, "", kPGothic, 9},
    {K::Check, "CHECK3", 16, 800, 16, 16, "", kPGothic, 9},
    {K::Check, "CHECK4", 160, 800, 16, 16, "", kPGothic, 9},
    {K::Button, "BUTTON58", 392, 768, 240, 56},
    {K::Button, "BUTTON44", 648, 768, 184, 24},
    {K::Button, "BUTTON41", 648, 800, 184, 24},
    {K::Button, "BUTTON56", 856, 768, 152, 56},
    {K::Button, "BUTTON38", 800, 24, 40, 24, "", nullptr, 0, f::hidden | f::disabled},
};

}  // namespace

// The table gives places, sizes and flags; the configuration gives what the controls mean. They
// meet only by name: COMBO4 to COMBO9 are the six check-up lists, CHECK1 to CHECK5 the options,
// and EDIT29, EDIT31, EDIT33, EDIT37, EDIT49 and EDIT52 the default texts. A control renamed in
// one place therefore has to be renamed in the other. Fixed texts and frames are tied to the
// controls by coordinates alone, so moving a combo box or a check box means moving its label there
// too. The Sheetwork constructor calls this once for each module it builds.
void register_forms(FormResources& resources) {
    resources.add(sheet_main_form(config(), {140, 74, 12, kMainformControls}));
}

}  // namespace qv::sheetwork
