// The services that every window of the menu shares.
#include "menuhub/menu_context.h"

#include "common/numbers.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "menuhub/forms.h"
#include "programbase/action_write.h"

namespace qv::menuhub {

void MenuContext::apply_captions(Form& form) const {
    for (const ControlRow& row : form_table(form.name()).rows) {
        if (!row.face) continue;
        Control& control = form[row.name];
        control.set_font(Font{row.face, row.size});
        if (row.kind != ControlKind::Edit) control.set_caption(row.caption);
    }
}

void MenuContext::OPEN_SUBMENU(const char* resource) {
    Form& window = main_window();
    window.disable();
    window.set_always_on_top(false);
    Form& form = rt.load_form(resource);
    if (form.is_window()) form.show();
}

void MenuContext::CLOSE_SUBMENU(const char* form_name) {
    // The main window comes back even when the sub-menu's end handler fails (its error is then
    // reported), so that the menu never stays disabled behind a closed sub-menu.
    struct Return {
        MenuContext& cx;
        ~Return() {
            Form& window = cx.main_window();
            window.set_always_on_top(true);
            cx.rt.sleep(0.02);
            window.set_always_on_top(false);
            window.enable();
            window.bring_to_front();
        }
    } back{*this};
    // A sub-menu that its start already closed is not there to close.
    if (Form* form = rt.find_form(form_name)) form->close();
}

void MenuContext::DRAW_SUBMENU_TITLE(Form& form) const {
    const Banner& b = form_table(form.name()).banner;
    Surface& s = form.surface();
    s.box(b.x1, b.y1, b.x2, b.y2, 1);
    s.line(b.x2, b.y1, b.x2, b.y2, 15);
    s.line(b.x1, b.y2, b.x2, b.y2, 15);
    s.line(b.x2 + 1, b.y1, b.x2 + 1, b.y2, 15);
    s.line(b.x1, b.y2 + 1, b.x2, b.y2 + 1, 15);
    s.set_font(Font{kGothic, b.size, true});
    const struct { int dx, dy, colour; } layers[] = {{0, 0, 15}, {1, 1, 7}, {3, 3, 0}};
    for (const auto& layer : layers) {
        s.set_text_colour_number(layer.colour);
        s.print_at(b.x + layer.dx, b.y + layer.dy, b.text);
    }
    s.set_text_colour(kMenuBack);
    s.print_at(b.x + 2, b.y + 2, b.text);
    s.set_font(Font{kMincho, b.size});
}

void MenuContext::start_submenu(Form& form) const {
    form.surface().set_back_colour(kMenuBack);
    form.surface().clear();
    form.set_always_on_top(true);
    DRAW_SUBMENU_TITLE(form);
    apply_captions(form);
}

void MenuContext::MENU_EVENT_LOOP() {
    // The arrow on every window: a launch from a sub-menu that failed left the hourglass there.
    for (Form* form : rt.open_forms()) form->set_pointer(Pointer::Arrow);
    main_window().set_always_on_top(false);
}

void MenuContext::show_entry_mode() const {
    Form& window = main_window();
    const double value = state.ENTRY_MODE ? val(*state.ENTRY_MODE) : 0;
    window["RADIO1"].set_value(value == 1 ? 1 : 0);
    window["RADIO2"].set_value(value == 2 ? 1 : 0);
    if (value == 1 || value == 2) window["BUTTON6"].set_caption(value == 1 ? kOnlineCaption : kManualCaption);
}

bool MenuContext::entry_mode_known(Form& owner) {
    if (state.ENTRY_MODE) return true;
    std::string mode;
    if (!files_read_or_told({&owner}, [&](FileReads& reads) {
            reads.take(settings::IN_DATA.name,
                       [&] { skip_failure([&] { mode = program.read_setting(settings::IN_DATA); }); });
        }))
        return false;
    state.ENTRY_MODE = mode;
    show_entry_mode();
    return true;
}

void MenuContext::report_error(int code, Form* owner, ClosingLine closing) const {
    // A missing file is the file message, as a missing path is. (A program that is not installed is
    // named by its own message where it is started.)
    if (code == err::path_not_found || code == err::file_not_found) {
        rt.msgbox(
            "ファイルディスクリプタに問題があるか、ネットワークが切断されています。        \r\n"
            "データ・ドライブなどを確認して下さい。     ",
            "ファイルディスクリプタエラー", Buttons::Ok, Icon::Exclamation, owner);
        return;
    }
    std::string text =
        "エラ－が発生しました！またはシステムが切断されている可能性があります。ネットワ－クを確認して下さい！\r\n"
        "または、「データ･ドライブの設定」メニュー実行して下さい。";
    if (closing == ClosingLine::With) text += "\r\n\r\nプログラムを閉じます！";
    rt.msgbox(text, "ERROR", Buttons::Ok, Icon::Exclamation, owner);
}

}  // namespace qv::menuhub
