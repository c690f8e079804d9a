// Maintenance entries, the password step and the wait for the database deletion and master copy.
#include "menuhub/menu_maintenance.h"

#include "common/sjis_text.h"
#include "menuhub/menu_context.h"
#include "menuhub/menuhub_module.h"
#include "programbase/busy_retry.h"
#include "runtime/program_start.h"

namespace qv::menuhub {

namespace {

constexpr const char* kWipeTitle = "デ－タベースの消去";
constexpr Notice kWipeBefore[] = {
    {kWipeTitle,
     "現在デ－タベースに記録されている全てのデ－タを消去します(マスタは消去されません)。\r\n"
     "それによって蓄積されたデ－タが全て使用できなくなりますがよろしいですか？",
     true},
};
constexpr Notice kWipeAfter[] = {
    {kWipeTitle,
     "デ－タベースを消去します。本当によろしいですか ？\r\n\r\n"
     "可能であればデータベースの存在する「ＬＡＢＦＩＬＥＳ」フォル\r\n"
     "ダを他の場所にコピーした後、この操作を実施することを強くおす\r\n"
     "すめ致します。",
     true},
    {kWipeTitle, "ＷＡＲＮＩＮＧ！\r\n\r\n本当によろしいですか ？　　　", true, true},
};

constexpr const char* kCopyTitle = "マスタ・ファイルのコピー";
constexpr Notice kCopyBefore[] = {
    {kCopyTitle,
     "サーバーのマスタ等に変更があった場合、または新規にマスタが作成\r\n"
     "された場合、それぞれのマスタをクライアントのフォルダにコピーす\r\n"
     "る必要があります。各クライアントのフォルダを開いてこの作業を実\r\n"
     "行して下さい(ネットワーク利用でない場合は必要ありません)。",
     false},
    {kCopyTitle,
     "クライアント・フォルダ内の｢startgate.EXE｣、｢tractorforms.EXE｣、\r\n"
     "｢sedimententry.EXE｣、｢wbcentry.EXE｣ 上記のいずれかひとつを\r\n"
     "任意に選択して上書き保存することで、マスタ・ファイルが\r\n"
     "コピーされます。",
     false},
};

using enum Token;
using enum Ending;

const MaintenanceEntry kEntries[] = {
    {"BUTTON9", "MAINFORM", "datahome", Maintenance, A, "デ－タ・ドライブの設定(ファイル保護の為パスワ－ドが必要です)",
     "デ－タ・ドライブの設定"},
    {"BUTTON13", "MAINFORM", "rosterbuild", Maintenance, B},
    {"BUTTON26", "MAINFORM", "datafix", Maintenance, C, "データの補正(ファイル保護の為パスワ－ドが必要です)",
     "データの補正"},
    {"BUTTON14", "MAINFORM", "storewipe", StoreWipe, D, "デ－タベースの消去(ファイル保護の為パスワ－ドが必要です)",
     "デ－タベースの消去", kWipeBefore, kWipeAfter},
    {"BUTTON97", "MAINFORM", "exchangelink", Exchange, C},
    {"BUTTON16", "MAINFORM", "tablesync", TableCopy, D,
     "マスタ・ファイルのコピー(ファイル保護の為パスワ－ドが必要です)", "運用ファイルのコピー", kCopyBefore},
    {"BUTTON10", "FORM4", "rangemaster", Maintenance, B},
    {"BUTTON39", "FORM4", "addressmaster", Maintenance, B},
    {"BUTTON11", "FORM4", "commentmaster", Maintenance, B},
    {"BUTTON38", "FORM4", "bacteriamaster", Maintenance, B},
    {"BUTTON12", "FORM4", "heartcodes", Maintenance, B},
    {"BUTTON45", "FORM4", "sedimenttables", Maintenance, B},
};

}  // namespace

std::span<const MaintenanceEntry> maintenance_entries() { return kEntries; }

const std::string& token_text(const MenuConfig& config, Token token) {
    switch (token) {
    case Exchange: return config.exchange_token;
    case StoreWipe: return config.storewipe_token;
    case TableCopy: return config.tablecopy_token;
    case Maintenance: break;
    }
    return config.maintenance_token;
}

MaintenanceEntries::MaintenanceEntries(MenuModule& module, MenuContext& cx) : cx_(cx) {
    for (const MaintenanceEntry& entry : kEntries)
        module.add_entry_handler(std::string(entry.control) + "_ON",
                                 [this, &entry](Event& e) { run_maintenance_entry(entry, cx_.form_of(e)); });
}

void MaintenanceEntries::run_maintenance_entry(const MaintenanceEntry& entry, Form& form) {
    form.set_ime_mode(ImeMode::Off);
    auto confirmed = [&](std::span<const Notice> notices) {
        for (const Notice& n : notices) {
            const Answer answer = cx_.rt.msgbox(n.text, n.title, n.yes_no ? Buttons::YesNo : Buttons::OkCancel,
                                                n.warning  ? Icon::Exclamation
                                                : n.yes_no ? Icon::Question
                                                           : Icon::Information,
                                                &form);
            if (answer != (n.yes_no ? Answer::Yes : Answer::Ok)) return false;
        }
        return true;
    };
    if (!confirmed(entry.before)) return;
    if (entry.input_title && !ASK_MAINTENANCE_PASSWORD(entry)) return;
    if (!confirmed(entry.after)) return;

    if (entry.ending == D) {
        RUN_AND_WAIT(entry);
        return;
    }
    if (entry.ending == C) form.set_pointer(Pointer::Busy);
    const bool started = hand_over(entry, form);
    if (started && entry.ending != A) cx_.rt.sleep(0.3);
    if (entry.ending == C) form.set_pointer(Pointer::Arrow);
    if (started) cx_.end_menu();
}

bool MaintenanceEntries::ASK_MAINTENANCE_PASSWORD(const MaintenanceEntry& entry) {
    for (;;) {
        const std::string answer = trimmed(cx_.rt.input_box("パスワ－ドをどうぞ", entry.input_title, "", 64, true));
        if (is_cancelled(answer)) return false;
        if (answer == cx_.config.maintenance_password) return true;
        cx_.rt.msgbox("パスワ－ドが違います ！", entry.wrong_title, Buttons::Ok, Icon::Exclamation);
    }
}

// Puts the entry's token on the clipboard and starts its program, waiting for it in the D entries. A
// program that is not installed is named in a message and gives false; the clipboard then holds again
// what it held before, so that no token waits there for a program started later.
bool MaintenanceEntries::hand_over(const MaintenanceEntry& entry, Form& owner) {
    Clipboard& clipboard = cx_.rt.clipboard();
    const std::string before = clipboard.has_text() ? clipboard.text() : std::string();
    const auto restore = [&] {
        if (before.empty()) clipboard.clear();
        else clipboard.set_text(before);
    };
    clipboard.clear();
    clipboard.set_text(token_text(cx_.config, entry.token));
    try {
        const bool wait = entry.ending == D;
        if (start_program(cx_.rt, entry.program, wait, ShowMode::NoActivate, &owner)) return true;
    } catch (const RuntimeError&) {
        restore();
        throw;
    }
    restore();
    return false;
}

// The database deletion and the master copy pass over the failures of their program; one that is
// not installed is named. The menu stays, its window enabled again.
void MaintenanceEntries::RUN_AND_WAIT(const MaintenanceEntry& entry) {
    Form& window = cx_.main_window();
    window.disable();
    window.set_always_on_top(false);
    skip_failure([&] { hand_over(entry, window); });
    window.enable();
}

}  // namespace qv::menuhub
