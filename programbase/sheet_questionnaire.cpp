/*
 * Turns one set of questionnaire answers into placed text items and draws them together at the
 * end. The questionnaire helpers supply the lines; the code here works out where each one goes on
 * the page.
 */
#include "programbase/sheet_questionnaire.h"

#include "common/result_marks.h"
#include "common/sjis_text.h"
#include "programbase/sheet_look.h"
#include "runtime/page_items.h"

#include <string>
#include <vector>

namespace qv::sheet {

namespace {

constexpr TextLook kLine{kMincho, 8};

// Past-history lines: seven to a column from (422, 2350); symptom texts: two to a row from (3703, 2350).
constexpr double kHistoryX = 422, kHistoryColumn = 1470;
constexpr double kSymptomX = 3703, kSymptomColumn = 1385;
constexpr double kLinesTop = 2350, kLinePitch = 130;
constexpr std::size_t kHistoryRows = 7;

}  // namespace

void print_questionnaire(Printer& printer, const questionnaire::Answers& answers, std::string_view tenth_disease,
                         std::string_view other_symptoms) {
    std::vector<PageItem> items;
    const std::vector<std::string> history = questionnaire::past_history_lines(answers, tenth_disease);
    for (std::size_t i = 0; i < history.size(); ++i) {
        // Index 7, the eighth line, gives column 1 and row 0, so it starts at (1892, 2350). The
        // column never passes 1 while the row wraps, so the grid has fourteen distinct places.
        const double column = i < kHistoryRows ? 0 : 1;
        const double row = static_cast<double>(i % kHistoryRows);
        items.push_back(PageText{kHistoryX + kHistoryColumn * column, kLinesTop + kLinePitch * row, history[i], kLine});
    }
    const questionnaire::SymptomLines symptoms = questionnaire::symptom_lines(answers);
    for (std::size_t k = 0; k < symptoms.texts.size(); ++k) {
        // The integer division comes before the cast, so both texts of a pair share a row: k = 3
        // lands at (5088, 2480).
        items.push_back(PageText{kSymptomX + kSymptomColumn * static_cast<double>(k % 2),
                                 kLinesTop + kLinePitch * static_cast<double>(k / 2), symptoms.texts[k], kLine});
    }
    const std::string other = "その他( " + trimmed(other_symptoms) + " )";
    // A blank text leaves out the whole line, so no empty brackets are printed.
    if (!symptoms.suppressed && !is_blank(other_symptoms)) {
        items.push_back(
            PageText{kSymptomX, kLinesTop + kLinePitch * questionnaire::other_symptoms_row(symptoms), other, kLine});
    }
    draw_page_items(printer, items);
}

}  // namespace qv::sheet
