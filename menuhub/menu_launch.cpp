// Launch entries, text-file entries and the opening and closing of the sub-menus.
#include "menuhub/menu_launch.h"

#include "common/data_path.h"
#include "common/numbers.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "menuhub/forms.h"
#include "menuhub/menuhub_module.h"

namespace qv::menuhub {

namespace {

constexpr const char* kChemText =
    "CHEM-480 ONLINE SYSTEM を開始します。        \r\n\r\n\r\n\r\n(CHEM-480 は、分析装置メーカー(株)の製品です)          ";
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
    {"MAINFORM", "BUTTON41", "wbcentry.EXE", 0.3, nullptr, nullptr, nullptr, true},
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
    {"BUTTON42", "form2", "FORM2", "BUTTON44"},  {"BUTTON72", "form3", "FORM3", "BUTTON71"},
    {"BUTTON67", "form4", "FORM4", "BUTTON68"},  {"BUTTON69", "form5", "FORM5", "BUTTON70"},
    {"BUTTON74", "form6", "FORM6", "BUTTON73"},  {"BUTTON75", "form7", "FORM7", "BUTTON76"},
    {"BUTTON100", "form8", "FORM8", "BUTTON101"},
};

// The text-file entries: the button and the file of the program folder it opens.
constexpr std::pair<const char*, const char*> kTextFiles[] = {{"BUTTON77", "readme.txt"}, {"BUTTON102", "CHEM-480.txt"}};

}  // namespace

std::span<const LaunchEntry> launch_entries() { return kLaunchEntries; }
std::span<const SubmenuButton> submenu_buttons() { return kSubmenus; }

void MenuModule::register_launch_entries() {
    for (const LaunchEntry& entry : kLaunchEntries)
        add_handler(std::string(entry.control) + "_ON", [this, &entry](Event&) { run_launch_entry(entry); });
    for (const auto& [control, file] : kTextFiles)
        add_handler(std::string(control) + "_ON", [this, file = file](Event&) { open_text_file(file); });
    for (const SubmenuButton& submenu : kSubmenus) {
        // BUTTON72 (the check-up work sub-menu) has its own handler: it takes the facility name first.
        if (std::string_view(submenu.control) != "BUTTON72")
            add_handler(std::string(submenu.control) + "_ON", [this, &submenu](Event&) { open_submenu(submenu.resource); });
        add_handler(std::string(submenu.cancel) + "_ON", [this, &submenu](Event&) { close_submenu(submenu.form); });
        // A sub-menu closed by its title bar returns to the main window as its return button does.
        add_handler(std::string(submenu.form) + "_QUERYCLOSE", [this, &submenu](Event& e) {
            if (e.reason == CloseReason::LogOff) return;  // the session ends: let it go
            e.cancel = true;
            close_submenu(submenu.form);
        });
    }
}

void MenuModule::run_launch_entry(const LaunchEntry& entry) {
    Form* form = rt().find_form(entry.form);
    Form& owner = form ? *form : main_window();
    if (entry.confirm_title &&
        rt().msgbox(entry.confirm_text, entry.confirm_title, Buttons::OkCancel, Icon::Information, &owner) != Answer::Ok)
        return;
    std::string program = entry.program;
    if (entry.manual_program && main_window()["RADIO1"].value() != 1) program = entry.manual_program;
    if (!entry.trapped) {
        launch_program(owner, program, entry.pause);
        return;
    }
    try {
        launch_program(owner, program, entry.pause);
    } catch (const RuntimeError&) {
        busy(owner, false);
    }
}

void MenuModule::launch_program(Form& form, const std::string& file_name, double pause) {
    busy(form, true);
    rt().programs().start(file_name, false, ShowMode::NoActivate);
    rt().sleep(pause);
    busy(form, false);
    end_menu();
}

void MenuModule::open_text_file(const char* name) {
    const auto file = find_existing(program_file(name));
    if (!file || !std::filesystem::is_regular_file(*file)) return;
    main_window().set_always_on_top(false);
    rt().programs().open_document(file->string());
    main_window().set_always_on_top(false);
}

void MenuModule::open_submenu(const char* resource) {
    Form& window = main_window();
    window.disable();
    window.set_always_on_top(false);
    Form& form = rt().load_form(resource);
    if (form.is_window()) form.show();
}

void MenuModule::close_submenu(const char* form_name) {
    // The main window comes back even when the sub-menu's end handler fails (its error is then
    // reported), so that the menu never stays disabled behind a closed sub-menu.
    struct Return {
        MenuModule& menu;
        ~Return() {
            Form& window = menu.main_window();
            window.set_always_on_top(true);
            menu.rt().sleep(0.02);
            window.set_always_on_top(false);
            window.enable();
            window.bring_to_front();
        }
    } back{*this};
    if (Form* form = rt().find_form(form_name)) form->close();
}

void MenuModule::draw_submenu_title(Form& form) {
    const Banner& b = form_table(form.name()).banner;
    Surface& s = form.surface();
    s.box(b.x1, b.y1, b.x2, b.y2, 1);
    s.line(b.x2, b.y1, b.x2, b.y2, 15);
    s.line(b.x1, b.y2, b.x2, b.y2, 15);
    s.line(b.x2 + 1, b.y1, b.x2 + 1, b.y2, 15);
    s.line(b.x1, b.y2 + 1, b.x2, b.y2 + 1, 15);
    s.set_font(Font{kGothic, b.size, true});
    const struct {
        int dx, dy, colour;
    } layers[] = {{0, 0, 15}, {1, 1, 7}, {3, 3, 0}};
    for (const auto& layer : layers) {
        s.set_text_colour_number(layer.colour);
        s.print_at(b.x + layer.dx, b.y + layer.dy, b.text);
    }
    s.set_text_colour(kMenuBack);
    s.print_at(b.x + 2, b.y + 2, b.text);
    s.set_font(Font{kMincho, b.size});
}

// The common start of every sub-menu: background, always on top, banner, captions.
void MenuModule::submenu_start(Form& form) {
    form.surface().set_back_colour(kMenuBack);
    form.surface().clear();
    form.set_always_on_top(true);
    draw_submenu_title(form);
    apply_captions(form);
}

void MenuModule::FORM2_START() {
    Form& form = *rt().find_form("FORM2");
    submenu_start(form);
    std::string paper;
    try {
        paper = read_setting(settings::INSATU_MAIN);
    } catch (const RuntimeError& e) {
        report_error(e.code(), &form, false);
        close_submenu("FORM2");
        return;
    }
    const bool b4 = val(paper) == 1;
    form[b4 ? "RADIO3" : "RADIO4"].set_value(1);
    form["RADIO3"].set_bold(b4);
    form["RADIO4"].set_bold(!b4);
    form[b4 ? "BUTTON46" : "BUTTON47"].set_bold(true);
}

void MenuModule::FORM4_START() { submenu_start(*rt().find_form("FORM4")); }
void MenuModule::FORM6_START() { submenu_start(*rt().find_form("FORM6")); }
void MenuModule::FORM7_START() { submenu_start(*rt().find_form("FORM7")); }
void MenuModule::FORM8_START() { submenu_start(*rt().find_form("FORM8")); }

}  // namespace qv::menuhub
