// What the data-entry form writes at once, without a registration: the print plan of the visit, its
// report-done mark, and the deletion mark that takes it out of every list.
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "labedit/entry_form.h"
#include "labedit/reference_popup.h"
#include "programbase/action_write.h"

#include <cstdio>

namespace qv::labedit {

namespace {

constexpr Rgb kFormColour = kWindowColour;

// The print-plan box of each plan: fill, frame and edge colours, and its text drawn twice, the second
// over the first.
struct PlanLook {
    const char* text;
    Rgb fill, frame, edges;
    int x1, y1;
    Rgb first;
    int x2, y2;
    Rgb second;
};
constexpr PlanLook kPlanLooks[] = {
    {"印刷未定", kFormColour, kWhite, kGrey, 1112, 554, kWhite, 1111, 553, kGrey},
    {"印刷可能", rgb(255, 255, 0), kGrey, kWhite, 1113, 555, kWhite, 1112, 554, kBlue},
    {"印刷不要", rgb(0, 128, 128), kGrey, kWhite, 1113, 555, kBlue, 1112, 554, kWhite},
};

std::string today_text(const DateTime& now) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", now.year % 10000, now.month % 100, now.day % 100);
    return text;
}

}  // namespace

// The box beside CHECK1 for the plan that CHECK1 holds (0, 1 or 2).
void EntryForm::draw_print_plan() {
    const int plan = ctl("CHECK1").value();
    if (plan < 0 || plan > 2) return;
    const PlanLook& look = kPlanLooks[plan];
    Surface& s = form().surface();
    s.set_font_size(16);
    s.set_draw_colour(kFormColour);
    s.set_fill_colour(kFormColour);
    s.filled_box(1098, 549, 1187, 573, look.fill);
    s.box(1097, 548, 1188, 574, look.frame);
    s.box(1098, 549, 1187, 573, look.frame);
    s.line(1188, 548, 1188, 574, look.edges);
    s.line(1187, 548, 1187, 574, look.edges);
    s.line(1097, 574, 1188, 574, look.edges);
    s.line(1097, 573, 1188, 573, look.edges);
    s.set_text_colour(look.first);
    s.print_at(look.x1, look.y1, look.text);
    s.set_text_colour(look.second);
    s.print_at(look.x2, look.y2, look.text);
    if (plan == 0) s.set_text_colour(kBlack);
}

// The marks are written at once, each into the one record of its file (written_or_told): a record still held
// after the busy retry is told naming the file, nothing is written, and the form shows the mark as it was last
// read or written, never the click. Any other failure goes to the program's error handler.
void EntryForm::CHECK1_ON() {
    close_reference_popup(rt());
    const std::string plan = std::to_string(ctl("CHECK1").value());
    if (written_or_told(form(), tuketa::FILE_NAME, [&] {
            update_record(cx_.labfile(tuketa::FILE_NAME), tuketa::LAYOUT, s_.CURRENT_RECORD,
                          [&](Record& t) { t.set(tuketa::PRINT_STATUS, plan); });
        }))
        e().stored_plan = plan;
    show_print_plan();
}

// A click inside the print-plan box steps the plan as a click on CHECK1 does.
void EntryForm::FORM4_MOUSEDOWN(Event& event) {
    close_reference_popup(rt());
    if (event.x < 1098 || event.x > 1187 || event.y < 549 || event.y > 573) return;
    Control& check = ctl("CHECK1");
    check.set_value((check.value() + 1) % 3);
    CHECK1_ON();
}

void EntryForm::RADIO3_ON() { set_report_mark("1"); }
void EntryForm::RADIO4_ON() { set_report_mark("-1"); }

// The report-done mark of the main paper set by hand: "1" done, "-1" set back.
void EntryForm::set_report_mark(const std::string& mark) {
    close_reference_popup(rt());
    EntryState& st = e();
    const bool b4 = val(s_.PAPER_CHOICE) == 1;
    const Layout& layout = b4 ? tuketa::LAYOUT : tuketa_2::LAYOUT;
    const Field& field = b4 ? tuketa::REPORTED_B4 : tuketa_2::REPORTED_A4;
    // The form's mark changes inside the write, only once stored; told or stored, the form then shows it.
    static_cast<void>(written_or_told(form(), layout.name, [&] {
        update_record(cx_.labfile(layout.name), layout, s_.CURRENT_RECORD, [&](Record& t) { t.set(field, mark); });
        st.RESULTS[kCurrent][b4 ? 200 : 297] = mark;
        // Written now: the registration leaves the mark as the record then holds it, so that a report
        // printed elsewhere after this click stays marked.
        (b4 ? st.loaded_reported_b4 : st.loaded_reported_a4) = mark;
    }));
    show_report_mark();
    form().set_focus();
}

// The undeleted visits of DATA counted from the last record down, up to `enough`.
int EntryForm::undeleted_visits(int enough) {
    RecordFile data(cx_.labfile(data_file::FILE_NAME), data_file::LAYOUT, OpenMode::read_only);
    int count = 0;
    Record record(data_file::LAYOUT);
    for (std::size_t n = data.record_count(); n >= 1 && count < enough; --n) {
        data.read(n, record);
        if (!is_deleted_visit(record.view())) ++count;
    }
    return count;
}

// Deletes the visit shown: its DATA record gets "del" before its kana name; every file keeps the rest.
void EntryForm::BUTTON72_ON() {
    close_reference_popup(rt());
    EntryState& st = e();
    // The visits of today are deleted at the reception desk. The date compared is the one the visit
    // is stored with, whatever the field now shows.
    if (trimmed(st.COLUMN_EXAM_DATE[kCurrent]) == today_text(rt().now())) {
        rt().msgbox(
            "ここでは、当日の受検者レコードの削除はできません。\r\n\r\n当日受検者のレコード削除は、受付業務で行って下さ"
            "い。",
            "CAUTION!", Buttons::Ok, Icon::Information, FORM4);
        return;
    }
    const std::string questions[] = {
        "削除対象受診者： 「 " + trimmed(ctl("EDIT324").text()) + "  」\r\n\r\nこの受診者の「" +
            trimmed(ctl("EDIT121").text()) + "」のレコードを削除します。　\r\n\r\nよろしいですか？  ",
        "本当によろしいですか？    ",
        "もう一度聞きます！  \r\n\r\n本当によろしいですか？    ",
    };
    for (const std::string& question : questions)
        if (rt().msgbox(question, "削 除", Buttons::YesNo, Icon::Exclamation, FORM4) != Answer::Yes) return;
    // The count and the mark are tried again together: a visit deleted elsewhere meanwhile is counted.
    bool last_visit = false;
    const bool marked = written_or_told(form(), data_file::FILE_NAME, [&] {
        last_visit = undeleted_visits(2) <= 1;
        if (last_visit) return;
        update_record(cx_.labfile(data_file::FILE_NAME), data_file::LAYOUT, s_.CURRENT_RECORD, [](Record& d) {
            d.set(data_file::KANA_NAME_1, sjis_left("del" + trimmed(d.get(data_file::KANA_NAME_1)), 20));
        });
    });
    if (!marked) return;
    if (last_visit) {
        rt().msgbox(
            "このレコードは削除できません。\r\n\r\nこのレコードを削除する場合は、メニューの「データベースの\r\n"
            "消去」を実行して下さい。",
            "caution!", Buttons::Ok, Icon::Information, FORM4);
        return;
    }
    back_to_list();
}

}  // namespace qv::labedit
