// The ways out of labedit: the program-wide error handler, the close requests, the leave button and
// the second-instance check.
#include "common/runtime_error.h"
#include "labedit/labedit_module.h"

namespace qv::labedit {

namespace {

constexpr int ERR_COMBO_REFUSED = 1017;

bool is_system_error(int code) {
    return code == err::system_call || code == err::path_not_found || code == ERR_COMBO_REFUSED;
}

}  // namespace

void Labedit::start_menu(std::string_view file_name, ShowMode show) {
    rt().programs().start(std::string(file_name), false, show);
}

void Labedit::tell_network_busy() {
    rt().msgbox("現在ネットワークがビジー状態です。\r\n\r\nもう一度あらためてアクセスして下さい。", "ＢＵＳＹ");
}

void Labedit::drop_always_on_top() {
    for (Form* form : {MAINFORM, FORM3, FORM4, FORM5, FORM6, FORM7})
        if (is_window(form)) form->set_always_on_top(false);
}

void Labedit::on_error(const RuntimeError& error) {
    drop_always_on_top();
    const int code = error.code();
    if (code == err::access_refused) {
        tell_network_busy();
        start_menu("menuhub.EXE", ShowMode::NoActivate);
    } else if (is_system_error(code)) {
        rt().msgbox("システムに問題があるか、ネットワークが切断されています。\r\n確認して下さい。\r\n\r\n"
                    "( 場合によっては「データ・ドライブの設定」を再度行って下さい )",
                    "システムエラー");
        start_menu("menuhub.EXE", ShowMode::NoActivate);
    } else {
        rt().msgbox("エラーが発生しました。        \r\n発生原因を確認して下さい。      ",
                    "エラー(ERR:" + std::to_string(code) + ")");
        // The lock record is blanked only when this labedit wrote it: a failure before the check-in
        // (or in an unlocked run) must not free the lock of the labedit that holds it.
        if (s_.LOCK_TAKEN) {
            try {
                RELEASE_USE_LOCK();
            } catch (const RuntimeError&) {
                // The program ends either way; the menu's lock release can free the record.
            }
        }
        start_menu("menuhub.EXE", ShowMode::Normal);
    }
    rt().sleep(0.3);
    rt().end();
}

void Labedit::leave_to_menu() {
    RELEASE_USE_LOCK();
    start_menu("menuhub.EXE ", ShowMode::NoActivate);
    rt().end();
}

void Labedit::MAINFORM_QUERYCLOSE(Event&) { leave_to_menu(); }

// The leave button does what closing the main window does.
void Labedit::BUTTON56_ON() { leave_to_menu(); }

void Labedit::FORM4_QUERYCLOSE(Event& event) {
    close_form(FORM9);
    const Answer answer = rt().dialogs().message_box(MessageRequest{
        "終了しますか？　         \r\n(但し、データを変更した場合、このままではファイルに\r\n登録されません）", "CAUTION!",
        Buttons::YesNo, Icon::Question, 1, FORM4});
    if (answer != Answer::Yes) {
        event.cancel = true;
        return;
    }
    RELEASE_USE_LOCK();
    rt().end();
}

void Labedit::SECOND_INSTANCE_CHECK() {
    if (rt().instance().acquire("LABEDIT")) return;
    rt().msgbox("既に同じアプリケ－ションが起動されています。", "PREVINSTANCE !");
    start_menu("menuhub.EXE ", ShowMode::NoActivate);
    rt().sleep(0.3);
    rt().end();
}

}  // namespace qv::labedit
