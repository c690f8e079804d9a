// The drawn parts of the main window: caption panels, list headings, help texts, mode title, and the
// progress strip of the scans.
#include "labedit/list_window.h"

#include "common/numbers.h"

#include <optional>
#include <span>

namespace qv::labedit {

namespace {

// The back colour that DRAW_MAIN_WINDOW_FIRST gives the form just before it clears the surface;
// panels and headings without a fill of their own leave it showing inside their frames.
constexpr Rgb kBackground = kWindowColour;

// Palette numbers of the drawings.
constexpr int kTextInk = 0, kFrameInk = 1, kShadowInk = 7, kHighlightInk = 15;

// A frame of two outlines, lit on the right and bottom edges; filled first when a fill is given.
template <class Fill>
void framed_box(Surface& s, int x1, int y1, int x2, int y2, std::optional<Fill> fill) {
    // The fill comes first because it covers the whole rectangle and would wipe out the outlines.
    // Fill is either an Rgb or a palette number, whichever the caller's optional holds.
    if (fill) s.filled_box(x1, y1, x2, y2, *fill);
    // The second outline lies one dot inside the first: a panel from 8, 41 to 246, 67 gets another
    // from 9, 42 to 245, 66.
    for (int inset = 0; inset < 2; ++inset) {
        const int a = x1 + inset, b = y1 + inset, c = x2 - inset, d = y2 - inset;
        s.box(a, b, c, d, kFrameInk);
        // The lit edges overwrite the right and bottom sides of the outline just drawn, so they
        // must follow it.
        s.line(c, b, c, d, kHighlightInk);
        s.line(a, d, c, d, kHighlightInk);
    }
}

struct CaptionPanel {
    int x1, y1, x2, y2;
    std::optional<Rgb> fill;
    const char* caption;
    int text_x, text_y;
    double font_size;
};

// The panels beside the search controls, drawn in two parts (before and after the HCV texts).
constexpr CaptionPanel kPanelsFirst[] = {
    {8, 41, 246, 67, std::nullopt, "検査実施日", 12, 45, 20},         // COMBO1
    {8, 74, 246, 100, rgb(220, 253, 254), "名前(カナ)", 12, 78, 20},  // EDIT3
    {8, 106, 246, 132, rgb(254, 226, 250), "ID.No.", 12, 110, 20},    // EDIT316
};
constexpr CaptionPanel kPanelsSecond[] = {
    {415, 74, 654, 100, rgb(196, 253, 191), "名前(漢字)", 419, 77, 20},          // EDIT10
    {415, 105, 654, 131, std::nullopt, "生年月日(ex:SYY/MM/DD)", 420, 112, 14},  // EDIT11
    {8, 137, 246, 163, std::nullopt, "検査実施日(YYYY/MM/DD)", 12, 144, 14},     // EDIT5
    {8, 169, 246, 195, std::nullopt, "掲示板入力文字", 12, 173, 18},             // EDIT12
    {415, 137, 653, 163, std::nullopt, "健診名", 420, 142, 18},                  // COMBO18
    {415, 169, 653, 195, std::nullopt, "コメント", 420, 174, 18},                // COMBO19
};

// The font and, where given, the text of one control, looked up by name on the main form.
struct ControlLook {
    const char* name;
    const char* face;
    double size;
    const char* caption;  // nullptr: none set here
};

constexpr ControlLook kControlsFirst[] = {
    {"EDIT3", kMincho, 20, nullptr},
    {"EDIT5", kMincho, 20, nullptr},
    {"EDIT9", kMincho, 13,
     "各検索を途中で中止する場合には、[ESC]\r\nkeyをどうぞ。また、下記リストを初期表\r\n"
     "示状態に戻したい場合には、[RESET]ボタ\r\nンをどうぞ。"},
    {"EDIT316", kMincho, 20, nullptr},
    {"EDIT10", kMincho, 20, nullptr},
    {"EDIT11", kMincho, 20, nullptr},
    {"EDIT12", kMincho, 20, nullptr},
    {"COMBO1", kGothic, 20, nullptr},
    {"LIST1", kMincho, 20, nullptr},
    {"BUTTON57", kMincho, 20, "RESET"},
    {"BUTTON3", kMincho, 18, "COMMENT MASTA"},
    {"BUTTON17", kMincho, 18, "名簿検索"},
    {"BUTTON56", kMincho, 20, "終  了"},
    {"BUTTON74", kMincho, 20, "健診"},
    {"BUTTON75", kMincho, 20, "外来"},
    {"BUTTON76", kMincho, 20, "入院"},
};
// COMBO19 has no row here although its panel is drawn in the same part:
// ListWindow::fill_search_lists sets its font.
constexpr ControlLook kControlsSecond[] = {{"COMBO18", kMincho, 20, nullptr}};

// Only the horizontal extent varies from cell to cell; the top, the bottom and the text height are
// fixed in DRAW_MAIN_WINDOW_SECOND. Unlike a caption panel, the fill is a palette number and not
// an Rgb.
struct HeadingCell {
    int x1, x2;
    std::optional<int> fill;  // palette number
    const char* caption;
    int text_x;
};

// The heading row over the list, one cell per column of the list rows.
constexpr HeadingCell kHeadings[] = {
    {8, 76, std::nullopt, "No.", 32},           {79, 185, std::nullopt, "REC.No.", 98},
    {189, 285, std::nullopt, "ID.No.", 210},    {288, 455, 11, "NAME", 353},
    {458, 585, std::nullopt, "Chart ID.", 476}, {589, 715, 13, "DATE", 633},
    {719, 865, std::nullopt, "REQUEST", 757},   {869, 1015, std::nullopt, "EXAMINATION", 889},
    {1019, 1135, std::nullopt, "PRINT", 1055},  {1139, 1254, std::nullopt, "PRESENT", 1164},
};

void draw_panel(Surface& s, const CaptionPanel& p) {
    framed_box(s, p.x1, p.y1, p.x2, p.y2, p.fill);
    s.set_font(Font{kMincho, p.font_size, true});
    s.set_text_colour_number(kFrameInk);
    s.print_at(p.text_x, p.text_y, p.caption, true);
    s.set_text_colour_number(kTextInk);
    // Printed without a position, so it continues right after the caption, in the other ink but
    // the same bold font.
    s.print("で検索", true);
    // Bold would otherwise stay on for text that is drawn next without setting a font.
    s.set_bold(false);
}

void set_looks(Form& form, std::span<const ControlLook> looks) {
    for (const ControlLook& look : looks) {
        Control& c = form.control(look.name);
        c.set_font(Font{look.face, look.size});
        // A null caption leaves the control's present text alone, so the search boxes keep what
        // they hold.
        if (look.caption) c.set_text(look.caption);
    }
}

// Text drawn twice in grey, offset, under the text itself.
void shadowed(Surface& s, int x, int y, const char* text, std::initializer_list<std::pair<int, int>> shadows) {
    s.set_text_colour_number(kShadowInk);
    // The shadows go down before the text so that the text lies on top. With the offsets 1, 1 and
    // -1, -1, a text at 15, 702 is first drawn in grey at 16, 703 and 14, 701.
    for (auto [dx, dy] : shadows) s.print_at(x + dx, y + dy, text);
    s.set_text_colour_number(kTextInk);
    s.print_at(x, y, text);
}

}  // namespace

// Must run before the other drawings of the main window, since clearing the surface removes
// whatever was on it.
void ListWindow::DRAW_MAIN_WINDOW_FIRST() {
    Surface& s = mainform().surface();
    mainform().set_back_colour(kBackground);
    s.clear();
    for (const CaptionPanel& p : kPanelsFirst) draw_panel(s, p);
    set_looks(mainform(), kControlsFirst);
    ctl("LIST1").resize(1248, 630);
}

// Adds to the surface without clearing it, so the first part and anything drawn in between stay.
void ListWindow::DRAW_MAIN_WINDOW_SECOND() {
    Surface& s = mainform().surface();
    for (const CaptionPanel& p : kPanelsSecond) draw_panel(s, p);
    set_looks(mainform(), kControlsSecond);
    s.set_font(Font{kMincho, 20});
    s.set_text_colour_number(kTextInk);
    for (const HeadingCell& h : kHeadings) {
        framed_box(s, h.x1, 209, h.x2, 235, h.fill);
        s.print_at(h.text_x, 213, h.caption);
    }
}

// Needs EDIT_MODE, MODE_CAPTION and MODE_WORD set beforehand. Nothing is erased here, so an
// earlier title shows through unless the surface was cleared. The ink ends as kTextInk in mode 1,
// through shadowed, and as kFrameInk otherwise; later drawing has to choose its own.
void ListWindow::DRAW_MODE_TITLE() {
    Surface& s = mainform().surface();
    const double mode = val(s_.EDIT_MODE);
    if (mode == 1) {
        s.set_font(Font{kMincho, 12});
        shadowed(s, 420, 8, "* eGFR、FIB-4index、Na/K比などの自動計算項目がある場合は、必ずこの検査データ", {{1, 1}});
        shadowed(s, 420, 21, "  編集でデータを確認して下さい。", {{1, 1}});
    }
    // The fill type is spelled out because it cannot be deduced from a bare nullopt.
    framed_box<Rgb>(s, 9, 7, 407, 36, std::nullopt);
    s.set_font(Font{kMincho, 21, true, true});
    s.set_text_colour_number(kFrameInk);
    // The start is shifted by mode and not computed from the width of the caption, so a changed
    // caption may need new positions.
    s.print_at(mode == 1 ? 130 : 96, 11, s_.MODE_CAPTION);
    Control& help = ctl("EDIT336");
    help.set_font(Font{kMincho, 16});
    // Kept in the shared state as well as shown, so it is assigned before the help text that ends
    // with it.
    s_.NAME_SEARCH_NOTE =
        "また、「名前(カナ）で検索」では、苗字と名前で検索する場合は、その間に半角スペースを加えて検索して下さい。";
    help.set_text("上記のリストをダブルクリックによって選択し、データを" + s_.MODE_WORD + "して下さい。" +
                  s_.NAME_SEARCH_NOTE);
    if (mode == 1) {
        s.set_font(Font{kMincho, 12});
        shadowed(
            s, 15, 702,
            "* "
            "自動分析機などが分析中(オンライン中)は、可能な限り分析中の受検者のデータの編集を行わないよう推奨致します",
            {{1, 1}, {-1, -1}});
    }
    // Leaves the title's style at size 20 on the surface, in place of the size 12 that the mode 1
    // note has set.
    s.set_font(Font{kMincho, 20, true, true});
}

// Each call builds a new strip on the main form's surface, so callers share the place on the
// window and not one strip object.
ProgressStrip ListWindow::strip() const {
    return ProgressStrip(mainform().surface(), kStripAtLine40, StripFrame::OutlinedTwice, StripInk::AsLeft);
}

}  // namespace qv::labedit
