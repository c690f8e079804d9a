// The body-measures panel with the grip strength, and the lifestyle, smoking, colour-vision, eyesight and
// hearing panels of the comprehensive sheet.
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"
#include "programbase/sheet_columns.h"
#include "sheetgen/general_looks.h"
#include "sheetgen/general_sheet.h"

namespace qv::sheetgen {

using sheet::right_in;

// The ranges are tried in turn with both limits included, and the first that holds the value wins;
// a value that none of them takes is 肥満. With an a range of 18.5 to 24.9 and a second b range of
// 25 to 29.9, for instance, 24.9 is 正常体重, 25 is 太りぎみ and 31 is 肥満. Each answer, the blank one
// included, takes eight bytes in CP932, which is why the shorter words are spaced out inside.
std::string bmi_class(std::string_view bmi, const grading::Criteria& criteria) {
    if (is_blank(bmi)) return "        ";
    const double x = val_unbounded(bmi);
    const grading::Criterion& c = criteria.hantei[40];
    using B = grading::Criterion;
    // The a range is the normal weight, the first b range thin, the second slightly overweight.
    if (c.value(B::ALow) <= x && x <= c.value(B::AHigh)) return "正常体重";
    // A b range with a blank low limit counts as not set and is passed over, so its limits are
    // never compared with the value.
    if (!c.blank(B::BLow) && c.value(B::BLow) <= x && x <= c.value(B::BHigh)) return "や    せ";
    if (!c.blank(B::B2Low) && c.value(B::B2Low) <= x && x <= c.value(B::B2High)) return "太りぎみ";
    return "肥    満";
}

namespace {

constexpr PixelRect kPanelSource{0, 0, 1050, 950};
constexpr PixelRect kWaku888{0, 0, 244, 628};
// Entry 0 is a filler that lets the visit number 1 to 3 index the array directly. Each value
// starts 140 past the left edge of its cell: 386 + 140 = 526, 826 + 140 = 966, 1266 + 140 = 1406.
constexpr double kColumnY[] = {0, 526, 966, 1406};  // the values of columns 1 to 3

// The first coordinate falls from one row to the next, 36 at a time from height at 1281 to the
// grade at 1101, and the second grows from visit to visit. The first white box spans the whole
// table and the coloured ones lie on it, so it is listed before them; the third visit's cells have
// no box of their own and keep its white. The units stand 220 after the values, as in 526 + 220 =
// 746, so moving a column means changing kColumnY, its boxes and its units together.
constexpr auto kBodyFrame = page_table(
    PageFrame{"waku9", kPanelSource, 1051, 47, 292, 1679}, PageText{1289, 58, "形", gothic(12)},
    PageText{1159, 58, "態", gothic(12)}, cell_box(1334, 126, 1060, 1706, kWhite, kCellBorder, 2),
    cell_box(1334, 126, 1060, 386, rgb(249, 240, 255), kCellBorder, 2),
    cell_box(1334, 126, 1284, 386, kHeadingFill, kCellBorder, 2), PageText{1328, 176, "項　  目", gothic(11)},
    PageText{1281, 184, "身    長", gothic(10, kBlack)}, PageText{1245, 184, "体    重", gothic(10, kBlack)},
    PageText{1209, 184, "Ｂ Ｍ Ｉ", gothic(10, kBlack)}, PageText{1173, 184, "標準体重", gothic(10, kBlack)},
    PageText{1137, 184, "腹    囲", gothic(10, kBlack)}, PageText{1101, 184, "判    定", gothic(10, kBlack)},
    cell_box(1334, 386, 1060, 826, kCurrentFill, kCellBorder, 2),
    cell_box(1334, 386, 1284, 826, rgb(220, 184, 224), kCellBorder, 2), PageText{1328, 506, "今回の結果", gothic(11)},
    cell_box(1334, 826, 1060, 1266, kWhite, kCellBorder, 2),
    cell_box(1334, 826, 1284, 1266, kHeadingFill, kCellBorder, 2), PageText{1328, 946, "前回の結果", gothic(11)},
    cell_box(1334, 1266, 1284, 1706, kHeadingFill, kCellBorder, 2), PageText{1328, 1368, "前々回の結果", gothic(11)},
    PageLine{1334, 1266, 1404, 1266, LineLook{kWhite, 2}},
    // The units of each column.
    PageText{1279, 746, " cm ", mincho(9)}, PageText{1243, 746, " kg ", mincho(9)},
    PageText{1135, 746, " cm ", mincho(9)}, PageText{1279, 1186, " cm ", mincho(9)},
    PageText{1243, 1186, " kg ", mincho(9)}, PageText{1135, 1186, " cm ", mincho(9)},
    PageText{1279, 1626, " cm ", mincho(9)}, PageText{1243, 1626, " kg ", mincho(9)},
    PageText{1135, 1626, " cm ", mincho(9)},
    // The grip strength strip.
    PageFrame{"waku888", kWaku888, 990, 37, 56, 1697}, cell_box(996, 386, 1042, 826, kCurrentFill, kCellBorder, 2),
    cell_box(996, 826, 1042, 1266, kWhite, kCellBorder, 2), cell_box(996, 1266, 1042, 1706, kWhite, kCellBorder, 2),
    PageText{1037, 108, "握力(右)(左)", gothic(10)}, PageText{1035, 390, "(         )(         )", mincho(9)},
    PageText{1035, 830, "(         )(         )", mincho(9)}, PageText{1035, 1270, "(         )(         )", mincho(9)},
    PageText{1037, 746, " kgw", mincho(9)}, PageText{1037, 1186, " kgw", mincho(9)},
    PageText{1037, 1626, " kgw", mincho(9)});

// A visit is a when each of its waist grade and BMI class that it has is normal, b when one is not.
std::string body_mark(std::string_view waist_grade, std::string_view bmi_class) {
    // Both texts may come padded, and bmi_class gives eight spaces for a blank BMI; trimming turns
    // that into an empty text, which counts as missing below.
    const std::string grade = trimmed(waist_grade), klass = trimmed(bmi_class);
    // A missing part does not count against the visit: an empty waist grade with 正常体重 gives a,
    // waist a with 太りぎみ gives b, and only when both are missing does the mark stay blank.
    if ((grade == "a" || grade.empty()) && (klass == "正常体重" || klass.empty())) {
        return grade.empty() && klass.empty() ? "      " : "a     ";
    }
    return "b     ";
}

}  // namespace

// Visit 1 is the current one, 2 the previous and 3 the one before that, so the columns and the
// arrays of the current visit need entries up to index 3. The BMI class is worked out afresh for
// each visit from the same criteria, so older visits are judged by the limits passed in now.
void draw_body_measures(Printer& printer, const GeneralSheet& sheet, const grading::Criteria& criteria) {
    const CurrentVisit& c = sheet.current;
    SheetItems items;
    items.add(kBodyFrame);
    for (std::size_t v = 1; v <= 3; ++v) {
        const double y = kColumnY[v];
        // The waist, its grade and the grip strengths come from the visit's own column, while
        // height, weight, BMI and standard weight come from arrays in the current visit.
        const VisitColumn& column = sheet.columns[v];
        // Right-aligned in six bytes; a longer value is printed whole.
        items.text(1279, y, right_in(c.height[v], 6), bold_mincho(10));
        items.text(1243, y, right_in(c.weight[v], 6), bold_mincho(10));
        items.text(1207, y, right_in(c.bmi[v], 6), bold_mincho(10));
        items.text(1171, y, right_in(c.std_weight[v], 6), bold_mincho(10));
        items.text(1135, y, right_in(column.waist, 6), bold_mincho(10));
        items.text(1099, y, "   " + body_mark(column.waist_grade, bmi_class(c.bmi[v], criteria)), bold_mincho(10));
        // The offsets put the two hands inside the printed brackets: for the first visit 526 - 105
        // = 421 and 526 + 75 = 601, in the pair of brackets that starts at 390.
        items.text(1037, y - 105, right_in(column.grip_right, 6), bold_mincho(10));
        items.text(1037, y + 75, right_in(column.grip_left, 6), bold_mincho(10));
    }
    items.draw(printer);
}

namespace {

// A code compared exactly with "0", "1", ...: the text of its entry, or `other`.
template <typename Texts>
std::string code_text(const Texts& texts, std::string_view code, std::string_view other) {
    // The position in the table is the code, and the match is on the text: "3" finds entry 3, but
    // "03", " 3" or an empty code gets the fallback.
    for (std::size_t k = 0; k < std::size(texts); ++k) {
        if (code == std::to_string(k)) return std::string(texts[k]);
    }
    return std::string(other);
}

constexpr std::string_view kNine = "         ";
// Codes 0 to 15 by position, so a new text can only go at the end; inserting one would shift the
// meaning of each code after it. Code 7, for example, is 毎日２合以上.
constexpr std::string_view kDrinking[] = {
    kNine,          "殆ど飲まない",   "やめた",         "時々飲む程度",   "週３日以上２合未満", "週３日以上２合以上",
    "毎日２合未満", "毎日２合以上",   "時々１合未満",   "時々1～2合未満", "時々2～3合未満",     "時々３合以上",
    "毎日１合未満", "毎日1～2合未満", "毎日2～3合未満", "毎日３合以上",
};
constexpr std::string_view kExercise[] = {"            ", "している", "していない"};
// The code is not the number of plus signs: 3 is (＋), 4 is (2+) and 5 is (3+).
constexpr std::string_view kTurbidity[] = {"      ", "  (－)", "  (±)", "  (＋)", "  (2+)", "  (3+)"};
constexpr std::string_view kSmoking[] = {"                ", "吸っている      ", "過去に吸っていた",
                                         "もともと吸わない"};

// A code read as a number: its entry, or `other`.
std::string_view number_text(std::span<const std::string_view> texts, std::string_view code, std::string_view other) {
    // The code is compared as a number here, so differently written forms of one value, such as
    // "1" and "1.0", find the same entry, and 1.5 finds none. The result is a view into the table
    // or of the fallback, so the callers copy it into a string at once.
    const double v = val_unbounded(code);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        // An empty entry hands over to the fallback: code 0 of kColourVision prints the caller's
        // blanks instead of an empty text.
        if (v == static_cast<double>(k) && !texts[k].empty()) return texts[k];
    }
    return other;
}
constexpr std::string_view kQuitIntention[] = {"    ", "ある", "ない"};
constexpr std::string_view kColourVision[] = {"", "所見なし", "所見あり"};

constexpr PixelRect kWaku555{0, 0, 247, 631};
constexpr PixelRect kWaku50{0, 0, 486, 626};
constexpr PixelRect kWaku550{0, 0, 248, 628};

constexpr LineLook kBlueRule{kLabelBlue, 2};

// The four strips are 63 apart and 57 deep, from 1543 down to 1354, which leaves a gap of 6
// between them. The value positions in draw_lifestyle are fixed numbers of their own, so a panel
// moved here needs its values moved there as well.
constexpr auto kLifestyleFrame = page_table(
    // The four one-line strips.
    PageFrame{"waku555", kWaku555, 1543, 44, 57, 535}, PageFrame{"waku555", kWaku555, 1480, 44, 57, 535},
    PageFrame{"waku555", kWaku555, 1417, 44, 57, 535}, PageFrame{"waku555", kWaku555, 1354, 44, 57, 535},
    PageText{1593, 52, " 飲　酒", gothic(12)}, PageText{1529, 52, " 運　動", gothic(12)},
    PageText{1463, 66, "食後時間", gothic(10)}, PageText{1400, 66, "血清混濁", gothic(10)},
    // Smoking.
    PageFrame{"waku50", kWaku50, 1405, 579, 203, 601}, PageText{1577, 597, "喫", gothic(12)},
    PageText{1487, 597, "煙", gothic(12)}, PageText{1605, 668, "  有・無", gothic(10, kLabelBlue)},
    PageText{1567, 669, " 喫煙期間", gothic(10, kLabelBlue)}, PageText{1527, 665, "１日の本数", gothic(10, kLabelBlue)},
    PageText{1487, 669, " 喫煙指数", gothic(10, kLabelBlue)}, PageText{1447, 669, "禁煙の意思", gothic(10, kLabelBlue)},
    PageText{1563, 1090, "(年)", mincho(10)}, PageText{1522, 1090, "(本)", mincho(10)},
    PageLine{1407, 860, 1606, 860, kBlueRule},
    // Colour vision.
    PageFrame{"waku555", kWaku555, 1355, 579, 47, 606}, PageText{1397, 630, "色  覚", gothic(10)},
    // Eyesight.
    PageFrame{"waku550", kWaku550, 1529, 1183, 81, 539}, PageText{1605, 1199, "視", gothic(10)},
    PageText{1570, 1199, "力", gothic(10)}, PageText{1605, 1285, "右", gothic(10, kLabelBlue)},
    PageText{1570, 1285, "左", gothic(10, kLabelBlue)}, PageText{1605, 1530, "(       )", mincho(10)},
    PageText{1570, 1530, "(       )", mincho(10)}, PageLine{1606, 1360, 1533, 1360, kBlueRule},
    // Hearing: its results are printed at the foot of the sheet.
    PageFrame{"waku550", kWaku550, 1347, 1183, 183, 539}, PageText{1500, 1197, "聴", gothic(12)},
    PageText{1420, 1197, "力", gothic(12)}, PageText{1522, 1270, "右1000Hz", gothic(10, kLabelBlue)},
    PageText{1522, 1455, "右4000Hz", gothic(10, kLabelBlue)}, PageText{1522, 1632, "判定", gothic(10, kLabelBlue)},
    PageText{1433, 1270, "左1000Hz", gothic(10, kLabelBlue)}, PageText{1433, 1455, "左4000Hz", gothic(10, kLabelBlue)},
    PageText{1433, 1632, "判定", gothic(10, kLabelBlue)}, PageLine{1349, 1435, 1523, 1435, kBlueRule},
    PageLine{1349, 1620, 1523, 1620, kBlueRule}, PageLine{1436, 1249, 1436, 1715, kBlueRule},
    PageLine{1481, 1249, 1481, 1715, kBlueRule}, PageLine{1394, 1249, 1394, 1715, kBlueRule});

}  // namespace

