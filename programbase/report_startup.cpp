// Start-up and settings of a report program: the main line, the master tables, the list count, the
// choice of the database file, RESET, the close box and the end button.
#include "common/data_folders.h"
#include "common/data_path.h"
#include "common/masters.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "programbase/leaving.h"
#include "programbase/list_count.h"
#include "programbase/report_module.h"
#include "programbase/report_window.h"
#include "programbase/start_retry.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {

constexpr Rgb kFrameColour = kNavy;

// Master line k, counted from 1, goes to slot k, so slot 0 is never written and an index stored in
// a record can be used directly as the subscript. Lines past slot N - 1 are dropped: a table of 26
// takes 25 lines. Slots after the last line keep their earlier text.
template <std::size_t N>
void fill_column(std::array<std::string, N>& table, const std::vector<MasterLine>& lines, std::size_t value_no,
                 bool trim) {
    for (std::size_t k = 1; k <= lines.size() && k < N; ++k) {
        const std::string& v = value(lines[k - 1], value_no);
        table[k] = trim ? trimmed(v) : v;
    }
}

// The data-entry window's option lists: COMBOk lists value `v` of the lines, and counts the lines that
// give it an entry; lists 12 to 15 take their titles from the last line.
void read_option_lists(ReportState& s, const std::vector<MasterLine>& kijun) {
    using namespace kijun_da;
    // Each pair is a list number and the master value it shows. List 4 uses the same value that
    // READ_SETTINGS puts in AREA_NAME.
    static constexpr std::pair<int, Value> kLists[] = {{4, AREA_NAME},  {5, KIJUN_V8},   {12, KIJUN_V9},
                                                       {13, KIJUN_V10}, {14, KIJUN_V11}, {15, KIJUN_V12}};
    for (const auto& [k, v] : kLists) {
        const auto list = static_cast<std::size_t>(k);
        fill_column(s.COMBO_ENTRIES[list], kijun, v, true);
        // The count is of entries that are not blank, not the number of the last filled slot:
        // lines "a", blank, "c" count 2, while "c" stands in slot 3.
        s.COMBO_COUNT[list] = static_cast<int>(std::count_if(
            kijun.begin(), kijun.end(), [v = v](const MasterLine& line) { return !trimmed(value(line, v)).empty(); }));
        // Titles follow on from KIJUN_V13: list 12 takes that value and list 15 the third after
        // it. An empty master has no last line, so its title is set empty before back() could be
        // called.
        if (k >= 12) s.LIST_TITLE[list] = kijun.empty() ? std::string() : value(kijun.back(), KIJUN_V13 + (list - 12));
    }
}

}  // namespace

// The close box and the end button share one handler, so both leave the program the same way.
ReportStartup::ReportStartup(ReportModule& m) : m_(m) {
    m.bind(*this, {{"MAINFORM_QUERYCLOSE", &ReportStartup::MAINFORM_QUERYCLOSE},
                   {"BUTTON56_ON", &ReportStartup::MAINFORM_QUERYCLOSE},
                   {"KENSUU_ON", &ReportStartup::KENSUU_ON},
                   {"BUTTON16_ON", &ReportStartup::BUTTON16_ON}});
}

// The window is painted first, then the reads run inside start(), so that a held file meets the
// retry there. DB_FOLDER must be set before READ_SETTINGS, which takes both masters and the ECG
// texts from that folder.
void ReportStartup::main_line() {
    Runtime& rt = m_.rt();
    Form& main = m_.mainform();
    main.set_back_colour(kWindowColour);
    main.surface().clear();
    ReportState& s = m_.s();
    start([&](StartSteps& steps) {
        steps.take(settings::DDRR.name, [&] { s.DATA_DRIVE = m_.env().read_data_drive(); });
        s.DB_FOLDER = m_.env().data_folder();
        ensure_data_folders(m_.env().program_folder());
        draw_captions();
        // The program's own texts come second, so they win where both tables name a control. An
        // entry with an empty text changes the control's font only.
        for (std::span<const ControlText> texts : {kListWindowTexts, m_.config().control_texts}) {
            for (const ControlText& c : texts) {
                Control& control = m_.ctl(std::string(c.control));
                control.set_font(Font{kMincho, c.size});
                if (!c.text.empty()) control.set_text(std::string(c.text));
            }
        }
        // This stands before the busy display and READ_SETTINGS, so a refused second instance ends
        // without loading the masters.
        if (second_instance_refused(rt, m_.config().program)) rt.end();
        m_.busy(true);
        READ_SETTINGS(steps);
    });
    // Busy is switched off after start() has returned, once its steps are over.
    m_.busy(false);
}

