/*
 * Prints the examinee's values into the header block, whose grey labels are drawn separately, and
 * passes the questionnaire on to the shared sheet code with this sheet's own wording for one of
 * its lines. The places here must match those labels.
 */
#include "sheetwork/workplace_header.h"

#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"
#include "programbase/sheet_questionnaire.h"
#include "runtime/page_items.h"
#include "runtime/page_model.h"
#include "sheetwork/workplace_frame.h"

#include <vector>

namespace qv::sheetwork {

namespace {

constexpr TextLook kValue{kMincho, 9};
constexpr TextLook kName{kMincho, 14};
constexpr TextLook kTopLine{kGothic, 16, kSheetGrey};

}  // namespace

void print_header(Printer& printer, const HeaderValues& v, const DefaultTexts& defaults) {
    // A blank group name in the visit's record falls back to the default one.
    const std::string group = is_blank(v.group_name) ? trimmed(defaults.group_name) : trimmed(v.group_name);
    const std::string name = trimmed(v.name) + "    様";
    // There is no third text: whatever male_by_number does not take as male prints as 女.
    const std::string sex = male_by_number(v.sex) ? "男" : "女";
    const std::string doctor_line = "  " + trimmed(defaults.title) + " " + trimmed(defaults.doctor_name);
    const std::string institution = trimmed(defaults.institution);
    // The composed texts are named variables above so that they outlive the drawing call below.
    const PageItem items[] = {
        PageText{450, 150, v.top_line, kTopLine},   PageText{1100, 700, group, kValue},
        PageText{1100, 1050, v.address, kValue},    PageText{1100, 1300, v.department, kValue},
        PageText{1100, 1600, name, kName},          PageText{4800, 700, v.personal_number, kValue},
        PageText{4800, 910, v.patient_id, kValue},  PageText{4800, 1120, sex, kValue},
        PageText{4800, 1330, v.birth_date, kValue}, PageText{6100, 1330, v.age, kValue},
        PageText{4900, 1880, institution, kValue},  PageText{4900, 2040, doctor_line, kValue},
    };
    draw_page_items(printer, items);
}

void print_questionnaire(Printer& printer, const questionnaire::Answers& answers, std::string_view other_symptoms) {
    sheet::print_questionnaire(printer, answers, "精神疾患", other_symptoms);
}

}  // namespace qv::sheetwork
