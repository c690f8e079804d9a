#include "sheetwork/workplace_frame.h"

#include "programbase/sheet_left_half.h"
#include "runtime/page_model.h"

namespace qv::sheetwork {

namespace {

constexpr TextLook kLabel{kGothic, 9, kSheetGrey};

// The header block's labels (the values come from the examinee); the rest of the left half is the one
// the specific sheet draws too.
constexpr PageItem kHeaderLabels[] = {
    PageText{400, 700, "団 体 名", kLabel},        PageText{400, 1050, "住    所", kLabel},
    PageText{400, 1300, "所    属", kLabel},       PageText{400, 1645, "氏    名", kLabel},
    PageText{3900, 700, "個 人 番 号", kLabel},    PageText{3900, 910, "健診者Ｉ Ｄ", kLabel},
    PageText{3900, 1120, "性　 　　別", kLabel},   PageText{3900, 1330, "生 年 月 日", kLabel},
    PageText{5700, 1330, "年齢       歳", kLabel}, PageText{4200, 1880, "健診機関", kLabel},
};

}  // namespace

void draw_left_half(Printer& printer) {
    draw_page_items(printer, kHeaderLabels);
    draw_page_items(printer, sheet::left_half_body());
    // The next steps print in the labels' look.
    printer.set_font_name(kGothic);
    printer.set_font_size(9);
    printer.set_bold(false);
    printer.set_text_colour(kSheetGrey);
}

}  // namespace qv::sheetwork
