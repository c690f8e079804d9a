// The metabolic-syndrome criteria dialog FORM6: the nine limits of METABO_H, shown as stored and kept
// as typed (trimmed, unchecked) by "Ｏ  Ｋ"; "キャンセル" writes nothing. Enter walks the fields in a
// ring. The main window waits disabled while the dialog is open.
#include "common/layouts_sheet.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "programbase/action_write.h"
#include "programbase/sheet_module.h"
#include "programbase/storable_text.h"
#include "runtime/form_resource.h"

#include <string>

namespace qv {

namespace {

// A limit's row: its label, its field and its unit, top to bottom as in the file.
struct CriteriaRow {
    const char* label_box;
    const char* label;
    const char* edit_box;
    const char* unit_box;
    const char* unit;
};

constexpr CriteriaRow kRows[metabo_h::LIMITS] = {
    {"TEXT3", "腹  囲 (Ｍ)", "EDIT38", "TEXT4", " cm 以上"},
    {"TEXT5", "腹  囲 (Ｆ)", "EDIT39", "TEXT6", " cm 以上"},
    {"TEXT7", "ＢＭＩ", "EDIT40", "TEXT8", " 以上"},
    {"TEXT9", "血  糖", "EDIT41", "TEXT10", " mg/dl 以上"},
    {"TEXT11", "ＨｂＡ1c", "EDIT42", "TEXT12", " ％ 以上"},
    {"TEXT13", "Ｔ　Ｇ", "EDIT43", "TEXT14", " mg/dl 以上"},
    {"TEXT15", "ＨＤＬ-Ｃ", "EDIT44", "TEXT16", " mg/dl 未満"},
    {"TEXT17", "収縮期血圧", "EDIT45", "TEXT18", " mmHg 以上"},
    {"TEXT19", "拡張期血圧", "EDIT46", "TEXT20", " mmHg 以上"},
};

constexpr int kFirstRowY = 56, kRowStep = 38;

// The row whose field names the event's handler ("EDIT41_CHANGE": the fourth).
std::size_t row_of(const Event& event) {
    const std::string_view box = std::string_view(event.handler).substr(0, event.handler.find('_'));
    for (std::size_t k = 0; k < metabo_h::LIMITS; ++k)
        if (box == kRows[k].edit_box) return k;
    return 0;
}

}  // namespace

FormSpec criteria_form_spec() {
    FormSpec spec{.resource = "form6", .name = "FORM6", .caption = "Quorvale", .x = 420, .y = 180, .width = 380};
    spec.height = kFirstRowY + kRowStep * static_cast<int>(metabo_h::LIMITS) + 90;
    spec.font = Font{kMincho, 18};
    // Left only by its two buttons, each of which gives the main window back.
    spec.close_box = false;
    for (std::size_t k = 0; k < metabo_h::LIMITS; ++k) {
        const int y = kFirstRowY + kRowStep * static_cast<int>(k);
        spec.controls.push_back(control_spec({ControlKind::Label, kRows[k].label_box, 24, y + 4, 116, 24}));
        spec.controls.push_back(control_spec(
            {ControlKind::Edit, kRows[k].edit_box, 144, y, 96, 30, "", nullptr, 0, control_flag::multi_line}));
        spec.controls.push_back(control_spec({ControlKind::Label, kRows[k].unit_box, 244, y + 4, 120, 24}));
    }
    const int buttons_y = kFirstRowY + kRowStep * static_cast<int>(metabo_h::LIMITS) + 12;
    spec.controls.push_back(control_spec({ControlKind::Button, "BUTTON39", 24, buttons_y, 150, 40}));
    spec.controls.push_back(control_spec({ControlKind::Button, "BUTTON40", 196, buttons_y, 150, 40}));
    return spec;
}

SheetMetabolicCriteria::SheetMetabolicCriteria(SheetModule& m) : m_(m) {
    m.bind(*this, {{"BUTTON38_ON", &SheetMetabolicCriteria::BUTTON38_ON},
                   {"FORM6_START", &SheetMetabolicCriteria::FORM6_START},
                   {"BUTTON39_ON", &SheetMetabolicCriteria::BUTTON39_ON},
                   {"BUTTON40_ON", &SheetMetabolicCriteria::BUTTON40_ON}});
    for (const CriteriaRow& row : kRows) {
        const std::string box(row.edit_box);
        m.bind(*this, {{box + "_CHANGE", &SheetMetabolicCriteria::LIMIT_CHANGE},
                       {box + "_SETFOCUS", &SheetMetabolicCriteria::LIMIT_SETFOCUS}});
    }
}

void SheetMetabolicCriteria::BUTTON38_ON() {
    Runtime& rt = m_.rt();
    Form& main = m_.mainform();
    main.set_ime_mode(ImeMode::Off);
    m_.board().close();
    if (rt.find_form("FORM6")) return;
    // The dialog opens only on the limits as stored: one whose file is still held would show empty fields that
    // its ＯＫ writes back. A missing file is created empty, so that the first use shows nine empty fields.
    const std::filesystem::path file = m_.lab_file(metabo_h::FILE_NAME);
    std::optional<Record> stored;
    if (!files_read_or_told({&main}, [&](FileReads& reads) {
            reads.take(metabo_h::FILE_NAME, [&] {
                read_record_one(file, metabo_h::RECORD_LENGTH, OpenMode::create);
                stored = read_first_record(file, metabo_h::LAYOUT);
            });
        }))
        return;
    for (std::size_t k = 0; k < metabo_h::LIMITS; ++k)
        opening_[k] = stored ? trimmed(stored->get(metabo_h::LIMIT, k + 1)) : std::string();
    Form& dialog = rt.load_form("form6");
    dialog.show();
    dialog.set_always_on_top(true);
    rt.sleep(0.02);
    dialog.set_always_on_top(false);
    main.disable();
}

void SheetMetabolicCriteria::FORM6_START(Event&) {
    Form& dialog = m_.rt().form("FORM6");
    dialog.set_back_colour(kWindowColour);
    Surface& surface = dialog.surface();
    surface.clear();
    surface.box(30, 8, 339, 38, 1);
    surface.line(339, 8, 339, 38, 15);
    surface.line(30, 38, 339, 38, 15);
    surface.set_font(Font{kMincho, 18});
    surface.set_text_colour_number(0);
    surface.print_at(40, 14, "メタボリックシンドローム判定基準");
    for (const auto& [button, caption] : {std::pair{"BUTTON39", "キャンセル"}, std::pair{"BUTTON40", "Ｏ  Ｋ"}}) {
        dialog[button].set_font(Font{kMincho, 18});
        dialog[button].set_text(caption);
    }
    for (std::size_t k = 0; k < metabo_h::LIMITS; ++k) {
        const CriteriaRow& row = kRows[k];
        for (const auto& [box, text] : {std::pair{row.label_box, row.label}, std::pair{row.unit_box, row.unit}}) {
            dialog[box].set_font(Font{kMincho, 18});
            dialog[box].set_text(text);
        }
        dialog[row.edit_box].set_font(Font{kMincho, 20});
        dialog[row.edit_box].set_text(opening_[k]);
    }
}

void SheetMetabolicCriteria::LIMIT_CHANGE(Event& event) {
    Form& dialog = m_.rt().form("FORM6");
    const std::size_t k = row_of(event);
    if (!entered_key(dialog[kRows[k].edit_box])) return;
    dialog[kRows[(k + 1) % metabo_h::LIMITS].edit_box].set_focus();
}

void SheetMetabolicCriteria::LIMIT_SETFOCUS() { m_.rt().form("FORM6").set_ime_mode(ImeMode::Off); }

void SheetMetabolicCriteria::BUTTON40_ON() {
    Form& dialog = m_.rt().form("FORM6");
    Record limits(metabo_h::LAYOUT);
    for (std::size_t k = 0; k < metabo_h::LIMITS; ++k) {
        Control& box = dialog[kRows[k].edit_box];
        if (!storable_or_told(m_.rt(), box.text())) {
            box.set_focus();
            return;
        }
        limits.set(metabo_h::LIMIT, trimmed(box.text()), k + 1);
    }
    // Still held elsewhere: told, and the dialog stays with what was typed, for another ＯＫ.
    if (!written_or_told({&dialog, &m_.mainform()}, metabo_h::FILE_NAME,
                         [&] { write_first_record(m_.lab_file(metabo_h::FILE_NAME), limits); }))
        return;
    back_to_main();
}

void SheetMetabolicCriteria::BUTTON39_ON() { back_to_main(); }

void SheetMetabolicCriteria::back_to_main() {
    if (Form* dialog = m_.rt().find_form("FORM6")) dialog->close();
    m_.mainform().enable();
    m_.bring_to_front();
}

}  // namespace qv
