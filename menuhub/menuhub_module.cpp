// The menu module: its forms, its handler table and its error handler.
#include "menuhub/menuhub_module.h"

#include "common/data_path.h"
#include "common/runtime_error.h"
#include "menuhub/forms.h"

namespace qv::menuhub {

MenuModule::MenuModule(Runtime& runtime, MenuEnvironment environment)
    : Module(runtime), env_(std::move(environment)) {
    register_menu_forms(rt().resources());
    handlers<MenuModule>({
        {"MAINFORM_START", &MenuModule::MAINFORM_START},
        {"BUTTON15_ON", &MenuModule::BUTTON15_ON},
        {"TIMER1_TIMER", &MenuModule::TIMER1_TIMER},
        {"EDIT2_CHANGE", &MenuModule::EDIT2_CHANGE},
        {"EDIT2_SETFOCUS", &MenuModule::EDIT2_SETFOCUS},
        {"EDIT2_KILLFOCUS", &MenuModule::EDIT2_KILLFOCUS},
        {"BUTTON5_ON", &MenuModule::BUTTON5_ON},
        {"MAINFORM_QUERYCLOSE", &MenuModule::MAINFORM_QUERYCLOSE},
        {"MAINFORM_CLICK", &MenuModule::MAINFORM_CLICK},
        {"MAINFORM_RESIZE", &MenuModule::MAINFORM_RESIZE},
        {"MAINFORM_MOUSEMOVE", &MenuModule::MAINFORM_MOUSEMOVE},
        {"RADIO1_ON", &MenuModule::RADIO1_ON},
        {"RADIO2_ON", &MenuModule::RADIO2_ON},
        {"RADIO3_ON", &MenuModule::RADIO3_ON},
        {"RADIO4_ON", &MenuModule::RADIO4_ON},
        {"BUTTON72_ON", &MenuModule::BUTTON72_ON},
        {"FORM2_START", &MenuModule::FORM2_START},
        {"FORM3_START", &MenuModule::FORM3_START},
        {"FORM3_END", &MenuModule::FORM3_END},
        {"FORM4_START", &MenuModule::FORM4_START},
        {"FORM5_START", &MenuModule::FORM5_START},
        {"FORM6_START", &MenuModule::FORM6_START},
        {"FORM7_START", &MenuModule::FORM7_START},
        {"FORM8_START", &MenuModule::FORM8_START},
        {"EDIT9_CHANGE", &MenuModule::EDIT9_CHANGE},
        {"EDIT10_CHANGE", &MenuModule::EDIT10_CHANGE},
        {"EDIT9_SETFOCUS", &MenuModule::EDIT9_SETFOCUS},
        {"EDIT10_SETFOCUS", &MenuModule::EDIT10_SETFOCUS},
        {"CHECK1_ON", &MenuModule::CHECK1_ON},
        {"EDIT5_SETFOCUS", &MenuModule::EDIT5_SETFOCUS},
        {"BUTTON8_ON", &MenuModule::BUTTON8_ON},
        {"BUTTON17_ON", &MenuModule::BUTTON17_ON},
        {"BUTTON66_ON", &MenuModule::BUTTON66_ON},
        {"BUTTON89_ON", &MenuModule::BUTTON89_ON},
        {"BUTTON105_ON", &MenuModule::BUTTON105_ON},
    });
    // The entries that differ only in values are registered from their tables.
    register_launch_entries();
    register_shortcuts();
    register_maintenance_entries();
}

std::filesystem::path MenuModule::program_file(std::string_view name) const {
    return env_.program_folder / data_path("", name);
}

std::filesystem::path MenuModule::lab_file(std::string_view name) const {
    const std::filesystem::path path = data_path(data_drive_, "LABFILES\\" + std::string(name));
    return path.is_absolute() ? path : env_.program_folder / path;
}

std::string MenuModule::read_setting(const SettingsFile& file) const {
    return qv::read_setting(file.place == SettingsPlace::ProgramFolder ? env_.program_folder : lab_file(""), file);
}

void MenuModule::write_setting(const SettingsFile& file, std::string_view value) const {
    qv::write_setting(file.place == SettingsPlace::ProgramFolder ? env_.program_folder : lab_file(""), file, value);
}

Form& MenuModule::form_of(Event& event) const { return event.form ? *event.form : main_window(); }

void MenuModule::end_menu() { rt().end(); }

void MenuModule::report_error(int code, Form* owner, bool closing_line) {
    // A missing file (a program that is not installed included) is the file message, as a missing
    // path is.
    if (code == err::path_not_found || code == err::file_not_found) {
        rt().msgbox("ファイルディスクリプタに問題があるか、ネットワークが切断されています。        \r\n"
                    "データ・ドライブなどを確認して下さい。     ",
                    "ファイルディスクリプタエラー", Buttons::Ok, Icon::Exclamation, owner);
        return;
    }
    std::string text =
        "エラ－が発生しました！またはシステムが切断されている可能性があります。ネットワ－クを確認して下さい！\r\n"
        "または、「データ･ドライブの設定」メニュー実行して下さい。";
    if (closing_line) text += "\r\n\r\nプログラムを閉じます！";
    rt().msgbox(text, "ERROR", Buttons::Ok, Icon::Exclamation, owner);
}

void MenuModule::on_error(const RuntimeError& error) {
    report_error(error.code(), nullptr, true);
    // Files are closed as the failed handler unwinds; the menu waits for the user again.
    menu_event_loop();
}

void MenuModule::menu_event_loop() {
    // The arrow on every window: a launch from a sub-menu that failed left the hourglass there.
    for (Form* form : rt().open_forms()) form->set_pointer(Pointer::Arrow);
    main_window().set_always_on_top(false);
}

}  // namespace qv::menuhub
