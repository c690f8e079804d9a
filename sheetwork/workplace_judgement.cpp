/*
 * Prints the judgement parts of the sheet's right half from values that were read beforehand.
 * print_metabolic_box judges the three columns and hands the results to the shared box printer.
 * print_judgement_boxes gathers frames, captions, letters and text lines in one list and draws
 * them in a single call. The doctors' names follow directly on the printer, since each continues
 * its label's line in another font. Options, codes and doctor numbers arrive as text and are
 * turned into numbers before they are tested.
 */
#include "sheetwork/workplace_judgement.h"

#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/sjis_text.h"
#include "runtime/page_items.h"
#include "runtime/page_model.h"
#include "sheetwork/workplace_frame.h"

#include <string_view>

namespace qv::sheetwork {

namespace {

constexpr TextLook kValue{kMincho, 10};
constexpr TextLook kCaption{kGothic, 12, kSheetGrey};
constexpr TextLook kCaptionSmall{kGothic, 10, kSheetGrey};
constexpr TextLook kJudgeLine{kMincho, 8};
constexpr TextLook kOpinionLine{kMincho, 11};
constexpr TextLook kLetter{kGothic, 8, kBlack, true};
constexpr TextLook kPrevious{kMincho, 8};
constexpr LineLook kThin{};

// The metabolic-syndrome box from y 1440; the waist route's level reads "(危険度レベル 2/4)".
constexpr sheet::MetabolicBoxLook kMetabolicBox{1440, {1650, 1770, 1890}, "(危険度レベル ", "(危険度レベル:"};

constexpr PixelRect kWyokodai{8, 11, 1041, 178};
// The order matters: print_judgement_boxes queues entries 0 and 1, the judgement frame and its
// line, by index, and everything from entry 2 on after the judgement texts. An item inserted at
// the front moves that split.
constexpr auto kJudgementFrames =
    page_table(PageFrame{"WYOKODAI", kWyokodai, 7200, 2250, 6500, 1430}, PageLine{8805, 2265, 8805, 3585, kThin},
               PageFrame{"WYOKODAI", kWyokodai, 7200, 3630, 6500, 1703}, PageLine{8805, 3650, 8805, 5223, kThin},
               PageText{7500, 4180, "産業医の意見", kCaption}, PageText{7400, 4390, "( 就業上の措置", kCaptionSmall},
               PageText{7400, 4520, "  についての意見 )", kCaptionSmall});

constexpr double kDoctorX = 11605;
// The blank field and the padded name share this width, so the opinion doctor's line takes the
// same number of bytes with or without a name.
constexpr int kOpinionDoctorBytes = 22;

// The overall judgement of the printed visit and the texts of the two before it, by code 1 to 5.
constexpr std::array<std::string_view, 6> kJudgement = {"", "Ａ ：", "Ｂ ：", "Ｃ ：", "Ｄ 判定保留 ：", "治療継続 ："};
constexpr std::array<std::string_view, 6> kPreviousAlone = {
    "", "( 前回：Ａ )", "( 前回：Ｂ )", "( 前回：Ｃ )", "( 前回：Ｄ 判定保留)", "( 前回：治療継続)"};
constexpr std::array<std::string_view, 6> kPreviousJoined = {
    "", "( 前回：Ａ、", "( 前回：Ｂ、", "( 前回：Ｃ、", "( 前回：Ｄ 判定保留、", "( 前回：治療継続、"};
// These texts close the bracket that kPreviousJoined opens, so the two belong together: codes 2
// and 1 give "( 前回：Ｂ、前々回：Ａ )".
constexpr std::array<std::string_view, 6> kBeforePrevious = {
    "", "前々回：Ａ )", "前々回：Ｂ )", "前々回：Ｃ )", "前々回：Ｄ 判定保留 )", "前々回：治療継続 )"};

// Only a value of exactly 1 to 5 finds a text; 0, 6 or 2.5 gives an empty one. Entry 0 is there so
// that the code itself can be the index.
std::string_view by_code(const std::array<std::string_view, 6>& texts, std::string_view code) {
    const double v = val_unbounded(code);
    for (int c = 1; c <= 5; ++c) {
        if (v == c) return texts[static_cast<std::size_t>(c)];
    }
    return "";
}

double number(std::string_view text) { return val_unbounded(text); }

std::string doctor_name(const std::vector<std::string>& doctors, std::string_view number_text) {
    const double n = number(number_text);
    // The range is tested before the cast, which keeps the conversion and the index within bounds.
    // With four entries, 1 to 3 name a doctor, while 0, 4 and 1.5 give an empty name.
    if (n < 1 || n >= static_cast<double>(doctors.size()) || n != static_cast<double>(static_cast<long>(n))) return "";
    return trimmed(doctors[static_cast<std::size_t>(n)]);
}

// The doctor's label, and on the same line, continuing after it, the name.
void print_doctor(Printer& printer, double y, std::string_view name) {
    printer.set_font_name(kGothic);
    printer.set_font_size(10);
    printer.set_bold(false);
    printer.set_text_colour(kSheetGrey);
    // Keep leaves the print position behind the label, where the name continues. Size 10 and the
    // non-bold setting carry over to it; only face and colour change.
    printer.print_at(kDoctorX, y, "医師氏名：", LineEnd::Keep);
    printer.set_font_name(kMincho);
    printer.set_text_colour(kBlack);
    printer.print(name);
}

}  // namespace

void print_metabolic_box(Printer& printer, const std::array<metabolic::VisitMeasures, 4>& columns, int sex,
                         const metabolic::LimitSet& limits) {
    std::array<metabolic::Judgement, 4> judgements;
    for (std::size_t k = 1; k <= 3; ++k) judgements[k] = metabolic::judge(columns[k], sex, limits);
    sheet::print_metabolic_box(printer, judgements, kMetabolicBox);
}

void print_judgement_boxes(Printer& printer, const JudgementValues& v, const JudgementOptions& options,
                           const std::vector<std::string>& doctors) {
    const bool overall = number(options.overall) > 0;
    std::vector<PageItem> items;
    items.push_back(kJudgementFrames[0]);
    items.push_back(kJudgementFrames[1]);
    if (overall) {
        items.push_back(PageText{7660, 2650, "総合判定", kCaption});
        items.push_back(PageText{7660, 2830, " 及  び ", kCaption});
        items.push_back(PageText{7600, 3010, "医師の判断", kCaption});
    } else {
        items.push_back(PageText{7600, 2830, "医師の判断", kCaption});
    }
    for (std::size_t k = 1; k <= 9; ++k) {
        items.push_back(PageText{9355, 2420 + 100.0 * static_cast<double>(k - 1), v.judge_lines[k], kJudgeLine});
    }
    // The letters need the option at 1 or more; the three-line caption only above 0.
    std::string previous;
    if (number(options.overall) >= 1) {
        items.push_back(PageText{8955, 2290, by_code(kJudgement, v.overall_codes[1]), kLetter});
        const bool before = number(v.overall_codes[3]) > 0;
        // The visit before last is shown only beside a previous judgement. If code 2 is 0, the
        // text stays empty whatever code 3 holds.
        if (number(v.overall_codes[2]) > 0) {
            previous = before ? std::string(by_code(kPreviousJoined, v.overall_codes[2])) +
                                    std::string(by_code(kBeforePrevious, v.overall_codes[3]))
                              : std::string(by_code(kPreviousAlone, v.overall_codes[2]));
        }
        items.push_back(PageText{9855, 2290, previous, kPrevious});
    }
    for (std::size_t i = 2; i < kJudgementFrames.size(); ++i) items.push_back(kJudgementFrames[i]);
    for (std::size_t k = 1; k <= 8; ++k) {
        // The eighth line lands at 3700 + 140 * 7 = 4680, above the doctor's line at 5000.
        items.push_back(PageText{8955, 3700 + 140.0 * static_cast<double>(k - 1), v.opinion_lines[k], kOpinionLine});
    }
    draw_page_items(printer, items);

    const bool judging_doctor = number(v.judge_doctor_no) > 0;
    // Both the option and the number must be above 0. A number beyond the doctors' table still
    // prints the label, followed by an empty name.
    if (number(options.judging_doctor) > 0 && judging_doctor) {
        print_doctor(printer, 3390, doctor_name(doctors, v.judge_doctor_no));
    }
    // The opinion doctor is named only on a sheet that names a judging doctor too; else the line stays
    // empty (with the option off) or is left out.
    if (number(options.opinion_doctor) <= 0) {
        print_doctor(printer, 5000, std::string(kOpinionDoctorBytes, ' '));
    } else if (judging_doctor) {
        print_doctor(printer, 5000, sjis_pad(doctor_name(doctors, v.opinion_doctor_no), kOpinionDoctorBytes));
    }
    // Neither doctor's line may have been printed, so the font is set here whichever way the
    // branches went, and the caller gets the printer back in a known state.
    printer.set_font_name(kMincho);
    printer.set_font_size(10);
    printer.set_text_colour(kBlack);
}

}  // namespace qv::sheetwork
