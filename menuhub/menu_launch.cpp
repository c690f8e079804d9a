// Launch entries, text-file entries, the opening and closing of the sub-menus, and the sub-menus
// that hold only entries.
#include "menuhub/menu_launch.h"

#include "common/data_path.h"
#include "common/numbers.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "menuhub/checkup_submenu.h"
#include "menuhub/forms.h"
#include "menuhub/menu_context.h"
#include "menuhub/menuhub_module.h"
#include "runtime/program_start.h"

namespace qv::menuhub {

namespace {

constexpr const char* kChemText =
    "CHEM-480 ONLINE SYSTEM を開始します。        \r\n\r\n\r\n\r\n(CHEM-480 は、分析装置メーカー(株)の製品です)        "
    "  ";
constexpr const char* kHemaText =
    "HEMA-661 ONLINE SYSTEM を開始します。\r\n\r\nHEMA-661 ONLINE SYSTEM は、タスクバーに最小化されます。 "
    "\r\n\r\n\r\n(HEMA-661 は、分析装置メーカー(株)の製品です)";
constexpr const char* kCbcText =
    "CBC-60 ONLINE SYSTEM を開始します。\r\n\r\nCBC-60 ONLINE SYSTEM は、タスクバーに最小化されます。 "
    "\r\n\r\n\r\n(CBC-60 は、分析装置メーカー(株)の製品です)";
constexpr const char* kStripText =
    "STRIP-T ONLINE SYSTEM を開始します。\r\n\r\nSTRIP-T ONLINE SYSTEM は、タスクバーに最小化されます。 "
    "\r\n\r\n\r\n(STRIP-T は、分析装置メーカー(株)の製品です)";

const LaunchEntry kLaunchEntries[] = {
    {"MAINFORM", "BUTTON7", "receptdesk.EXE", 0.3, "receptmanual.EXE"},
    {"MAINFORM", "BUTTON6", "labedit.EXE", 0.3},
    {"MAINFORM", "BUTTON1", "patientbook.exe", 0.3},
    {"MAINFORM", "BUTTON3", "examineeinfo.EXE", 0.3},
    {"MAINFORM", "BUTTON98", "checkupexport.EXE", 0.3},
    {"MAINFORM", "BUTTON18", "ledgerprint.EXE", 0.3},
    {"MAINFORM", "BUTTON19", "recordsearch.EXE", 0.5},
    {"MAINFORM", "BUTTON20", "periodreport.EXE", 0.3},
    {"MAINFORM", "BUTTON31", "datapicker.EXE", 0.3},
    {"MAINFORM", "BUTTON95", "hepatitisroll.EXE", 0.3},
    {"MAINFORM", "BUTTON107", "checkuproll.exe", 0.3},
    {"MAINFORM", "BUTTON50", "routinewatch.EXE", 0.3},
    {"MAINFORM", "BUTTON41", "wbcentry.EXE", 0.3, nullptr, nullptr, nullptr, Refusal::Silent},
    {"MAINFORM", "BUTTON40", "sedimententry.EXE", 0.3},
    {"MAINFORM", "BUTTON83", "chemlink.exe", 0.3, nullptr, "CHEM-480 ONLINE SYSTEM", kChemText},
    {"MAINFORM", "BUTTON93", "hemalink.EXE", 0.3, nullptr, "HEMA-661 ONLINE SYSTEM", kHemaText},
    {"MAINFORM", "BUTTON84", "cbclink.exe", 0.3, nullptr, "CBC-60 ONLINE SYSTEM", kCbcText},
    {"MAINFORM", "BUTTON85", "striplink.exe", 0.3, nullptr, "STRIP-T ONLINE SYSTEM", kStripText},
    {"MAINFORM", "BUTTON104", "startgate.EXE", 0.3},
    {"FORM2", "BUTTON46", "reportwide.EXE", 0.3},
    {"FORM2", "BUTTON47", "reportone.EXE", 0.3},
    {"FORM2", "BUTTON48", "hemareport.EXE", 0.3},
    {"FORM2", "BUTTON108", "saltreport.exe", 0.3},
    {"FORM3", "BUTTON4", "sheetgen.EXE", 0.3},
    {"FORM3", "BUTTON43", "sheetspec.EXE", 0.3},
    {"FORM3", "BUTTON78", "sheetwork.EXE", 0.3},
    {"FORM3", "BUTTON32", "frailtysheet.EXE", 0.3},
    {"FORM3", "BUTTON80", "checkupcriteria.EXE", 0.3},
    {"FORM3", "BUTTON82", "metabocriteria", 0.3},
    {"FORM6", "BUTTON27", "resultstats.EXE", 0.3},
    {"FORM6", "BUTTON28", "hepatitisstats.EXE", 0.3},
    {"FORM6", "BUTTON30", "resulttable.EXE", 0.3},
    {"FORM7", "BUTTON33", "lungstats.EXE", 0.3},
    {"FORM7", "BUTTON34", "stomachstats.EXE", 0.3},
    {"FORM7", "BUTTON35", "colonstats.EXE", 0.3},
    {"FORM7", "BUTTON36", "prostatestats.EXE", 0.3},
    {"FORM8", "BUTTON90", "meanextract.EXE", 0.3},
    {"FORM8", "BUTTON91", "latestextract.EXE", 0.3},
    {"FORM8", "BUTTON99", "deltaextract.exe", 0.3},
};

const SubmenuButton kSubmenus[] = {
    {"BUTTON42", "form2", "FORM2", "BUTTON44"},   {"BUTTON72", "form3", "FORM3", "BUTTON71"},
    {"BUTTON67", "form4", "FORM4", "BUTTON68"},   {"BUTTON69", "form5", "FORM5", "BUTTON70"},
    {"BUTTON74", "form6", "FORM6", "BUTTON73"},   {"BUTTON75", "form7", "FORM7", "BUTTON76"},
    {"BUTTON100", "form8", "FORM8", "BUTTON101"},
};

// The text-file entries: the button and the file of the program folder it opens.
constexpr std::pair<const char*, const char*> kTextFiles[] = {{"BUTTON77", "readme.txt"},
                                                              {"BUTTON102", "CHEM-480.txt"}};

}  // namespace

std::span<const SubmenuButton> submenu_buttons() { return kSubmenus; }

Launchers::Launchers(MenuModule& module, MenuContext& cx) : cx_(cx) {
    module.bind(*this, {
                           {"FORM4_START", &Launchers::FORM4_START},
                           {"FORM6_START", &Launchers::FORM6_START},
                           {"FORM7_START", &Launchers::FORM7_START},
                           {"FORM8_START", &Launchers::FORM8_START},
                       });
    // The entries that differ only in values are registered from their tables.
    for (const LaunchEntry& entry : kLaunchEntries)
        module.add_entry_handler(std::string(entry.control) + "_ON",
                                 [this, &entry](Event&) { run_launch_entry(entry, cx_.rt.form(entry.form)); });
    for (const auto& [control, file] : kTextFiles)
        module.add_entry_handler(std::string(control) + "_ON", [this, file = file](Event&) { OPEN_TEXT_FILE(file); });
    for (const SubmenuButton& submenu : kSubmenus) {
        // The check-up work sub-menu has its own handlers: its opening takes the facility name first, and its
        // closing stores the salt targets before the window goes.
        if (std::string_view(submenu.form) == "FORM3") continue;
        module.add_entry_handler(std::string(submenu.control) + "_ON",
                                 [this, &submenu](Event&) { cx_.OPEN_SUBMENU(submenu.resource); });
        module.add_entry_handler(std::string(submenu.cancel) + "_ON",
                                 [this, &submenu](Event&) { cx_.CLOSE_SUBMENU(submenu.form); });
        // A sub-menu closed by its title bar returns to the main window as its return button does.
        module.add_entry_handler(std::string(submenu.form) + "_QUERYCLOSE", [this, &submenu](Event& e) {
            if (e.reason == CloseReason::LogOff) return;  // the session ends: let it go
            e.cancel = true;
            cx_.CLOSE_SUBMENU(submenu.form);
        });
    }
}

void Launchers::run_launch_entry(const LaunchEntry& entry, Form& owner) {
    if (entry.confirm_title && cx_.rt.msgbox(entry.confirm_text, entry.confirm_title, Buttons::OkCancel,
                                             Icon::Information, &owner) != Answer::Ok)
        return;
    // A launch from the check-up window ends the menu without closing it: the targets typed there are stored first,
    // as every close stores them, so that the program started grades by them.
    if (std::string_view(entry.form) == "FORM3" && !salt_targets_stored(cx_)) return;
    std::string program = entry.program;
    if (entry.manual_program) {
        if (!cx_.entry_mode_known(owner)) return;
        if (cx_.main_window()["RADIO1"].value() != 1) program = entry.manual_program;
    }
    if (entry.refusal == Refusal::Reported) {
        LAUNCH_PROGRAM(owner, program, entry.pause);
        return;
    }
    try {
        LAUNCH_PROGRAM(owner, program, entry.pause);
    } catch (const RuntimeError&) {
        owner.set_pointer(Pointer::Arrow);
    }
}

// A program that is not installed is named in a message and the menu stays as it was; every other
// failure of the start goes to the menu's error handler.
void Launchers::LAUNCH_PROGRAM(Form& form, const std::string& file_name, double pause) {
    form.set_pointer(Pointer::Busy);
    const bool started = start_program(cx_.rt, file_name, false, ShowMode::NoActivate, &form);
    if (started) cx_.rt.sleep(pause);
    form.set_pointer(Pointer::Arrow);
    if (started) cx_.end_menu();
}

// A missing file, and a desktop without the program that opens documents, are named in a message.
void Launchers::OPEN_TEXT_FILE(const char* name) {
    Form& window = cx_.main_window();
    const auto file = find_existing(cx_.program.program_file(name));
    if (!file || !std::filesystem::is_regular_file(*file)) {
        cx_.rt.msgbox(cx_.program.program_file(name).string() + " が見つかりません。", "エラー", Buttons::Ok,
                      Icon::Exclamation, &window);
        return;
    }
    window.set_always_on_top(false);
    try {
        cx_.rt.programs().open_document(file->string());
    } catch (const RuntimeError& e) {
        if (e.code() != err::file_not_found) throw;
        report_not_installed(cx_.rt, kDocumentOpener, &window);
    }
    window.set_always_on_top(false);
}

void Launchers::FORM4_START() { cx_.start_submenu(cx_.rt.form("FORM4")); }
void Launchers::FORM6_START() { cx_.start_submenu(cx_.rt.form("FORM6")); }
void Launchers::FORM7_START() { cx_.start_submenu(cx_.rt.form("FORM7")); }
void Launchers::FORM8_START() { cx_.start_submenu(cx_.rt.form("FORM8")); }

}  // namespace qv::menuhub