// The items are read up to index 13, so the list needs at least 14 entries. Smoking period,
// intention to quit and colour vision come from fields of their own, not from this list. Nothing
// is drawn into the hearing panel, which gets its frame and labels here.
void draw_lifestyle(Printer& printer, const CurrentVisit& c) {
    const auto& k = c.kens_items;
    SheetItems items;
    items.add(kLifestyleFrame);
    items.text(1588, 240, code_text(kDrinking, k[1], kNine), mincho(10));
    items.text(1527, 240, code_text(kExercise, k[2], kNine), mincho(10));
    items.text(1464, 240, code_text(meal_timing_texts(), k[3], kNine), mincho(10));
    items.text(1400, 350, code_text(kTurbidity, k[4], "      "), mincho(10));
    items.text(1602, 890, code_text(kSmoking, k[5], kNine), mincho(9));
    // The period is cut to 6, while the daily number and the index below it are printed at
    // whatever length they have.
    items.text(1567, 890, sjis_left(c.smoking_period, 6), mincho(11));
    items.text(1527, 890, k[8], mincho(11));
    items.text(1487, 890, k[9], mincho(11));
    // This code and the colour vision below are matched by numeric value, unlike the exact text
    // match of the codes above.
    items.text(1445, 890, std::string(number_text(kQuitIntention, c.quit_intention, "    ")), mincho(9));
    items.text(1395, 800, std::string(number_text(kColourVision, c.colour_vision, "        ")), mincho(9));
    // Items 10 and 11 are the right eye and 12 and 13 the left; the second of each pair goes
    // between the brackets that start at 1530.
    items.text(1608, 1395, " " + k[10], mincho(11));
    items.text(1608, 1565, " " + k[11], mincho(11));
    items.text(1573, 1395, " " + k[12], mincho(11));
    items.text(1573, 1565, " " + k[13], mincho(11));
    items.draw(printer);
}

}  // namespace qv::sheetgen
