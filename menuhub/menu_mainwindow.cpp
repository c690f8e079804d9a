// The main window's own handlers: start, counter, clock, facility name and leaving the menu.
#include "common/id_lookup.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/runtime_error.h"
#include "common/runtime_support.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "menuhub/forms.h"
#include "menuhub/main_window.h"
#include "menuhub/menu_context.h"
#include "menuhub/menu_files.h"
#include "menuhub/menuhub_module.h"
#include "programbase/busy_retry.h"
#include "programbase/leaving.h"
#include "programbase/start_retry.h"
#include "programbase/window_scan.h"
#include "runtime/program_start.h"

#include <cstdio>

namespace qv::menuhub {

namespace {

struct Label {
    const char* text;
    int x, y;
};
constexpr Label kLabels[] = {
    {"DATE ：", 50, 670}, {"施設名 ：", 30, 702}, {"LAST ID. ：", 545, 670}, {"RECORDS ：", 785, 670}};

// Whole records of a file opened only to read: a missing file holds none and is not created, and a
// partial last record (an append in progress on another workstation) is not counted.
std::size_t record_count_of(const std::filesystem::path& path, std::size_t record_length) {
    const auto file = open_existing(path, record_length);
    return file ? file->whole_record_count() : 0;
}

}  // namespace

MainWindow::MainWindow(MenuModule& module, MenuContext& cx) : cx_(cx) {
    module.bind(*this, {
                           {"MAINFORM_START", &MainWindow::MAINFORM_START},
                           {"BUTTON15_ON", &MainWindow::BUTTON15_ON},
                           {"TIMER1_TIMER", &MainWindow::TIMER1_TIMER},
                           {"EDIT2_CHANGE", &MainWindow::EDIT2_CHANGE},
                           {"EDIT2_SETFOCUS", &MainWindow::EDIT2_SETFOCUS},
                           {"EDIT2_KILLFOCUS", &MainWindow::EDIT2_KILLFOCUS},
                           {"BUTTON5_ON", &MainWindow::BUTTON5_ON},
                           {"MAINFORM_QUERYCLOSE", &MainWindow::MAINFORM_QUERYCLOSE},
                           {"MAINFORM_CLICK", &MainWindow::MAINFORM_CLICK},
                           {"MAINFORM_RESIZE", &MainWindow::MAINFORM_RESIZE},
                           {"MAINFORM_MOUSEMOVE", &MainWindow::MAINFORM_MOUSEMOVE},
                           {"RADIO1_ON", &MainWindow::RADIO1_ON},
                           {"RADIO2_ON", &MainWindow::RADIO2_ON},
                       });
}

Form& MainWindow::window() const { return cx_.main_window(); }

void MainWindow::MAINFORM_START() {
    Form& window = this->window();
    window.set_ime_mode(ImeMode::Off);
    window["TIMER1"].set_enabled(true);
    // From here a failing step is passed over and the next one runs.
    skip_failure([&] {
        window["EDIT2"].set_font(Font{kMincho, 20, true});
        for (const char* radio : {"RADIO1", "RADIO2"}) window[radio].set_font(Font{kGothic, 14});
        window["RADIO1"].set_caption("オンライン");
        window["RADIO2"].set_caption("マニュアル");
    });
    window.set_pointer(Pointer::Busy);
    Surface& s = window.surface();
    s.set_font(Font{kMincho, 20});
    for (const Label& label : kLabels) {
        s.set_text_colour_number(15);
        s.print_at(label.x + 1, label.y + 1, label.text);
        s.set_text_colour_number(1);
        s.print_at(label.x, label.y, label.text);
    }
    window.show();
    if (cx_.state.SCREEN_WIDTH < 1275 || cx_.state.SCREEN_HEIGHT < 1015) {
        window.set_pointer(Pointer::Arrow);
        cx_.rt.msgbox(
            "このディスプレイの解像度では本ソフトを実行できません。\r\n\r\n1280×1024ドット以上の解像度でご使用下さい。",
            "sorry!", Buttons::Ok, Icon::Information);
        cx_.end_menu();
    }
    window.set_pointer(Pointer::Arrow);  // a refusal's message under the normal pointer
    if (second_instance_refused(cx_.rt, "MENUHUB")) cx_.end_menu();
    window.set_pointer(Pointer::Busy);
    read_start_files();
    window.set_pointer(Pointer::Arrow);
    CHECK_RUNTIME_DLLS();
    window.set_pointer(Pointer::Arrow);
    window.set_focus();
}

// The files of the start, after the second-instance check, on the start's one retry (the entry mode, the facility
// name, the companion file's extension): a record held a moment is waited for. One still held past it is told and
// leaves its value not read (ENTRY_MODE none, FACILITY_NAME_READ false) and the steps after it not made; any other
// failure of a step is passed over, its value unset.
void MainWindow::read_start_files() {
    static_cast<void>(started_or_told(window(), {}, [this](StartSteps& steps) {
        steps.take(settings::IN_DATA.name, [this] {
            std::string mode;
            skip_failure([&] { mode = cx_.program.read_setting(settings::IN_DATA); });
            cx_.state.ENTRY_MODE = mode;
            cx_.show_entry_mode();
        });
        steps.take(settings::SISETUMEI.name, [this] {
            skip_failure([this] { read_facility_name(); });
            cx_.state.FACILITY_NAME_READ = true;
        });
        steps.take(tuke_2021::FILE_NAME, [this] { skip_failure([this] { EXTEND_TUKE_2021(); }); });
    }));
}

void MainWindow::read_facility_name() {
    const auto record =
        read_record_one(cx_.program.program_file(settings::SISETUMEI.name), settings::SISETUMEI.record_length);
    // The box shows the name without the field's padding, so that typing at its end stays in sight
    // and within the field; the save pads it again.
    if (record) cx_.state.FACILITY_NAME = right_trimmed(field_bytes::raw(*record, settings::SISETUMEI.field));
    window()["EDIT2"].set_text(cx_.state.FACILITY_NAME);
}

void MainWindow::CHECK_RUNTIME_DLLS() {
    if (runtime_support::count_missing(cx_.env.system_root) == 0) return;
    Form& window = this->window();
    skip_failure([&] {
        cx_.rt.msgbox(
            "\r\n本プログラムを良好に稼動するためにシステムの初期設定\r\n(ランタイムのインストール)を行います。\r\n\r\n"
            "(この操作は１度実施すれば次回から必要ありません) ",
            "Quorvale_システムの初期設定", Buttons::Ok, Icon::Information);
        window.disable();
        window.set_always_on_top(false);
        cx_.rt.sleep(0.05);
        cx_.rt.clipboard().clear();
        cx_.rt.clipboard().set_text(std::string(runtime_support::INSTALLER_TOKEN));
        start_program(cx_.rt, std::string(runtime_support::INSTALLER_PROGRAM), true);
        cx_.rt.sleep(0.05);
    });
    // The menu carries on whether or not the installer could run; one that is not installed is named.
    window.enable();
}

void MainWindow::EXTEND_TUKE_2021() {
    const std::size_t records = record_count_of(cx_.program.lab_file(data_file::FILE_NAME), data_file::RECORD_LENGTH);
    if (records == 0) return;
    extend_with_blank_records(cx_.program.lab_file(tuke_2021::FILE_NAME), tuke_2021::LAYOUT, records);
}

void MainWindow::BUTTON15_ON() {
    Form& window = this->window();
    window.set_pointer(Pointer::Busy);
    std::size_t RECORD_COUNT = 0;
    long LAST_ID = 0;
    // A failure leaves its value at 0, but for a record of IDNO that another workstation holds: that is read
    // again by the busy retry, and one still held is told by the error handler, the counter as it was.
    skip_failure(
        [&] { RECORD_COUNT = record_count_of(cx_.program.lab_file(data_file::FILE_NAME), data_file::RECORD_LENGTH); });
    try {
        reads_for_window(window, [&](const BusyRetry& retry) {
            try {
                LAST_ID = read_highest_issued_id(cx_.program.data_folder(), retry);
            } catch (const HeldInScan&) {
                throw;
            } catch (const RuntimeError&) {}
        });
    } catch (const RuntimeError&) {
        window.set_pointer(Pointer::Arrow);
        throw;
    }
    window["EDIT6"].set_text(std::to_string(LAST_ID));
    window["EDIT8"].set_text(std::to_string(RECORD_COUNT));
    window.set_focus();
    window.set_pointer(Pointer::Arrow);
}

void MainWindow::TIMER1_TIMER() {
    const DateTime now = cx_.rt.now();
    window()["EDIT4"].set_text(" " + now.date_text() + " ( " + now.time_text().substr(0, 5) + " )");
}

void MainWindow::EDIT2_CHANGE() {
    Form& window = this->window();
    Control& box = window["EDIT2"];
    std::string text = box.text();
    const auto crlf = text.find("\r\n");
    if (crlf == std::string::npos) return;
    text.erase(crlf, 2);
    cx_.state.FACILITY_NAME = text;
    box.set_text(cx_.state.FACILITY_NAME);
    window["TIMER1"].set_enabled(true);
    window.set_focus();
    cx_.state.FACILITY_NAME = right_trimmed(text);
    SAVE_FACILITY_NAME();
}

// The box is written back only where it shows the name stored or one typed there: a box never filled from
// SISETUMEI, and left empty, is not written over the name the file holds.
bool MainWindow::facility_name_to_store() const {
    return cx_.state.FACILITY_NAME_READ || !right_trimmed(window()["EDIT2"].text()).empty();
}

void MainWindow::EDIT2_SETFOCUS() {
    window()["TIMER1"].set_enabled(false);
    window().set_ime_mode(ImeMode::Hiragana);
}

void MainWindow::EDIT2_KILLFOCUS() { window()["TIMER1"].set_enabled(true); }

// A name still held elsewhere is told and stays in the box as typed, for another try.
bool MainWindow::SAVE_FACILITY_NAME() {
    if (!cx_.program.write_setting(window(), settings::SISETUMEI, cx_.state.FACILITY_NAME)) return false;
    cx_.state.FACILITY_NAME_READ = true;
    return true;
}

// The menu ends once the name is stored; a name that could not be stored keeps the menu open.
void MainWindow::BUTTON5_ON() {
    if (facility_name_to_store()) {
        cx_.state.FACILITY_NAME = right_trimmed(window()["EDIT2"].text());
        if (!SAVE_FACILITY_NAME()) return;
    }
    cx_.rt.sleep(0.02);
    cx_.end_menu();
}

void MainWindow::MAINFORM_QUERYCLOSE(Event& event) {
    if (event.reason == CloseReason::LogOff) {
        // A log-off cannot be answered and is never cancelled: the name is stored on the one retry, told to no one,
        // and every window is let go, so that each open sub-menu's close runs too and the menu ends with the last.
        if (!facility_name_to_store()) return;
        cx_.state.FACILITY_NAME = right_trimmed(window()["EDIT2"].text());
        cx_.program.write_setting_on_the_way_out(window(), settings::SISETUMEI, cx_.state.FACILITY_NAME);
        return;
    }
    // The window stays when saving the name fails: the name is told, or the error handler reports it.
    event.cancel = true;
    BUTTON5_ON();
}

void MainWindow::MAINFORM_CLICK() { window().set_ime_mode(ImeMode::Off); }

void MainWindow::MAINFORM_RESIZE() {
    Form& window = this->window();
    if (window.width() != 1024 || window.height() != 768) window.move(window.x(), window.y(), 1024, 768);
}

void MainWindow::write_entry_mode(std::string_view mode) {
    if (cx_.program.write_setting(window(), settings::IN_DATA, mode)) cx_.state.ENTRY_MODE = std::string(mode);
    else cx_.show_entry_mode();
}

void MainWindow::RADIO1_ON() {
    Form& window = this->window();
    window["BUTTON6"].set_caption(kOnlineCaption);
    const bool online = window["RADIO1"].value() == 1;
    window["RADIO2"].set_value(online ? 0 : 1);
    write_entry_mode(online ? "1" : "2");
}

void MainWindow::RADIO2_ON() {
    Form& window = this->window();
    window["BUTTON6"].set_caption(kManualCaption);
    const bool manual = window["RADIO2"].value() == 1;
    window["RADIO1"].set_value(manual ? 0 : 1);
    write_entry_mode(manual ? "2" : "1");
}

}  // namespace qv::menuhub
