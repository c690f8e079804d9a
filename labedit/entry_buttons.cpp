// The side panel of the data-entry form: page jumps, option check boxes and the serum boxes.
#include "labedit/entry_buttons.h"

#include "common/sjis_text.h"
#include "labedit/entry_layout.h"
#include "labedit/entry_row_sections.h"
#include "labedit/entry_rows.h"
#include "labedit/reference_popup.h"
#include "runtime/runtime.h"

#include <array>
#include <string_view>

namespace qv::labedit {

namespace {

// The page-jump buttons, top to bottom: the page that each shows.
struct PageButton {
    const char* button;
    int page;
};
// clang-format off
constexpr PageButton kPageButtons[] = {
    {"BUTTON55", 0}, {"BUTTON59", 1}, {"BUTTON60", 2}, {"BUTTON61", 3}, {"BUTTON62", 4},  {"BUTTON63", 5},
    {"BUTTON64", 6}, {"BUTTON65", 7}, {"BUTTON66", 8}, {"BUTTON67", 9}, {"BUTTON73", 10}, {"BUTTON42", 11},
};
// clang-format on

// The serum boxes: the item that each edits and the box that Enter moves to.
struct SerumBox {
    const char* box;
    int item;
    const char* next;
};
constexpr SerumBox kSerumBoxes[] = {
    {"EDIT338", 101, "EDIT339"},  // lipaemia
    {"EDIT339", 102, "EDIT359"},  // icterus
    {"EDIT359", 103, "EDIT338"},  // haemolysis
};

// What a serum box accepts, and the grade code that each stands for.
struct Accepted {
    std::string_view typed, code;
};
// clang-format off
constexpr Accepted kAccepted[] = {
    {"-1", "-1"},   {"-", "-1"},     {"(－)", "-1"},
    {"+-", "0.5"},  {".5", "0.5"},   {"0.5", "0.5"}, {"(±)", "0.5"},
    {"+", "1"},     {"1", "1"},      {"(＋)", "1"},
    {"2", "2"},     {"(2+)", "2"},   {"3", "3"},     {"(3+)", "3"},
    {"4", "4"},     {"(4+)", "4"},   {"5", "5"},     {"(5+)", "5"},
};
// clang-format on

constexpr std::string_view kEnterMark = "\r\n";
constexpr const char* kNotAGrade =
    "定性項目は次のように入力して下さい。\r\n(-):[-1]or[-],(+):[1]or[+],(+-):[0.5]or[.5],(2+):[2] ～ (5+):[5]";

// The qualitative hint, printed with a white shadow under grey text.
constexpr std::array<const char*, 2> kQualitativeHint = {
    "* 定性項目 ⇒ (-):[-1]or[-],(+):[1]or[+],",
    "  (+-):[0.5]or[.5],(2+):[2],(3+):[3]･･･",
};
constexpr int kHintX = 937, kHintY = 647, kHintLineStep = 14;
constexpr double kHintSize = 12;

// The serum box that raised the event; none for a control of the same name on another form (the
// remarks form has an EDIT359 of its own).
const SerumBox* serum_box(const Event& event) {
    if (event.form == nullptr || event.form->name() != "FORM4" || event.control == nullptr) return nullptr;
    for (const SerumBox& b : kSerumBoxes)
        if (event.control->name() == b.box) return &b;
    return nullptr;
}

}  // namespace

EntryButtons::EntryButtons(Module& module, LabeditContext& cx, EntryForm& entry) : cx_(cx), entry_(entry) {
    module.bind(*this, {
                           {"CHECK2_ON", &EntryButtons::CHECK2_ON},
                           {"CHECK3_ON", &EntryButtons::CHECK3_ON},
                       });
    for (const PageButton& b : kPageButtons)
        module.bind(*this, {{std::string(b.button) + "_ON", &EntryButtons::PAGE_ON}});
    for (const SerumBox& b : kSerumBoxes) {
        const std::string box = b.box;
        module.bind(*this, {
                               {box + "_CHANGE", &EntryButtons::SERUM_CHANGE},
                               {box + "_SETFOCUS", &EntryButtons::SERUM_SETFOCUS},
                               {box + "_KILLFOCUS", &EntryButtons::SERUM_KILLFOCUS},
                           });
    }
}

void EntryButtons::PAGE_ON(Event& event) {
    int page = 0;
    for (const PageButton& b : kPageButtons)
        if (event.control->name() == b.button) page = b.page;
    cx_.s.entry.GRID_PAGE = page;
    form().control("VSCROLL1").set_value(10 * page);
    entry_.VSCROLL1_CHANGE();
    form().set_pointer(Pointer::Arrow);
}

std::string EntryButtons::store_option(const char* check, const SettingsFile& file) {
    close_reference_popup(rt());
    Control& box = form().control(check);
    const bool ticked = box.value() == 1;
    // A refused click turns the box back: it shows, and the form goes by, the flag the file holds.
    if (!cx_.env.write_setting(form(), file, ticked ? "1" : "0")) box.set_value(ticked ? 0 : 1);
    return box.value() == 1 ? "1" : "0";
}

void EntryButtons::CHECK2_ON() {
    store_option("CHECK2", LBQ_F_DIA);
    form().set_focus();
}

void EntryButtons::CHECK3_ON() {
    // The timer follows the new state from its next tick.
    cx_.s.entry.LIPID_EDIT_FLAG = store_option("CHECK3", MESSE_OT);
    form().set_focus();
}

// Enter takes the grade typed; typing without Enter changes nothing but the text. An empty entry
// empties the item; an entry that is no grade is refused and the stored grade stays.
void EntryButtons::SERUM_CHANGE(Event& event) {
    const SerumBox* serum = serum_box(event);
    if (serum == nullptr) return;
    const SerumBox& b = *serum;
    Control& box = *event.control;
    std::string text = box.text();
    const std::size_t at = text.find(kEnterMark);
    if (at == std::string::npos) return;
    text.erase(at, kEnterMark.size());
    const std::string entry = trimmed(text);
    std::string& grade = cx_.s.entry.RESULTS[kCurrent][static_cast<std::size_t>(b.item)];
    std::string_view code;
    for (const Accepted& a : kAccepted)
        if (entry == a.typed) code = a.code;
    if (!entry.empty() && code.empty()) {
        rt().msgbox(kNotAGrade, "BAD DATA");
        box.set_text(rows::stored_grade_mark(grade));
        box.select(0, -1);
        return;
    }
    grade = std::string(code);
    rows::hide_aids(form());
    box.set_text(rows::stored_grade_mark(grade));
    form().control(b.next).set_focus();
}

void EntryButtons::SERUM_SETFOCUS(Event& event) {
    if (serum_box(event) == nullptr) return;
    Form& f = form();
    f.set_ime_mode(ImeMode::Off);
    close_reference_popup(rt());
    event.control->select(0, -1);
    Surface& s = f.surface();
    erase_hint_area(s);
    s.set_font_size(kHintSize);
    for (const auto& [colour, offset] : {std::pair{kWhite, 1}, std::pair{kGrey, 0}}) {
        s.set_text_colour(colour);
        for (std::size_t k = 0; k < kQualitativeHint.size(); ++k)
            s.print_at(kHintX + offset, kHintY + offset + kHintLineStep * static_cast<int>(k), kQualitativeHint[k]);
    }
}

void EntryButtons::SERUM_KILLFOCUS(Event& event) {
    if (serum_box(event) != nullptr) event.control->select(-1, 0);
}

}  // namespace qv::labedit
