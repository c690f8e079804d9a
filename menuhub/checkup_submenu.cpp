// The check-up work sub-menu: the salt-intake targets and the guide option it writes for the other
// programs.
#include "menuhub/checkup_submenu.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "menuhub/forms.h"
#include "menuhub/menu_context.h"
#include "menuhub/menuhub_module.h"
#include "programbase/action_write.h"
#include "programbase/busy_retry.h"
#include "runtime/event.h"

namespace qv::menuhub {

namespace {

struct FixedText {
    const char* text;
    double size;
    int x, y;
    bool raised = true;  // drawn first in light grey one dot right and down
};

constexpr FixedText kForm3Texts[] = {
    {"※健診の判定基準は、ａ評価、ｂ評価、ｃ評価など、上記の「健診判", 14, 20, 435},
    {"  定基準」を実行して設定して下さい", 14, 20, 451},
    {"推定塩分摂取量目標量(g/日)：", 14, 20, 498},
    {"男 性", 16, 35, 528},
    {"女 性", 16, 35, 558},
    {"未満", 16, 180, 528, false},
    {"未満", 16, 180, 558, false},
    {"※推定塩分摂取量の計算は田中式", 14, 20, 586},
    {"　を採用しています", 14, 20, 602},
};

constexpr const char* kForm3Notes[] = {
    "                   << 健診業務について >>",
    "",
    "* 健診業務の入力、判定などは、基本的には、上記の「健診結果個",
    "  人票(総合)」を、まず最初に入力、設定、判定などを行ってから",
    "  それ以外の業務を行って下さい。",
    "* 健診業務での「判定基準」は、「基準範囲／単位＿マスタ」の判",
    "  定基準とは違います。「健診判定基準」及び、｢メタボ･保健指導",
    "  レベル判定基準」を実行し、健診独自の判定基準を設定(入力)す",
    "　る必要があります。",
    "* 「健診結果個人票(総合)」は、「指導項目」､「項目設定」､「健",
    "  診機関名」､「健診判定基準」､｢メタボ･保健指導レベル判定基準",
    "　」などの基本設定事項を事前に設定してから実行して下さい。",
};

Form& checkup_form(const MenuContext& cx) { return cx.rt.form("FORM3"); }

// The one writer of the targets. A window whose opening has not read them (its retry waiting, its ＢＵＳＹ standing, a
// read refused) stores nothing, whatever road closes it: what it would write was never read nor typed.
void write_targets(const MenuContext& cx) {
    if (!cx.state.SALT_TARGETS_READ) return;
    Form& form = checkup_form(cx);
    const std::string record = vorer_mokuhyo::record(trimmed(form["EDIT9"].text()), trimmed(form["EDIT10"].text()));
    RecordFile(cx.program.lab_file(vorer_mokuhyo::FILE_NAME), vorer_mokuhyo::LAYOUT).write_bytes(1, record);
}

}  // namespace

bool salt_targets_stored(const MenuContext& cx) {
    return written_or_told(checkup_form(cx), vorer_mokuhyo::FILE_NAME, [&] { write_targets(cx); });
}

CheckupSubmenu::CheckupSubmenu(MenuModule& module, MenuContext& cx) : cx_(cx) {
    module.bind(*this, {
                           {"BUTTON72_ON", &CheckupSubmenu::BUTTON72_ON},
                           {"FORM3_START", &CheckupSubmenu::FORM3_START},
                           {"BUTTON71_ON", &CheckupSubmenu::BUTTON71_ON},
                           {"FORM3_QUERYCLOSE", &CheckupSubmenu::FORM3_QUERYCLOSE},
                           {"EDIT9_CHANGE", &CheckupSubmenu::EDIT9_CHANGE},
                           {"EDIT10_CHANGE", &CheckupSubmenu::EDIT10_CHANGE},
                           {"EDIT9_SETFOCUS", &CheckupSubmenu::EDIT9_SETFOCUS},
                           {"EDIT10_SETFOCUS", &CheckupSubmenu::EDIT10_SETFOCUS},
                           {"EDIT5_SETFOCUS", &CheckupSubmenu::EDIT5_SETFOCUS},
                           {"CHECK1_ON", &CheckupSubmenu::CHECK1_ON},
                       });
}

Form& CheckupSubmenu::form() const { return checkup_form(cx_); }

void CheckupSubmenu::BUTTON72_ON() {
    cx_.state.GUIDE_FACILITY_NAME = trimmed(cx_.main_window()["EDIT2"].text());
    cx_.OPEN_SUBMENU("form3");
}

void CheckupSubmenu::FORM3_START() {
    cx_.state.SALT_TARGETS_READ = false;  // until this opening has read them, whatever an earlier one read
    Form& form = this->form();
    cx_.start_submenu(form);
    Surface& s = form.surface();
    for (const FixedText& t : kForm3Texts) {
        s.set_font(Font{kGothic, t.size});
        if (t.raised) {
            s.set_text_colour_number(7);
            s.print_at(t.x + 1, t.y + 1, t.text);
        }
        s.set_text_colour_number(0);
        s.print_at(t.x, t.y, t.text);
    }
    // What the window shows and writes back at its close is read on the opening's one retry. Still held after it:
    // ＢＵＳＹ names the file and the window does not open; any other failure does not open it either, and goes to
    // the error handler. Either way the main window is usable again.
    std::string men, women, option;
    bool read = false;
    try {
        read = files_read_or_told({&form, &cx_.main_window()}, [&](FileReads& reads) {
            reads.take(vorer_mokuhyo::FILE_NAME, [&] {
                men.clear();
                women.clear();
                if (const auto record = read_record_one(cx_.program.lab_file(vorer_mokuhyo::FILE_NAME),
                                                        vorer_mokuhyo::LAYOUT.record_length)) {
                    men = field_bytes::get(*record, vorer_mokuhyo::SALT_TARGET_1);
                    women = field_bytes::get(*record, vorer_mokuhyo::SALT_TARGET_2);
                }
            });
            reads.take(settings::KENSIN_MIKA.name, [&] { option = cx_.program.read_setting(settings::KENSIN_MIKA); });
        });
    } catch (const RuntimeError&) {
        cx_.CLOSE_SUBMENU("FORM3");
        throw;
    }
    if (!read) {
        cx_.CLOSE_SUBMENU("FORM3");
        return;
    }
    form["EDIT9"].set_font(Font{kGothic, 18});
    form["EDIT10"].set_font(Font{kGothic, 18});
    form["EDIT9"].set_text(men.empty() ? std::string(vorer_mokuhyo::MEN_DEFAULT) : men);
    form["EDIT10"].set_text(women.empty() ? std::string(vorer_mokuhyo::WOMEN_DEFAULT) : women);
    std::string notes;
    for (const char* line : kForm3Notes) notes.append(line).append("\r\n");
    form["EDIT5"].set_text(notes + "  ");
    cx_.state.GUIDE_FACILITY_OPTION = option;
    form["CHECK1"].set_value(val(cx_.state.GUIDE_FACILITY_OPTION) > 0 ? 1 : 0);
    cx_.state.SALT_TARGETS_READ = true;
}

// The targets are written before the window closes, each time it closes once its opening has read them: a record
// another workstation still holds keeps the window open with what was typed, so that the next close stores it. Any
// other failure closes the window all the same and goes to the menu's error handler.
void CheckupSubmenu::close_once_stored() {
    try {
        if (!salt_targets_stored(cx_)) return;
    } catch (const RuntimeError&) {
        cx_.CLOSE_SUBMENU("FORM3");
        throw;
    }
    cx_.CLOSE_SUBMENU("FORM3");
}

void CheckupSubmenu::BUTTON71_ON() { close_once_stored(); }

// The close box closes as キャンセル does. At a log-off no one is there to answer a message: the targets read take the
// one retry and, whatever it answers, the window goes (closed here, so that the session does not ask it again). A
// window whose opening has not read them (its retry waiting, its ＢＵＳＹ standing) writes nothing and waits for
// nothing.
void CheckupSubmenu::FORM3_QUERYCLOSE(Event& event) {
    if (event.reason != CloseReason::LogOff) {
        event.cancel = true;
        close_once_stored();
        return;
    }
    written_on_the_way_out({&form()}, vorer_mokuhyo::FILE_NAME, [&] { write_targets(cx_); });
    form().close();
}

void CheckupSubmenu::salt_box_change(const char* box, const char* other) {
    Form& form = this->form();
    std::string text = form[box].text();
    const auto crlf = text.find("\r\n");
    if (crlf == std::string::npos) return;
    text.erase(crlf, 2);
    form[box].set_text(trimmed(text));
    form[other].set_focus();
}

void CheckupSubmenu::EDIT9_CHANGE() { salt_box_change("EDIT9", "EDIT10"); }
void CheckupSubmenu::EDIT10_CHANGE() { salt_box_change("EDIT10", "EDIT9"); }

void CheckupSubmenu::salt_box_focus(const char* box) {
    Form& form = this->form();
    form.set_ime_mode(ImeMode::Off);
    form[box].select(0, -1);
}

void CheckupSubmenu::EDIT9_SETFOCUS() { salt_box_focus("EDIT9"); }
void CheckupSubmenu::EDIT10_SETFOCUS() { salt_box_focus("EDIT10"); }

void CheckupSubmenu::CHECK1_ON() {
    Form& form = this->form();
    const std::string option(1, form["CHECK1"].value() == 1 ? '1' : '0');
    // The guide prints by the option stored; a refused click shows it again.
    if (cx_.program.write_setting(form, settings::KENSIN_MIKA, option)) cx_.state.GUIDE_FACILITY_OPTION = option;
    else form["CHECK1"].set_value(val(cx_.state.GUIDE_FACILITY_OPTION) > 0 ? 1 : 0);
    form.set_focus();
}

}  // namespace qv::menuhub
