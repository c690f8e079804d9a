// The error-handling sub-menu: lock release, the routine-file destination and the data-drive reset.
#include "common/data_drive.h"
#include "common/data_path.h"
#include "common/lock_records.h"
#include "common/record_file.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "menuhub/menuhub_module.h"

namespace qv::menuhub {

namespace {

constexpr const char* kLockTitle = "ﾁｪｯｸｲﾝ･ﾁｪｯｸｱｳﾄのﾛｯｸ解除";
constexpr const char* kRoutineTitle = "ﾙｰﾃｨﾝ運用ﾌｧｲﾙの転送先の再設定";
constexpr const char* kRoutineDialogTitle = "ﾙｰﾃｨﾝ運用ﾌｧｲﾙ の転送先の再設定";
constexpr const char* kResetTitle = "データ・ドライブの初期化";

// The folder part of a chosen file, ending in its separator: "C:\QC\chemlink" gives "C:\QC\",
// "/srv/qc/chemlink" gives "/srv/qc/".
std::string folder_of(const std::string& path) {
    const auto cut = path.find_last_of(path.find('\\') != std::string::npos ? "\\" : "/");
    return cut == std::string::npos ? std::string() : trimmed(path.substr(0, cut + 1));
}

}  // namespace

void MenuModule::FORM5_START() {
    Form& form = *rt().find_form("FORM5");
    submenu_start(form);
    form.show();  // the focus needs the window up
    form["BUTTON70"].set_focus();
}

void MenuModule::BUTTON8_ON() {
    Form& form = *rt().find_form("FORM5");
    const Answer answer = rt().msgbox(
        "エラーなどでチェックイン・チェックアウトのロックが\r\n解除できない場合(各種実行ファイルが開けない、ネット\r\n"
        "ワーク BUSY など)、この操作を行って下さい。\r\n\r\n実行してよろしいですか？     ",
        kLockTitle, Buttons::YesNo, Icon::Question, &form);
    if (answer != Answer::Yes) return;
    busy(form, true);
    const std::string blank_lock = lock_record::record(false);
    for (const SuiteLock& lock : RELEASE_LOCKS) {
        // Each lock is released on its own: one that cannot be reached is passed over.
        skip_failure([&] {
            if (lock.place == LockPlace::DataFolder) {
                RecordFile file(lab_file(lock.name), lock_record::RECORD_LENGTH);
                if (file.size() > 0) file.write_bytes(1, blank_lock);
                return;
            }
            const SettingsFile& pointer = lock.place == LockPlace::DataBFolder ? settings::DATA_B : settings::DATA_C;
            if (!find_existing(program_file(pointer.name))) return;
            const std::string folder = read_setting(pointer);
            // A blank pointer names no folder; and a folder taken from a file only gets its lock
            // blanked when the lock file is there, never a new file.
            if (folder.empty()) return;
            auto path = data_path(folder, "\\" + std::string(lock.name));
            if (path.is_relative()) path = env_.program_folder / path;
            const auto existing = find_existing(path);
            if (!existing || !std::filesystem::is_regular_file(*existing)) return;
            RecordFile(*existing, lock_record::RECORD_LENGTH).write_bytes(1, blank_lock);
        });
    }
    busy(form, false);
    rt().msgbox("ロックは解除されました。      ", kLockTitle, Buttons::Ok, Icon::Information, &form);
    form["BUTTON70"].set_focus();
}

void MenuModule::BUTTON17_ON() {
    Form& form = *rt().find_form("FORM5");
    const Answer answer = rt().msgbox(
        "\r\nネットワーク・トラブルなどによって、受付（新規／再診）ルーテ\r\n"
        "ィンで、ルーティン運用ファイルの転送先を設定できなくなった場\r\n"
        "合、この処理によって再設定できます。\r\n"
        "ネットワーク上の「chemlink」の存在するフォルダを開いて、\r\n"
        "「chemlink」をオープンする(開く)ことでルーティン運用ファ\r\n"
        "イルの転送先を再設定することができます。\r\n"
        "( 場合によっては、「ルーティン運用ファイルの転送先の初期化」\r\n"
        "  を実施してから、この操作を行うことをお奨めします )\r\n\r\n"
        "実行してよろしいですか？     ",
        kRoutineTitle, Buttons::YesNo, Icon::Question, &form);
    if (answer != Answer::Yes) return;
    busy(form, true);
    const std::string current = read_setting(settings::DATA_T);
    FileOpenRequest request;
    request.title = kRoutineDialogTitle;
    request.folder = current;
    request.filter_description = "AU400ｵﾝﾗｲﾝ(chemlink)";
    request.filter_pattern = "chemlink";
    request.owner = &form;
    const std::string chosen = rt().dialogs().open_file(request);
    if (!is_cancelled(chosen)) {
        write_setting(settings::DATA_T, folder_of(chosen));
        busy(form, false);
        rt().msgbox("転送先が再設定されました。      ", kRoutineDialogTitle, Buttons::Ok, Icon::Information, &form);
    }
    busy(form, false);
    form["BUTTON70"].set_focus();
}

void MenuModule::BUTTON66_ON() {
    Form& form = *rt().find_form("FORM5");
    const Answer answer = rt().msgbox(
        "「ルーティン運用ファイル」の転送先を初期化します。\r\n\r\n"
        "これによって、転送先はカレント・フォルダ内に設定されます\r\n"
        "(ネットワーク・トラブルを一時的に回避します）。\r\n\r\n"
        "この処理後、ネットワーク環境を正常化した後、「ルーティン\r\n"
        "運用ファイル」の転送先を再設定して下さい。\r\n\r\n"
        "実行してよろしいですか？     ",
        "ルーティン運用ファイルの転送先の初期化", Buttons::YesNo, Icon::Question, &form);
    if (answer != Answer::Yes) return;
    write_setting(settings::DATA_T, "");
    rt().msgbox("初期化されました。      ", "ﾙｰﾃｨﾝ運用ﾌｧｲﾙの転送先の初期化", Buttons::Ok, Icon::Information, &form);
    form["BUTTON70"].set_focus();
}

void MenuModule::BUTTON89_ON() {
    Form& form = *rt().find_form("FORM5");
    form.set_ime_mode(ImeMode::Off);
    const Answer answer = rt().msgbox(
        "\r\nデータベースの保存先を初期化します。\r\n"
        "これによってデータベースの保存先をカレントフォルダ内の\r\n"
        "「LABFILES」フォルダに設定します。\r\n"
        "(ネットワーク･システム変更などによるトラブル改善)\r\n\r\n"
        "実行してよろしいですか？",
        kResetTitle, Buttons::YesNo, Icon::Question, &form);
    if (answer != Answer::Yes) return;
    write_data_drive(env_.program_folder, "");
    for (const SettingsFile* pointer : {&settings::DATA_P, &settings::DATA_C, &settings::DATA_B})
        write_setting(*pointer, "");
    busy(form, false);
    rt().msgbox("デ－タ・ドライブは初期化されました。      \r\n ", "デ－タ・ドライブの初期化", Buttons::Ok,
                Icon::Information, &form);
    form["BUTTON70"].set_focus();
}

}  // namespace qv::menuhub
