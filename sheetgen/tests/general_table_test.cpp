// The result table, the findings rows and the foot of the comprehensive sheet on the recording printer, and
// the whole sheet's geometry: one B4 portrait page in tenths of a millimetre, every text turned.
#include "runtime/recording_printer.h"
#include "sheetgen/general_sheet.h"
#include "testsupport/frame_crossings.h"
#include "testsupport/sheet_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::sheetgen {
namespace {

struct Page : testsupport::SheetPage {
    template <typename Draw>
    explicit Page(Draw draw) : SheetPage(general_sheet_document()) {
        draw(printer);
    }
};

// Expected when a column has old_hba1c set: column 3 in the first test, column 1 in the
// whole-sheet test. The literals join without a break, so the blank after the asterisk is part of
// the comparison.
constexpr std::string_view kNote =
    "※ヘモグロビンA1c検査の結果値はNGSP法による検査結果値が記載されていますが、* "
    "が併記されているものは、JDS法による検査結果値のため基準値が異なります。(JDS法基準値4.3～5.8)";

// The sheet is turned, so x picks the row and y the place across the visit columns: cells[12]
// prints at (1905, 2210) for column 1 and at (1905, 2735) for column 2.
TEST(GeneralTable, ValuesStandInTheirRowsAndBelowMeansAShift) {
    GeneralSheet s;
    s.columns[1].cells[PRESSURE] = {" 120～80", "a"};
    s.columns[2].cells[12] = {"5未満", "a"};  // GOT, row 11: shifted
    s.columns[1].cells[12] = {"     25", "a"};
    s.columns[1].cells[28] = {"0.3未満", "a"};  // creatinine, row 28: never shifted
    s.columns[3].cells[HBA1C] = {"   5.6*", "a"};
    s.columns[1].cells[OCCULT_BLOOD] = {"(-)(+)", "   b"};
    s.columns[3].old_hba1c = true;
    const Page page([&](Printer& p) { draw_result_values(p, s); });
    EXPECT_EQ(page.text_at(2315, 2240), " 120～80");
    EXPECT_EQ(page.text_at(1905, 2735), "5未満");
    EXPECT_EQ(page.text_at(1905, 2940), "a") << "the grade never shifts";
    EXPECT_EQ(page.text_at(1905, 2210), "     25");
    EXPECT_EQ(page.text_at(1208, 2210), "0.3未満");
    EXPECT_EQ(page.text_at(1290, 3070), "    5.6*") << "HbA1c behind one blank";
    EXPECT_EQ(page.text_at(921, 2200), "(-)(+)");
    EXPECT_EQ(page.text_at(921, 2520), "   b");
    EXPECT_EQ(page.text_at(30, 990), kNote);

    GeneralSheet plain;
    const Page without([&](Printer& p) { draw_result_values(p, plain); });
    EXPECT_FALSE(without.has(kNote));
}

TEST(GeneralTable, FrameDatesAndTheCirclingNote) {
    GeneralSheet s;
    s.columns[1].date_text = "令和6年05月10日";
    s.columns[2].era_year = "令和5年";
    s.columns[2].month_day = "05月12日";
    // The note needs both judgement entry and option "1"; the second and third case each take away
    // one of the two.
    const struct {
        PrintMode mode;
        const char* option;
        bool note;
    } cases[] = {{PrintMode::JudgementEntry, "1", true},
                 {PrintMode::JudgementEntry, "0", false},
                 {PrintMode::FinalReport, "1", false}};
    for (const auto& c : cases) {
        SheetOptions o;
        o.mode = c.mode;
        o.entry_fields_option = c.option;
        const Page page([&](Printer& p) { draw_result_frame(p, s, o); });
        EXPECT_EQ(page.has("* 前年の症例表示のために、１例のみ○で囲んで選択して下さい"), c.note) << c.option;
        EXPECT_EQ(page.text_at(80, 70), "健診機関： ");
        // Column 1 has only date_text, printed whole at x 2397. Column 2 has only the two halves,
        // printed as separate lines at 2417 and 2373, either side of that position.
        EXPECT_EQ(page.text_at(2397, 2142), "令和6年05月10日");
        EXPECT_EQ(page.text_at(2417, 2702), "令和5年");
        EXPECT_EQ(page.text_at(2373, 2747), "05月12日");
        EXPECT_EQ(page.text_at(2417, 3090), " ") << "no visit: one blank, no date";
        EXPECT_EQ(page.text_at(980, 1895), "ＨＣＶ抗体  ");
        // On the turned sheet a line of constant x is a rule between two rows, so one at x 964
        // would cut the shared cell in two.
        for (const RecordedLine* l : page.printer.lines(1)) {
            EXPECT_FALSE(l->x1 == 964 && l->x2 == 964) << "rows 33 and 34 are one cell";
        }
    }
}

TEST(GeneralTable, TailHepatitisCAndFindings) {
    GeneralSheet s;
    s.columns[1].hcv_text = "現在｢Ｃ型肝炎ウィルスに感染していない可能性が極めて高い｣";
    s.columns[2].hcv_text = s.columns[1].hcv_text;
    s.columns[1].cells[HCV].grade = "⑤";
    s.columns[2].cells[SALT] = {"   10.2", " 多い"};
    Findings& f = s.findings;
    // The visits use indexes 1 to 3, so index 0 stays empty. Code "2" puts "b " before column 2's
    // status; column 1 has no code set here and prints its status bare.
    f.sind_status = {"", "異常なし", "軽度異常", "要精検"};
    f.ecg_code_2 = "2";
    f.ecg_code_3 = "4";
    f.fundus_codes = {"", "1", "4", "6"};
    f.kw_code = "3";
    f.h_code = "4";
    f.s_code = "2";
    f.fundus_notes[1] = "網膜に所見なし";
    f.ecg_lines[1] = "  洞調律";
    const Page page([&](Printer& p) { draw_findings(p, s); });
    EXPECT_EQ(page.text_at(998, 2136), "現在｢Ｃ型肝炎ウィルスに感染し");
    EXPECT_EQ(page.text_at(963, 2136), "ていない可能性が極めて高い｣");
    EXPECT_EQ(page.text_at(1003, 2705), "現在｢Ｃ型肝炎ウィルス");
    EXPECT_EQ(page.text_at(978, 2705), "に感染していない可能");
    EXPECT_EQ(page.text_at(953, 2705), "性が極めて高い｣");
    EXPECT_EQ(page.text_at(988, 2630), "⑤");
    EXPECT_EQ(page.text_at(880, 2700), "   10.2");
    EXPECT_EQ(page.text_at(880, 2940), " 多い");
    EXPECT_EQ(page.text_at(790, 2330), "異常なし");
    EXPECT_EQ(page.text_at(790, 2710), "b 軽度異常");
    EXPECT_EQ(page.text_at(790, 3100), "要精検") << "code 4 has no mark";
    EXPECT_EQ(page.text_at(740, 2200), "  洞調律") << "a finding line keeps its leading blanks";
    EXPECT_EQ(page.text_at(255, 2330), "ａ  異常なし");
    EXPECT_EQ(page.text_at(255, 2710), "施行せず");
    EXPECT_EQ(page.text_at(255, 3100), "ｄ  判定不能");
    // The grades stand in fields of 3, 4 and 3 characters, so code "2" for S becomes "  I". The
    // empty sheet below keeps the same widths in blanks.
    EXPECT_EQ(page.text_at(207, 2200), "K-W(IIa)H(IIIa)S(  I)：");
    EXPECT_EQ(page.text_at(207, 2630), "網膜に所見なし");

    GeneralSheet empty;
    const Page blank([&](Printer& p) { draw_findings(p, empty); });
    EXPECT_EQ(blank.text_at(207, 2200), "K-W(   )H(    )S(   )：");
    EXPECT_EQ(blank.text_at(255, 2330), "<none>");
}

TEST(GeneralTable, HearingAndEntryBoxesOrTheLegend) {
    GeneralSheet s;
    // The six codes start at index 4 and fill two rows of three places; code "0" leaves its place
    // empty.
    s.findings.hearing = {"", "", "", "", "2", "4", "1", "0", "11", "4"};
    // Of the choices tried, opinion 0 and 1 give the boxes and 3 gives the legend, and the boxes
    // also need judgement entry with option "1". Both texts are checked in each case, as the foot
    // must hold exactly one of them.
    const struct {
        PrintMode mode;
        const char* option;
        int opinion;
        bool boxes;
    } cases[] = {{PrintMode::JudgementEntry, "1", 1, true},
                 {PrintMode::JudgementEntry, "1", 0, true},
                 {PrintMode::JudgementEntry, "1", 3, false},
                 {PrintMode::JudgementEntry, "0", 0, false},
                 {PrintMode::FinalReport, "1", 0, false}};
    for (const auto& c : cases) {
        SheetOptions o;
        o.mode = c.mode;
        o.entry_fields_option = c.option;
        o.opinion_choice = c.opinion;
        const Page page([&](Printer& p) { draw_sheet_foot(p, s, o); });
        EXPECT_EQ(page.text_at(1477, 1251), "25dB以内 ");
        EXPECT_EQ(page.text_at(1477, 1437), "26-39dB  ");
        EXPECT_EQ(page.text_at(1482, 1623), " ａ");
        EXPECT_EQ(page.text_at(1391, 1251), "<none>");
        EXPECT_EQ(page.text_at(1391, 1437), "判定保留 ");
        EXPECT_EQ(page.text_at(1396, 1623), "保留");
        EXPECT_EQ(page.text_at(796, 2120) == " a, b, c, 判定不能, 未実施", c.boxes) << c.option << c.opinion;
        EXPECT_EQ(page.text_at(80, 1630).starts_with("( 判定のみかた"), !c.boxes) << c.option << c.opinion;
    }
    // These lie outside the codes drawn above, whose highest is "11", and must print nothing
    // rather than some other wording.
    for (const char* code : {"12", "16", "-1", ""}) {
        GeneralSheet odd;
        odd.findings.hearing[4] = code;
        const Page page([&](Printer& p) { draw_sheet_foot(p, odd, SheetOptions{}); });
        EXPECT_EQ(page.text_at(1477, 1251), "<none>") << code;
    }
}

// One whole sheet: a B4 portrait page, every text turned (the tick the other way), all on the paper.
TEST(GeneralTable, WholeSheetIsOneTurnedB4Page) {
    GeneralSheet s;
    s.columns[1].has_visit = true;
    s.columns[1].date_text = "令和6年05月10日";
    s.current.name = "山田　太郎";
    s.current.symptom_flags[3] = "1";
    s.current.instruction = "経過観察";
    s.columns[1].old_hba1c = true;  // its note runs along the sheet's edge
    SheetOptions o;
    o.institution = "北町クリニック";
    RecordingPrinter printer;
    printer.begin_document(general_sheet_document());
    draw_general_sheet(printer, s, o, grading::Criteria{});
    printer.end_document();
    const RecordedDocument& doc = printer.document();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.setup.paper, Paper::B4);
    EXPECT_EQ(doc.setup.orientation, Orientation::Portrait);
    EXPECT_EQ(doc.setup.unit, PageUnit::Mm10);
    EXPECT_EQ(doc.setup.origin, PageOrigin::PageEdge);
    EXPECT_EQ(doc.setup.name, "健診結果個人票(総合)");  // whatever the sheet's own title
    int ticks = 0;
    for (const RecordedText* t : printer.texts(1)) {
        EXPECT_EQ(t->direction, t->text == "ゝ" ? 2 : 3) << t->text;
        ticks += t->text == "ゝ";
        // B4 is 257 x 364 mm, hence 2570 x 3640 in tenths. Only the point where a text starts is
        // tested here, not how far it runs.
        EXPECT_TRUE(t->x > 0 && t->x < 2570 && t->y > 0 && t->y < 3640) << t->text << " at " << t->x << "," << t->y;
        EXPECT_TRUE(t->face == "ＭＳ 明朝" || t->face == "ＭＳ ゴシック") << t->text;
    }
    // One tick, because symptom_flags[3] is the only flag set.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(printer.text_at(1, 80, 70), "健診機関： 北町クリニック");
    EXPECT_EQ(printer.text_at(1, 2293, 411), "山田　太郎  様");
    EXPECT_EQ(printer.text_at(1, 572, 377), "経過観察");
    EXPECT_EQ(printer.bitmaps(1).size(), 27u) << "every frame picture of the sheet";
    EXPECT_TRUE(testsupport::no_frame_line_crosses_a_text(doc));
}

}  // namespace
}  // namespace qv::sheetgen
