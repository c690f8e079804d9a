// The data-entry form's frame, painted anew on every opening, and the formatting of its controls: the
// labels and frames of the surface, the title by entry mode, the option lists and the page-0 captions.
#include "common/dates.h"
#include "common/numbers.h"
#include "common/result_rules.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "labedit/entry_buttons.h"
#include "labedit/entry_form.h"
#include "labedit/entry_layout.h"
#include "labedit/grid_pages.h"
#include "programbase/busy_retry.h"

#include <array>

namespace qv::labedit {

namespace {

constexpr Rgb kWhiteLine = kWhite;
constexpr Rgb kGreyLine = rgb(128, 128, 128);
constexpr Rgb kSilverLine = rgb(192, 192, 192);
constexpr Rgb kLabelFill = rgb(222, 222, 234);

// One item of the frame: a framing shape with its caption, drawn in the order of the tables.
enum class Shape { None, LabelBox, Sunken, Double, Etched };
struct FrameItem {
    Shape shape;
    int x1, y1, x2, y2;
    double size;         // caption font size
    const char* text;    // caption ("" for none)
    int tx, ty;          // caption point
    bool raised = true;  // a raised caption: white at the highlight, then its colour
    int hx = 1, hy = 1;  // highlight offset
    int colour = 0;      // text colour code; bright when `bright`
    bool bright = false;
};

constexpr FrameItem FRAME_FIRST[] = {
    {Shape::None, 0, 0, 0, 0, 16, "Message：", 830, 694},
    {Shape::None, 0, 0, 0, 0, 14, "※上記の各検査項目欄をクリックすることで基準値を", 470, 885, true, 1, 1, 1},
    {Shape::None, 0, 0, 0, 0, 14, "  参照することができます", 470, 903, true, 1, 1, 1},
    {Shape::Double, 1090, 128, 1144, 150, 16, "西暦", 1104, 132, false},
    {Shape::Double, 921, 153, 989, 175, 14, "食後時間", 928, 157, false},
    {Shape::LabelBox, 921, 17, 974, 44, 18, "氏 名", 926, 23},
    {Shape::LabelBox, 921, 49, 974, 76, 18, "カ ナ", 926, 54},
    {Shape::LabelBox, 921, 209, 981, 230, 16, "依頼元", 925, 212, true, 1, 0},
    {Shape::Sunken, 921, 263, 1041, 283, 16, "MAIN COMMENT", 935, 266},
};

constexpr FrameItem FRAME_REST[] = {
    {Shape::None, 0, 0, 0, 0, 12, "※注意：データを入力した際には、必ずエンター・キーを押す必要があります !", 8, 43,
     true, 1, 1, 1, true},
    {Shape::Etched, 824, 760, 1240, 937, 0, "", 0, 0},
    {Shape::None, 0, 0, 0, 0, 14, "(１)", 919, 295},
    {Shape::None, 0, 0, 0, 0, 14, "(２)", 919, 319},
    {Shape::None, 0, 0, 0, 0, 14, "(３)", 919, 343},
    {Shape::None, 0, 0, 0, 0, 14, "(４)", 919, 367},
    {Shape::Sunken, 457, 729, 590, 746, 12, "COMMENT(生化学) 1", 473, 732},
    {Shape::Sunken, 457, 753, 590, 770, 12, "COMMENT(生化学) 2", 473, 756},
    {Shape::Sunken, 457, 777, 590, 794, 12, "COMMENT(生化学) 3", 473, 780},
    {Shape::Sunken, 457, 801, 590, 818, 12, "COMMENT(生化学) 4", 473, 804},
    {Shape::Sunken, 457, 825, 590, 842, 12, "COMMENT(生化学) 5", 473, 828},
    {Shape::Sunken, 457, 849, 590, 866, 12, "COMMENT(生化学) 6", 473, 852},
    {Shape::Sunken, 921, 582, 1041, 602, 16, "血清情報", 949, 585},
    {Shape::Sunken, 921, 610, 965, 629, 16, "乳ビ", 928, 613},
    {Shape::Sunken, 1019, 610, 1061, 629, 16, "黄疸", 1025, 613},
    {Shape::Sunken, 1115, 610, 1157, 629, 16, "溶血", 1122, 613},
    {Shape::LabelBox, 456, 57, 589, 78, 16, "測　定　日", 486, 60},
    {Shape::LabelBox, 457, 698, 589, 719, 16, "依　頼　元", 486, 701},
    {Shape::Sunken, 1123, 49, 1237, 101, 12, "カナ入力では、苗字", 1126, 52, true, 0, 1},
    {Shape::None, 0, 0, 0, 0, 12, "と名の間を半角１文", 1126, 64, true, 0, 1},
    {Shape::None, 0, 0, 0, 0, 12, "字、空白をあけて下", 1126, 76, true, 0, 1},
    {Shape::None, 0, 0, 0, 0, 12, "さい", 1126, 88, true, 0, 1},
    {Shape::Sunken, 1010, 80, 1118, 101, 16, "1.男／2.女", 1022, 83},
    {Shape::Sunken, 1090, 105, 1239, 126, 16, "入力例：H15/02/05", 1096, 108},
};

constexpr FrameItem HEADER_LABELS[] = {
    {Shape::None, 0, 0, 0, 0, 14, "*実施年度:", 1077, 260},
    {Shape::None, 0, 0, 0, 0, 16, "　歳", 1037, 132},
};

constexpr FrameItem TOP_ROW_LABELS[] = {
    {Shape::LabelBox, 459, 10, 533, 38, 22, "ID.No.", 462, 14},
    {Shape::LabelBox, 9, 10, 123, 38, 22, "カルテID.", 15, 13},
    {Shape::LabelBox, 667, 10, 741, 38, 22, "DATE", 681, 14},
};

// The right and bottom edges of a rectangle.
void light_edges(Surface& s, int x1, int y1, int x2, int y2, Rgb colour) {
    s.line(x1, y2, x2, y2, colour);
    s.line(x2, y1, x2, y2, colour);
}

void draw_shape(Surface& s, Shape shape, int x1, int y1, int x2, int y2) {
    switch (shape) {
    case Shape::None: break;
    case Shape::LabelBox:
        s.set_draw_colour(kGreyLine);
        s.set_fill_colour(kLabelFill);
        s.filled_box(x1, y1, x2, y2);
        light_edges(s, x1, y1, x2, y2, kWhiteLine);
        break;
    case Shape::Sunken:
        s.box(x1, y1, x2, y2, kGreyLine);
        light_edges(s, x1, y1, x2, y2, kWhiteLine);
        break;
    case Shape::Double:
        s.box(x1, y1, x2, y2, kSilverLine);
        light_edges(s, x1, y1, x2, y2, kWhiteLine);
        s.box(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kGreyLine);
        light_edges(s, x1 + 1, y1 + 1, x2 - 1, y2 - 1, kWhiteLine);
        break;
    case Shape::Etched:
        s.box(x1 + 1, y1 + 1, x2 + 1, y2 + 1, kWhiteLine);
        s.box(x1, y1, x2, y2, kSilverLine);
        break;
    }
}

void raised_text(Surface& s, int x, int y, const std::string& text, int hx = 1, int hy = 1, int colour = 0,
                 bool bright = false) {
    s.set_text_colour(7, true);
    s.print_at(x + hx, y + hy, text);
    s.set_text_colour(colour, bright);
    s.print_at(x, y, text);
}

void draw_items(Surface& s, std::span<const FrameItem> items) {
    for (const FrameItem& item : items) {
        draw_shape(s, item.shape, item.x1, item.y1, item.x2, item.y2);
        if (*item.text == '\0') continue;
        s.set_font_face(kMincho);
        s.set_font_size(item.size);
        if (item.raised) {
            raised_text(s, item.tx, item.ty, item.text, item.hx, item.hy, item.colour, item.bright);
        } else {
            s.set_text_colour(item.colour, item.bright);
            s.print_at(item.tx, item.ty, item.text);
        }
    }
}

// The row captions of grid page 0, trailing blanks as shown.
// The option lists: those of a KIJUN.DA table list its entries as they stand, up to the first blank
// one within the table's count plus five; those of an IRAI.DA column number its lines. Either way the
// list position of an entry is its line number.
template <std::size_t M>
void fill_from_table(Control& combo, const std::array<std::string, M>& table, int count) {
    constexpr std::size_t N = M - 1;
    std::vector<ListItem> items{ListItem{""}};
    const int bound = std::min<int>(count + 5, static_cast<int>(N));
    for (int i = 1; i <= bound; ++i) {
        if (trimmed_view(table[static_cast<std::size_t>(i)]).empty()) break;
        items.push_back(ListItem{table[static_cast<std::size_t>(i)]});
    }
    combo.set_items(std::move(items));
}

// The entries of an IRAI.DA column up to `last`, each after its line number right-aligned in 3.
template <std::size_t M>
std::vector<ListItem> numbered_items(const std::array<std::string, M>& column, int last) {
    last = std::min<int>(last, static_cast<int>(M) - 1);
    std::vector<ListItem> items{ListItem{""}};
    for (int i = 1; i <= last; ++i) {
        const std::string_view entry = trimmed_view(column[static_cast<std::size_t>(i)]);
        if (entry.empty()) break;
        const std::string number = std::to_string(i);
        std::string text;
        text.reserve(5 + entry.size());
        text.append(number.size() < 3 ? 3 - number.size() : 0, ' ').append(number).append("  ").append(entry);
        items.push_back(ListItem{std::move(text)});
    }
    return items;
}

// The western birth year's box, recessed and empty; and the year in it, engraved.
void empty_year_box(Surface& s) {
    s.filled_box(1147, 128, 1239, 150, kFormBack);
    draw_shape(s, Shape::Double, 1147, 128, 1239, 150);
}

void year_text(Surface& s, const std::string& year) {
    s.set_font_face(kMincho);
    s.set_font_size(16);
    raised_text(s, 1152, 132, year + " 年");
}

}  // namespace

void EntryForm::draw_year_box() {
    Surface& s = form().surface();
    empty_year_box(s);
    if (!e().BIRTH_YEAR_WESTERN.empty()) year_text(s, e().BIRTH_YEAR_WESTERN);
}

void EntryForm::draw_frame_first() {
    Surface& s = form().surface();
    form().set_back_colour(kFormBack);
    s.clear();
    draw_items(s, FRAME_FIRST);
    // The year box, refilled so that no earlier visit's year remains.
    empty_year_box(s);
}

void EntryForm::check_screen() {
    const auto [w, h] = rt().desktop().screen_size();
    if (w < 1278 || h < 1022) {
        rt().dialogs().message_box(
            MessageRequest{"現在のディスプレイの解像度ではこのプログラムは使用できません。\r\n"
                           "ディスプレイの解像度は1280×1024ドット以上でご使用下さい。" +
                               std::string(18, ' '),
                           "Bad PC-system for this program", Buttons::Ok, Icon::Information, 1, FORM4});
        form().move(1, 1);
    } else {
        form().set_close_box(false);
    }
}

void EntryForm::read_option_flags() {
    ctl("CHECK2").set_font(Font{kMincho, 12});
    ctl("CHECK3").set_font(Font{kMincho, 12});
    // A flag that cannot be read counts as 0: its box stays without a tick.
    std::string confirm = "0";
    skip_failure([&] { retry_while_busy(rt(), [&] { confirm = cx_.env.read_setting(LBQ_F_DIA); }); });
    ctl("CHECK2").set_value(val(confirm) > 0 ? 1 : 0);
    e().LIPID_EDIT_FLAG = "0";
    skip_failure([&] { retry_while_busy(rt(), [&] { e().LIPID_EDIT_FLAG = cx_.env.read_setting(MESSE_OT); }); });
    ctl("CHECK3").set_value(val(e().LIPID_EDIT_FLAG) > 0 ? 1 : 0);
}

void EntryForm::draw_frame_rest() { draw_items(form().surface(), FRAME_REST); }

void EntryForm::show_mode_title() {
    std::string mode;
    skip_failure([&] { retry_while_busy(rt(), [&] { mode = cx_.env.read_setting(settings::IN_DATA); }); });
    // A mode that cannot be read leaves the title as it was.
    const double m = trimmed(mode).empty() ? 0 : val(mode);
    if (m == 1) s_.MODE_CAPTION = "Quorvale_検査データ編集";
    if (m == 2) s_.MODE_CAPTION = "Quorvale_検査データ入力／編集";
    form().set_caption(s_.MODE_CAPTION);
}

void EntryForm::draw_header_labels() {
    Surface& s = form().surface();
    draw_items(s, HEADER_LABELS);
    // The print-plan indicator's frame.
    s.box(1098, 549, 1187, 573, kWhiteLine);
    light_edges(s, 1098, 549, 1187, 573, kGreyLine);
    draw_shape(s, Shape::Etched, 920, 640, 1213, 680);
    // The marker strip and its marker beside row 14.
    s.filled_box(441, 89, 454, 687, kFormBack);
    s.set_draw_colour(kWhiteLine);
    s.set_fill_colour(kSilverLine);
    s.disc(448, 412, 3);
    s.disc(447, 411, 3, kGreyLine);
    draw_items(s, TOP_ROW_LABELS);
}

void EntryForm::format_controls() {
    static constexpr std::pair<const char*, const char*> LABELS[] = {
        {"EDIT309", "性 別"}, {"EDIT311", "生年月日"}, {"EDIT313", " 年  齢"},
        {"EDIT340", "住所"},  {"EDIT341", "職業"},     {"EDIT314", "健診名"},
    };
    for (const auto& [name, text] : LABELS) ctl(name).set_text(text);
    // The questionnaire label.
    Surface& s = form().surface();
    s.box(920, 394, 948, 484, kGreyLine);
    light_edges(s, 920, 394, 948, 484, kWhiteLine);
    s.box(921, 395, 947, 483, kSilverLine);
    s.set_font_size(14);
    static constexpr const char* QUESTIONNAIRE[] = {"ア", "ン", "ケ", "│", "ト"};
    for (int k = 0; k < 5; ++k) raised_text(s, 928, 402 + 15 * k, QUESTIONNAIRE[k]);
    ctl("VSCROLL1").set_focus();
    Control& meals = ctl("COMBO17");
    std::vector<ListItem> items;
    for (const char* entry : meal_timing_texts()) items.push_back(ListItem{entry});  // by the stored code
    meals.set_items(std::move(items));
}

void EntryForm::fill_option_lists() {
    const ReferenceMaster& ref = s_.reference;
    const auto& col = s_.request.MASTER_COL;
    fill_from_table(ctl("COMBO4"), ref.COMBO4_ENTRIES, ref.COMBO4_COUNT);
    fill_from_table(ctl("COMBO5"), ref.COMBO5_ENTRIES, ref.COMBO5_COUNT);
    ctl("COMBO6").set_items(numbered_items(col[2], 300));
    ctl("COMBO7").set_items(numbered_items(col[3], 300));
    const std::vector<ListItem> first_column = numbered_items(col[1], 299);
    for (const char* name : {"COMBO8", "COMBO9", "COMBO10", "COMBO11"}) ctl(name).set_items(first_column);
    const std::array<std::pair<const Table<ReferenceMaster::LIST_ENTRIES>*, int>, 4> titled = {{
        {&ref.COMBO12_ENTRIES, ref.COMBO12_COUNT},
        {&ref.COMBO13_ENTRIES, ref.COMBO13_COUNT},
        {&ref.COMBO14_ENTRIES, ref.COMBO14_COUNT},
        {&ref.COMBO15_ENTRIES, ref.COMBO15_COUNT},
    }};
    const std::array<const std::string*, 4> titles = {&ref.KIJUN_V13, &ref.KIJUN_V14, &ref.KIJUN_V15, &ref.KIJUN_V16};
    for (int k = 0; k < 4; ++k) {
        ctl("EDIT" + std::to_string(344 + k)).set_text(trimmed(*titles[static_cast<std::size_t>(k)]));
        fill_from_table(ctl("COMBO" + std::to_string(12 + k)), *titled[static_cast<std::size_t>(k)].first,
                        titled[static_cast<std::size_t>(k)].second);
    }
}

void EntryForm::write_page0_captions() {
    const grid::Page& page0 = grid::page_0();
    grid_.bind(form());
    for (int r = 1; r <= kGridRows; ++r)
        grid_.caption[static_cast<std::size_t>(r)]->set_text(page0.captions[static_cast<std::size_t>(r - 1)]);
}

void EntryForm::draw_birth_year() {
    EntryState& st = e();
    if (!(val(st.BIRTH_YEAR_WESTERN) > 0)) {
        // Only a year of exactly 0 (blank or no number) is derived from the era form of the birth date.
        if (val(st.BIRTH_YEAR_WESTERN) != 0) return;
        const std::string birth = trimmed(st.VISIT_BIRTH_DATE[kCurrent]);
        const Era* era = era_of_upper_letter(birth.substr(0, 1));
        if (era == nullptr) return;
        const int year = static_cast<int>(val(birth.size() > 1 ? birth.substr(1, 2) : ""));
        st.BIRTH_YEAR_WESTERN = std::to_string(western_year(*era, year));
    }
    year_text(form().surface(), st.BIRTH_YEAR_WESTERN);
}

}  // namespace qv::labedit