// The program takes no lock; a record held past the retry leaves by the menu as the close does.
void ReportStartup::start(const std::function<void(StartSteps&)>& steps) {
    start_or_leave(m_.mainform(), {ShowMode::Normal, kMenuFileBlank, 0.3}, {}, steps);
}

// exchange() hands back the old flag while setting it, so `first` is true on the first call only.
// The flag is set before the read begins, so a call made during that read already counts as a
// later one. The lambda lets build_read run its steps under the same retry as main_line.
bool ReportStartup::window_reads(const std::function<void(const FileRead&)>& read) {
    const bool first = !std::exchange(window_started_, true);
    return build_read(
        m_.mainform(), first, [this](const auto& steps) { start(steps); }, read);
}

void ReportStartup::draw_captions() {
    Surface& s = m_.mainform().surface();
    for (const FramedCaption& c : list_window_captions(m_.config().title, m_.config().caption_shift)) {
        // The box comes first because the two white lines are drawn over its right and bottom
        // edges, which gives the frame its relief.
        s.box(c.x1, c.y1, c.x2, c.y2, kFrameColour);
        s.line(c.x2, c.y1, c.x2, c.y2, kWhite);
        s.line(c.x1, c.y2, c.x2, c.y2, kWhite);
        s.set_font(Font{kMincho, c.size});
        // The silver text is a shadow: the black copy goes one unit up and to the left and must be
        // drawn after it, or the shadow would cover the caption.
        s.set_text_colour(kSilver);
        s.print_at(c.x, c.y, std::string(c.text));
        s.set_text_colour(kBlack);
        s.print_at(c.x - 1, c.y - 1, std::string(c.text));
    }
}

// Loads the row limit and the masters into the shared state. The ECG tables are cleared and their
// count set to 0 before they are filled, so reading again replaces the entries instead of adding
// to them.
void ReportStartup::READ_SETTINGS(StartSteps& steps) {
    ReportState& s = m_.s();
    const SettingsFile& count = m_.config().list.list_count;
    steps.take(count.name, [&] { s.ROW_LIMIT = m_.env().read_setting(count); });
    std::fill(s.ECG_CODES.begin(), s.ECG_CODES.end(), std::string());
    std::fill(s.ECG_TEXTS.begin(), s.ECG_TEXTS.end(), std::string());
    s.ECG_COUNT = 0;
    for (const EcgEntry& e : ecg_entries(master_lines(s.DB_FOLDER, ekg::EKG_LONG))) {
        // The count goes up before it is used as the slot, so the first entry is in slot 1 and
        // ECG_COUNT is also the number of the last one filled.
        ++s.ECG_COUNT;
        s.ECG_CODES[static_cast<std::size_t>(s.ECG_COUNT)] = e.code;
        s.ECG_TEXTS[static_cast<std::size_t>(s.ECG_COUNT)] = e.text;
    }
    const std::vector<MasterLine> kijun = master_lines(s.DB_FOLDER, kijun_da::FORMAT);
    // Limits, units and area names are trimmed here.
    fill_column(s.REF_LOW_M, kijun, kijun_da::LOW_MALE, true);
    fill_column(s.REF_HIGH_M, kijun, kijun_da::HIGH_MALE, true);
    fill_column(s.REF_LOW_F, kijun, kijun_da::LOW_FEMALE, true);
    fill_column(s.REF_HIGH_F, kijun, kijun_da::HIGH_FEMALE, true);
    fill_column(s.REF_UNIT, kijun, kijun_da::UNIT, true);
    fill_column(s.AREA_NAME, kijun, kijun_da::AREA_NAME, true);
    const std::vector<MasterLine> irai = master_lines(s.DB_FOLDER, irai_da::FORMAT);
    // The request master keeps its blanks, unlike the one above; request_name trims the requester
    // and checkup names when it looks them up.
    fill_column(s.REQUESTER_NAME, irai, irai_da::REQUESTER_NAME, false);
    fill_column(s.CHECKUP_NAME, irai, irai_da::CHECKUP_NAME, false);
    fill_column(s.STAIN_CODE_TEXT, irai, irai_da::STAIN_CODE_TEXT, false);
    fill_column(s.IRAI_LIST7, irai, irai_da::IRAI_LIST7, false);
    fill_column(s.MATERIAL_TEXT, irai, irai_da::MATERIAL_TEXT, false);
    fill_column(s.STOOL_STATE_TEXT, irai, irai_da::STOOL_STATE_TEXT, false);
    fill_column(s.STOOL_COLOUR_TEXT, irai, irai_da::STOOL_COLOUR_TEXT, false);
    fill_column(s.MASTER_COL1, irai, irai_da::IRAI_LIST1, false);
    read_option_lists(s, kijun);
}

