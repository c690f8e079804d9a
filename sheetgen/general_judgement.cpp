// The judgements of the comprehensive sheet: the metabolic-syndrome panel of the three visit columns, the
// lifestyle-improvement guidance, and the overall judgement with its notices, the occupational physician's
// opinion form and the judgement-entry fields, as the print mode asks.
#include "common/result_marks.h"
#include "common/sjis_text.h"
#include "sheetgen/general_looks.h"
#include "sheetgen/general_sheet.h"

#include <algorithm>

namespace qv::sheetgen {

// Both conditions are needed: on a final report the entry-fields option has no effect.
bool SheetOptions::entry_mode() const {
    return mode == PrintMode::JudgementEntry && val_unbounded(entry_fields_option) > 0;
}

// Choice 3 declines the boxes to fill in, but the list of guidance choices and the hint of the
// result table ask entry_mode() and stay.
bool SheetOptions::entry_fields() const { return entry_mode() && opinion_choice < 3; }

// Only a code equal to 1 to 5 has a word: "2" gives "Ｂ", while "2.5" and "6" give the two blanks,
// which the caller tests with is_blank. The views point at literals, so they outlive the call.
std::string_view overall_judgement_text(std::string_view code) {
    constexpr std::string_view texts[] = {"  ", "Ａ", "Ｂ", "Ｃ", "Ｄ 判定保留", "治療継続"};
    const double v = val_unbounded(trimmed(code));
    for (std::size_t k = 1; k < std::size(texts); ++k) {
        if (v == static_cast<double>(k)) return texts[k];
    }
    return texts[0];
}

namespace {

constexpr PixelRect kWaku888{0, 0, 244, 628};

// The three cells follow each other by 440 along y, the step that draw_metabolic uses for its
// texts; the first carries the fill of the visit printed.
constexpr auto kMetabolicFrame =
    page_table(PageFrame{"waku888", kWaku888, 778, 37, 207, 1697}, PageText{943, 106, "メタボリック", gothic(10)},
               PageText{903, 106, "シンドローム", gothic(10)}, PageText{863, 106, "判        定", gothic(10)},
               cell_box(788, 386, 976, 826, kCurrentFill, kCellBorder),
               cell_box(788, 826, 976, 1266, kWhite, kCellBorder), cell_box(788, 1266, 976, 1706, kWhite, kCellBorder));

}  // namespace

// Judges each visit column on its own from the texts made for the sheet, trimmed because finishing
// pads them to their printed width. finish_columns must have run, as it also puts the decimal
// point into the waist.
void draw_metabolic(Printer& printer, const GeneralSheet& sheet, const SheetOptions& options) {
    SheetItems items;
    items.add(kMetabolicFrame);
    const metabolic::LimitSet limits = metabolic::judgement_set(options.metabolic);
    for (std::size_t v = 1; v <= 3; ++v) {
        const VisitColumn& column = sheet.columns[v];
        const double y0 = 405 + 440 * static_cast<double>(v - 1);
        metabolic::VisitMeasures m;
        m.has_visit = column.has_visit;  // by its record: a visit without a date prints a blank date
        m.date8 = column.date8;
        m.waist = trimmed(column.waist);
        // The BMI comes from the visit printed, which carries the measures of all three columns.
        m.bmi = trimmed(sheet.current.bmi[v]);
        // Items 23 to 25 are those that rows 23 to 25 of the result table label as triglycerides,
        // HDL cholesterol and glucose.
        m.tg = trimmed(column.cells[23].value);
        m.hdl = trimmed(column.cells[24].value);
        m.glucose = trimmed(column.cells[25].value);
        m.hba1c = trimmed(column.cells[HBA1C].value);
        m.systolic = column.systolic;
        m.diastolic = column.diastolic;
        m.meal_timing = column.meal_timing;
        m.pressure_medicine = column.hypertension_state;
        m.lipid_medicine = column.dyslipidemia_state;
        m.glucose_medicine = column.diabetes_state;
        const metabolic::Judgement j = metabolic::judge(m, column.sex, limits);
        items.text(968, y0, std::string(metabolic::verdict_word(j.verdict)), mincho(12));
        // Without a route only the verdict word is printed; the factors and the risk level are
        // left out.
        if (j.route == metabolic::Route::None) continue;
        for (std::size_t k = 0; k < j.factors.size(); ++k) {
            items.text(898, y0 + 120 * static_cast<double>(k), std::string(metabolic::factor_name(j.factors[k])),
                       mincho(10));
        }
        items.text(828, y0 + 90, "(危険度レベル:" + std::to_string(j.risk_level) + "/4)", mincho(10));
    }
    items.draw(printer);
}

namespace {

constexpr PixelRect kWaku100{0, 0, 205, 950};
constexpr PixelRect kWaku10{0, 0, 1051, 951};

constexpr auto kJudgementFrame =
    page_table(PageFrame{"waku100", kWaku100, 631, 47, 137, 1679}, PageText{736, 66, "要生活習慣", gothic(10)},
               PageText{696, 66, " 改善指導 ", gothic(10)}, PageFrame{"waku10", kWaku10, 93, 47, 526, 1679},
               PageText{471, 66, "総合判定", gothic(12)}, PageText{391, 66, " 及  び ", gothic(12)},
               PageText{311, 66, "指示事項", gothic(12)});

constexpr TextLook kNotice = gothic(8, rgb(64, 128, 128));
constexpr auto kNotices = page_table(
    PageText{190, 300, "* 自覚症状が改善しない場合は、健診結果にかかわらず精密検査を受けることをおすすめします",
             kNotice},
    PageText{160, 300, "* 現在治療中の疾患については、今後とも医師の指示にしたがって治療を続けて下さい", kNotice},
    PageText{130, 300, "* かかりつけ医がいる場合は、この結果個人票を持参し指示を受けて下さい", kNotice});

constexpr TextLook kOpinion = bold_mincho(12, kEntryGrey);
constexpr auto kOpinionForm =
    page_table(PageText{330, 310, "産業医の意見： ", kOpinion},
               PageText{272, 320, "  1.　就労可能　 ( 　       　　　　　             　　   　 　)", kOpinion},
               PageText{214, 320, "  2.　就労不可能 (　　       　　　　　 　　　            　 　)", kOpinion},
               PageText{156, 320, "　3.　他　　　　 (　　       　　　　　 　　　            　 　)", kOpinion});

constexpr LineLook kThickGrey{kGrey, 5};
constexpr auto kEntryFields = page_table(
    PageBox{768, 267, 633, 1717, kThickGrey}, cell_box(495, 300, 565, 955, kWhite, kGrey),
    PageBox{495, 300, 565, 955, kThickGrey}, PageText{555, 310, "  A , B , C , D(判定保留) ", mincho(14, kEntryGrey)});

// Three lines of five places hold the 13 choices, filled line by line: choice 8 gives 7 / 5 = 1
// and 7 % 5 = 2, so x 720 and y 850. The hint takes the free end of the third line.
constexpr double kChoiceX[] = {760, 720, 680};
constexpr double kChoiceY[] = {290, 570, 850, 1130, 1410};

// The instructions, a line at each CR (the character after it skipped), the fourth line on in bold.
void add_instructions(SheetItems& items, const std::string& instruction) {
    // The added CR LF ends the last line, so the loop needs no case for it: A, CR LF, B draws A at
    // x 572 and B at 531, then stops at the end of the text. An empty line draws nothing but still
    // counts, which keeps the gap.
    const std::string text = instruction + "\r\n";
    std::size_t from = 0;
    for (int n = 0;; ++n) {
        const std::size_t cr = text.find('\r', from);
        if (cr == std::string::npos) break;
        items.text(572 - 41 * n, 377, text.substr(from, cr - from), mincho(12, kBlack, n >= 3));
        from = cr + 2;
        if (from >= text.size()) break;
    }
}

}  // namespace

// In entry mode the numbered guidance choices are printed for picking, otherwise those already
// chosen. The final report and opinion choice 3 bring the notices, the instructions and the
// judgement; other prints leave them out.
void draw_guidance_and_judgement(Printer& printer, const GeneralSheet& sheet, const SheetOptions& options) {
    const CurrentVisit& c = sheet.current;
    SheetItems items;
    items.add(kJudgementFrame);
    if (options.entry_mode()) {
        for (std::size_t n = 1; n <= 13; ++n) {
            const std::string choice = sjis_pad(trimmed(options.guidance_texts[n]), 12);
            items.text(kChoiceX[(n - 1) / 5], kChoiceY[(n - 1) % 5], std::to_string(n) + "." + choice,
                       mincho(10, kEntryGrey));
        }
        items.text(680, 1310, "(5個まで選択可能です)", mincho(10, kEntryGrey));
    } else {
        const auto& g = c.guidance_chosen;
        // Chosen texts 1, 3 and 5 share the upper line, 2 and 4 the lower.
        items.text(750, 386, g[1] + "   " + g[3] + "   " + g[5], bold_mincho(13));
        items.text(700, 386, g[2] + "   " + g[4], bold_mincho(13));
    }
    const bool final_report = options.mode == PrintMode::FinalReport;
    if (final_report || options.opinion_choice == 3) items.add(kNotices);
    if (options.opinion_choice == 1) items.add(kOpinionForm);
    if (options.entry_fields()) items.add(kEntryFields);

    // The codes of the two earlier columns. One word is enough to print the line, and the other
    // visit then shows as two blanks.
    const std::string_view earlier = overall_judgement_text(sheet.columns[2].overall_judgement);
    const std::string_view before = overall_judgement_text(sheet.columns[3].overall_judgement);
    if (!is_blank(earlier) || !is_blank(before)) {
        items.text(612, 557,
                   "( 前回の総合判定：" + std::string(earlier) + " 、前々回の総合判定：" + std::string(before) + " )",
                   mincho(10));
    }
    if (final_report || options.opinion_choice == 3) {
        add_instructions(items, c.instruction);
        const std::string judgement = trimmed(overall_judgement_text(c.overall_judgement));
        // Three CRs are where add_instructions starts its bold lines, so the judgement beside them
        // turns bold with the fourth line. A CR LF closing the third line counts as well.
        const bool bold = std::count(c.instruction.begin(), c.instruction.end(), '\r') >= 3;
        if (!judgement.empty()) items.text(614, 279, judgement + " :", mincho(11, kBlack, bold));
    }
    items.draw(printer);
}

}  // namespace qv::sheetgen
