// The start window's checks and its two buttons.
#include "common/data_drive.h"
#include "common/data_folders.h"
#include "common/runtime_error.h"
#include "common/runtime_support.h"
#include "common/settings_files.h"
#include "programbase/busy_retry.h"
#include "programbase/leaving.h"
#include "programbase/start_retry.h"
#include "runtime/program_start.h"
#include "startgate/startgate_module.h"

#include <string>

namespace qv {

namespace {

// The size that the screen message names, less two dots of tolerance.
constexpr int kMinScreenWidth = 1278;
constexpr int kMinScreenHeight = 1022;

const std::string kCrlf = "\r\n";

}  // namespace

void Startgate::MAINFORM_START() {
    skip_failure([&] { CHECK_RUNTIME_DLLS(); });
    skip_failure([&] { ENSURE_DATA_DRIVE_FILE(); });
    skip_failure([&] {
        window().show();
        window().bring_to_front();
        window().set_focus();
    });
    skip_failure([&] { CHECK_SCREEN_SIZE(); });
}

void Startgate::CHECK_RUNTIME_DLLS() {
    if (runtime_support::count_missing(setup_.system_root) == 0) return;
    rt().msgbox(kCrlf + "本プログラムを良好に稼動するためにシステムの初期設定" + kCrlf +
                    "(ランタイムのインストール)を行います。" + kCrlf + kCrlf +
                    "(この操作は１度実施すれば次回から必要ありません) ",
                "Quorvale_システムの初期設定", Buttons::Ok, Icon::Information);
    window().disable();
    window().set_always_on_top(false);
    rt().sleep(0.05);
    skip_failure([&] {
        rt().clipboard().clear();
        rt().clipboard().set_text(std::string(runtime_support::INSTALLER_TOKEN));
    });
    skip_failure(
        [&] { start_program(rt(), std::string(runtime_support::INSTALLER_PROGRAM), true, ShowMode::NoActivate); });
    rt().sleep(0.05);
    window().set_always_on_top(true);
    window().show();
    window().enable();
}

void Startgate::ENSURE_DATA_DRIVE_FILE() {
    // DDRR is read, and rewritten blank where it holds no prefix, on the start's one retry: a prefix another
    // workstation holds a moment is waited for, and one still held is told and left as it is, never taken as
    // blank. A read that fails otherwise is passed over with the rest of the step, and nothing is written.
    static_cast<void>(started_or_told(window(), {}, [&](StartSteps& steps) {
        std::string prefix;
        steps.take(settings::DDRR.name, [&] { prefix = program_.read_data_drive(); });
        if (!prefix.empty()) return;  // a prefix that is set stays as it is
        skip_failure([&] { ensure_folder(program_.program_folder() / data_folder_names[0]); });
        steps.take(settings::DDRR.name,
                   [&] { skip_failure([&] { write_data_drive(program_.program_folder(), ""); }); });
    }));
}

void Startgate::CHECK_SCREEN_SIZE() {
    const ScreenSize screen = rt().desktop().screen_size();
    if (screen.width == 0 && screen.height == 0) return;  // not known: nothing to warn about
    if (screen.width >= kMinScreenWidth && screen.height >= kMinScreenHeight) return;
    rt().msgbox("現在のディスプレイの解像度ではこのプログラムは使用できません。" + kCrlf +
                    "ディスプレイの解像度は1280×1024ドット以上でご使用下さい。" + std::string(18, ' '),
                "Bad PC-system for this program", Buttons::Ok, Icon::Information);
}

void Startgate::BUTTON1_ON() {
    // Without the menu the start window stays, after the message that names it.
    if (start_menu(rt(), MenuStart{.show = ShowMode::Normal, .file = "menuhub"})) rt().end();
}

void Startgate::BUTTON2_ON() { rt().end(); }

}  // namespace qv
