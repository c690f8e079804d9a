// The page of the salt intake report: the title, the patient block, the results table with its three
// flagged rows, and the fixed explanations and advice.
#include "common/dates.h"
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sheet_files.h"
#include "common/sjis_text.h"
#include "programbase/report_visit.h"
#include "runtime/page_items.h"
#include "runtime/page_model.h"
#include "saltreport/salt_sheet.h"

#include <span>

namespace qv::saltreport {

namespace {

constexpr Rgb kLightGrey = rgb(220, 220, 220);
constexpr Rgb kBandGrey = rgb(150, 150, 150);
constexpr Rgb kValueGrey = kGrey;

constexpr TextLook kGothic8{kGothic, 8};
constexpr TextLook kGothic9{kGothic, 9};
constexpr TextLook kGothic10{kGothic, 10};
constexpr TextLook kGothic12{kGothic, 12};
constexpr TextLook kMincho11{kMincho, 11};
constexpr TextLook kMincho12{kMincho, 12};
constexpr TextLook kMincho14{kMincho, 14};
constexpr TextLook kValueLook{kMincho, 14, kValueGrey};
constexpr TextLook kBandHeading{kGothic, 14, kWhite, true};
constexpr LineLook kThick{kBlack, 2};
constexpr LineLook kThin{kBlack, 1};

// Everything of the page that no visit changes, in drawing order.
constexpr PageItem kFixedPage[] = {
    PageText{300, 40, "推定塩分摂取量測定結果", {kGothic, 16, kBlack, true}},
    // The results table: the earlier visits' shaded columns, the heading band, the frame and its rules.
    PageFill{474, 275, 755, 440, kLightGrey, {kLightGrey}},
    PageFill{55, 240, 755, 275, kBandGrey, {kBandGrey}},
    PageBox{55, 240, 755, 440, kThick},
    PageLine{55, 275, 755, 275, kThin},
    PageLine{55, 320, 755, 320, kThin, {3, 0, 40}},
    PageLine{283, 275, 283, 440, kThin},
    PageLine{474, 275, 474, 440, kThin},
    PageLine{615, 275, 615, 440, kThin},
    PageText{340, 248, "検  査  結  果", kBandHeading},
    PageText{129, 290, "検査実施日", kGothic12},
    // The note under the table.
    PageText{60, 450,
             "* 推定塩分摂取量は受診時の随時尿を用いて田中法(尿中ナトリウム、クレアチニンの値と身長、体重、年齢)",
             kGothic10},
    PageText{60, 464,
             "　により算出されています。あくまで目安値で、前日や当日の食事の影響を受けます。厳密な値ではありませ",
             kGothic10},
    PageText{60, 478, "　んので参考値としてご利用ください。", kGothic10},
    // The key to the results.
    PageBox{55, 510, 755, 740, kThick},
    PageFill{55, 510, 755, 545, kBandGrey, {kBandGrey}},
    PageBox{55, 510, 755, 545, kThin},
    PageText{340, 518, "結 果 の 見 方", kBandHeading},
    PageText{65, 555, "* 推定塩分摂取量：", kGothic10},
    PageText{65, 572, "  推定塩分摂取量の目標量は、男性(15歳以上)7.5g/日未満、女性(12歳以上)6.5g/日です。", kGothic10},
    PageText{65, 593, "* ナトリウム/カリウム比：", kGothic10},
    PageText{65, 610, "  ナトリウム/カリウム比とは、塩分(ナトリウム)と野菜･果物(カリウム)の摂取バランスの指標です。",
             kGothic10},
    PageText{65, 627, "  2.0以下 ･･･ 非常に良好　　2.1～3.0 ･･･ 良好　　3.1以上 ･･･ 要改善", kGothic10},
    PageText{65, 650, "* 推定カリウム排泄量：", kGothic10},
    PageText{65, 667, "  推定カリウム排泄量とは、野菜や果物の摂取量の目安です。", kGothic10},
    PageText{65, 684, "  カリウムには塩分を排泄させる作用があります。", kGothic10},
    PageText{65, 701,
             "  目標摂取量は成人男性3000mg/日以上、成人女性2600mg/日以上です。摂取のうち約７割が尿中に排泄され",
             kGothic10},
    PageText{65, 718, "  るといわれており、男性2100mg/日以上、女性1820mg/日以上が排泄量の目安となります。", kGothic10},
    // What too much salt does.
    PageText{88, 773, "＊＊＊＊＊＊　塩分(ナトリウム）のとりすぎによる＂害＂について　＊＊＊＊＊＊", kGothic12},
    PageText{65, 801, "* 血圧", kGothic10},
    PageText{65, 819,
             "　塩分(ナトリウム)濃度を薄めようと、血液などに水分を多く取り込むため循環血液量が増え血圧が高くな",
             kGothic10},
    PageText{65, 837, "　ります。この状態が長く続くと高血圧になると考えられています。", kGothic10},
    PageText{65, 862, "* 腎臓", kGothic10},
    PageText{65, 880, "　腎臓は塩分(ナトリウム)を排出するために一所懸命ろ過作業を続けます。", kGothic10},
    PageText{65, 898, "　塩分のとりすぎで腎臓に負担がかかり、ろ過機能が衰えます。", kGothic10},
    PageText{65, 923, "* 心臓", kGothic10},
    PageText{65, 941, "  塩分(ナトリウム)は電気刺激を細胞に伝え、心筋の収縮･拡張を行います。", kGothic10},
    PageText{65, 959,
             "  塩分のとりすぎが続くと心筋への刺激伝導に異常が起こり、不整脈や心臓病を起こす可能性があります。",
             kGothic10},
    // The four points of salt-wise eating: two lines each, the number between them.
    PageText{205, 1003, "＊＊＊＊＊＊　適 塩 の ポ イ ン ト　＊＊＊＊＊＊", kGothic12},
    PageText{35, 1036, "    麺類の汁は", kGothic9},
    PageText{40, 1045, "①", kGothic9},
    PageText{35, 1054, "    半分残しましょう", kGothic9},
    PageText{188, 1036, "    香辛料、酸味、うま味", kGothic9},
    PageText{193, 1045, "②", kGothic9},
    PageText{188, 1054, "    などを活用しましょう", kGothic9},
    PageText{378, 1036, "    食品購入前に食塩相当量", kGothic9},
    PageText{383, 1045, "③", kGothic9},
    PageText{378, 1054, "    をチェックしましょう", kGothic9},
    PageText{573, 1036, "    野菜、果物などカリウムが", kGothic9},
    PageText{578, 1045, "④", kGothic9},
    PageText{573, 1054, "    多い食品をとりましょう", kGothic9},
};

// The lines of the patient block, in the order of the values that print_patient_block gives them.
struct BlockLine {
    double x, y;
    std::string_view label;
};
constexpr double kValueIndent = 100;
constexpr BlockLine kBlockLines[] = {
    {70, 90, "検査実施日"},   {70, 115, "  氏  名"},  {70, 140, "  Ｉ  Ｄ"},
    {70, 165, " 生年月日"},   {70, 190, "  年  齢"},  {460, 90, "  性  別"},
    {460, 115, "カルテＩＤ"}, {460, 140, "  種  別"}, {460, 165, " 食後時間"},
};

// Where the three columns' dates and values stand.
struct ColumnPlace {
    double date_x, date_y;
    TextLook date_look;
    std::string_view note;
    double note_x;
    double value_x;
};
constexpr ColumnPlace kColumnPlaces[] = {
    {304, 288, kMincho14, "", 0, 318},
    {485, 283, kMincho11, "(前回値)", 515, 480},
    {626, 283, kMincho11, "(前々回値)", 646, 620},
};
constexpr double kNoteY = 299;

// A text and the text that continues it on its line, from where the first ends in its own font.
void print_continued(Printer& p, const PageText& text, std::string_view more, const TextLook& more_look) {
    const PageItem first[] = {text};
    draw_page_items(p, first);
    if (more.empty()) return;
    const PageItem rest[] = {PageText{text.x + p.text_width(text.text), text.y, more, more_look}};
    draw_page_items(p, rest);
}

// An examination date "YYYY/MM/DD" in its era; empty for none, and for a text that is no date (as on
// every sheet), which also bounds the year, month and day taken from it. The era is the one of the
// number the date's digits make, as on every sheet, so that a year stored alone is 昭和.
std::string era_exam_date(std::string_view stored) {
    const long date8 = sheet_date8(stored);
    if (date8 == 0) return "";
    const std::string date = trimmed(stored);
    const auto part = [&date](int from, int bytes) {
        return static_cast<int>(stored_val(sjis_mid(date, from, bytes)));
    };
    return era_date_text(era_of_date_number(date8), Date{part(1, 4), part(6, 2), part(9, 2)});
}

// A value right-aligned in its 7-character cell; a longer one whole.
std::string value_cell(const std::string& value, std::string_view flag) {
    const int width = sjis_width(value);
    return "  " + std::string(static_cast<std::size_t>(width < 7 ? 7 - width : 0), ' ') + value + "   " +
           std::string(flag);
}

}  // namespace

void SaltSheet::print_patient_block(Printer& p) {
    const SaltVisit& v = visit_;
    const SaltColumn& now = v.columns[0];
    draw_page_items(p, kFixedPage);
    const std::string foot = trimmed(FACILITY_NAME) + " ( 出力日：" + trimmed(OUTPUT_DATE) + " )";
    const PageItem foot_line[] = {PageText{10, 1116, foot, kGothic8}};
    draw_page_items(p, foot_line);

    const VisitHeader& h = v.header;
    const std::string values[] = {
        era_exam_date(now.VISIT_EXAM_DATE),
        trimmed(h.KANJI_NAME),
        trimmed(h.PATIENT_ID),
        trimmed(h.BIRTH_DATE),
        trimmed(now.VISIT_AGE) + " 歳",
        male_by_text(h.SEX) ? "男" : "女",
        trimmed(now.VISIT_CHART_ID),
        requester_text(m_.state(), h),
        trimmed(meal_timing_text(now.VISIT_MEAL_TIMING)),
    };
    static_assert(std::size(values) == std::size(kBlockLines));
    for (std::size_t k = 0; k < std::size(kBlockLines); ++k) {
        const BlockLine& line = kBlockLines[k];
        const PageItem label[] = {PageText{line.x, line.y, line.label, kGothic12}};
        draw_page_items(p, label);
        print_continued(p, {line.x + kValueIndent, line.y, values[k], kMincho12}, k == 1 ? "   様" : "", kGothic12);
    }
    for (const SaltResultRow& row : kSaltResultRows)
        print_continued(p, {row.label_x, row.label_y, row.label, kGothic12}, row.unit, kMincho12);
    for (std::size_t c = 0; c < v.columns.size(); ++c) {
        const std::string date = era_exam_date(v.columns[c].VISIT_EXAM_DATE);
        if (date.empty()) continue;
        const ColumnPlace& at = kColumnPlaces[c];
        const PageItem texts[] = {PageText{at.date_x, at.date_y, date, at.date_look},
                                  PageText{at.note_x, kNoteY, at.note, at.date_look}};
        draw_page_items(p, std::span<const PageItem>(texts).first(at.note.empty() ? 1 : 2));
    }
}

// Each value flagged L or H against its row's range for the examinee's sex, strictly; a range whose
// two limits are equal flags nothing.
void SaltSheet::print_results(Printer& p) {
    const ReportState& s = m_.state();
    const bool male = male_by_text(visit_.header.SEX);
    for (const SaltResultRow& row : kSaltResultRows) {
        const double low = stored_val(male ? s.REF_LOW_M[row.range] : s.REF_LOW_F[row.range]);
        const double high = stored_val(male ? s.REF_HIGH_M[row.range] : s.REF_HIGH_F[row.range]);
        for (std::size_t c = 0; c < visit_.columns.size(); ++c) {
            const std::string& value = visit_.columns[c].results[static_cast<std::size_t>(&row - kSaltResultRows)];
            std::string_view flag = " ";
            if (!value.empty() && low != high) {
                switch (range_mark(val_unbounded(value), low, high)) {
                case RangeMark::Low: flag = "L"; break;
                case RangeMark::High: flag = "H"; break;
                case RangeMark::None: break;
                }
            }
            const std::string cell = value_cell(value, flag);
            const PageItem text[] = {PageText{kColumnPlaces[c].value_x, row.y, cell, kValueLook}};
            draw_page_items(p, text);
        }
    }
}

}  // namespace qv::saltreport
