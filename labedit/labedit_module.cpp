#include "labedit/labedit_module.h"

#include "common/cp932.h"
#include "common/numbers.h"
#include "common/sjis_text.h"

namespace qv::labedit {

Labedit::Labedit(Runtime& runtime, std::filesystem::path program_folder)
    : Module(runtime), program_folder_(std::move(program_folder)) {
    register_forms(runtime.resources());
    handlers<Labedit>({
        {"MAINFORM_START", &Labedit::MAINFORM_START},
        {"MAINFORM_QUERYCLOSE", &Labedit::MAINFORM_QUERYCLOSE},
        {"MAINFORM_CLICK", &Labedit::MAINFORM_CLICK},
        {"FORM4_QUERYCLOSE", &Labedit::FORM4_QUERYCLOSE},
        {"BUTTON56_ON", &Labedit::BUTTON56_ON},
        {"KENSUU_ON", &Labedit::KENSUU_ON},
        {"BUTTON57_ON", &Labedit::BUTTON57_ON},
        {"BUTTON3_ON", &Labedit::BUTTON3_ON},
        {"LIST1_CLICK", &Labedit::LIST1_CLICK},
        {"LIST1_DBLCLICK", &Labedit::LIST1_DBLCLICK},
        {"RADIO5_ON", &Labedit::RADIO5_ON},
        {"RADIO6_ON", &Labedit::RADIO6_ON},
        {"COMBO1_CHANGE", &Labedit::COMBO1_CHANGE},
        {"BUTTON74_ON", &Labedit::BUTTON74_ON},
        {"BUTTON75_ON", &Labedit::BUTTON75_ON},
        {"BUTTON76_ON", &Labedit::BUTTON76_ON},
        {"EDIT3_CHANGE", &Labedit::EDIT3_CHANGE},
        {"EDIT5_CHANGE", &Labedit::EDIT5_CHANGE},
        {"EDIT3_SETFOCUS", &Labedit::EDIT3_SETFOCUS},
        {"EDIT5_SETFOCUS", &Labedit::EDIT5_SETFOCUS},
        {"EDIT316_CHANGE", &Labedit::EDIT316_CHANGE},
        {"EDIT316_SETFOCUS", &Labedit::EDIT316_SETFOCUS},
        {"BUTTON17_ON", &Labedit::BUTTON17_ON},
    });
}

void Labedit::busy(bool on) { mainform().set_pointer(on ? Pointer::Busy : Pointer::Arrow); }

void Labedit::refuse() { rt().sound().play("CP.WAV"); }

void Labedit::close_form(Form*& form) {
    if (is_window(form)) form->close();
}

bool Labedit::loadable(std::string_view resource) const {
    return rt().resources().find(std::string(resource)) != nullptr;
}

double Labedit::row_limit() const { return val(s_.settings.ROW_LIMIT); }

bool Labedit::report_b4() const { return val(s_.PAPER_CHOICE) == 1; }

std::optional<std::string> Labedit::entered_key(Control& field) {
    std::string text = field.text();
    const std::size_t line_break = text.find("\r\n");
    if (line_break == std::string::npos) return std::nullopt;
    // Only the first line break goes; a second one (pasted text) stays in the key.
    text.erase(line_break, 2);
    std::string key = trimmed(text);
    field.set_text(key);
    return key;
}

bool Labedit::typed_text_storable(Control& field) {
    if (has_cp932_form(field.text())) return true;
    rt().msgbox("入力できない文字が含まれています。\r\n(この文字はファイルに記録できません)", "BAD DATA");
    refuse();
    field.set_text("");
    field.set_focus();
    return false;
}

}  // namespace qv::labedit
