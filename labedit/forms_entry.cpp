// The data-entry form's resource (FORM4): the header area, the result grid, the comment block and the
// side panel. The grid's 25 rows and the comment block are generated from their column tables; the
// rest is one row per control, in the order of the regions on screen.
#include "labedit/entry_layout.h"
#include "labedit/labedit_module.h"

namespace qv::labedit {

namespace {

using K = ControlKind;

// Set on EDIT317 and COMBO3, the pick list's caption and the list itself. The grid's draw_page
// hides both again before a page's setup runs, so they stay out of sight unless a page shows them.
constexpr unsigned kHidden = control_flag::hidden;
// Without the disabled and read-only flags the box can be typed in. It is combined with kClickable
// for the notice EDIT272, which is multi-line but not editable.
constexpr unsigned kInput = control_flag::multi_line;
// A label or display field: shown, neither enabled nor editable.
constexpr unsigned kDisplay = control_flag::disabled | control_flag::read_only;
// Read-only but enabled: a click gives it the focus.
constexpr unsigned kClickable = control_flag::read_only;

constexpr Rgb kBack = kFormBack;

// A control row with its colours (text on background).
struct EntryRow {
    // The tables fill these members by position, so a row that needs its own background must name
    // its text colour too, even when that is the default black.
    ControlRow row;
    Rgb fore = kBlack;
    Rgb back = kWhite;
};

// The header area, the notice and the serum boxes.
constexpr EntryRow kHeaderControls[] = {
    {{K::Edit, "EDIT342", 128, 8, 312, 32, "", kMincho, 24, kInput}},
    {{K::Edit, "EDIT118", 536, 8, 112, 32, "", kMincho, 24, kDisplay}, kBlack, kBack},
    {{K::Edit, "EDIT121", 744, 8, 160, 32, "", kMincho, 24, kInput}},
    {{K::Edit, "EDIT324", 976, 16, 264, 32, "", kMincho, 24, kInput}, kBlue, kWhite},
    {{K::Edit, "EDIT326", 976, 48, 144, 29, "", kMincho, 20, kInput}},
    {{K::Edit, "EDIT309", 920, 80, 56, 24, "", kGothic, 16, kDisplay}, kNavy, kBack},
    {{K::Edit, "EDIT328", 976, 80, 32, 24, "", kGothic, 16, kInput}},
    {{K::Edit, "EDIT311", 920, 104, 72, 24, "", kGothic, 16, kDisplay}, kNavy, kBack},
    {{K::Edit, "EDIT331", 992, 104, 96, 24, "", kGothic, 16, kInput | control_flag::upper_case}},
    {{K::Edit, "EDIT313", 920, 128, 72, 24, "", kGothic, 16, kDisplay}, kNavy, kBack},
    {{K::Edit, "EDIT334", 992, 128, 56, 24, "", kGothic, 16, kInput | control_flag::digits_only}},
    {{K::Edit, "EDIT340", 920, 176, 40, 24, "", kGothic, 16, kDisplay}, kNavy, kBack},
    {{K::Edit, "EDIT341", 1072, 176, 40, 25, "", kGothic, 16, kDisplay}, kNavy, kBack},
    {{K::Edit, "EDIT314", 920, 232, 64, 24, "", kGothic, 16, kDisplay}, kNavy, kBack},
    {{K::Edit, "EDIT273", 1152, 256, 88, 22, "", kMincho, 14, kDisplay}, kBlack, kBack},
    {{K::Edit, "EDIT344", 952, 392, 88, 22, "", kGothic, 14, kDisplay}, kNavy, kBack},
    {{K::Edit, "EDIT345", 952, 416, 88, 22, "", kGothic, 14, kDisplay}, kNavy, kBack},
    {{K::Edit, "EDIT346", 952, 440, 88, 22, "", kGothic, 14, kDisplay}, kNavy, kBack},
    {{K::Edit, "EDIT347", 952, 464, 88, 22, "", kGothic, 14, kDisplay}, kNavy, kBack},
    {{K::Edit, "EDIT338", 968, 608, 48, 24, "", kGothic, 16, kInput}},
    {{K::Edit, "EDIT339", 1064, 608, 48, 24, "", kGothic, 16, kInput}},
    {{K::Edit, "EDIT359", 1160, 608, 48, 24, "", kGothic, 16, kInput}},
    {{K::Edit, "EDIT317", 928, 648, 96, 24, "", kGothic, 16, kDisplay | kHidden}, kNavy, kBack},
    {{K::Edit, "EDIT318", 8, 696, 144, 25, "", kGothic, 16, kDisplay}, kNavy, kBack},
    {{K::Edit, "EDIT319", 152, 696, 144, 25, "", kGothic, 16, kDisplay}, kNavy, kBack},
    {{K::Edit, "EDIT320", 296, 696, 144, 25, "", kGothic, 16, kDisplay}, kNavy, kBack},
    {{K::Edit, "EDIT322", 592, 696, 216, 25, "", kGothic, 16, kDisplay}, kBlue, kWhite},
    {{K::Edit, "EDIT272", 824, 712, 416, 32, "", kMincho, 12, kClickable | kInput}, kRed, kBack},
};

// The side panel: option lists, the time-after-meal list, the pick list, buttons and status controls.
constexpr EntryRow kPanelControls[] = {
    {{K::Combo, "COMBO4", 960, 176, 112, 384, "", kGothic, 16}},
    {{K::Combo, "COMBO5", 1112, 176, 128, 384, "", kGothic, 16}},
    {{K::Combo, "COMBO6", 984, 208, 256, 448, "", kGothic, 16}},
    {{K::Combo, "COMBO7", 984, 232, 256, 480, "", kGothic, 16}},
    {{K::Combo, "COMBO8", 952, 288, 288, 446, "", kGothic, 16}},
    {{K::Combo, "COMBO9", 952, 312, 288, 416, "", kGothic, 16}},
    {{K::Combo, "COMBO10", 952, 336, 288, 392, "", kGothic, 16}},
    {{K::Combo, "COMBO11", 952, 360, 288, 368, "", kGothic, 16}},
    {{K::Combo, "COMBO12", 1040, 392, 200, 329, "", kGothic, 14}},
    {{K::Combo, "COMBO13", 1040, 416, 200, 297, "", kGothic, 14}},
    {{K::Combo, "COMBO14", 1040, 440, 200, 281, "", kGothic, 14}},
    {{K::Combo, "COMBO15", 1040, 464, 200, 259, "", kGothic, 14}},
    {{K::Combo, "COMBO17", 992, 152, 112, 382, "", kMincho, 16}},
    {{K::Combo, "COMBO3", 1024, 648, 184, 646, "", kGothic, 16, kHidden}},
    {{K::Button, "BUTTON37", 920, 496, 144, 24, "COMMENT(生化学)", kGothic, 16}, kBlack, kButtonFace},
    {{K::Button, "BUTTON38", 1080, 496, 144, 24, "COMMENT(血液学)", kGothic, 16}, kBlack, kButtonFace},
    {{K::Button, "BUTTON39", 920, 520, 144, 24, "COMMENT(糖負荷)", kGothic, 16}, kBlack, kButtonFace},
    {{K::Button, "BUTTON40", 1080, 520, 144, 24, "COMMENT(一般)", kGothic, 16}, kBlack, kButtonFace},
    {{K::Button, "BUTTON41", 920, 544, 144, 24, "備   考", kGothic, 16}, kBlack, kButtonFace},
    {{K::Check, "CHECK1", 1080, 552, 16, 16, "", kGothic, 20, control_flag::three_state}, kBlack, kBack},
    {{K::Label, "TEXT108", 1072, 584, 56, 16, "報告：", kGothic, 16}, kBlue, kBack},
    {{K::Radio, "RADIO3", 1128, 584, 48, 16, "済", kGothic, 16}, rgb(128, 0, 128), kBack},
    {{K::Radio, "RADIO4", 1184, 584, 40, 16, "未", kGothic, 16}, kBlack, kBack},
    {{K::Button, "BUTTON68", 840, 777, 56, 64, "<<", kGothic, 24}, kBlack, kButtonFace},
    {{K::Button, "BUTTON15", 912, 776, 240, 64, "登   録", kMincho, 20}, kBlack, kButtonFace},
    {{K::Button, "BUTTON69", 1168, 776, 56, 64, ">>", kGothic, 24}, kBlack, kButtonFace},
    {{K::Button, "BUTTON72", 840, 856, 56, 64, "削除", kMincho, 16}, kBlack, kButtonFace},
    {{K::Button, "BUTTON58", 912, 856, 312, 64, "戻   る", kMincho, 18}, kBlack, kButtonFace},
    {{K::Check, "CHECK2", 16, 880, 336, 16, "ファイル登録の問い合わせダイアログを表示しない", kMincho, 12},
     kGrey,
     kBack},
    {{K::Check, "CHECK3", 16, 904, 448, 16, "脂質計算値のコメントを編集可能にする（但し、再呼び出し時は自動表示）",
      kMincho, 12},
     kGrey,
     kBack},
};

// One cell column of the grid: the control of row r is EDIT(base + r); row 0 is the column's head.
struct GridColumn {
    // grid_cell(base, r) turns these into control names, and Controls::bind in the grid engine
    // looks the cells up through the same bases. A base changed for one side only would leave the
    // engine asking for controls the form lacks.
    int base, x, width;
    // Applies to rows 1 and up; a head is built with kDisplay whatever the column's cells allow.
    unsigned cell_flags;
    Rgb fore, back;
    int head_width;  // 0: the column has no head of its own
    // Used only when head_width is above 0, so the value given for the caption and flag columns
    // has no effect.
    Rgb head_back;
};

// The current column's head is 216 wide, its cells' 184 plus the 32 of the flags, so it spans both
// columns from x 592 to 808. The third visit column ends at 296 + 144 = 440 and the captions begin
// at 456; the grid engine paints its row-group markers in that gap, so neither side may grow into
// it.
constexpr GridColumn kGridColumns[] = {
    {kColumnBase[1], 8, 144, kDisplay, kGrey, kWhite, 144, kBack},
    {kColumnBase[2], 152, 144, kDisplay, kGrey, kWhite, 144, kBack},
    {kColumnBase[3], 296, 144, kDisplay, kGrey, kWhite, 144, kBack},
    {kCaptionBase, 456, 136, kClickable, kBlack, kBack, 0, kBack},
    {kColumnBase[4], 592, 184, kInput, kBlack, kWhite, 216, kWhite},
    {kFlagBase, 776, 32, kClickable, kRed, kWhite, 0, kBack},
};

// The comment block, line k (1 to 6) at y 704 + 24k: the controls of visit columns 1 to 3 and the current one.
struct CommentLine {
    const char* names[4];
    const char* faces[4];
    Rgb fore[4];
};

// Entry k holds line k + 1, and within it index 3 is the current visit. The numbers follow no
// pattern, unlike the grid's, so each name is spelled out and comment_cell is the way to find one.
constexpr CommentLine kCommentBoxes[] = {
    {{"EDIT306", "EDIT315", "EDIT385", "EDIT302"}, {kMincho, kGothic, kMincho, kMincho}, {kNavy, kNavy, kNavy, kNavy}},
    {{"EDIT382", "EDIT323", "EDIT386", "EDIT303"}, {kMincho, kGothic, kMincho, kMincho}, {kNavy, kNavy, kNavy, kNavy}},
    {{"EDIT383", "EDIT327", "EDIT387", "EDIT304"}, {kMincho, kGothic, kMincho, kMincho}, {kNavy, kNavy, kNavy, kNavy}},
    {{"EDIT384", "EDIT330", "EDIT388", "EDIT305"}, {kMincho, kGothic, kMincho, kMincho}, {kNavy, kNavy, kNavy, kNavy}},
    {{"EDIT378", "EDIT379", "EDIT380", "EDIT381"},
     {kMincho, kMincho, kMincho, kMincho},
     {kBlack, kBlack, kBlack, kBlack}},
    {{"EDIT377", "EDIT321", "EDIT310", "EDIT312"}, {kGothic, kGothic, kGothic, kGothic}, {kNavy, kNavy, kGrey, kGrey}},
};
// These repeat the x and head widths of the visit and current columns in kGridColumns, which keeps
// each comment under its column. Change both tables together.
constexpr int kCommentX[4] = {8, 152, 296, 592};
constexpr int kCommentW[4] = {144, 144, 144, 216};

// The twelve page buttons, one per grid page, in page order.
struct PageButton {
    const char* name;
    int y, height;
    const char* caption;
    double size;
};
// Each button starts where the one above ends: 424 + 56 = 480 for BUTTON66, and so on down to 640
// + 48 = 688. A changed height therefore shifts every y below it.
constexpr PageButton kPageButtons[] = {
    {"BUTTON55", 88, 48, "生化学", 16},    {"BUTTON59", 136, 48, "血液学", 16},
    {"BUTTON60", 184, 48, "凝  固", 16},   {"BUTTON61", 232, 48, "免  疫", 16},
    {"BUTTON62", 280, 48, "尿一般", 16},   {"BUTTON63", 328, 48, "沈渣(結晶)", 14},
    {"BUTTON64", 376, 48, "便潜血", 16},   {"BUTTON65", 424, 56, "ＥＫＧ", 16},
    {"BUTTON66", 480, 56, "日内変動", 16}, {"BUTTON67", 536, 56, "塩分摂取量", 14},
    {"BUTTON73", 592, 48, "その他 1", 14}, {"BUTTON42", 640, 48, "その他 2", 14},
};

ControlSpec spec_of(const EntryRow& r) {
    ControlSpec c = control_spec(r.row);
    c.fore = r.fore;
    c.back = r.back;
    return c;
}

// Builds one edit box of the grid or the comment block, always at font size 16. The name is passed
// as a string and set after the conversion because the grid's names are put together at run time.
ControlSpec edit(const std::string& name, int x, int y, int w, int h, const char* face, unsigned flags, Rgb fore,
                 Rgb back) {
    ControlSpec c = control_spec(ControlRow{K::Edit, "", x, y, w, h, "", face, 16, flags});
    c.name = name;
    c.fore = fore;
    c.back = back;
    return c;
}

}  // namespace

// Builds the data-entry form afresh on each call; register_forms stores it with the other forms.
// Controls are added region by region: header, grid, scroll bar, page buttons, comment block, side
// panel and last the timer, so a new control's place in the list depends on which table or step it
// joins.
FormSpec form4_spec() {
    FormSpec spec{
        .resource = "form4",
        .name = "FORM4",
        .caption = "",
        .x = 9,
        .y = 17,
        .width = 1255,
        .height = 995,
    };
    spec.back = kBack;
    spec.font = Font{kMincho, 14};
    for (const EntryRow& r : kHeaderControls) spec.controls.push_back(spec_of(r));
    for (const GridColumn& g : kGridColumns) {
        if (g.head_width > 0)
            spec.controls.push_back(
                edit(grid_cell(g.base, 0), g.x, 56, g.head_width, 24, kGothic, kDisplay, kBlack, g.head_back));
        // Starts at 1 because number base + 0 belongs to the head.
        for (int r = 1; r <= kGridRows; ++r)
            spec.controls.push_back(
                edit(grid_cell(g.base, r), g.x, grid_row_y(r), g.width, 24, kGothic, g.cell_flags, g.fore, g.back));
    }
    ControlSpec scroll = control_spec(ControlRow{K::VScroll, "VSCROLL1", 805, 84, 16, 600});
    scroll.min = 0;
    // The position is ten times the page number, so 110 is page 11, the last of the twelve.
    // page_position rounds a position between two pages: 34 becomes 30, page 3, and 37 becomes 40,
    // page 4. Adding a page means raising this limit as well as the one in page_position.
    scroll.max = 110;
    // Equal small and large steps of ten move the grid by exactly one page either way.
    scroll.small_change = 10;
    scroll.large_change = 10;
    spec.controls.push_back(scroll);
    for (const PageButton& b : kPageButtons) {
        ControlSpec c = control_spec(ControlRow{K::Button, b.name, 824, b.y, 88, b.height, b.caption, kGothic, b.size});
        c.back = kButtonFace;
        spec.controls.push_back(c);
    }
    for (std::size_t k = 0; k < std::size(kCommentBoxes); ++k) {
        const CommentLine& line = kCommentBoxes[k];
        for (int c = 0; c < 4; ++c) {
            // k counts from 0 but the lines from 1, hence k + 1: the first line lies at 704 + 24 =
            // 728 and the sixth at 704 + 144 = 848, ending at 868, above CHECK2 at 880. Only the
            // current visit's box, c == 3, is white.
            ControlSpec cs = edit(line.names[c], kCommentX[c], 704 + 24 * static_cast<int>(k + 1), kCommentW[c], 20,
                                  line.faces[c], kDisplay, line.fore[c], c == 3 ? kWhite : kBack);
            // Relies on the font that edit asked for being present, and reduces its size from 16
            // to 12 for these boxes, which are 20 high against the grid's 24.
            cs.font->size = 12;
            spec.controls.push_back(cs);
        }
    }
    for (const EntryRow& r : kPanelControls) spec.controls.push_back(spec_of(r));
    // The refresh of the comment boxes and calculated lipid lines, once a second.
    ControlSpec timer = control_spec(ControlRow{K::Timer, "TIMER1", 0, 0, 0, 0});
    timer.interval = 1000;
    spec.controls.push_back(timer);
    return spec;
}

const char* comment_cell(int line, int column) { return kCommentBoxes[line - 1].names[column - 1]; }

}  // namespace qv::labedit
