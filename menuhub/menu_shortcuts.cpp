// The "Ｓ" buttons: desktop shortcuts to the entries' programs and to the menu itself.
#include "menuhub/menu_shortcuts.h"
#include "common/data_path.h"
#include "menuhub/menu_context.h"
#include "menuhub/menuhub_module.h"
#include "programbase/busy_retry.h"
#include "runtime/program_start.h"

#include <filesystem>

namespace qv::menuhub {

struct ShortcutEntry {
    const char* control;
    const char* link_name;
    const char* target;
    // The two entries whose program or caption follows the entry mode: the manual-mode values.
    const char* manual_link_name = nullptr;
    const char* manual_target = nullptr;
};

namespace {

const ShortcutEntry kShortcuts[] = {
    {"BUTTON51", "受付(新規／再診)", "receptdesk.EXE", nullptr, "receptmanual.EXE"},
    {"BUTTON52", "検査データ編集", "labedit.EXE", "検査データ入力／編集"},
    {"BUTTON65", "個人別検査データ一覧", "patientbook.EXE"},
    {"BUTTON81", "受診者情報", "examineeinfo.EXE"},
    {"BUTTON58", "白血球像", "wbcentry.EXE"},
    {"BUTTON59", "尿沈渣", "sedimententry.EXE"},
    {"BUTTON56", "TODAY'S ROUTINE MONITOR", "routinewatch.EXE"},
    {"BUTTON57", "年報・月報・日報", "periodreport.EXE"},
    {"BUTTON86", "CHEM-480 ONLINE SYSTEM", "chemlink.EXE"},
    {"BUTTON94", "HEMA-661 ONLINE SYSTEM", "hemalink.EXE"},
    {"BUTTON87", "CBC-60 ONLINE SYSTEM", "cbclink.EXE"},
    {"BUTTON88", "STRIP-T ONLINE SYSTEM", "striplink.EXE"},
    {"BUTTON106", "Tellinex臨床検査データ交換", "exchangelink.exe"},
    {"BUTTON103", "Quorvale MENU", "menuhub.EXE"},
    {"BUTTON61", "総合臨床検査報告書（Ｂ４単票用紙専用）", "reportwide.EXE"},
    {"BUTTON62", "総合臨床検査報告書（Ａ４単票用紙専用）", "reportone.EXE"},
    {"BUTTON63", "血液学検査報告書（Ａ４単票用紙専用）", "hemareport.EXE"},
    {"BUTTON109", "推定塩分摂取量測定結果報告書", "saltreport.exe"},
    {"BUTTON53", "健診結果個人票(総合)", "sheetgen.EXE"},
    {"BUTTON55", "特定健康診査結果個人票", "sheetspec.EXE"},
    {"BUTTON79", "事業所健康診査結果個人票", "sheetwork.EXE"},
    {"BUTTON54", "介護予防のための生活機能評価", "frailtysheet.EXE"},
};

constexpr std::string_view kSelf = "BUTTON103";

}  // namespace

Shortcuts::Shortcuts(MenuModule& module, MenuContext& cx) : cx_(cx) {
    for (const ShortcutEntry& entry : kShortcuts)
        module.add_entry_handler(std::string(entry.control) + "_ON",
                                 [this, &entry](Event& e) { MAKE_DESKTOP_SHORTCUT(entry, cx_.form_of(e)); });
}

void Shortcuts::MAKE_DESKTOP_SHORTCUT(const ShortcutEntry& entry, Form& form) {
    if ((entry.manual_link_name || entry.manual_target) && !cx_.entry_mode_known(form)) return;
    const bool online = cx_.main_window()["RADIO1"].value() == 1;
    const std::string link_name = !online && entry.manual_link_name ? entry.manual_link_name : entry.link_name;
    const char* target = !online && entry.manual_target ? entry.manual_target : entry.target;
    const std::string text =
        entry.control == kSelf
            ? "「 " + link_name +
                  " 」\r\n\r\nデスクトップにこのメニュー画面のショートカットを作成します。      \r\n\r\nよろしですか？ "
                  "  "
            : "「 " + link_name + " 」\r\n\r\nデスクトップにショートカットを作成します。      \r\nよろしですか？   ";
    if (cx_.rt.msgbox(text, "ショートカット作成", Buttons::YesNo, Icon::Question, &form) != Answer::Yes) return;
    const auto folder = std::filesystem::absolute(cx_.program.program_folder());
    // On Linux the programs are executables without the extension, found as the starter finds them.
    const auto target_path = find_existing(folder / normalise_program_name(target));
    // A shortcut to a program that is not installed would start nothing: the message names it.
    if (!target_path || !std::filesystem::is_regular_file(*target_path)) {
        report_not_installed(cx_.rt, target, &form);
        return;
    }
    // Without a desktop folder no shortcut is made.
    if (cx_.state.DESKTOP_FOLDER.empty()) return;
    skip_failure([&] {
        cx_.rt.desktop().make_shortcut(
            Shortcut{cx_.state.DESKTOP_FOLDER, link_name, target_path->string(), folder.string(), ""});
    });
}

}  // namespace qv::menuhub
