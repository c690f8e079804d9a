// The windows that every sheet program shares: the bulletin board FORM3, the multiple-printing dialog
// FORM4, the criteria dialog FORM6 and the judging doctors dialog FORM7. The program's code finishes each at its start.
#include "programbase/sheet_module.h"
#include "runtime/form_resource.h"

namespace qv {

namespace {

using K = ControlKind;
namespace f = control_flag;

// An edit box that only shows text: it can be neither focused nor typed in. sheet_main_form
// compares a row's flags with exactly this value, so a row with one more flag no longer counts as
// a label there.
constexpr unsigned kLabel = f::disabled | f::read_only;

// Turns a constant table of rows into a form that owns its controls, so that place can change the
// copy without touching the table.
FormSpec form(const char* resource, const char* name, const char* caption, int x, int y, int width, int height,
              std::span<const ControlRow> rows) {
    FormSpec spec{
        .resource = resource, .name = name, .caption = caption, .x = x, .y = y, .width = width, .height = height};
    for (const ControlRow& row : rows) spec.controls.push_back(control_spec(row));
    return spec;
}

// Each row gives kind, name, place, size, caption, font and flags. These are the common positions;
// a program that needs others passes them to register_sheet_forms.
constexpr ControlRow kBoard[] = {
    {K::Edit, "EDIT27", 21, 7, 336, 35, "", kMincho, 28, kLabel},
    {K::Radio, "RADIO2", 385, 14, 77, 21, "未報告", kGothic, 16},
    {K::Radio, "RADIO1", 462, 14, 161, 21, "報告済(PRESENT)", kGothic, 16},
    {K::Label, "TEXT1", 658, 14, 326, 28,
     "* 左記のチェックを変更した場合、または掲示板に   入力した場合は、ＯＫボタンをどうぞ。", kGothic, 13},
    {K::Label, "TEXT2", 658, 14, 374, 35, " * ＯＫボタンをどうぞ！！", kMincho, 25, f::hidden},
    {K::Edit, "EDIT26", 21, 49, 875, 119, "", kMincho, 28, f::multi_line | f::scroll_bars},
    {K::Button, "BUTTON16", 910, 98, 91, 56, "ＯＫ", kMincho, 25},
    {K::List, "LIST5", 21, 294, 574, 76, "", nullptr, 0, f::hidden},
};

// COMBO2 starts hidden and disabled, so it stays out of use until code shows and enables it. LIST4
// allows several rows to be selected, as the hint in EDIT35 tells the user.
constexpr ControlRow kPrintDialog[] = {
    {K::Edit, "EDIT34", 14, 7, 308, 29, "　　　  複数印刷", kMincho, 21, kLabel},
    {K::Button, "BUTTON35", 882, 7, 175, 56, "RESET", kMincho, 22},
    {K::Button, "BUTTON37", 1071, 7, 14, 14, "_", kMincho, 12},
    {K::Combo, "COMBO3", 133, 49, 210, 322, "", kGothic, 20},
    {K::Combo, "COMBO2", 483, 49, 224, 185, "", kGothic, 20, f::hidden | f::disabled},
    {K::List, "LIST4", 14, 119, 1072, 510, "", kMincho, 22, f::multi_select},
    {K::Edit, "EDIT35", 14, 644, 1071, 26,
     "印刷したい受診者をクリックして印刷ボタンをどうぞ(複数選択可）。 （　[esc]key　または、[spc]keyで検索中止 ）",
     kGothic, 17, kLabel},
    {K::Button, "BUTTON31", 14, 686, 315, 42, "戻  る", kMincho, 20},
    {K::Button, "BUTTON32", 343, 686, 315, 42, "印  刷", kMincho, 20},
    {K::Button, "BUTTON36", 749, 686, 336, 42, "選択解除", kMincho, 20},
};

// The names have to match the events that SheetDoctors binds and the controls it looks up. LIST5
// is also a control of the board, which does no harm because controls are looked up through their
// own form. The space from 430 to 492 is kept free for the hints that are drawn on the surface.
constexpr ControlRow kDoctors[] = {
    {K::Edit, "EDIT47", 24, 48, 240, 31, "", kMincho, 22},
    {K::Button, "BUTTON42", 24, 84, 240, 37, "ＲＥＣＯＲＤ(NEW/CHANGE)", kMincho, 16},
    {K::List, "LIST5", 24, 126, 240, 304, "", kMincho, 20},
    {K::Button, "BUTTON43", 24, 492, 240, 37, "ＲＥＴＵＲＮ", kMincho, 18},
};

// Moves, resizes and rewords what the program places apart.
void place(FormSpec& spec, std::span<const SharedFormPlace> places) {
    // Entries are applied in order, so the later of two for the same control wins. Entries for
    // other forms are skipped, which lets one table serve the board and the printing dialog.
    for (const SharedFormPlace& p : places) {
        if (p.form != spec.name) continue;
        // An entry without a control name places the form itself.
        if (p.control.empty()) {
            spec.x = p.x;
            spec.y = p.y;
            spec.width = p.width;
            spec.height = p.height;
            continue;
        }
        // The control is taken out of the form altogether, not hidden, so code that runs with such
        // a program must not look it up.
        if (p.use == SharedControl::Absent) {
            std::erase_if(spec.controls, [&p](const ControlSpec& c) { return c.name == p.control; });
            continue;
        }
        for (ControlSpec& c : spec.controls) {
            if (c.name != p.control) continue;
            // Position and size are overwritten in every case, so an entry has to give all four
            // even if it only rewords a control. Caption, font, colours and scroll bars change
            // only where the entry gives them.
            c.x = p.x;
            c.y = p.y;
            c.width = p.width;
            c.height = p.height;
            if (!p.caption.empty()) c.caption = std::string(p.caption);
            if (p.font_face != nullptr) c.font = Font{p.font_face, p.font_size};
            if (p.fore) c.fore = p.fore;
            if (p.back) c.back = p.back;
            if (p.scroll_bars) c.scroll_bars = *p.scroll_bars;
        }
    }
}

}  // namespace

// Registers the four shared windows. Only the board and the printing dialog go through place; the
// criteria and the doctors dialog are the same in every program, and the drawing in the doctors
// dialog relies on its fixed positions.
void register_sheet_forms(FormResources& resources, std::span<const SharedFormPlace> places,
                          std::span<const ControlRow> board_controls) {
    FormSpec board = form("form3", "FORM3", "Quorvale＿掲示板", 0, 0, 1024, 181, kBoard);
    // The program's own board controls are added before place runs, so its entries can move them
    // too.
    for (const ControlRow& row : board_controls) board.controls.push_back(control_spec(row));
    board.size = FormSize::Client;
    FormSpec print = form("form4", "FORM4", "", 119, 145, 1106, 768, kPrintDialog);
    print.font.face = kMincho;
    print.font.size = 20;
    for (FormSpec* spec : {&board, &print}) {
        place(*spec, places);
        // The form is moved into the resources, so all changes to it have to be made before this
        // line.
        resources.add(std::move(*spec));
    }
    resources.add(criteria_form_spec());
    resources.add(form("form7", "FORM7", "判定医師名", 432, 272, 292, 579, kDoctors));
}

// Builds the main window from the program's own rows and gives it the settings menu that the sheet
// programs share.
FormSpec sheet_main_form(const SheetConfig& config, const SheetMainForm& main) {
    FormSpec spec{
        .resource = "mainform",
        .name = "MAINFORM",
        .caption = std::string(config.texts.caption),
        .x = main.x,
        .y = main.y,
        .width = main.width,
        .height = main.height,
        .font = Font{main.face, main.font_size},
        .menu = {MenuItemSpec{"SYOKI", "初期設定", {MenuItemSpec{"KENSUU", "リスト表示件数"}}}},
    };
    for (const ControlRow& row : main.controls) {
        ControlSpec control = control_spec(row);
        // Labels take the window colour so that they do not look like fields to type in. The test
        // for EDIT12 comes after it, so that box is cyan even when it is a label.
        if (row.flags == kLabel) control.back = kWindowColour;
        if (control.name == "EDIT12") control.back = rgb(0, 255, 255);
        spec.controls.push_back(std::move(control));
    }
    return spec;
}

}  // namespace qv
