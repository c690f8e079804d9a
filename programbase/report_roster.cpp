// The roster window of the report programs: the examinees of the roster files, one kana row at a time.
#include "common/numbers.h"
#include "common/roster_files.h"
#include "programbase/leaving.h"
#include "programbase/report_module.h"

#include <span>

namespace qv {

namespace {

// Ties a button of the window to the roster file it lists; `button` is both the control's name
// and, with "_ON" added, the name of its press event.
struct KanaRow {
    const char* button;
    const char* caption;
    std::string_view file;
    double size;
};
// The button numbers do not follow the kana order (BUTTON29 stands between 21 and 22), so handlers
// look a row up by name. The first entry is also the one listed when the window opens.
constexpr KanaRow kKanaRows[] = {
    {"BUTTON19", "あ", roster::ROW_FILES[0], 34}, {"BUTTON20", "か", roster::ROW_FILES[1], 34},
    {"BUTTON21", "さ", roster::ROW_FILES[2], 34}, {"BUTTON29", "た", roster::ROW_FILES[3], 34},
    {"BUTTON22", "な", roster::ROW_FILES[4], 34}, {"BUTTON23", "は", roster::ROW_FILES[5], 34},
    {"BUTTON24", "ま", roster::ROW_FILES[6], 34}, {"BUTTON25", "や", roster::ROW_FILES[7], 34},
    {"BUTTON26", "ら", roster::ROW_FILES[8], 34}, {"BUTTON27", "わ", roster::ROW_FILES[9], 34},
    {"BUTTON28", "ALL", roster::Z_ZENT, 30},
};

// A heading is a read-only edit box above the list, so its text is padded with blanks to sit over
// its column.
struct ColumnHead {
    const char* box;
    const char* text;
};
constexpr ColumnHead kColumnHeads[] = {
    {"EDIT337", "  氏名(カタカナ)"},  {"EDIT338", "  ID.No."},
    {"EDIT339", "       氏名(漢字)"}, {"EDIT363", " 性別"},
    {"EDIT364", "     生年月日"},     {"EDIT365", "     地 区 名"},
};

}  // namespace

ReportRoster::ReportRoster(ReportModule& m) : m_(m) {
    m.bind(*this, {{"FORM5_START", &ReportRoster::FORM5_START},
                   {"BUTTON18_ON", &ReportRoster::BUTTON18_ON},
                   {"B_FONTO", &ReportRoster::B_FONTO},
                   {"LIST3_DBLCLICK", &ReportRoster::LIST3_DBLCLICK}});
    // All kana buttons share one handler, which tells them apart by the event's name: "BUTTON19"
    // is bound as "BUTTON19_ON".
    for (const KanaRow& row : kKanaRows) m.bind(*this, {{std::string(row.button) + "_ON", &ReportRoster::KANA_ROW_ON}});
}

Form& ReportRoster::window() { return m_.rt().form("FORM5"); }

// Dresses the window, then lists the first kana row. Without roster files it shows a message and
// closes the window again through the cancel button's handler.
void ReportRoster::FORM5_START(Event& event) {
    Form& w = event.form ? *event.form : window();
    w.set_back_colour(kWindowColour);
    Control& list = w.control("LIST3");
    list.set_font(Font{.face = kMincho, .size = 24, .underline = true});
    list.resize(984, 606);
    // Must come before the next line: it puts every kana button back in Mincho, and Gothic then
    // marks the one whose file is listed.
    B_FONTO();
    w.control(kKanaRows[0].button).set_font_face(kGothic);
    w.control("BUTTON18").set_font(Font{kMincho, 24});
    w.control("BUTTON18").set_caption("キャンセル");
    for (const ColumnHead& head : kColumnHeads) {
        Control& box = w.control(head.box);
        box.set_font(Font{kMincho, 20});
        box.set_text(head.text);
    }
    list.clear_items();
    if (!roster::built(m_.state().DB_FOLDER)) {
        w.set_pointer(Pointer::Arrow);
        m_.rt().msgbox(
            "まだ名簿ファイルが生成されていませんのでこのプログラムは利用できません。このプログラムを利用するためには、"
            "「maintenance」の「名簿ファイル作成」を実行して下さい。",
            "名簿ファイル無し");
        // Closes the window and brings the main one back; the return after it keeps list_file from
        // reading files that were never built.
        BUTTON18_ON();
        return;
    }
    list_file(kKanaRows[0].file);
}

// Clears the mark of the chosen button by giving each its plain font and caption, so callers set
// the Gothic face afterwards.
void ReportRoster::B_FONTO() {
    Form& w = window();
    for (const KanaRow& row : kKanaRows) {
        Control& button = w.control(row.button);
        button.set_font(Font{kMincho, row.size});
        button.set_caption(row.caption);
    }
}

void ReportRoster::KANA_ROW_ON(Event& event) {
    const std::string_view handler(event.handler);
    for (const KanaRow& row : kKanaRows) {
        // Dropping the last three characters, "_ON", leaves the button's name: "BUTTON21_ON" gives
        // "BUTTON21", whose row names the file for さ.
        if (handler.substr(0, handler.size() - 3) != row.button) continue;
        B_FONTO();
        window().control(row.button).set_font_face(kGothic);
        list_file(row.file);
        return;
    }
}

// Replaces the list's content with one roster file; the old rows go first, so they do not stay on
// view during the read.
void ReportRoster::list_file(std::string_view name) {
    Form& w = window();
    Control& list = w.control("LIST3");
    list.clear_items();
    w.set_pointer(Pointer::Busy);
    const ReportState& s = m_.state();
    // Skips entry 0 of the area table, so index 0 of the view is AREA_NAME[1]. The table must hold
    // at least one entry, or the size would wrap.
    const std::span<const std::string> areas(s.AREA_NAME.data() + 1, s.AREA_NAME.size() - 1);
    std::vector<ListItem> items;
    for (roster::Row& row : roster::read_rows(s.DB_FOLDER / name, areas))
        items.push_back({std::move(row.text), static_cast<long>(val(row.id)), false});
    list.set_items(std::move(items));
    w.set_pointer(Pointer::Arrow);
}

// Also the common way out for the other handlers. It uses find_form, so a window that is not there
// is skipped and the main form is still shown.
void ReportRoster::BUTTON18_ON() {
    if (Form* open = m_.rt().find_form("FORM5")) open->close();
    m_.bring_to_front();
    show_main_again(m_.mainform());
}

// The examinee of the row lists their visits, as the ID box does; the ID is the roster line's own.
void ReportRoster::LIST3_DBLCLICK() {
    Runtime& rt = m_.rt();
    Form& w = window();
    const Control& list = w.control("LIST3");
    // With no row selected the ID becomes 0, which the next test turns away with a beep, as it
    // does a row whose stored ID is 0 or less.
    const long id = list.list_index() >= 0 ? list.item_data(list.list_index()) : 0;
    if (id <= 0) {
        rt.sound().beep();
        return;
    }
    w.set_pointer(Pointer::Busy);
    const std::vector<CollectedVisit> visits = m_.lookup().chain_visits(id);
    w.set_pointer(Pointer::Arrow);
    if (visits.empty()) {
        rt.msgbox(
            "このＩＤは使用できません。　　　　　\r\nただちに「maintenance」の「名簿ファイル作成」を実施して下さい。  "
            " ",
            "NO PATIENT");
    } else {
        // Done before MAINFORM_START runs below; an examinee without visits skips it and gets the
        // message instead.
        m_.prepare_rows(visits);
    }
    // Both outcomes end here. The window closes, so its form and list references must not be used
    // after this line.
    BUTTON18_ON();
    m_.list().MAINFORM_START();
}

void register_roster_form(FormResources& resources) {
    using K = ControlKind;
    FormSpec spec{
        .resource = "form5", .name = "FORM5", .caption = "名簿検索", .x = 8, .y = 8, .width = 1000, .height = 736};
    spec.font = Font{kGothic, 12};
    // Names must match those in kKanaRows and kColumnHeads, which are looked up at run time. The
    // heading boxes adjoin and span the list: the last starts at 824 and is 168 wide, ending at
    // 992, as the list does (8 + 984).
    const ControlRow rows[] = {
        {K::Edit, "EDIT337", 8, 8, 200, 26, "", nullptr, 0, control_flag::read_only},
        {K::Edit, "EDIT338", 208, 8, 104, 26, "", nullptr, 0, control_flag::read_only},
        {K::Edit, "EDIT339", 312, 8, 256, 26, "", nullptr, 0, control_flag::read_only},
        {K::Edit, "EDIT363", 568, 8, 80, 26, "", nullptr, 0, control_flag::read_only},
        {K::Edit, "EDIT364", 648, 8, 176, 26, "", nullptr, 0, control_flag::read_only},
        {K::Edit, "EDIT365", 824, 8, 168, 26, "", nullptr, 0, control_flag::read_only},
        {K::List, "LIST3", 8, 36, 984, 606},
        {K::Button, "BUTTON19", 8, 656, 64, 64},
        {K::Button, "BUTTON20", 80, 656, 64, 64},
        {K::Button, "BUTTON21", 152, 656, 64, 64},
        {K::Button, "BUTTON29", 224, 656, 64, 64},
        {K::Button, "BUTTON22", 296, 656, 64, 64},
        {K::Button, "BUTTON23", 368, 656, 64, 64},
        {K::Button, "BUTTON24", 440, 656, 64, 64},
        {K::Button, "BUTTON25", 512, 656, 64, 64},
        {K::Button, "BUTTON26", 584, 656, 64, 64},
        {K::Button, "BUTTON27", 656, 656, 64, 64},
        {K::Button, "BUTTON28", 728, 656, 96, 64},
        {K::Button, "BUTTON18", 840, 656, 152, 64},
    };
    for (const ControlRow& row : rows) spec.controls.push_back(control_spec(row));
    resources.add(std::move(spec));
}

}  // namespace qv
