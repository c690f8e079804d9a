/*
 * Runs the repair window FORM5, whose buttons free the suite's in-use locks, choose or reset the
 * transfer folder held in DATA_T, and reset the settings that say where the database is kept. Each
 * of these actions asks first and changes nothing unless the answer is Yes. Settings are read and
 * written through cx_.program, and a success message appears only after the write has reported
 * success. The lock release also depends on the settings, since pointed_lock_file uses DATA_B and
 * DATA_C to find locks kept outside the data folder.
 */
#include "menuhub/error_submenu.h"

#include "common/data_path.h"
#include "common/lock_records.h"
#include "common/record_file.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "menuhub/menu_context.h"
#include "menuhub/menuhub_module.h"
#include "programbase/action_write.h"
#include "programbase/busy_retry.h"

#include <string>
#include <vector>

namespace qv::menuhub {

namespace {

constexpr const char* kLockTitle = "ﾁｪｯｸｲﾝ･ﾁｪｯｸｱｳﾄのﾛｯｸ解除";
// This title heads the question; the next one, spelled with a space, heads the file dialog and the
// closing message.
constexpr const char* kRoutineTitle = "ﾙｰﾃｨﾝ運用ﾌｧｲﾙの転送先の再設定";
constexpr const char* kRoutineDialogTitle = "ﾙｰﾃｨﾝ運用ﾌｧｲﾙ の転送先の再設定";
constexpr const char* kResetTitle = "データ・ドライブの初期化";

// The folder part of a chosen file, ending in its separator: "C:\QC\chemlink" gives "C:\QC\",
// "/srv/qc/chemlink" gives "/srv/qc/".
std::string folder_of(const std::string& path) {
    // A backslash anywhere in the path makes backslash the only separator looked for, so a slash
    // in such a path stays part of a name. A path with no separator gives an empty result.
    const auto cut = path.find_last_of(path.find('\\') != std::string::npos ? "\\" : "/");
    return cut == std::string::npos ? std::string() : trimmed(path.substr(0, cut + 1));
}

}  // namespace

ErrorSubmenu::ErrorSubmenu(MenuModule& module, MenuContext& cx) : cx_(cx) {
    module.bind(*this, {
                           {"FORM5_START", &ErrorSubmenu::FORM5_START},
                           {"BUTTON8_ON", &ErrorSubmenu::BUTTON8_ON},
                           {"BUTTON17_ON", &ErrorSubmenu::BUTTON17_ON},
                           {"BUTTON66_ON", &ErrorSubmenu::BUTTON66_ON},
                           {"BUTTON89_ON", &ErrorSubmenu::BUTTON89_ON},
                       });
}

Form& ErrorSubmenu::form() const { return cx_.rt.form("FORM5"); }

// Finds the lock file in the folder that a pointer setting names, or gives nothing when there is
// no such file. Every place other than DataBFolder is looked up through DATA_C, so a caller must
// deal with DataFolder locks itself, as BUTTON8_ON does.
std::optional<std::filesystem::path> ErrorSubmenu::pointed_lock_file(const SuiteLock& lock) const {
    const SettingsFile& pointer = lock.place == LockPlace::DataBFolder ? settings::DATA_B : settings::DATA_C;
    if (!find_existing(cx_.program.program_file(pointer.name))) return std::nullopt;
    const std::string folder = cx_.program.read_setting(pointer);
    // A blank pointer names no folder; and a folder taken from a file only gets its lock blanked
    // when the lock file is there, never a new file.
    if (folder.empty()) return std::nullopt;
    auto path = data_path(folder, "\\" + std::string(lock.name));
    // A relative folder is taken from the program folder, so the result does not depend on the
    // process's current directory.
    if (path.is_relative()) path = cx_.program.program_folder() / path;
    const auto existing = find_existing(path);
    // A directory that happens to bear the lock's name is turned down here, before the caller
    // opens the path as a record file.
    if (!existing || !std::filesystem::is_regular_file(*existing)) return std::nullopt;
    return existing;
}

void ErrorSubmenu::FORM5_START() {
    Form& form = this->form();
    cx_.start_submenu(form);
    form.show();  // the focus needs the window up
    form["BUTTON70"].set_focus();
}

void ErrorSubmenu::BUTTON8_ON() {
    Form& form = this->form();
    const Answer answer = cx_.rt.msgbox(
        "エラーなどでチェックイン・チェックアウトのロックが\r\n解除できない場合(各種実行ファイルが開けない、ネット\r\n"
        "ワーク BUSY など)、この操作を行って下さい。\r\n\r\n実行してよろしいですか？     ",
        kLockTitle, Buttons::YesNo, Icon::Question, &form);
    if (answer != Answer::Yes) return;
    form.set_pointer(Pointer::Busy);
    const std::string blank_lock = lock_record::record(false);
    // Each lock is released on its own: one that cannot be reached is passed over, and named at the
    // end, so that the user knows which program may still refuse to start. A lock record that another
    // workstation holds a moment (a program starting) is tried again, on the action's one deadline.
    std::vector<std::string> held;
    BusyAction::run({&form}, [&](BusyAction& action) {
        for (const SuiteLock& lock : RELEASE_LOCKS) {
            // Starts as the bare lock name, so that a failure before the path is worked out can
            // still be reported; once the path is known, the message shows it in full.
            std::string where(lock.name);
            try {
                // The whole body runs again on each attempt, so the path is worked out and the
                // file opened afresh. As the deadline is shared, time spent waiting for one lock
                // is no longer there for the later ones.
                action.retry([&] {
                    if (lock.place == LockPlace::DataFolder) {
                        where = cx_.program.lab_file(lock.name).string();
                        RecordFile file(cx_.program.lab_file(lock.name), lock_record::RECORD_LENGTH);
                        // A lock file that holds nothing is left empty. Where there is a record,
                        // it is overwritten without being read, so it is freed whoever took it. A
                        // pointed lock that cannot be found passes through both branches untouched
                        // and is not reported as a failure.
                        if (file.size() > 0) file.write_bytes(1, blank_lock);
                    } else if (const auto path = pointed_lock_file(lock)) {
                        where = path->string();
                        RecordFile(*path, lock_record::RECORD_LENGTH).write_bytes(1, blank_lock);
                    }
                });
            } catch (const RuntimeError&) {
                // Caught inside the loop, so that one failing lock does not keep the rest from
                // being released. Any RuntimeError lands here, not only a record held by another
                // workstation.
                held.push_back(where);
            }
        }
    });
    form.set_pointer(Pointer::Arrow);
    if (held.empty()) {
        cx_.rt.msgbox("ロックは解除されました。      ", kLockTitle, Buttons::Ok, Icon::Information, &form);
    } else {
        std::string text = "次のロックは解除できませんでした。      \r\n";
        for (const std::string& name : held) text += "\r\n" + name;
        cx_.rt.msgbox(text, kLockTitle, Buttons::Ok, Icon::Exclamation, &form);
    }
    form["BUTTON70"].set_focus();
}

void ErrorSubmenu::BUTTON17_ON() {
    Form& form = this->form();
    const Answer answer = cx_.rt.msgbox(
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
    form.set_pointer(Pointer::Busy);
    // The dialog opens at the folder stored: read on the click's one retry, and not opened after ＢＵＳＹ.
    std::string current;
    // A failed read ends the click here, so the busy pointer set above has to be put back on this
    // path too.
    if (!files_read_or_told({&form}, [&](FileReads& reads) {
            reads.take(settings::DATA_T.name, [&] { current = cx_.program.read_setting(settings::DATA_T); });
        })) {
        form.set_pointer(Pointer::Arrow);
        return;
    }
    FileOpenRequest request;
    request.title = kRoutineDialogTitle;
    request.folder = current;
    request.filter_description = "CHEM-400ｵﾝﾗｲﾝ(chemlink)";
    request.filter_pattern = "chemlink";
    request.owner = &form;
    const std::string chosen = cx_.rt.dialogs().open_file(request);
    // The chosen file only serves to name its folder; it is not opened here. Cancelling is tested
    // first, so the cancel answer is never cut up as a path and stored.
    if (!is_cancelled(chosen) && cx_.program.write_setting(form, settings::DATA_T, folder_of(chosen))) {
        form.set_pointer(Pointer::Arrow);
        cx_.rt.msgbox("転送先が再設定されました。      ", kRoutineDialogTitle, Buttons::Ok, Icon::Information, &form);
    }
    // Needed for a cancelled dialog and a refused write, which skip the branch above; after a
    // success it merely repeats the call.
    form.set_pointer(Pointer::Arrow);
    form["BUTTON70"].set_focus();
}

void ErrorSubmenu::BUTTON66_ON() {
    Form& form = this->form();
    const Answer answer = cx_.rt.msgbox(
        "「ルーティン運用ファイル」の転送先を初期化します。\r\n\r\n"
        "これによって、転送先はカレント・フォルダ内に設定されます\r\n"
        "(ネットワーク・トラブルを一時的に回避します）。\r\n\r\n"
        "この処理後、ネットワーク環境を正常化した後、「ルーティン\r\n"
        "運用ファイル」の転送先を再設定して下さい。\r\n\r\n"
        "実行してよろしいですか？     ",
        "ルーティン運用ファイルの転送先の初期化", Buttons::YesNo, Icon::Question, &form);
    if (answer != Answer::Yes) return;
    // Stores to the same setting as BUTTON17_ON, so a folder chosen there is replaced. The focus
    // goes back to BUTTON70 whether or not the write succeeds.
    if (cx_.program.write_setting(form, settings::DATA_T, ""))
        cx_.rt.msgbox("初期化されました。      ", "ﾙｰﾃｨﾝ運用ﾌｧｲﾙの転送先の初期化", Buttons::Ok, Icon::Information,
                      &form);
    form["BUTTON70"].set_focus();
}

void ErrorSubmenu::BUTTON89_ON() {
    Form& form = this->form();
    form.set_ime_mode(ImeMode::Off);
    const Answer answer = cx_.rt.msgbox(
        "\r\nデータベースの保存先を初期化します。\r\n"
        "これによってデータベースの保存先をカレントフォルダ内の\r\n"
        "「LABFILES」フォルダに設定します。\r\n"
        "(ネットワーク･システム変更などによるトラブル改善)\r\n\r\n"
        "実行してよろしいですか？",
        kResetTitle, Buttons::YesNo, Icon::Question, &form);
    if (answer != Answer::Yes) return;
    // The four settings go in one call with one result, so there is a single success message for
    // them all. DATA_C and DATA_B are also the pointers that pointed_lock_file follows, so this
    // reset changes where BUTTON8_ON looks for those locks.
    const bool reset = cx_.program.write_settings(
        form, {{settings::DDRR, ""}, {settings::DATA_P, ""}, {settings::DATA_C, ""}, {settings::DATA_B, ""}});
    form.set_pointer(Pointer::Arrow);
    if (reset)
        cx_.rt.msgbox("デ－タ・ドライブは初期化されました。      \r\n ", "デ－タ・ドライブの初期化", Buttons::Ok,
                      Icon::Information, &form);
    form["BUTTON70"].set_focus();
}

}  // namespace qv::menuhub
