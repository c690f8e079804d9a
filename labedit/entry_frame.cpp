// The data-entry form's frame, painted anew on every opening from tables worked out once, and the
// formatting of its controls: the labels and frames of the surface, the title by entry mode, the option
// lists and the page-0 captions.
#include "common/dates.h"
#include "common/numbers.h"
#include "common/result_rules.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "labedit/entry_buttons.h"
#include "labedit/entry_form.h"
#include "labedit/entry_layout.h"
#include "labedit/grid_pages.h"
#include "programbase/busy_retry.h"
#include "runtime/page_items.h"

#include <array>

namespace qv::labedit {

namespace {

constexpr Rgb kLabelFill = rgb(222, 222, 234);

// Captions are grey unless they say otherwise.
constexpr TextLook caption(double points, Rgb ink = kGrey) { return TextLook{kMincho, points, ink}; }

// The frame's looks, each a few items of a page table.
// A caption raised off the form: white at the highlight offset, then its colour over it.
constexpr std::array<PageItem, 2> raised(int x, int y, std::string_view text, TextLook look, int hx = 1, int hy = 1) {
    TextLook light = look;
    light.ink = kWhite;
    return {PageText{double(x + hx), double(y + hy), text, light}, PageText{double(x), double(y), text, look}};
}
// The right and bottom edges of a rectangle, lit or shaded.
constexpr std::array<PageItem, 2> edges(int x1, int y1, int x2, int y2, Rgb ink) {
    return {PageLine{double(x1), double(y2), double(x2), double(y2), {ink}},
            PageLine{double(x2), double(y1), double(x2), double(y2), {ink}}};
}
constexpr PageBox outline(int x1, int y1, int x2, int y2, Rgb ink) {
    return PageBox{double(x1), double(y1), double(x2), double(y2), {ink}};
}
// A caption's box: filled, outlined in grey and lit along its right and bottom edges.
constexpr auto label_box(int x1, int y1, int x2, int y2) {
    return page_table(PageFill{double(x1), double(y1), double(x2), double(y2), kLabelFill, {kGrey}},
                      edges(x1, y1, x2, y2, kWhite));
}
// Pressed into the form: a grey outline lit along its right and bottom edges.
constexpr auto sunken(int x1, int y1, int x2, int y2) {
    return page_table(outline(x1, y1, x2, y2, kGrey), edges(x1, y1, x2, y2, kWhite));
}
// Pressed in twice: a silver outline, and a grey one inside it, each lit.
constexpr auto double_sunken(int x1, int y1, int x2, int y2) {
    return page_table(outline(x1, y1, x2, y2, kSilver), edges(x1, y1, x2, y2, kWhite),
                      outline(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kGrey), edges(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kWhite));
}
// A groove: a white outline one dot down and right of a silver one.
constexpr auto etched(int x1, int y1, int x2, int y2) {
    return page_table(outline(x1 + 1, y1 + 1, x2 + 1, y2 + 1, kWhite), outline(x1, y1, x2, y2, kSilver));
}

// clang-format off
constexpr auto kFrameFirst = page_table(
    raised(830, 694, "Message：", caption(16)),
    raised(470, 885, "※上記の各検査項目欄をクリックすることで基準値を", caption(14, kNavy)),
    raised(470, 903, "  参照することができます", caption(14, kNavy)),
    double_sunken(1090, 128, 1144, 150), PageText{1104, 132, "西暦", caption(16)},
    double_sunken(921, 153, 989, 175),   PageText{928, 157, "食後時間", caption(14)},
    label_box(921, 17, 974, 44),         raised(926, 23, "氏 名", caption(18)),
    label_box(921, 49, 974, 76),         raised(926, 54, "カ ナ", caption(18)),
    label_box(921, 209, 981, 230),       raised(925, 212, "依頼元", caption(16), 1, 0),
    sunken(921, 263, 1041, 283),         raised(935, 266, "MAIN COMMENT", caption(16)));

constexpr auto kFrameRest = page_table(
    raised(8, 43, "※注意：データを入力した際には、必ずエンター・キーを押す必要があります !", caption(12, kBlue)),
    etched(824, 760, 1240, 937),
    raised(919, 295, "(１)", caption(14)), raised(919, 319, "(２)", caption(14)),
    raised(919, 343, "(３)", caption(14)), raised(919, 367, "(４)", caption(14)),
    sunken(457, 729, 590, 746),    raised(473, 732, "COMMENT(生化学) 1", caption(12)),
    sunken(457, 753, 590, 770),    raised(473, 756, "COMMENT(生化学) 2", caption(12)),
    sunken(457, 777, 590, 794),    raised(473, 780, "COMMENT(生化学) 3", caption(12)),
    sunken(457, 801, 590, 818),    raised(473, 804, "COMMENT(生化学) 4", caption(12)),
    sunken(457, 825, 590, 842),    raised(473, 828, "COMMENT(生化学) 5", caption(12)),
    sunken(457, 849, 590, 866),    raised(473, 852, "COMMENT(生化学) 6", caption(12)),
    sunken(921, 582, 1041, 602),   raised(949, 585, "血清情報", caption(16)),
    sunken(921, 610, 965, 629),    raised(928, 613, "乳ビ", caption(16)),
    sunken(1019, 610, 1061, 629),  raised(1025, 613, "黄疸", caption(16)),
    sunken(1115, 610, 1157, 629),  raised(1122, 613, "溶血", caption(16)),
    label_box(456, 57, 589, 78),   raised(486, 60, "測　定　日", caption(16)),
    label_box(457, 698, 589, 719), raised(486, 701, "依　頼　元", caption(16)),
    sunken(1123, 49, 1237, 101),   raised(1126, 52, "カナ入力では、苗字", caption(12), 0, 1),
                                   raised(1126, 64, "と名の間を半角１文", caption(12), 0, 1),
                                   raised(1126, 76, "字、空白をあけて下", caption(12), 0, 1),
                                   raised(1126, 88, "さい", caption(12), 0, 1),
    sunken(1010, 80, 1118, 101),   raised(1022, 83, "1.男／2.女", caption(16)),
    sunken(1090, 105, 1239, 126),  raised(1096, 108, "入力例：H15/02/05", caption(16)));

// The header's labels, the print-plan indicator's frame, the hint area's groove and the marker strip.
constexpr auto kHeaderLabels = page_table(
    raised(1077, 260, "*実施年度:", caption(14)),
    raised(1037, 132, "　歳", caption(16)),
    outline(1098, 549, 1187, 573, kWhite), edges(1098, 549, 1187, 573, kGrey),
    etched(920, 640, 1213, 680),
    shaded_cell(441, 89, 454, 687, kFormBack));

constexpr auto kTopRowLabels = page_table(
    label_box(459, 10, 533, 38), raised(462, 14, "ID.No.", caption(22)),
    label_box(9, 10, 123, 38),   raised(15, 13, "カルテID.", caption(22)),
    label_box(667, 10, 741, 38), raised(681, 14, "DATE", caption(22)));

// The questionnaire's label, its characters one under another.
constexpr auto kQuestionnaire = page_table(
    sunken(920, 394, 948, 484), outline(921, 395, 947, 483, kSilver),
    raised(928, 402, "ア", caption(14)), raised(928, 417, "ン", caption(14)), raised(928, 432, "ケ", caption(14)),
    raised(928, 447, "│", caption(14)), raised(928, 462, "ト", caption(14)));

// The western birth year's box, recessed and empty.
constexpr auto kYearBox = page_table(shaded_cell(1147, 128, 1239, 150, kFormBack),
                                     double_sunken(1147, 128, 1239, 150));
// clang-format on

// A fixed table above, worked out once and laid down at every opening.
template <const auto& kTable>
void draw_fixed(Surface& s) {
    static const SurfaceDrawing drawing(kTable);
    drawing.draw(s);
}

// The option lists: those of a KIJUN.DA table list its entries as they stand, up to the first blank
// one within the table's count plus five; those of an IRAI.DA column number its lines. Either way the
// list position of an entry is its line number.
template <std::size_t M>
void fill_from_table(Control& combo, const std::array<std::string, M>& table, int count) {
    constexpr std::size_t kLast = M - 1;
    std::vector<ListItem> items{ListItem{""}};
    const int bound = std::min<int>(count + 5, static_cast<int>(kLast));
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

// The year in the year box, engraved.
void year_text(Surface& s, const std::string& year) {
    const std::string text = year + " 年";
    draw_page_items(s, raised(1152, 132, text, caption(16)));
}

}  // namespace

void EntryForm::draw_year_box() {
    Surface& s = form().surface();
    draw_fixed<kYearBox>(s);
    if (!e().BIRTH_YEAR_WESTERN.empty()) year_text(s, e().BIRTH_YEAR_WESTERN);
}

void EntryForm::draw_frame_first() {
    Surface& s = form().surface();
    form().set_back_colour(kFormBack);
    s.clear();
    draw_fixed<kFrameFirst>(s);
    // The year box, refilled so that no earlier visit's year remains.
    draw_fixed<kYearBox>(s);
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

void EntryForm::read_on_opening(BusyAction& opening, std::vector<std::string>& held, std::string_view file,
                                const std::function<void()>& read) {
    try {
        skip_failure([&] { opening.retry(read); });
    } catch (const RuntimeError& e) {
        if (held_elsewhere(e)) held = {std::string(file)};
        throw;
    }
}

void EntryForm::read_option_flags(BusyAction& opening, std::vector<std::string>& held) {
    ctl("CHECK2").set_font(Font{kMincho, 12});
    ctl("CHECK3").set_font(Font{kMincho, 12});
    // A flag that cannot be read counts as 0: its box stays without a tick.
    std::string confirm = "0";
    read_on_opening(opening, held, LBQ_F_DIA.name, [&] { confirm = cx_.env.read_setting(LBQ_F_DIA); });
    ctl("CHECK2").set_value(val(confirm) > 0 ? 1 : 0);
    e().LIPID_EDIT_FLAG = "0";
    read_on_opening(opening, held, MESSE_OT.name, [&] { e().LIPID_EDIT_FLAG = cx_.env.read_setting(MESSE_OT); });
    ctl("CHECK3").set_value(val(e().LIPID_EDIT_FLAG) > 0 ? 1 : 0);
}

void EntryForm::draw_frame_rest() { draw_fixed<kFrameRest>(form().surface()); }

void EntryForm::show_mode_title(BusyAction& opening, std::vector<std::string>& held) {
    std::string mode;
    read_on_opening(opening, held, settings::IN_DATA.name, [&] { mode = cx_.env.read_setting(settings::IN_DATA); });
    // A mode that cannot be read leaves the title as it was.
    const double m = trimmed(mode).empty() ? 0 : val(mode);
    if (m == 1) s_.MODE_CAPTION = "Quorvale_検査データ編集";
    if (m == 2) s_.MODE_CAPTION = "Quorvale_検査データ入力／編集";
    form().set_caption(s_.MODE_CAPTION);
}

void EntryForm::draw_header_labels() {
    Surface& s = form().surface();
    draw_fixed<kHeaderLabels>(s);
    // The marker beside row 14.
    s.set_draw_colour(kWhite);
    s.set_fill_colour(kSilver);
    s.disc(448, 412, 3);
    s.disc(447, 411, 3, kGrey);
    draw_fixed<kTopRowLabels>(s);
}

void EntryForm::format_controls() {
    static constexpr std::pair<const char*, const char*> kLabels[] = {
        {"EDIT309", "性 別"}, {"EDIT311", "生年月日"}, {"EDIT313", " 年  齢"},
        {"EDIT340", "住所"},  {"EDIT341", "職業"},     {"EDIT314", "健診名"},
    };
    for (const auto& [name, text] : kLabels) ctl(name).set_text(text);
    // The questionnaire label.
    draw_fixed<kQuestionnaire>(form().surface());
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
    const std::array<std::pair<const Table<ReferenceMaster::kListEntries>*, int>, 4> titled = {{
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
        grid_.caption[static_cast<std::size_t>(r)]->set_text(
            std::string(page0.captions[static_cast<std::size_t>(r - 1)]));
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
