/*
 * Builds what the report programs' shared main window is made of from constant tables of captions,
 * control texts and control rows. A program asks for the captions with its own title and text
 * shift, and for the form with its own place and control lists. Both functions work on fresh
 * copies, so the tables stay the same for the next caller. The tables meet only through control
 * names: a text finds its control by the name the control rows give it.
 */
#include "programbase/report_window.h"

namespace qv {

namespace {

using K = ControlKind;
namespace f = control_flag;

// The title must stay row 0, because list_window_captions fills in that row's text. The column
// heads run from 8 to 1007, over a list that starts at 8 and is 1000 wide, so moving one means
// moving the other.
constexpr FramedCaption kCaptions[kListWindowCaptions] = {
    {"", 8, 5, 406, 29, 45, 10, 18},  // the program's title
    {"検査実施日で検索", 8, 33, 245, 59, 53, 39, 18},
    {"名前(カナ)で検索", 8, 65, 245, 91, 53, 71, 18},
    {"検査実施日(任意)で検索", 8, 97, 245, 123, 30, 103, 18},
    {"[ESC]key で検索中止。", 412, 65, 615, 91, 417, 71, 18},
    {"YYYY/MM/DD形式必須。[ESC]key で検索中止。", 412, 97, 879, 123, 417, 103, 18},
    {"ID.で検索", 633, 65, 733, 91, 641, 71, 18},
    {"No.", 8, 129, 75, 157, 29, 135, 20},
    {"REC.No.", 78, 129, 185, 157, 99, 135, 20},
    {"NAME", 188, 129, 355, 157, 253, 135, 20},
    {"DATE", 358, 129, 485, 157, 403, 135, 20},
    {"REQUEST", 488, 129, 634, 157, 529, 135, 20},
    {"EXAMINATION", 637, 129, 785, 157, 657, 135, 20},
    {"PRINT", 788, 129, 905, 157, 825, 135, 20},
    {" PRESENT", 908, 129, 1007, 157, 915, 135, 20},
};

// BUTTON16, BUTTON58 and BUTTON59 have no caption in their control rows and get it from here.
constexpr ControlText kTexts[] = {
    {"EDIT3", 20, ""},
    {"EDIT5", 20, ""},
    {"EDIT316", 20, ""},
    {"COMBO1", 20, ""},
    {"LIST1", 20, ""},
    {"BUTTON16", 22, "RESET"},
    {"BUTTON58", 18, "すべて選択"},
    {"BUTTON59", 18, "選択解除"},
};

// In the order of the resources.
constexpr ControlRow kSearchBoxes[] = {
    {K::Combo, "COMBO1", 248, 32, 160, 656},
    {K::Edit, "EDIT3", 248, 64, 160, 27, "", nullptr, 0, f::multi_line},
    {K::Edit, "EDIT5", 248, 96, 160, 27, "", nullptr, 0, f::multi_line},
    {K::Edit, "EDIT316", 736, 64, 144, 29, "", nullptr, 0, f::multi_line},
};

// The list starts at 160, just under the column heads that end at 157, and ends at 666, above the
// note box at 672.
constexpr ControlRow kA4List[] = {
    {K::List, "LIST1", 8, 160, 1000, 506, "", nullptr, 0, f::multi_select},
    {K::Edit, "EDIT336", 8, 672, 1000, 48, "", nullptr, 0, f::disabled | f::read_only | f::multi_line},
    {K::Button, "BUTTON16", 888, 8, 120, 48},
    {K::Button, "BUTTON17", 888, 64, 120, 56},
    {K::Button, "BUTTON57", 8, 736, 208, 72},
    {K::Button, "BUTTON58", 232, 736, 128, 72},
    {K::Button, "BUTTON59", 368, 736, 128, 72},
};

}  // namespace

const std::span<const ControlText> kListWindowTexts = kTexts;
const std::span<const ControlRow> kA4ListControls = kA4List;

// Only the text position moves: with a shift of 2 the title goes from 45, 10 to 47, 12 while its
// frame stays. The title is kept as a view, so its characters must outlive the returned captions.
std::array<FramedCaption, kListWindowCaptions> list_window_captions(std::string_view title, int shift) {
    std::array<FramedCaption, kListWindowCaptions> captions{};
    for (std::size_t k = 0; k < kListWindowCaptions; ++k) {
        captions[k] = kCaptions[k];
        captions[k].x += shift;
        captions[k].y += shift;
    }
    captions[0].text = title;
    return captions;
}

// Callers pass only their own rows, since the four search boxes are always added; kA4ListControls
// alone gives a form of 11 controls.
FormSpec report_mainform(const MainformPlace& place, std::initializer_list<std::span<const ControlRow>> controls) {
    FormSpec spec{
        .resource = "mainform",
        .name = "MAINFORM",
        .caption = std::string(place.caption),
        .x = place.x,
        .y = place.y,
        .width = place.width,
        .height = place.height,
        .menu = {MenuItemSpec{"SYOKI", "初期設定", {MenuItemSpec{"KENSUU", "リスト表示件数"}}}},
    };
    for (const ControlRow& row : kSearchBoxes) spec.controls.push_back(control_spec(row));
    for (std::span<const ControlRow> rows : controls)
        for (const ControlRow& row : rows) spec.controls.push_back(control_spec(row));
    return spec;
}

}  // namespace qv