void ReportStartup::MAINFORM_QUERYCLOSE() { leave_to_menu(m_.rt(), MenuStart{ShowMode::Normal, kMenuFileBlank, 0.3}); }

// The new count is saved first, and ROW_LIMIT follows only when write_setting reports success, so
// the running list and the settings file do not part.
void ReportStartup::KENSUU_ON() {
    ReportState& s = m_.s();
    const ListConfig& list = m_.config().list;
    const std::string count =
        ask_list_count(m_.rt(), s.ROW_LIMIT, list.list_count_form, list.refusals.empty_count, list.list_count_prompt);
    if (m_.env().write_setting(m_.mainform(), list.list_count, count)) s.ROW_LIMIT = count;
}

// Cancel at the message leaves everything as it was. Cancel in the file dialog keeps the folder,
// but still goes on to bring the window forward and rebuild the list.
void ReportStartup::DBFILE_ON() {
    Runtime& rt = m_.rt();
    ReportState& s = m_.s();
    const Answer go = rt.msgbox(
        "データベース用ファイルとして「データドライブ設定」で設定した、「LABFILES」フォルダ内の「DATA」"
        "ファイルをオープンして選択して下さい。\r\n",
        "ＤＢ用ファイル（ＤＡＴＡ）の選択", Buttons::OkCancel, Icon::Information, &m_.mainform());
    if (go == Answer::Cancel) return;
    // A window kept on top could cover the file dialog.
    m_.mainform().set_always_on_top(false);
    const std::string chosen = rt.dialogs().open_file(
        FileOpenRequest{"ＤＢ用ファイルの選択", s.DB_FOLDER.string(), "DATA", "(DATA)", "DATA", &m_.mainform()});
    // Only the folder of the chosen file matters; its name is dropped. Joining the folder with ""
    // adds the closing separator, so a file D:\LABFILES\DATA gives the pointer text D:\LABFILES\.
    if (!is_cancelled(chosen) && !chosen.empty()) {
        const std::filesystem::path folder = std::filesystem::path(chosen).parent_path();
        // The pointer keeps what fits of the folder, cut where a whole character ends. The list reads the
        // folder the pointer holds.
        if (m_.env().write_setting(m_.mainform(), settings::DATA_P,
                                   sjis_cut((folder / "").string(), static_cast<int>(settings::POINTER_WIDTH))))
            s.DB_FOLDER = folder;
    }
    m_.bring_to_front();
    m_.busy(true);
    m_.list().MAINFORM_START();
    m_.strip().erase();
    m_.empty_search_boxes();
    m_.busy(false);
}

void ReportStartup::BUTTON16_ON() {
    m_.list().MAINFORM_START();
    m_.strip().erase();
    m_.empty_search_boxes();
    // The first date is selected only when the box has entries, since an empty list has no entry
    // 0.
    Control& dates = m_.ctl("COMBO1");
    if (dates.item_count() > 0) dates.set_list_index(0);
    m_.busy(false);
}

}  // namespace qv
