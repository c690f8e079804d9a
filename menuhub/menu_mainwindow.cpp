// The main window's own handlers: start, counter, clock, facility name and leaving the menu.
#include "common/layouts_index.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/runtime_support.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "menuhub/forms.h"
#include "menuhub/menu_files.h"
#include "menuhub/menuhub_module.h"

#include <cstdio>

namespace qv::menuhub {

namespace {

struct Label {
    const char* text;
    int x, y;
};
constexpr Label kLabels[] = {{"DATE ：", 50, 670}, {"施設名 ：", 30, 702}, {"LAST ID. ：", 545, 670}, {"RECORDS ：", 785, 670}};

// The counter waits this many times 0.1 s for a file another workstation holds, then reports.
constexpr int kCounterRetries = 50;


std::size_t record_count_of(const std::filesystem::path& path, std::size_t record_length) {
    return RecordFile(path, record_length).record_count();
}

}  // namespace

void MenuModule::MAINFORM_START() {
    Form& window = main_window();
    window.set_ime_mode(ImeMode::Off);
    window["TIMER1"].set_enabled(true);
    // From here a failing step is passed over and the next one runs.
    skip_failure([&] {
        window["EDIT2"].set_font(Font{kMincho, 20, true});
        for (const char* radio : {"RADIO1", "RADIO2"}) window[radio].set_font(Font{kGothic, 14});
        window["RADIO1"].set_caption("オンライン");
        window["RADIO2"].set_caption("マニュアル");
    });
    skip_failure([&] { read_entry_mode(); });
    busy(window, true);
    Surface& s = window.surface();
    s.set_font(Font{kMincho, 20});
    for (const Label& label : kLabels) {
        s.set_text_colour_number(15);
        s.print_at(label.x + 1, label.y + 1, label.text);
        s.set_text_colour_number(1);
        s.print_at(label.x, label.y, label.text);
    }
    window.show();
    if (screen_width_ < 1275 || screen_height_ < 1015) {
        busy(window, false);
        rt().msgbox("このディスプレイの解像度では本ソフトを実行できません。\r\n\r\n1280×1024ドット以上の解像度でご使用下さい。",
                    "sorry!", Buttons::Ok, Icon::Information);
        end_menu();
    }
    if (!rt().instance().acquire("MENUHUB")) {
        busy(window, false);
        rt().msgbox("既に同じアプリケ－ションが起動されています。", "PREVINSTANCE !", Buttons::Ok, Icon::Information);
        end_menu();
    }
    skip_failure([&] { read_facility_name(); });
    busy(window, false);
    check_runtime_files();
    skip_failure([&] { extend_tuke_2021(); });
    busy(window, false);
    window.set_focus();
}

void MenuModule::read_entry_mode() {
    const std::string entry_mode = read_setting(settings::IN_DATA);
    Form& window = main_window();
    const double value = val(entry_mode);
    if (value == 1 || value == 2) {
        window["RADIO1"].set_value(value == 1 ? 1 : 0);
        window["RADIO2"].set_value(value == 2 ? 1 : 0);
        window["BUTTON6"].set_caption(value == 1 ? kOnlineCaption : kManualCaption);
    }
}

void MenuModule::read_facility_name() {
    RecordFile file(program_file(settings::SISETUMEI.name), settings::SISETUMEI.record_length);
    if (file.record_count() > 0) facility_name_ = field_bytes::raw(file.read_bytes(1), settings::SISETUMEI.field);
    file.close();
    main_window()["EDIT2"].set_text(facility_name_);
}

void MenuModule::check_runtime_files() {
    if (runtime_support::count_missing(env_.system_root) == 0) return;
    Form& window = main_window();
    skip_failure([&] {
        rt().msgbox("\r\n本プログラムを良好に稼動するためにシステムの初期設定\r\n(ランタイムのインストール)を行います。\r\n\r\n"
                    "(この操作は１度実施すれば次回から必要ありません) ",
                    "Quorvale_システムの初期設定", Buttons::Ok, Icon::Information);
        window.disable();
        window.set_always_on_top(false);
        rt().sleep(0.05);
        rt().clipboard().clear();
        rt().clipboard().set_text(std::string(runtime_support::INSTALLER_TOKEN));
        rt().programs().start(std::string(runtime_support::INSTALLER_PROGRAM), true);
        rt().sleep(0.05);
    });
    // The menu carries on whether or not the installer could run.
    window.enable();
}

void MenuModule::extend_tuke_2021() {
    const std::size_t records = record_count_of(lab_file(data_file::FILE_NAME), data_file::RECORD_LENGTH);
    if (records == 0) return;
    extend_with_blank_records(lab_file(tuke_2021::FILE_NAME), tuke_2021::LAYOUT, records);
}

void MenuModule::BUTTON15_ON() {
    Form& window = main_window();
    busy(window, true);
    std::size_t record_count = 0;
    long long last_id = 0;
    // A refused access (another workstation holds the file) starts the count again; anything else
    // leaves the value at 0.
    auto step = [](auto&& body) {
        try {
            body();
        } catch (const RuntimeError& e) {
            if (e.code() == err::access_refused) throw;
        }
    };
    for (int attempt = 0;; ++attempt) {
        try {
            record_count = 0;
            last_id = 0;
            step([&] { record_count = record_count_of(lab_file(data_file::FILE_NAME), data_file::RECORD_LENGTH); });
            step([&] {
                RecordFile idno(lab_file(idno::FILE_NAME), idno::RECORD_LENGTH);
                if (idno.record_count() > 0)
                    last_id = static_cast<long long>(val(field_bytes::get(idno.read_bytes(1), idno::INDEX_ID)));
            });
            break;
        } catch (const RuntimeError&) {
            if (attempt == kCounterRetries) {
                busy(window, false);
                throw;
            }
            rt().sleep(0.1);
        }
    }
    window["EDIT6"].set_text(std::to_string(last_id));
    window["EDIT8"].set_text(std::to_string(record_count));
    window.set_focus();
    busy(window, false);
}

void MenuModule::TIMER1_TIMER() {
    const DateTime now = rt().now();
    main_window()["EDIT4"].set_text(" " + now.date_text() + " ( " + now.time_text().substr(0, 5) + " )");
}

void MenuModule::EDIT2_CHANGE() {
    Form& window = main_window();
    Control& box = window["EDIT2"];
    std::string text = box.text();
    const auto crlf = text.find("\r\n");
    if (crlf == std::string::npos) return;
    text.erase(crlf, 2);
    facility_name_ = text;
    box.set_text(facility_name_);
    window["TIMER1"].set_enabled(true);
    window.set_focus();
    facility_name_ = trim_right(text);
    save_facility_name();
}

void MenuModule::EDIT2_SETFOCUS() {
    main_window()["TIMER1"].set_enabled(false);
    main_window().set_ime_mode(ImeMode::Hiragana);
}

void MenuModule::EDIT2_KILLFOCUS() { main_window()["TIMER1"].set_enabled(true); }

void MenuModule::save_facility_name() {
    write_setting(settings::SISETUMEI, facility_name_);
}

void MenuModule::BUTTON5_ON() {
    facility_name_ = trim_right(main_window()["EDIT2"].text());
    save_facility_name();
    rt().sleep(0.02);
    end_menu();
}

void MenuModule::MAINFORM_QUERYCLOSE(Event& event) {
    // The window stays when saving the name fails; the error handler reports it.
    event.cancel = true;
    BUTTON5_ON();
}

void MenuModule::MAINFORM_CLICK() { main_window().set_ime_mode(ImeMode::Off); }

void MenuModule::MAINFORM_RESIZE() {
    Form& window = main_window();
    if (window.width() != 1024 || window.height() != 768) window.move(window.x(), window.y(), 1024, 768);
}

}  // namespace qv::menuhub
