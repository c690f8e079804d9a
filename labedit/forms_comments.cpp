/*
 * Describes three comment windows as constant tables and turns them into form resources. A table
 * row holds a control's geometry, text, font and flags plus a colour choice; comment_form sets the
 * properties the windows share, converts the rows in table order and adds their colours. The three
 * public functions supply only names, caption, size and table, and register_forms adds their
 * results to the program's resources. Each call builds a new FormSpec, so no state is shared.
 */
#include "labedit/forms_comments.h"

#include "labedit/entry_layout.h"

#include <string>

namespace qv::labedit {

namespace {

using K = ControlKind;

// A fixed text: a disabled, read-only box on the form's colour that never takes the focus.
constexpr unsigned kLabel = control_flag::disabled | control_flag::read_only | control_flag::multi_line;
// Has neither the disabled nor the read-only flag of kLabel, so these boxes accept typing.
constexpr unsigned kRow = control_flag::multi_line;

// A row of a form: the control and whether it lies on the form's colour (else on white).
struct Row {
    ControlRow row;
    // Read only for edit, list and combo rows; on a button row it would change nothing.
    bool on_form_colour = false;
};

// clang-format off
constexpr Row kForm3[] = {
    {{K::Edit, "EDIT368", 16, 8, 344, 40, "下記のテキストボックスに入力して登録ボタンをどうぞ。", kMincho, 16, kLabel}, true},
    {{K::Edit, "EDIT16", 16, 56, 344, 24, "", kMincho, 16}, true},
    {{K::Button, "BUTTON4", 16, 88, 344, 32, "登  　 録", kMincho, 20}},
    {{K::List, "LIST2", 16, 128, 344, 710, "", kMincho, 16}},
    {{K::Edit, "EDIT372", 16, 848, 344, 40, "修正する場合はシングルクリックを、削除する場合はダブルクリックをどうぞ。", kMincho, 16, kLabel}, true},
    {{K::Button, "BUTTON5", 16, 904, 344, 64, "Ｏ Ｋ", kMincho, 22}},
};

// Button n and the n-th of the plain edit boxes share a top: BUTTON46, captioned 3, and EDIT351
// are both at y 152. Move them as a pair, or the number no longer stands beside its line.
constexpr Row kForm6[] = {
    {{K::Edit, "EDIT348", 16, 16, 320, 28, "", kGothic, 20, kLabel}, true},
    {{K::Combo, "COMBO16", 32, 56, 304, 352, "", kGothic, 16}},
    {{K::Button, "BUTTON44", 8, 88, 24, 29, "1", kGothic, 16}},
    {{K::Button, "BUTTON45", 8, 120, 24, 29, "2", kGothic, 16}},
    {{K::Button, "BUTTON46", 8, 152, 24, 29, "3", kGothic, 16}},
    {{K::Button, "BUTTON47", 8, 184, 24, 29, "4", kGothic, 16}},
    {{K::Button, "BUTTON48", 8, 216, 24, 29, "5", kGothic, 16}},
    {{K::Button, "BUTTON49", 8, 248, 24, 29, "6", kGothic, 16}},
    {{K::Button, "BUTTON50", 8, 280, 24, 29, "7", kGothic, 16}},
    {{K::Button, "BUTTON51", 8, 312, 24, 29, "8", kGothic, 16}},
    {{K::Button, "BUTTON52", 8, 344, 24, 29, "9", kGothic, 16}},
    {{K::Button, "BUTTON53", 8, 376, 24, 32, "10", kGothic, 16}},
    {{K::Edit, "EDIT349", 32, 88, 304, 29, "", kGothic, 16, kRow}},
    {{K::Edit, "EDIT350", 32, 120, 304, 32, "", kGothic, 16, kRow}},
    {{K::Edit, "EDIT351", 32, 152, 304, 29, "", kGothic, 16, kRow}},
    {{K::Edit, "EDIT352", 32, 184, 304, 29, "", kGothic, 16, kRow}},
    {{K::Edit, "EDIT353", 32, 216, 304, 32, "", kGothic, 16, kRow}},
    {{K::Edit, "EDIT354", 32, 248, 304, 29, "", kGothic, 16, kRow}},
    {{K::Edit, "EDIT355", 32, 280, 304, 29, "", kGothic, 16, kRow}},
    {{K::Edit, "EDIT356", 32, 312, 304, 29, "", kGothic, 16, kRow}},
    {{K::Edit, "EDIT357", 32, 344, 304, 29, "", kGothic, 16, kRow}},
    {{K::Edit, "EDIT358", 32, 376, 304, 32, "", kGothic, 16, kRow}},
    {{K::Edit, "EDIT376", 8, 416, 328, 40, "コンボボックスから選択する場合は各ナンバー・ボタンを押してからどうぞ。", kGothic, 16, kLabel}, true},
    {{K::Button, "BUTTON70", 8, 472, 328, 88, "Ｏ　Ｋ", kMincho, 24}},
};

// EDIT368 also names a box of FORM3 and EDIT359 one of the data-entry form, so a control name
// identifies a box only together with its form.
constexpr Row kForm7[] = {
    {{K::Edit, "EDIT368", 16, 16, 608, 32, "　　　　　　　　　　　備　　　考", kMincho, 22, kLabel}, true},
    {{K::Edit, "EDIT359", 16, 56, 608, 24, "各検査項目やコメントなどの文節には、半角コンマを入力して下さい。", kGothic, 16, kLabel}, true},
    {{K::Edit, "EDIT369", 16, 96, 72, 24, " 備考１", kMincho, 16, kLabel}, true},
    {{K::Edit, "EDIT370", 16, 128, 72, 24, " 備考２", kMincho, 16, kLabel}, true},
    {{K::Edit, "EDIT371", 16, 160, 72, 24, " 備考３", kMincho, 16, kLabel}, true},
    {{K::Edit, "EDIT360", 88, 96, 536, 24, "", kGothic, 16, kRow}},
    {{K::Edit, "EDIT361", 88, 128, 536, 24, "", kGothic, 16, kRow}},
    {{K::Edit, "EDIT362", 88, 160, 536, 24, "", kGothic, 16, kRow}},
    {{K::Button, "BUTTON54", 16, 192, 608, 48, "Ｏ　Ｋ", kMincho, 24}},
};
// clang-format on

// A window of the comments: no close box, kept in front of the data-entry and list windows.
template <std::size_t N>
FormSpec comment_form(const char* resource, const char* name, const char* caption, int width, int height,
                      const Row (&rows)[N]) {
    FormSpec spec{
        .resource = resource,
        .name = name,
        .caption = caption,
        .width = width,
        .height = height,
        .close_box = false,
        .always_on_top = true,
    };
    spec.back = kFormBack;
    spec.font = Font{kGothic, 16};
    for (const Row& r : rows) {
        ControlSpec c = control_spec(r.row);
        c.fore = kBlack;
        // Buttons keep the background control_spec gave them. Of FORM3, EDIT16 gets kFormBack
        // because its row says so, and LIST2, whose row leaves the default, gets kWhite.
        if (r.row.kind == K::Edit || r.row.kind == K::List || r.row.kind == K::Combo)
            c.back = r.on_form_colour ? kFormBack : kWhite;
        spec.controls.push_back(std::move(c));
    }
    return spec;
}

}  // namespace

// The height has to cover the lowest control: BUTTON5 of FORM3 ends at 904 + 64 = 968 within 1012,
// so a control added below it needs a taller window.
FormSpec form3_spec() { return comment_form("form3", "FORM3", "COMMENT MASTA", 386, 1012, kForm3); }
FormSpec form6_spec() { return comment_form("form6", "FORM6", "", 353, 583, kForm6); }
FormSpec form7_spec() { return comment_form("form7", "FORM7", "", 645, 258, kForm7); }

}  // namespace qv::labedit
