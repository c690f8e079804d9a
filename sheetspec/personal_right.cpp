// The right half of the sheet down to the guidance block: the ECG and fundus table, the doctor's
// judgement and the guidance block with the support level and the risk factors.
#include "common/result_marks.h"
#include "common/sjis_text.h"
#include "programbase/sheet_exam_box.h"
#include "programbase/sheet_items.h"
#include "programbase/sheet_look.h"
#include "runtime/page_model.h"
#include "sheetspec/personal_print.h"

#include <cmath>

namespace qv::sheetspec {

namespace {

using sheet::kSheetGrey;

constexpr TextLook kBoxLabel{kGothic, 9, kSheetGrey};
constexpr TextLook kFundusClasses{kMincho, 8};
constexpr TextLook kMark{kMincho, 10};
constexpr TextLook kFundusLine{kMincho, 6};
constexpr TextLook kHeading{kGothic, 12, kSheetGrey};
constexpr TextLook kRemark{kMincho, 10};
constexpr TextLook kJudgementLook{kGothic, 10, kBlack, true};
constexpr TextLook kPrevious{kMincho, 10};
constexpr TextLook kGuidance{kGothic, 10};
constexpr TextLook kAdvice{kMincho, 10};
constexpr LineLook kThin{};
constexpr LineLook kWhiteLine{kWhite};

constexpr double kExamBoxHeight = 1500;

double number(std::string_view text) { return val_unbounded(text); }

// The text of a code 1 to 5 (exactly), "" for any other.
std::string_view by_code(const std::array<std::string_view, 6>& texts, std::string_view code) {
    // The range is tested before the cast, so a negative or oversized number never becomes an
    // index. "3" gives entry 3, while "2.5" fails the floor test and "6" the upper bound.
    const double v = number(code);
    return v >= 1 && v <= 5 && v == std::floor(v) ? texts[static_cast<std::size_t>(v)] : std::string_view();
}

// The overall judgement of the printed visit and of the two before it, by code 1 to 5.
constexpr std::array<std::string_view, 6> kJudgement = {"", "Ａ ：", "Ｂ ：", "Ｃ ：", "Ｄ 判定保留：", "治療継続："};
constexpr std::array<std::string_view, 6> kPreviousAlone = {
    "", "( 前回：Ａ )", "( 前回：Ｂ )", "( 前回：Ｃ )", "( 前回：Ｄ 判定保留)", "( 前回：治療継続)"};
// The bracket stays open here because kBeforePrevious follows directly and closes it: codes 2 and
// 1 join to "( 前回：Ｂ、前々回：Ａ )".
constexpr std::array<std::string_view, 6> kPreviousJoined = {
    "", "( 前回：Ａ、", "( 前回：Ｂ、", "( 前回：Ｃ、", "( 前回：Ｄ 判定保留、", "( 前回：治療継続、"};
constexpr std::array<std::string_view, 6> kBeforePrevious = {
    "", "前々回：Ａ )", "前々回：Ｂ )", "前々回：Ｃ )", "前々回：Ｄ 判定保留 )", "前々回：治療継続 )"};

// Indexed by the verdict code. Entry 0 is empty, which leaves the place free for the bare heading.
constexpr std::array<std::string_view, 5> kMessages = {
    "",
    "全ての検査項目を受診していないためメタボリックシンドローム判定不能です。",
    "メタボリックシンドロームではありません。",
    "メタボリックシンドローム判定の「予備群」に該当します。",
    "メタボリックシンドローム判定に該当します。",
};

// The two white fills come after the WHUTO frame and overlap its edges: the right one at 7180 +
// 6567 = 13747 is met by the fill from 13682, the lower one at 4190 + 1163 = 5353 by the fill from
// 5303.
constexpr auto kGuidanceFrame = page_table(
    PageFrame{"WHUTO", PixelRect{12, 11, 968, 195}, 7180, 4190, 6567, 1163},
    PageFill{13682, 3930, 13982, 5383, kWhite, kWhiteLine}, PageFill{7080, 5303, 13982, 5423, kWhite, kWhiteLine},
    PageFrame{"WKO", PixelRect{1, 2, 99, 122}, 12500, 4460, 900, 750},
    PageText{7400, 4670, "肥満(内臓脂肪肥満)に、高血圧、脂質異常などの危険因子が加わると、動脈", kAdvice},
    PageText{7400, 4840, "硬化が急速に進み、心筋梗塞や脳卒中などにつながります。", kAdvice},
    PageText{7400, 5010, "食事や運動など生活習慣を見直し、改善に向けて積極的に取り組みましょう。", kAdvice});

// The heading without a number, shared by the branches of print_guidance that have no level to
// show.
constexpr PageText kLevelHeading{12530, 4280, "危険度レベル", kGuidance};

}  // namespace

void print_exam_table(Printer& printer, const SheetValues& sheet, const std::vector<EcgEntry>& ecg) {
    draw_page_items(printer, sheet::exam_box_frame(kExamBoxHeight));
    const PageItem labels[] = {PageText{7320, 670, "心   電 　図", kBoxLabel}, PageLine{7205, 1045, 13640, 1045, kThin},
                               PageText{7320, 1250, "眼        底", kBoxLabel}};
    draw_page_items(printer, labels);
    std::array<sheet::EcgCodes, 4> codes;
    for (std::size_t k = 1; k <= 3; ++k) codes[k] = sheet.columns[k].ecg_codes;
    // The marks of all three columns come from the printed visit's record.
    sheet::print_ecg_rows(printer, codes, sheet.columns[1].ecg_grades, ecg, 0);
    sheet::SheetItems out;
    for (int k = 1; k <= 3; ++k) {
        const VisitColumn& c = sheet.columns[static_cast<std::size_t>(k)];
        // The classes default to two blanks, so a column without a visit still gives the full
        // pattern "K-W(  )H(  )S(  )".
        out.text(sheet::column_x(k), 1090, "K-W(" + c.fundus_kw + ")H(" + c.fundus_h + ")S(" + c.fundus_s + ")",
                 kFundusClasses);
    }
    for (int k = 1; k <= 3; ++k) {
        // Unlike the ECG marks above, each fundus mark comes from its own column's record.
        out.text(sheet::column_x(k) + 1560, 1240, sheet.columns[static_cast<std::size_t>(k)].fundus_grade, kMark);
    }
    for (std::size_t line = 1; line <= 3; ++line) {
        for (int k = 1; k <= 3; ++k) {
            // The three lines stand at 1290, 1390 and 1490, below the mark at 1240.
            out.text(sheet::column_x(k), 1190 + 100.0 * static_cast<double>(line),
                     sheet.columns[static_cast<std::size_t>(k)].fundus_lines[line], kFundusLine);
        }
    }
    out.draw(printer);
}

void print_overall_judgement(Printer& printer, const SheetValues& sheet, const OverallOptions& options,
                             const std::vector<std::string>& doctors) {
    const VisitColumn& current = sheet.columns[1];
    sheet::SheetItems out;
    out.item(PageFrame{"WYOKODAI", PixelRect{8, 11, 1041, 178}, 7200, 2450, 6500, 1830});
    out.item(PageLine{8805, 2465, 8805, 4155, kThin});
    if (number(options.overall) > 0) {
        out.item(PageText{7660, 3030, "総合判定", kHeading});
        out.item(PageText{7660, 3210, " 及  び ", kHeading});
        out.item(PageText{7600, 3390, "医師の判断", kHeading});
    } else {
        out.item(PageText{7600, 3210, "医師の判断", kHeading});
    }
    for (std::size_t j = 1; j <= 9; ++j) {
        out.text(9105, 2660 + 140.0 * static_cast<double>(j - 1), current.remark_lines[j], kRemark);
    }
    // The overall judgement needs the option at 1 or more; the three-line heading only above 0.
    if (number(options.overall) >= 1) {
        const std::string_view previous = sheet.columns[2].overall, before = sheet.columns[3].overall;
        out.item(PageText{8945, 2490, by_code(kJudgement, current.overall), kJudgementLook});
        // For whole codes this test and the next exclude each other: previous 2 with before 0
        // takes the single text, previous 2 with before 1 the joined one. Without a previous code
        // neither prints, even when the visit before it has one.
        if (number(previous) > 0 && number(before) < 1) {
            out.item(PageText{9855, 2490, by_code(kPreviousAlone, previous), kPrevious});
        }
        if (number(previous) > 0 && number(before) > 0) {
            out.text(9855, 2490,
                     std::string(by_code(kPreviousJoined, previous)) + std::string(by_code(kBeforePrevious, before)),
                     kPrevious);
        }
    }
    // The collected items are drawn before the doctor's name, which goes straight to the printer
    // with its own font settings.
    out.draw(printer);

    const double doctor = number(current.judging_doctor_no);
    if (number(options.doctor) > 0 && doctor > 0) {
        // A number that names no doctor prints the label alone.
        const double m = std::floor(doctor + 0.5);
        // Rounded and checked against the table before it is used as an index. Entry 0 is unused,
        // so a table of five entries names doctors 1 to 4, and a stored 0.4 rounds to 0 and names
        // none.
        const bool named = m >= 1 && m < static_cast<double>(doctors.size());
        printer.set_font_name(kGothic);
        printer.set_font_size(10);
        printer.set_bold(false);
        printer.set_text_colour(kSheetGrey);
        // Keeping the line open lets the name follow the grey label directly, in another font and
        // in black. The blank in front of the name separates the two.
        printer.print_at(11605, 4000, "医師氏名：", LineEnd::Keep);
        printer.set_font_name(kMincho);
        printer.set_text_colour(kBlack);
        printer.print(named ? " " + trimmed(doctors[static_cast<std::size_t>(m)]) : std::string());
    }
}

void print_guidance(Printer& printer, const metabolic::Judgement& j, metabolic::SupportLevel level) {
    using metabolic::Factor;
    using metabolic::SupportLevel;
    draw_page_items(printer, kGuidanceFrame);
    sheet::SheetItems out;
    // The code is used as an index without a check, so verdict_code must stay within the five
    // entries of kMessages.
    const auto code = static_cast<std::size_t>(number(metabolic::verdict_code(j.verdict)));
    out.item(PageText{7400, 4295, kMessages[code], kGuidance});
    // Without a verdict or a support level there is no level number and no factor box, only
    // headings and the message.
    if (code == 0 || level == SupportLevel::None) {
        // The bare heading stands where the message would: never over a message.
        if (code == 0) out.item(PageText{7400, 4295, "メタボリックシンドローム判定", kGuidance});
        out.item(kLevelHeading);
    } else if (level == SupportLevel::Information) {
        out.item(PageText{10400, 4465, "    【 支援区分：情報提供 】", kGuidance});
        out.item(kLevelHeading);
    } else {
        // What remains is motivational or active support. Only these two go on to show the risk
        // level and the factors behind it.
        if (level == SupportLevel::Motivational)
            out.item(PageText{10400, 4465, "【 支援区分：動機づけ支援 】", kGuidance});
        if (level == SupportLevel::Active) out.item(PageText{10400, 4465, "  【 支援区分：積極的支援 】", kGuidance});
        // Level 0 shows the bare heading. A higher level is shown with its number only for verdict
        // codes 2 to 4, as the message of code 1 says the syndrome cannot be judged.
        if (j.risk_level == 0) {
            out.item(kLevelHeading);
        } else if (code > 1) {
            out.text(12460, 4280, "危険度レベル  " + std::to_string(j.risk_level), kGuidance);
            // The first criterion in the lowest box, the risk factors stacked above it.
            if (j.counted(Factor::Waist)) out.item(PageText{12750, 5025, "腹  囲", kGuidance});
            else if (j.counted(Factor::Bmi)) out.item(PageText{12750, 5025, "ＢＭＩ", kGuidance});
            // Counts only the factors printed, so the stack has no gaps. Pressure and glucose
            // without lipid stand at 5025 - 175 = 4850 and 5025 - 350 = 4675. The place at 5025
            // stays reserved for waist or BMI even when neither counts, and all three factors
            // reach up to 4500, still inside the WKO frame that starts at 4460.
            int n = 0;
            for (const auto& [factor, name] :
                 {std::pair{Factor::Pressure, "血  圧"}, std::pair{Factor::Lipid, "脂  質"},
                  std::pair{Factor::Glucose, "　糖  "}}) {
                if (j.counted(factor)) out.item(PageText{12750, 5025 - 175.0 * ++n, name, kGuidance});
            }
        }
    }
    out.draw(printer);
}

}  // namespace qv::sheetspec
