/*
 * Sets up the page and draws one examinee's sheet by calling the panels in turn, from the head to
 * the foot.
 */
#include "sheetgen/general_sheet.h"

namespace qv::sheetgen {

DocumentSetup general_sheet_document() {
    return DocumentSetup{"健診結果個人票(総合)", Paper::B4, Orientation::Portrait, PageUnit::Mm10,
                         PageOrigin::PageEdge};
}

void draw_general_sheet(Printer& printer, const GeneralSheet& sheet, const SheetOptions& options,
                        const grading::Criteria& criteria) {
    draw_head(printer, sheet, options);
    draw_symptoms(printer, sheet);
    draw_history(printer, sheet.current);
    draw_body_measures(printer, sheet, criteria);
    draw_lifestyle(printer, sheet.current);
    draw_metabolic(printer, sheet, options);
    draw_guidance_and_judgement(printer, sheet, options);
    // The frame goes before the values and findings, as its filled cells would cover them.
    draw_result_frame(printer, sheet, options);
    draw_result_values(printer, sheet);
    draw_findings(printer, sheet);
    draw_sheet_foot(printer, sheet, options);
}

}  // namespace qv::sheetgen
