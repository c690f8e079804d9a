#pragma once
// The reference-value pop-up (FORM9): a small window that a focus on a grid row's caption cell opens
// level with that row, showing the male and female reference limits of the row's item on the page
// shown, the normal finding of a qualitative item, or " None". It stays on top without the keyboard
// focus, so the user goes on into the row's cell while it shows; most other handlers of the
// data-entry form close it first.
#include "labedit/labedit_context.h"
#include "runtime/module.h"

namespace qv::labedit {

// The pop-up's form resource.
FormSpec form9_spec();

// The closing step: the pop-up goes when it is loaded.
void close_reference_popup(Runtime& rt);

namespace popup {

// What a caption cell shows for the item of its row on one page. The range kinds show the limits of
// the range by which the grid flags the row, its age bands chosen by the age box for either sex.
enum class Show {
    NoPopup,      // nothing to show: the pop-up is closed
    Range,        // the male and the female limits
    RangeOrNone,  // as Range, " None" when the four limits are blank (the title keeps the unit)
    SaltTargets,  // as Range; the salt-intake targets when the four limits are blank
    MaleOnly,     // as Range, the male line alone
    Placeholder,  // the pop-up's zero limits under the unit of range `unit_of`
    Added,        // the zero limits under the caption of added item `added`
    None,         // " None" under the title, followed by `text`
    Fixed,        // `text` under the title, without unit
};

struct Entry {
    Show show = Show::NoPopup;
    const char* title = "";
    const char* text = "";
    int unit_of = 0;
    int added = 0;
};

inline constexpr int kPages = 12;
inline constexpr int kRows = 25;

// The entry of grid row `row` (1 to 25) on page `page` (0 to 11).
const Entry& entry(int page, int row);

}  // namespace popup

class ReferencePopup {
public:
    ReferencePopup(Module& module, LabeditContext& cx);

    // EDIT123_SETFOCUS .. EDIT147_SETFOCUS: the row by the caption cell.
    void CAPTION_SETFOCUS(Event& event);
    void FORM9_START();
    // BUTTON113_ON, and the handlers of the data-entry form that do nothing but close the pop-up.
    void CLOSE_POPUP();

private:
    Runtime& rt() const { return cx_.rt(); }
    // The pop-up loaded (when it is not), cleared and moved level with grid row `row`.
    Form& prepare(int row);
    // The title line and the lines below it, for the entry of grid row `row` on page `page`.
    void draw(Surface& surface, const popup::Entry& entry, int page, int row);
    enum class Lines { Both, MaleOnly };
    void draw_limits(Surface& surface, const std::string& title, int range, Lines lines = Lines::Both);

    LabeditContext& cx_;
};

}  // namespace qv::labedit
