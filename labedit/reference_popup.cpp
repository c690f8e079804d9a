#include "labedit/reference_popup.h"

#include "common/result_marks.h"
#include "common/sjis_text.h"
#include "labedit/entry_layout.h"
#include "labedit/grid_engine.h"

#include <cstdlib>

namespace qv::labedit {

namespace {

constexpr double kTitleSize = 14;
constexpr double kLineSize = 18;
constexpr int kTextX = 8;
constexpr int kTitleY = 4;
constexpr int kLine1Y = 28;
constexpr int kLine2Y = 52;

// Where the pop-up stands while FORM4 is at its designed place: left 150, level with the row.
constexpr int kLeft = 150;
constexpr int kFirstTop = 128;

// The pop-up's own zero limits, for items without a range of their own. They are kept here, never in
// the reference tables, which flag the grid.
constexpr int kPlaceholderRange = 888;
constexpr const char* kZero = "0.0";
constexpr LimitTexts kPlaceholderLimits{kZero, kZero, kZero, kZero};

// An upper limit this high means there is none.
constexpr double kOpenUpper = 99999;

constexpr const char* kNone = " None";
constexpr const char* kSaltTitle = "塩分摂取量(田中法)の目標値：";
constexpr const char* kMaleSaltDefault = "7.5";
constexpr const char* kFemaleSaltDefault = "6.5";

// The grid row of a caption cell: EDIT123 is row 1.
int row_of(const Event& event) {
    const std::string& name = event.control->name();
    return std::atoi(name.c_str() + name.find_first_of("0123456789")) - kCaptionBase;
}

// A number below 0 or above kRanges gives an empty unit, so the title then stands without one.
std::string unit_of(const ReferenceMaster& ref, int n) {
    if (n < 0 || static_cast<std::size_t>(n) > ReferenceMaster::kRanges) return {};
    return trimmed(ref.REF_UNIT[static_cast<std::size_t>(n)]);
}

// One filled limit is enough to make this false, and the range is then shown with its gaps.
bool all_blank(const LimitTexts& l) {
    return is_blank(l.low_m) && is_blank(l.high_m) && is_blank(l.low_f) && is_blank(l.high_f);
}

// The number only decides whether the text appears; the text itself is printed as stored. With
// limits 3.5 and 99999 the line ends after the ～.
std::string upper_shown(std::string_view high) {
    return val_unbounded(high) >= kOpenUpper ? std::string() : std::string(high);
}

// Leaves the surface at the line size, which the lines printed after the title rely on.
void print_title(Surface& s, const std::string& title) {
    s.set_font_size(kTitleSize);
    s.print_at(kTextX, kTitleY, title);
    s.set_font_size(kLineSize);
}

}  // namespace

// The position given here is that of row 1 beside an unmoved FORM4; prepare moves the window each
// time it is used.
FormSpec form9_spec() {
    FormSpec spec{
        .resource = "form9",
        .name = "FORM9",
        .caption = "FORM9",
        .x = kLeft,
        .y = kFirstTop,
        .width = 316,
        .height = 88,
        .close_box = false,
        .takes_focus = false,
    };
    spec.back = kFormBack;
    spec.font = Font{kMincho, kTitleSize};
    spec.controls.push_back(
        control_spec(ControlRow{ControlKind::Button, "BUTTON113", 210, 28, 84, 42, "", kPGothic, 12}));
    return spec;
}

// Callers need not know whether the pop-up is open: when the lookup finds no form, nothing
// happens. The remarks form calls this too.
void close_reference_popup(Runtime& rt) {
    if (Form* form9 = rt.find_form("FORM9")) form9->close();
}

ReferencePopup::ReferencePopup(Module& module, LabeditContext& cx) : cx_(cx) {
    module.bind(*this, {
                           {"FORM9_START", &ReferencePopup::FORM9_START},
                           {"BUTTON113_ON", &ReferencePopup::CLOSE_POPUP},
                           {"FORM4_RESIZE", &ReferencePopup::CLOSE_POPUP},
                           {"FORM4_END", &ReferencePopup::CLOSE_POPUP},
                           {"FORM4_DBLCLICK", &ReferencePopup::CLOSE_POPUP},
                           {"EDIT342_SETFOCUS", &ReferencePopup::CLOSE_POPUP},
                           {"COMBO17_SETFOCUS", &ReferencePopup::CLOSE_POPUP},
                           {"COMBO3_SETFOCUS", &ReferencePopup::CLOSE_POPUP},
                       });
    for (int k = 4; k <= 15; ++k)
        module.bind(*this, {{"COMBO" + std::to_string(k) + "_SETFOCUS", &ReferencePopup::CLOSE_POPUP}});
    // The names must be built on the same base that row_of subtracts, or a cell would show another
    // row's item.
    for (int row = 1; row <= kGridRows; ++row)
        module.bind(*this, {{grid_cell(kCaptionBase, row) + "_SETFOCUS", &ReferencePopup::CAPTION_SETFOCUS}});
}

// The font set here takes the place of the one in the button's row of form9_spec.
void ReferencePopup::FORM9_START() {
    Control& ok = rt().form("FORM9").control("BUTTON113");
    ok.set_font(Font{kMincho, 16});
    ok.set_caption("Ｏ Ｋ");
}

void ReferencePopup::CLOSE_POPUP() { close_reference_popup(rt()); }

void ReferencePopup::CAPTION_SETFOCUS(Event& event) {
    const int row = row_of(event);
    const int page = cx_.s.entry.GRID_PAGE;
    Form& form4 = rt().form("FORM4");
    const popup::Entry& entry = popup::entry(page, row);
    // A pop-up left from another row has to go, or its limits would stand beside a row they do not
    // belong to.
    if (entry.show == popup::Show::NoPopup) {
        close_reference_popup(rt());
    } else {
        Form& form9 = prepare(row);
        draw(form9.surface(), entry, page, row);
        // On top before it shows, so that the window is not shown twice.
        form9.set_always_on_top(true);
        form9.show();
    }
    // Done in both branches, so the data-entry form has the focus whether or not a pop-up is
    // shown.
    form4.set_focus();
}

Form& ReferencePopup::prepare(int row) {
    Form* form9 = rt().find_form("FORM9");
    // An open pop-up is used again for the next row, so the surface still holds the previous text
    // until it is cleared below.
    if (!is_window(form9)) form9 = &rt().load_form("form9");
    form9->set_back_colour(kFormBack);
    Surface& s = form9->surface();
    s.clear();
    s.set_font(Font{kMincho, kTitleSize});
    s.set_text_colour(kBlack);
    // Level with the row wherever the user has put the data-entry form.
    const Form& form4 = rt().form("FORM4");
    // How far FORM4 stands from its designed place. Moved 40 right and 25 down, it puts the pop-up
    // for row 1 at 190, 153.
    const int dx = form4.x() - form4.spec().x;
    const int dy = form4.y() - form4.spec().y;
    form9->move(kLeft + dx, kFirstTop + grid_row_y(row) - grid_row_y(1) + dy);
    return *form9;
}

void ReferencePopup::draw(Surface& s, const popup::Entry& entry, int page, int row) {
    using popup::Show;
    const ReferenceMaster& ref = cx_.s.reference;
    switch (entry.show) {
    case Show::NoPopup: return;
    case Show::Fixed:
        print_title(s, entry.title);
        s.print_at(kTextX, kLine1Y, entry.text);
        return;
    // Here the entry's text belongs to the title, and range 0 makes draw_limits print the " None"
    // line.
    case Show::None: draw_limits(s, std::string(entry.title) + entry.text, 0); return;
    // Only the unit comes from the reference table; both lines read 0.0 ～ 0.0.
    case Show::Placeholder: draw_limits(s, entry.title + unit_of(ref, entry.unit_of), kPlaceholderRange); return;
    case Show::Added: {
        const std::string caption =
            trimmed(to_half_width(cx_.s.settings.EXTRA_LABEL[static_cast<std::size_t>(entry.added)]));
        draw_limits(s, caption + (entry.added == 1 ? "(血液像)の基準値：" : "の基準値：") + "％", kPlaceholderRange);
        return;
    }
    case Show::Range:
    case Show::RangeOrNone:
    case Show::SaltTargets:
    case Show::MaleOnly: break;
    }
    // The age is read afresh at each focus, so a changed age box can select another band the next
    // time.
    const double age = val_unbounded(trimmed(rt().form("FORM4").control("EDIT334").text()));
    // Rows count from 1 on screen and from 0 in the page's table.
    const int n = grid::range_at_age(grid::page(page).rows[static_cast<std::size_t>(row - 1)].range, age);
    const std::string title = entry.title + unit_of(ref, n);
    const bool blank = all_blank(grid::limits(ref, n));
    // A single stored limit keeps the salt row on the ordinary path below, without the defaults.
    if (entry.show == Show::SaltTargets && blank) {
        // The defaults stand in for this display only; nothing is stored.
        const std::string& male = cx_.s.settings.SALT_TARGET_1;
        const std::string& female = cx_.s.settings.SALT_TARGET_2;
        print_title(s, kSaltTitle + unit_of(ref, n));
        // Only an upper target is printed. With both settings blank the lines end in 7.5 and 6.5.
        s.print_at(kTextX, kLine1Y, "Ｍ：   ～ " + (is_blank(male) ? kMaleSaltDefault : male));
        s.print_at(kTextX, kLine2Y, "Ｆ：   ～ " + (is_blank(female) ? kFemaleSaltDefault : female));
        return;
    }
    // Passing 0 instead of n changes the lines only, since the title was already built with the
    // unit of n. A plain Range entry with four blank limits still gets both lines, without
    // numbers.
    draw_limits(s, title, entry.show == Show::RangeOrNone && blank ? 0 : n,
                entry.show == Show::MaleOnly ? Lines::MaleOnly : Lines::Both);
}

// The title and the male and female lines of range n; range 0 is " None" under the title.
void ReferencePopup::draw_limits(Surface& s, const std::string& title, int range, Lines lines) {
    print_title(s, title);
    if (range == 0) {
        s.print_at(kTextX, kLine1Y, kNone);
        return;
    }
    // 888 must stay outside the numbers the grid uses for its ranges, because a real range with
    // that number would show the zero limits.
    const LimitTexts l = range == kPlaceholderRange ? kPlaceholderLimits : grid::limits(cx_.s.reference, range);
    s.print_at(kTextX, kLine1Y, "Ｍ： " + std::string(l.low_m) + " ～ " + upper_shown(l.high_m));
    if (lines == Lines::Both)
        s.print_at(kTextX, kLine2Y, "Ｆ： " + std::string(l.low_f) + " ～ " + upper_shown(l.high_f));
}

}  // namespace qv::labedit
