/*
 * Takes the visit's remarks text apart into three boxes and puts it together again on leaving.
 * Opening loads FORM7, whose start handler disables the data-entry form and fills the boxes; Enter
 * in a box tidies its line and moves on; the closing button checks the boxes, stores them and
 * enables the data-entry form again. Until then the edits live only in the boxes.
 */
#include "labedit/remarks_form.h"

#include "common/sjis_text.h"
#include "labedit/comment_lines.h"
#include "labedit/entry_layout.h"
#include "labedit/reference_popup.h"

#include <cstdlib>

namespace qv::labedit {

namespace {

constexpr int kRemarkBytes = 63;
constexpr const char* kRows[] = {"EDIT360", "EDIT361", "EDIT362"};

// The row (0 to 2) of a remark box.
std::size_t row_of(const Event& event) {
    for (std::size_t k = 0; k < std::size(kRows); ++k)
        if (event.control->name() == kRows[k]) return k;
    return 0;
}

// Counts the bytes that do not continue a UTF-8 character: "あb" has four bytes and gives 2.
int characters(const std::string& utf8) {
    int n = 0;
    for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

RemarksForm::RemarksForm(Module& module, LabeditContext& cx) : cx_(cx) {
    module.bind(*this, {
                           {"BUTTON41_ON", &RemarksForm::BUTTON41_ON},
                           {"FORM7_START", &RemarksForm::FORM7_START},
                           {"BUTTON54_ON", &RemarksForm::BUTTON54_ON},
                       });
    for (const char* row : kRows)
        module.bind(*this, {
                               {std::string(row) + "_CHANGE", &RemarksForm::ROW_CHANGE},
                               {std::string(row) + "_SETFOCUS", &RemarksForm::ROW_SETFOCUS},
                           });
}

void RemarksForm::BUTTON41_ON() {
    close_reference_popup(rt());
    // A form already loaded is not loaded again, so the text being typed in it stays.
    if (!rt().find_form("FORM7")) rt().load_form("form7");
    rt().form("FORM4").set_always_on_top(false);
}

void RemarksForm::FORM7_START() {
    Form& entry = rt().form("FORM4");
    // Stays disabled until BUTTON54_ON enables it, so the visit cannot be changed there meanwhile.
    entry.disable();
    Form& w = window();
    w.show();
    w.set_back_colour(kFormBack);
    // With FORM4 at 0, 0 this gives 610, 716.
    w.move(std::abs(entry.x() + 1255 - 645), std::abs(entry.y() + 832 - 258) + 105 + 37);
    const std::string& remarks = cx_.s.entry.VISIT_REMARKS[kCurrent];
    // The starts lie 64 bytes apart, 63 for the remark and one for the comma, and must match what
    // BUTTON54_ON writes.
    REMARK_1 = sjis_mid(remarks, 1, kRemarkBytes);
    REMARK_2 = sjis_mid(remarks, 65, kRemarkBytes);
    REMARK_3 = sjis_mid(remarks, 129, kRemarkBytes);
    for (std::size_t k = 0; k < std::size(kRows); ++k)
        ctl(kRows[k]).set_text(trimmed(k == 0 ? REMARK_1 : k == 1 ? REMARK_2 : REMARK_3));
    ctl(kRows[0]).set_focus();
    w.set_always_on_top(true);
}

void RemarksForm::ROW_CHANGE(Event& event) {
    const std::size_t k = row_of(event);
    Control& row = ctl(kRows[k]);
    // Ordinary typing ends here; only a line break, as Enter leaves it, commits the row.
    if (row.text().find("\r\n") == std::string::npos) return;
    const std::string line = without_line_breaks(row.text());
    // Text that cannot be stored loses its line break but keeps the focus, so that it can be
    // corrected.
    if (!cx_.storable(line)) {
        row.set_text(line);
        return;
    }
    row.set_text(sjis_left(trimmed(line), kRemarkBytes));
    // Enter in the third row leads back to the first: (2 + 1) % 3 is 0.
    ctl(kRows[(k + 1) % std::size(kRows)]).set_focus();
}

void RemarksForm::ROW_SETFOCUS(Event& event) {
    window().set_ime_mode(ImeMode::Hiragana);
    Control& row = ctl(kRows[row_of(event)]);
    // Puts the caret behind the last character, counted in characters because a byte count would
    // overshoot in Japanese text.
    row.set_caret(characters(row.text()));
}

void RemarksForm::BUTTON54_ON() {
    // All three are checked before anything is stored, so one refused row leaves the form open and
    // the visit's remarks as they were.
    for (const char* row : kRows)
        if (!cx_.storable(ctl(row).text())) return;
    REMARK_1 = without_line_breaks(ctl(kRows[0]).text());
    REMARK_2 = without_line_breaks(ctl(kRows[1]).text());
    REMARK_3 = without_line_breaks(ctl(kRows[2]).text());
    // Each remark fills its 63 bytes exactly, so that the commas stand at bytes 64 and 128.
    cx_.s.entry.VISIT_REMARKS[kCurrent] = sjis_pad(REMARK_1, kRemarkBytes) + "," + sjis_pad(REMARK_2, kRemarkBytes) +
                                          "," + sjis_pad(REMARK_3, kRemarkBytes);
    window().close();
    Form& entry = rt().form("FORM4");
    // Switching topmost on and off again brings the form to the front without keeping it there.
    entry.set_always_on_top(true);
    rt().sleep(0.02);
    entry.set_always_on_top(false);
    entry.enable();
}

}  // namespace qv::labedit
