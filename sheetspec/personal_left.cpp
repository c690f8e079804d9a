// The left half of the sheet: its title and captions, the examinee block and the questionnaire blocks.
#include "common/questionnaire_lines.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"
#include "programbase/sheet_items.h"
#include "programbase/sheet_left_half.h"
#include "programbase/sheet_look.h"
#include "programbase/sheet_questionnaire.h"
#include "sheetspec/personal_print.h"

namespace qv::sheetspec {

namespace {

using sheet::kSheetGrey;

constexpr TextLook kTitle{kGothic, 20, kSheetGrey};
constexpr TextLook kLabel{kGothic, 9, kSheetGrey};
constexpr TextLook kSmallLabel{kGothic, 8, kSheetGrey};
constexpr TextLook kValue{kMincho, 9};
constexpr TextLook kName{kMincho, 14};

// The title and the examinee block's captions; the boxes and the result table below are the ones the
// workplace sheet draws too.
constexpr PageItem kCaptions[] = {
    PageText{1950, 150, "特定健康診査結果個人票", kTitle},
    PageText{400, 700, "団 体 名", kLabel},
    PageText{400, 1020, "住    所", kLabel},
    PageText{400, 1270, "所    属", kLabel},
    PageText{400, 1645, "氏    名", kLabel},
    PageText{3900, 645, "特定健康診査", kSmallLabel},
    PageText{3900, 755, "受診券番号  ", kSmallLabel},
    PageText{3900, 900, "個 人 番 号", kLabel},
    PageText{3900, 1060, "健診者Ｉ Ｄ", kLabel},
    PageText{3900, 1220, "性　 　　別", kLabel},
    PageText{3900, 1380, "生 年 月 日", kLabel},
    PageText{5700, 1380, "年齢       歳", kLabel},
    PageText{4200, 1880, "健診機関", kLabel},
};

// The tenth disease of the past history, as this sheet names it.
constexpr std::string_view kTenthDisease = "うつ";
constexpr std::size_t kSleepNote = 4;

}  // namespace

void print_frame(Printer& printer) {
    draw_page_items(printer, kCaptions);
    draw_page_items(printer, sheet::left_half_body());
}

void print_header(Printer& printer, const HeaderValues& v, const DefaultTexts& defaults) {
    sheet::SheetItems out;
    out.text(1100, 700, is_blank(v.group_name) ? trimmed(defaults.group_name) : trimmed(v.group_name), kValue);
    out.text(1100, 1020, trimmed(v.address), kValue);
    out.text(1100, 1270, trimmed(v.affiliation), kValue);
    out.text(1100, 1600, trimmed(v.name) + "    様", kName);
    out.text(4800, 700, trimmed(v.ticket_number), kValue);
    out.text(4800, 900, trimmed(v.personal_number), kValue);
    out.text(4800, 1060, trimmed(v.patient_id), kValue);
    out.text(4800, 1220, male_by_number(v.sex) ? "男" : "女", kValue);
    out.text(4800, 1380, trimmed(v.birth_date), kValue);
    out.text(6100, 1380, trimmed(v.age), kValue);
    out.text(4900, 1880, trimmed(defaults.institution), kValue);
    out.text(4900, 2040, "  " + trimmed(defaults.doctor_title) + " " + trimmed(defaults.doctor_name), kValue);
    out.draw(printer);
}

std::string print_questionnaire(Printer& printer, const AnswerRecords& answers) {
    if (!answers.read) return "";
    const questionnaire::Answers a = answers.answers();
    sheet::print_questionnaire(printer, a, kTenthDisease);
    // The sleep answer counts only when the symptom list was gone through to its end.
    return questionnaire::symptom_lines(a).complete ? answers.note_b[kSleepNote] : std::string();
}

}  // namespace qv::sheetspec
