// The settings the menu writes for the other programs: entry mode, main report paper, salt-intake
// targets and the guide option; and the check-up work sub-menu that holds the last two.
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "menuhub/forms.h"
#include "menuhub/menuhub_module.h"

namespace qv::menuhub {

namespace {

struct FixedText {
    const char* text;
    double size;
    int x, y;
    bool raised = true;  // drawn first in light grey one dot right and down
};

constexpr FixedText FORM3_TEXTS[] = {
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

constexpr const char* FORM3_NOTES[] = {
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


}  // namespace

void MenuModule::write_entry_mode(std::string_view mode) {
    write_setting(settings::IN_DATA, mode);
}

void MenuModule::RADIO1_ON() {
    Form& window = main_window();
    window["BUTTON6"].set_caption(ONLINE_CAPTION);
    const bool online = window["RADIO1"].value() == 1;
    window["RADIO2"].set_value(online ? 0 : 1);
    write_entry_mode(online ? "1" : "2");
}

void MenuModule::RADIO2_ON() {
    Form& window = main_window();
    window["BUTTON6"].set_caption(MANUAL_CAPTION);
    const bool manual = window["RADIO2"].value() == 1;
    window["RADIO1"].set_value(manual ? 0 : 1);
    write_entry_mode(manual ? "2" : "1");
}

void MenuModule::write_paper_choice(bool b4) {
    Form& form = *rt().find_form("FORM2");
    form["BUTTON46"].set_bold(b4);
    form["BUTTON47"].set_bold(!b4);
    write_setting(settings::INSATU_MAIN, b4 ? "1" : "2");
    form["RADIO3"].set_bold(b4);
    form["RADIO4"].set_bold(!b4);
    form.set_focus();
}

void MenuModule::RADIO3_ON() { write_paper_choice(true); }
void MenuModule::RADIO4_ON() { write_paper_choice(false); }

void MenuModule::BUTTON72_ON() {
    guide_facility_name_ = trimmed(main_window()["EDIT2"].text());
    open_submenu("form3");
}

void MenuModule::FORM3_START() {
    Form& form = *rt().find_form("FORM3");
    submenu_start(form);
    Surface& s = form.surface();
    for (const FixedText& t : FORM3_TEXTS) {
        s.set_font(Font{GOTHIC, t.size});
        if (t.raised) {
            s.set_text_colour_number(7);
            s.print_at(t.x + 1, t.y + 1, t.text);
        }
        s.set_text_colour_number(0);
        s.print_at(t.x, t.y, t.text);
    }
    std::string men, women;
    {
        RecordFile file(lab_file(vorer_mokuhyo::FILE_NAME), vorer_mokuhyo::LAYOUT);
        if (file.record_count() > 0) {
            const std::string record = file.read_bytes(1);
            men = field_bytes::get(record, vorer_mokuhyo::SALT_TARGET_1);
            women = field_bytes::get(record, vorer_mokuhyo::SALT_TARGET_2);
        }
    }
    form["EDIT9"].set_font(Font{GOTHIC, 18});
    form["EDIT10"].set_font(Font{GOTHIC, 18});
    form["EDIT9"].set_text(men.empty() ? std::string(vorer_mokuhyo::MEN_DEFAULT) : men);
    form["EDIT10"].set_text(women.empty() ? std::string(vorer_mokuhyo::WOMEN_DEFAULT) : women);
    std::string notes;
    for (const char* line : FORM3_NOTES) notes.append(line).append("\r\n");
    form["EDIT5"].set_text(notes + "  ");
    guide_facility_option_ = read_setting(settings::KENSIN_MIKA);
    form["CHECK1"].set_value(val(guide_facility_option_) > 0 ? 1 : 0);
}

void MenuModule::FORM3_END() {
    Form& form = *rt().find_form("FORM3");
    RecordFile file(lab_file(vorer_mokuhyo::FILE_NAME), vorer_mokuhyo::LAYOUT);
    file.write_bytes(1, vorer_mokuhyo::record(trimmed(form["EDIT9"].text()), trimmed(form["EDIT10"].text())));
}

void MenuModule::salt_box_change(const char* box, const char* other) {
    Form& form = *rt().find_form("FORM3");
    std::string text = form[box].text();
    const auto crlf = text.find("\r\n");
    if (crlf == std::string::npos) return;
    text.erase(crlf, 2);
    form[box].set_text(trimmed(text));
    form[other].set_focus();
}

void MenuModule::EDIT9_CHANGE() { salt_box_change("EDIT9", "EDIT10"); }
void MenuModule::EDIT10_CHANGE() { salt_box_change("EDIT10", "EDIT9"); }

void MenuModule::EDIT9_SETFOCUS() {
    Form& form = *rt().find_form("FORM3");
    form.set_ime_mode(ImeMode::Off);
    form["EDIT9"].select(0, -1);
}

void MenuModule::EDIT10_SETFOCUS() {
    Form& form = *rt().find_form("FORM3");
    form.set_ime_mode(ImeMode::Off);
    form["EDIT10"].select(0, -1);
}

void MenuModule::CHECK1_ON() {
    Form& form = *rt().find_form("FORM3");
    guide_facility_option_ = form["CHECK1"].value() == 1 ? '1' : '0';
    write_setting(settings::KENSIN_MIKA, guide_facility_option_);
    form.set_focus();
}

}  // namespace qv::menuhub
