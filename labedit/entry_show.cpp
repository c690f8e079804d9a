// What the data-entry form shows of the loaded visit: its header, the report status, the comment
// block, the requester row, the serum index marks, the column heads and grid page 0.
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"
#include "labedit/entry_form.h"
#include "labedit/entry_layout.h"
#include "labedit/grid_pages.h"
#include "programbase/busy_retry.h"

#include <algorithm>
#include <cmath>

namespace qv::labedit {

namespace {

// A stored list position: the nearest whole number, or -1 (no choice) where the list has no such entry.
int list_position(const Control& combo, std::string_view stored) {
    const std::optional<std::size_t> n = code_entry(stored, static_cast<std::size_t>(std::max(combo.item_count(), 0)));
    return n ? static_cast<int>(*n) : -1;
}

// A whole name as the field shows it: a name that its first part holds is padded to that part's width.
std::string shown_name(const std::string& name) {
    constexpr int head_width = static_cast<int>(data_file::KANJI_NAME_1.width);
    return sjis_width(name) < head_width ? sjis_pad(name, head_width) : name;
}

}  // namespace

// The print plan and the report-done mark of the chosen main paper.
void EntryForm::show_report_status() {
    e().stored_plan = e().RESULTS[kCurrent][199];
    show_print_plan();
    ctl("TEXT108").set_caption("報告：");
    ctl("RADIO3").set_caption("済");
    ctl("RADIO4").set_caption("未");
    show_report_mark();
}

void EntryForm::show_print_plan() {
    const double plan = stored_val(e().stored_plan);
    // A plan of no known value leaves the box without a tick and its indicator undrawn.
    const bool known = plan == 0 || plan == 1 || plan == 2;
    ctl("CHECK1").set_value(known ? static_cast<int>(plan) : 0);
    form().surface().set_font_size(16);
    if (known) draw_print_plan();
}

void EntryForm::show_report_mark() {
    const EntryState& st = e();
    const int mark_item = stored_val(s_.PAPER_CHOICE) == 1 ? 200 : 297;
    const bool done = stored_val(st.RESULTS[kCurrent][static_cast<std::size_t>(mark_item)]) > 0;
    Control& on = ctl(done ? "RADIO3" : "RADIO4");
    Control& off = ctl(done ? "RADIO4" : "RADIO3");
    on.set_value(1);
    off.set_value(0);
    on.set_bold(true);
    off.set_bold(false);
}

void EntryForm::show_header() {
    EntryState& st = e();
    const std::size_t c = kCurrent;
    show_comment_block();
    ctl("EDIT342").set_text(st.EXAMINEE_ID);
    draw_birth_year();
    form().surface().set_font_size(18);
    show_requester_row();
    show_serum_marks();
    ctl("EDIT324").set_text(shown_name(st.VISIT_NAME_KANJI[c]));
    ctl("EDIT326").set_text(shown_name(st.VISIT_NAME_KANA[c]));
    ctl("EDIT328").set_text(male_by_text(st.VISIT_SEX[c]) ? "男" : "女");
    ctl("EDIT331").set_text(st.VISIT_BIRTH_DATE[c]);
    ctl("EDIT334").set_text(st.VISIT_AGE[c]);
    for (int k = 4; k <= 11; ++k) {
        Control& combo = ctl("COMBO" + std::to_string(k));
        combo.set_list_index(list_position(combo, st.VISIT_CHOICE[static_cast<std::size_t>(k)][c]));
    }
    Control& year = ctl("EDIT273");
    year.set_font(Font{kMincho, 14});
    year.set_text("");
    // The stored year stays with the visit also while its check-up name has no place in the list.
    st.CHECKUP_YEAR_TEXT = trimmed(st.KENS_TEXT_15);
    if (!st.CHECKUP_YEAR_TEXT.empty() && ctl("COMBO7").list_index() > 0) {
        form().surface().set_font(Font{kMincho, 14});
        year.set_text(st.CHECKUP_YEAR_TEXT);
    }
    form().surface().set_text_colour(0, true);
    for (int k = 12; k <= 15; ++k) {
        Control& combo = ctl("COMBO" + std::to_string(k));
        combo.set_list_index(list_position(combo, st.VISIT_CHOICE[static_cast<std::size_t>(k)][c]));
    }
    ctl("EDIT118").set_text(st.COLUMN_PATIENT_ID[c]);
    ctl("EDIT121").set_text(st.COLUMN_EXAM_DATE[c]);
    st.EXAM_DATE_CURRENT = st.COLUMN_EXAM_DATE[c];
    st.EXAM_DATE_BACKUP = trimmed(st.COLUMN_EXAM_DATE[c]);
    show_column_heads();
}

void EntryForm::show_comment_block() {
    const EntryState& st = e();
    for (int line = 1; line <= kCommentLines; ++line)
        ctl(comment_cell(line, kCurrent)).set_text(trimmed(st.COMMENT_SLOTS_A[static_cast<std::size_t>(line)]));
    for (int c = 3; c >= 1; --c)
        for (int line = 1; line <= kCommentLines; ++line)
            ctl(comment_cell(line, c))
                .set_text(trimmed(st.VISIT_COMMENTS[static_cast<std::size_t>(c)][static_cast<std::size_t>(line)]));
}

void EntryForm::show_requester_row() {
    static constexpr const char* kCells[] = {"", "EDIT318", "EDIT319", "EDIT320", "EDIT322"};
    const EntryState& st = e();
    const auto& col = s_.request.MASTER_COL;
    for (std::size_t c = 1; c <= kColumns; ++c) {
        Control& cell = ctl(kCells[c]);
        // A stored index outside the master's lines shows an empty requester, never an earlier one.
        const auto line = [](const std::string& stored) -> long {
            const double n = stored_val(stored);
            return n >= 0 && n <= static_cast<double>(RequestMaster::kEntries) ? static_cast<long>(n) : -1;
        };
        const long requester = line(st.VISIT_CHOICE[6][c]);
        const long checkup = line(st.VISIT_CHOICE[7][c]);
        std::string text = requester >= 0 ? col[2][static_cast<std::size_t>(requester)] : std::string();
        if (stored_val(st.VISIT_CHOICE[7][c]) > 0)
            text = checkup >= 0 ? col[3][static_cast<std::size_t>(checkup)] : std::string();
        cell.set_text(text);
    }
}

void EntryForm::show_serum_marks() {
    static constexpr std::pair<int, const char*> kSerum[] = {{101, "EDIT338"}, {102, "EDIT339"}, {103, "EDIT359"}};
    for (const auto& [item, name] : kSerum) {
        Control& field = ctl(name);
        field.set_text("");
        const std::string mark = qualitative_mark(
            single(stored_val(trimmed(e().RESULTS[kCurrent][static_cast<std::size_t>(item)]))), kHighestGrade);
        if (!trimmed(mark).empty()) field.set_text(mark);
    }
}

// A visit without a jaundice grade gets the one its total bilirubin gives.
void EntryForm::derive_jaundice_grade() {
    static constexpr struct {
        float up_to;
        const char* mark;
        const char* code;
    } GRADES[] = {{1.2F, "(－)", "-1"}, {2.0F, "(±)", "0.5"}, {3.0F, "(＋)", "1.0"}};
    auto& r = e().RESULTS[kCurrent];
    Control& field = ctl("EDIT339");
    if (trimmed(r[11]).empty() || !trimmed(field.text()).empty()) return;
    const float t = static_cast<float>(stored_val(r[11]));
    const char* mark = "(2+)";
    const char* code = "2.0";
    for (const auto& grade : GRADES) {
        if (t <= grade.up_to) {
            mark = grade.mark;
            code = grade.code;
            break;
        }
    }
    field.set_text(mark);
    r[102] = code;
}

void EntryForm::show_column_heads() {
    const EntryState& st = e();
    for (int c = 1; c <= 3; ++c)
        ctl(grid_cell(kColumnBase[static_cast<std::size_t>(c)], 0))
            .set_text("    " + st.VISIT_EXAM_DATE[static_cast<std::size_t>(c)]);
    ctl(grid_cell(kColumnBase[kCurrent], 0)).set_text("        " + st.VISIT_EXAM_DATE[kCurrent]);
}

// Grid page 0: the earlier visits with their flags, the visit being entered with its flags beside it.
void EntryForm::show_current_column() {
    // The hint panel is wiped when a lipid of the visit being entered is missing.
    const auto& r4 = e().RESULTS[kCurrent];
    form().surface().set_font(Font{kMincho, 16});
    if (val_unbounded(r4[12]) == 0 || val_unbounded(r4[13]) == 0 || val_unbounded(r4[14]) == 0)
        form().surface().filled_box(kHintX1, kHintY1, kHintX2, kHintY2, kFormBack);
    grid_.bind(form());
    grid::Redraw redraw{s_, e(), form(), rt(), grid_, 0};
    grid::draw_cells(redraw, grid::page_0());
}

void EntryForm::finish_loading() {
    EntryState& st = e();
    if (val_unbounded(st.ALP_NOTE_FLAG) > 0) {
        // A visit column shows ALP by the former method: the note, white one dot below and right of dark red.
        using namespace grid;
        Surface& s = form().surface();
        s.set_font(Font{kMincho, kLoadAlpNoteSize});
        s.set_text_colour(kWhite);
        s.print_at(kLoadAlpNoteX + 1, kLoadAlpNoteY + 1, kLoadAlpNote);
        s.set_text_colour(rgb(128, 0, 0));
        s.print_at(kLoadAlpNoteX, kLoadAlpNoteY, kLoadAlpNote);
    }
    st.FORM4_LOAD_COUNT += 1;
    if (st.FORM4_LOAD_COUNT == 1 && stored_val(st.RESULTS[kCurrent][228]) > 0 &&
        trimmed(st.RESULTS[kCurrent][292]).empty()) {
        rt().msgbox(
            "推定塩分摂取量(田中式)が計算不能です(マイナス値計算)！\r\n推定塩分摂取量(川崎式)を参考にして下さい！      "
            " ",
            "計算不能！");
    }
    form().set_pointer(Pointer::Arrow);
}

}  // namespace qv::labedit
