/*
 * Lets the user edit ten comment lines on FORM6 and keeps them in the slots of the visit being
 * entered. OPEN_ON turns the pressed button into FORM6_MODE; FORM6_START fills the rows through
 * that mode's slot order, and ROW_CHANGE and BUTTON70_ON write back through the same order, so the
 * mode must be set first. FORM6_ROW carries the row chosen by a number button to the next phrase
 * pick. The entry form stays disabled until BUTTON70_ON stores the rows and sets both members back
 * to 0.
 */
#include "labedit/comment_rows.h"

#include "common/cp932.h"
#include "common/sjis_text.h"
#include "labedit/comment_lines.h"
#include "labedit/entry_layout.h"
#include "labedit/lipid_lines.h"
#include "labedit/reference_popup.h"

#include <cstdlib>

namespace qv::labedit {

namespace {

constexpr int kRows = 10;
// The limit of a stored row in bytes, not characters: a full-width character takes two in
// Shift-JIS, so 36 bytes hold 18 of them.
constexpr int kRowBytes = 36;

// The four sections, by FORM6_MODE: the button that opens the window and its heading. The rows show
// the section's slots of kSlotOrders.
struct Section {
    const char* button;
    const char* heading;
};
constexpr Section kSections[] = {
    {"BUTTON37", "    生化学／報告書用コメント"},
    {"BUTTON38", "    血液学／報告書用コメント"},
    {"BUTTON39", "    糖負荷／報告書用コメント"},
    {"BUTTON40", "   一般検査／報告書用コメント"},
};

std::string row_box(int k) { return "EDIT" + std::to_string(348 + k); }
std::string number_button(int k) { return "BUTTON" + std::to_string(43 + k); }

// The row (1 to 10) of a row box or number button, by the number in its name.
int row_of(const Event& event, int first) {
    const std::string& name = event.control->name();
    // The digits of the name count from the first control of the series: EDIT351 with first 349
    // gives 351 - 349 + 1 = row 3.
    return std::atoi(name.c_str() + name.find_first_of("0123456789")) - first + 1;
}

}  // namespace

ReportComments::ReportComments(Module& module, LabeditContext& cx) : cx_(cx) {
    module.bind(*this, {
                           {"FORM6_START", &ReportComments::FORM6_START},
                           {"COMBO16_CHANGE", &ReportComments::COMBO16_CHANGE},
                           {"EDIT376_SETFOCUS", &ReportComments::EDIT376_SETFOCUS},
                           {"BUTTON70_ON", &ReportComments::BUTTON70_ON},
                       });
    for (const Section& s : kSections) module.bind(*this, {{std::string(s.button) + "_ON", &ReportComments::OPEN_ON}});
    for (int k = 1; k <= kRows; ++k)
        module.bind(*this, {
                               {number_button(k) + "_ON", &ReportComments::NUMBER_ON},
                               {row_box(k) + "_CHANGE", &ReportComments::ROW_CHANGE},
                               {row_box(k) + "_SETFOCUS", &ReportComments::ROW_SETFOCUS},
                           });
}

void ReportComments::OPEN_ON(Event& event) {
    close_reference_popup(rt());
    // Cleared first, so a name outside kSections leaves 0, for which rows_order gives no slots.
    // The mode is set before the form loads because FORM6_START reads it.
    FORM6_MODE = 0;
    for (int mode = 1; mode <= 4; ++mode)
        if (event.control->name() == kSections[mode - 1].button) FORM6_MODE = mode;
    if (!rt().find_form("FORM6")) rt().load_form("form6");
    rt().form("FORM4").set_always_on_top(false);
}

void ReportComments::FORM6_START() {
    Form& entry = rt().form("FORM4");
    entry.disable();
    Form& w = window();
    w.set_back_colour(kFormBack);
    w.surface().clear();
    // With the entry form at 0, 0 the window goes to 902, 391; abs turns a negative distance
    // positive before the 105 is added.
    w.move(std::abs(entry.x() + 1255 - 353), std::abs(entry.y() + 832 - 546) + 105);
    show_numbers();
    fill_phrase_list();
    if (const SlotOrder* open = rows_order()) {
        const SlotOrder& order = *open;
        ctl("EDIT348").set_text(kSections[FORM6_MODE - 1].heading);
        EntryState& st = cx_.s.entry;
        CommentSlots& slots = slots_of(st, order.table);
        // Every row shows its slot, trimmed; in the biochemistry section the slots are trimmed with
        // their rows, and the calculated lines are rebuilt among them row by row.
        for (int k = 1; k <= kRows; ++k) ctl(row_box(k)).set_text(trimmed(slots[slot_index(order, k)]));
        if (FORM6_MODE == 1) {
            for (int k = 1; k <= kRows; ++k) slots[slot_index(order, k)] = ctl(row_box(k)).text();
            rebuild_lipid_lines(LipidRebuild::CommentFormStart, st, cx_.s.reference,
                                [&](int k, const std::string& text) { ctl(row_box(k)).set_text(text); });
        }
    }
    w.show();
    w.set_always_on_top(true);
}

const SlotOrder* ReportComments::rows_order() const {
    return FORM6_MODE >= 1 && FORM6_MODE <= 4 ? &kSlotOrders[FORM6_MODE - 1] : nullptr;
}

void ReportComments::fill_phrase_list() {
    std::vector<ListItem> items{ListItem{"         COMMENT MASTA  "}, ListItem{" "}};
    for (std::size_t n = 1; n <= LabeditState::kCommentEntries; ++n) {
        const std::string phrase = trimmed(cx_.s.COMMENT_MASTER[n]);
        // The list ends at the first blank phrase, so phrases after a gap in the master are not
        // offered.
        if (phrase.empty()) break;
        items.push_back(ListItem{phrase});
    }
    Control& list = ctl("COMBO16");
    list.set_items(std::move(items));
    list.set_list_index(0);
}

void ReportComments::show_numbers() {
    for (int k = 1; k <= kRows; ++k) ctl(number_button(k)).set_caption(k == FORM6_ROW ? "*" : std::to_string(k));
}

void ReportComments::NUMBER_ON(Event& event) {
    FORM6_ROW = row_of(event, 44);
    show_numbers();
}

void ReportComments::COMBO16_CHANGE() {
    const int row = FORM6_ROW;
    // Taken and cleared at once: one press of a number button serves one pick, and a pick without
    // a chosen row only resets the list.
    FORM6_ROW = 0;
    show_numbers();
    Control& list = ctl("COMBO16");
    const int chosen = list.list_index();
    if (row >= 1 && row <= kRows)
        ctl(row_box(row)).set_text(chosen >= 0 && chosen < list.item_count() ? list.item(chosen) : std::string());
    list.set_list_index(0);
}

void ReportComments::ROW_CHANGE(Event& event) {
    const int k = row_of(event, 349);
    Control& row = ctl(row_box(k));
    if (row.text().find("\r\n") == std::string::npos) return;
    const std::string line = without_line_breaks(row.text());
    if (!cx_.storable(line)) {
        // A refused line loses its line break but keeps its text; the slot and the focus stay as
        // they were.
        row.set_text(line);
        return;
    }
    const std::string cut = sjis_left(trimmed(line), kRowBytes);
    row.set_text(cut);
    if (const SlotOrder* order = rows_order()) slots_of(cx_.s.entry, order->table)[slot_index(*order, k)] = cut;
    // Row 3 leads to row 4; for row 10, 10 % 10 + 1 leads back to row 1.
    ctl(row_box(k % kRows + 1)).set_focus();
}

void ReportComments::ROW_SETFOCUS() { window().set_ime_mode(ImeMode::Hiragana); }

void ReportComments::EDIT376_SETFOCUS() { window().set_focus(); }

void ReportComments::BUTTON70_ON() {
    // All ten rows are checked before the first is stored, so a refusal changes no slot and leaves
    // the window open.
    for (int k = 1; k <= kRows; ++k)
        if (!cx_.storable(ctl(row_box(k)).text())) return;
    rt().form("FORM4").enable();
    if (const SlotOrder* order = rows_order()) {
        CommentSlots& slots = slots_of(cx_.s.entry, order->table);
        for (int k = 1; k <= kRows; ++k) {
            const std::string text = trimmed(without_line_breaks(ctl(row_box(k)).text()));
            // The second trim removes a blank that the cut can leave at the end, as when byte 36
            // is the space between two words.
            slots[slot_index(*order, k)] = trimmed(sjis_left(text, kRowBytes));
        }
    }
    // Reset only after the rows are stored, since rows_order depends on the mode.
    FORM6_MODE = 0;
    FORM6_ROW = 0;
    window().set_ime_mode(ImeMode::Off);
    window().close();
}

}  // namespace qv::labedit
