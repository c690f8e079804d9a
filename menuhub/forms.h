#pragma once
// The menu's form resources as tables: one row per control with its place, caption and caption
// font. The resources are built from the rows with the buttons' captions empty; the start handlers
// set fonts and captions from the same rows, as the windows are finished by code.
#include "runtime/form_resource.h"

#include <span>
#include <string_view>

namespace qv::menuhub {

// The rows are the runtime's ControlRow; a button's caption is set at start, other kinds' captions
// are in the resource.
enum RowFlags : unsigned {
    kPlain = 0,
    kDisplay = control_flag::read_only | control_flag::disabled,  // read-only and disabled display box
    kMultiLine = control_flag::multi_line,                        // Enter puts a line break into the text
    kHidden = control_flag::hidden | control_flag::disabled,      // hidden and disabled, never shown
};

// The data-entry button's caption in the online and the manual entry mode.
inline constexpr const char* kOnlineCaption = "検査データ編集";
inline constexpr const char* kManualCaption = "検査データ入力／編集";

inline constexpr Rgb kMenuBack = rgb(241, 245, 250);

// The sub-menu title banner: box, title origin, size and text.
struct Banner {
    int x1, y1, x2, y2;
    int x, y;
    double size;
    const char* text;
};

struct FormTable {
    const char* resource;  // "form3"
    const char* name;      // "FORM3"
    const char* caption;
    int x, y, width, height;
    std::span<const ControlRow> rows;
    Banner banner;  // sub-menus only
};

// The main window's rows (forms_main.cpp).
std::span<const ControlRow> main_rows();

// Every form of the menu: "mainform", then "form2" to "form8".
std::span<const FormTable> menu_forms();
const FormTable& form_table(std::string_view form_name);  // by FORM name or resource name

void register_menu_forms(FormResources& resources);

}  // namespace qv::menuhub
