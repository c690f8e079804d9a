// The ways out of labedit: the program-wide error handler and the data-entry form's close request.
// The main window's close and end button are the list window's (list_window.cpp).
#include "programbase/leaving.h"
#include "common/runtime_error.h"
#include "labedit/labedit_module.h"
#include "labedit/reference_popup.h"
#include "programbase/busy_retry.h"
#include "programbase/window_scan.h"

#include <string>
#include <vector>

namespace qv::labedit {

namespace {

constexpr int kErrComboRefused = 1017;

bool is_system_error(int code) {
    return code == err::system_call || code == err::path_not_found || code == kErrComboRefused;
}

}  // namespace

void Labedit::on_error(const RuntimeError& error) {
    cx_.drop_always_on_top();
    if (told_held_in_scan(rt(), error)) {
        list_.after_held_scan();
        return;
    }
    const int code = error.code();
    if (code == err::access_refused) {
        // The file the refusal met, where the failure knows it.
        std::vector<std::string> held;
        if (!error.file().empty()) held.push_back(error.file().filename().string());
        tell_network_busy(rt(), held);
        start_menu(rt());
    } else if (is_system_error(code)) {
        rt().msgbox(
            "システムに問題があるか、ネットワークが切断されています。\r\n確認して下さい。\r\n\r\n"
            "( 場合によっては「データ・ドライブの設定」を再度行って下さい )",
            "システムエラー");
        start_menu(rt());
    } else {
        rt().msgbox("エラーが発生しました。        \r\n発生原因を確認して下さい。      ",
                    "エラー(ERR:" + std::to_string(code) + ")");
        // The lock record is blanked only when this labedit wrote it: a failure before the check-in
        // (or in an unlocked run) must not free the lock of the labedit that holds it. The program ends either
        // way: a lock it could not free stays for the menu's lock release.
        cx_.release_taken_lock_at_end();
        start_menu(rt(), {.show = ShowMode::Normal});
    }
    rt().sleep(0.3);
    rt().end();
}

void Labedit::FORM4_QUERYCLOSE(Event& event) {
    close_reference_popup(rt());
    const Answer answer = rt().dialogs().message_box(MessageRequest{
        "終了しますか？　         \r\n(但し、データを変更した場合、このままではファイルに\r\n登録されません）",
        "CAUTION!", Buttons::YesNo, Icon::Question, 1, rt().find_form("FORM4")});
    // A lock record still held after the retry is told, and the form stays with the lock and what was typed.
    if (answer != Answer::Yes || !cx_.RELEASE_USE_LOCK(*event.form)) {
        event.cancel = true;
        return;
    }
    rt().end();
}

}  // namespace qv::labedit
