// The back half of the A4 report: the GTT and physiology rows, the urine and general rows, the
// bacteriology rows and the comment lines of these sections.
#include "common/sjis_text.h"
#include "reportone/a4_sheet.h"

#include <string>

namespace qv::reportone {

namespace {

// clang-format off
constexpr A4Row kGtt[] = {
    {"ＧＴＴ血糖 空腹時", 42, 44, 44},
    {"ＧＴＴ血糖 30分", 254, 135, 135},
    {"ＧＴＴ血糖 60分", 43, 45, 45},
    {"ＧＴＴ血糖 120分", 44, 46, 46},
    {"ＧＴＴ尿糖 空腹時", 45, 0, 0, RowKind::Qualitative},
    {"ＧＴＴ尿糖 30分", 255, 0, 0, RowKind::Qualitative},
    {"ＧＴＴ尿糖 60分", 46, 0, 0, RowKind::Qualitative},
    {"ＧＴＴ尿糖 120分", 47, 0, 0, RowKind::Qualitative},
    {"ＧＴＴｲﾝｽﾘﾝ 空腹時", 256, 136, 136},
    {"ＧＴＴｲﾝｽﾘﾝ 30分", 257, 137, 137},
    {"ＧＴＴｲﾝｽﾘﾝ 60分", 258, 138, 138},
    {"ＧＴＴｲﾝｽﾘﾝ 120分", 259, 139, 139},
};

// Rows with item 0 name a column field through .fact instead of a numbered item, which is why
// blood_sections tests those fields separately (has_body_facts) when it decides this section's
// heading. The other items, such as 53 to 60, 179 to 182 and 283 to 284, are covered by
// kGttPresence there. An item added here belongs in that list too, or a visit with only that value
// gets no heading.
constexpr A4Row kBodyMeasures[] = {
    {.name = "身  長", .item = 0, .range = 0, .unit_range = 0, .kind = RowKind::Measure, .unit_text = "cm",
     .fact = &A4Column::COLUMN_HEIGHT},
    {.name = "体  重", .item = 0, .range = 0, .unit_range = 0, .kind = RowKind::Measure, .unit_text = "kg",
     .fact = &A4Column::COLUMN_WEIGHT},
    {.name = "ＢＭＩ", .item = 0, .range = 102, .unit_range = 0, .fact = &A4Column::COLUMN_BMI},
    {.name = "腹  囲", .item = 230, .range = 113, .unit_range = 0, .unit_text = "cm"},
    {.name = "体脂肪率", .item = 235, .range = 117, .unit_range = 0, .unit_text = "％"},
    {"血圧(収縮期)", 59, 66, 66},
    {"血圧(拡張期)", 60, 67, 67},
    {.name = "握力(右)", .item = 283, .range = 0, .unit_range = 0, .kind = RowKind::Measure, .unit_text = "kgw"},
    {.name = "握力(左)", .item = 284, .range = 0, .unit_range = 0, .kind = RowKind::Measure, .unit_text = "kgw"},
    {"心電図 症例(1)", 53, 0, 0, RowKind::EcgFinding},
    {"心電図 症例(2)", 54, 0, 0, RowKind::EcgFinding},
    {"心電図 症例(3)", 55, 0, 0, RowKind::EcgFinding},
    {"心電図 症例(4)", 56, 0, 0, RowKind::EcgFinding},
    {"心電図 症例(5)", 57, 0, 0, RowKind::EcgFinding},
    {"心電図 症例(6)", 58, 0, 0, RowKind::EcgFinding},
    {"心電図 症例(7)", 179, 0, 0, RowKind::EcgFinding},
    {"心電図 症例(8)", 180, 0, 0, RowKind::EcgFinding},
    {"心電図 症例(9)", 181, 0, 0, RowKind::EcgFinding},
    {"心電図 症例(10)", 182, 0, 0, RowKind::EcgFinding},
    {.name = "心電図判定", .item = 0, .range = 0, .unit_range = 0, .kind = RowKind::EcgJudgement,
     .fact = &A4Column::COLUMN_ECG_GRADE},
};

// The second item follows no fixed rule from the first: 63 goes with 272, 149 with 148 and 170
// with 171, so each row that needs one names it. The heading over these rows is printed earlier,
// by gtt_and_physiology, from kUrinePresence.
constexpr A4Row kUrine[] = {
    {.name = "尿 色調", .item = 137, .range = 0, .unit_range = 0, .kind = RowKind::TextValue, .reference_text = "正"},
    {.name = "尿 混濁", .item = 138, .range = 0, .unit_range = 0, .kind = RowKind::TextValue, .reference_text = "清"},
    {.name = "尿比重", .item = 0, .range = 47, .unit_range = 0, .fact = &A4Column::COLUMN_URINE_SG},
    {"尿ｐＨ", 48, 101, 0},
    {"尿 糖", 49, 0, 0, RowKind::Qualitative},
    {"尿蛋白", 50, 0, 0, RowKind::Qualitative},
    {"尿潜血", 51, 0, 0, RowKind::Qualitative},
    {.name = "ｳﾛﾋﾞﾘﾉｰｹﾞﾝ", .item = 52, .range = 0, .unit_range = 0, .kind = RowKind::QualitativeToPlus,
     .reference_text = "～ (＋)"},
    {"ケトン体", 61, 0, 0, RowKind::Qualitative},
    {"尿ﾋﾞﾘﾙﾋﾞﾝ", 62, 0, 0, RowKind::Qualitative},
    {"尿白血球", 139, 0, 0, RowKind::Qualitative},
    {"亜硝酸塩", 140, 0, 0, RowKind::Qualitative},
    {.name = "尿沈渣 赤血球", .item = 63, .range = 0, .unit_range = 0, .kind = RowKind::Count, .second_item = 272},
    {.name = "尿沈渣 白血球", .item = 64, .range = 0, .unit_range = 0, .kind = RowKind::Count, .second_item = 273},
    {.name = "尿沈渣 扁平上皮", .item = 65, .range = 0, .unit_range = 0, .kind = RowKind::Count, .second_item = 274},
    {.name = "尿沈渣 円形移行", .item = 66, .range = 0, .unit_range = 0, .kind = RowKind::Count, .second_item = 275},
    {.name = "尿沈渣 小円形", .item = 67, .range = 0, .unit_range = 0, .kind = RowKind::Count, .second_item = 276},
    {.name = "尿沈渣 他の移行上皮", .item = 141, .range = 0, .unit_range = 0, .kind = RowKind::Count, .second_item = 281},
    {.name = "尿沈渣 硝子円柱", .item = 68, .range = 0, .unit_range = 0, .kind = RowKind::Count, .second_item = 277},
    {.name = "尿沈渣 顆粒円柱", .item = 69, .range = 0, .unit_range = 0, .kind = RowKind::Count, .second_item = 278},
    {.name = "尿沈渣 ロウ様円柱", .item = 70, .range = 0, .unit_range = 0, .kind = RowKind::Count, .second_item = 279},
    {.name = "尿沈渣 白血球円柱", .item = 71, .range = 0, .unit_range = 0, .kind = RowKind::Count, .second_item = 280},
    {.name = "尿沈渣 細胞性円柱", .item = 142, .range = 0, .unit_range = 0, .kind = RowKind::Count, .second_item = 282},
    {.name = "尿沈渣 結晶(1)", .item = 143, .range = 0, .unit_range = 0, .kind = RowKind::Crystal, .name_field = &A4Column::COLUMN_CRYSTAL_1},
    {.name = "尿沈渣 結晶(2)", .item = 144, .range = 0, .unit_range = 0, .kind = RowKind::Crystal, .name_field = &A4Column::COLUMN_CRYSTAL_2},
    {.name = "尿沈渣 結晶(3)", .item = 145, .range = 0, .unit_range = 0, .kind = RowKind::Crystal, .name_field = &A4Column::COLUMN_CRYSTAL_3},
    {.name = "尿沈渣 結晶(4)", .item = 146, .range = 0, .unit_range = 0, .kind = RowKind::Crystal, .name_field = &A4Column::COLUMN_CRYSTAL_4},
    {.name = "尿沈渣 結晶(5)", .item = 147, .range = 0, .unit_range = 0, .kind = RowKind::Crystal, .name_field = &A4Column::COLUMN_CRYSTAL_5},
    {.name = "尿沈渣 塩類(1)", .item = 153, .range = 0, .unit_range = 0, .kind = RowKind::Salt, .name_field = &A4Column::COLUMN_SALT_1},
    {.name = "尿沈渣 塩類(2)", .item = 155, .range = 0, .unit_range = 0, .kind = RowKind::Salt, .name_field = &A4Column::COLUMN_SALT_2},
    {.name = "尿沈渣 単染色(1)", .item = 149, .range = 0, .unit_range = 0, .kind = RowKind::StainMark, .second_item = 148,
     .codes = &ReportState::STAIN_CODE_TEXT},
    {.name = "尿沈渣 単染色(2)", .item = 151, .range = 0, .unit_range = 0, .kind = RowKind::StainMark, .second_item = 150,
     .codes = &ReportState::STAIN_CODE_TEXT},
    {"尿沈渣 細菌", 72, 0, 0, RowKind::Qualitative},
    {"尿沈渣 酵母様真菌", 73, 0, 0, RowKind::Qualitative},
    {"尿沈渣 粘液糸", 74, 0, 0, RowKind::Qualitative},
    {"尿沈渣 ﾄﾘｺﾓﾅｽ", 156, 0, 0, RowKind::Qualitative},
    {"尿沈渣 異形細胞", 157, 0, 0, RowKind::Qualitative},
    {.name = "尿沈渣 その他", .item = 158, .range = 0, .unit_range = 0, .kind = RowKind::CodeText,
     .codes = &ReportState::IRAI_LIST7, .suffix = " "},
    {.name = "便の状態", .item = 166, .range = 0, .unit_range = 0, .kind = RowKind::CodeValue,
     .codes = &ReportState::STOOL_STATE_TEXT},
    {.name = "便の色調", .item = 167, .range = 0, .unit_range = 0, .kind = RowKind::CodeValue,
     .codes = &ReportState::STOOL_COLOUR_TEXT},
    {"便潜血(1)", 100, 0, 0, RowKind::Qualitative},
    {"便潜血(2)", 168, 0, 0, RowKind::Qualitative},
    {"便潜血(3)", 169, 0, 0, RowKind::Qualitative},
    {.name = "虫卵 直接法(1)", .item = 170, .range = 0, .unit_range = 0, .kind = RowKind::ParasiteStarred, .second_item = 171},
    {.name = "虫卵 直接法(2)", .item = 172, .range = 0, .unit_range = 0, .kind = RowKind::Parasite, .second_item = 173},
    {.name = "虫卵 集卵法(1)", .item = 174, .range = 0, .unit_range = 0, .kind = RowKind::Parasite, .second_item = 175},
    {.name = "虫卵 集卵法(2)", .item = 176, .range = 0, .unit_range = 0, .kind = RowKind::Parasite, .second_item = 177},
    {"セロファンテープ法", 178, 0, 0, RowKind::PlainMark},
};

// The items here are the same as in kBacteriologyPresence; a row added to one needs its item in
// the other, or its value may print without the heading.
constexpr A4Row kBacteriology[] = {
    {"ＭＲＳＡ", 99, 0, 0, RowKind::Qualitative},
    {.name = "グラム染色・材料", .item = 159, .range = 0, .unit_range = 0, .kind = RowKind::CodeText,
     .codes = &ReportState::MATERIAL_TEXT},
    {.name = "グラム染色 1", .item = 161, .range = 0, .unit_range = 0, .kind = RowKind::StainMark, .name_field = &A4Column::COLUMN_GRAM_1},
    {.name = "グラム染色 2", .item = 163, .range = 0, .unit_range = 0, .kind = RowKind::StainMark, .name_field = &A4Column::COLUMN_GRAM_2},
    {.name = "グラム染色 3", .item = 165, .range = 0, .unit_range = 0, .kind = RowKind::StainMark, .name_field = &A4Column::COLUMN_GRAM_3},
    {"ＴＢ染色", 216, 0, 0, RowKind::Qualitative},
    {"ＴＢ培養", 217, 0, 0, RowKind::Qualitative},
    {"白癬菌(爪)", 264, 0, 0, RowKind::Qualitative},
    {"白癬菌(皮膚)", 266, 0, 0, RowKind::Qualitative},
};
// clang-format on

constexpr int kGttLines[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// The grip strengths have rows of their own in kBodyMeasures (items 283 and 284), so comment lines
// that repeat them are dropped.
constexpr const char* kGttExcluded[] = {"握力(右)：", "握力(左)："};
constexpr A4CommentBlock kGttComments{&A4Column::COLUMN_COMMENTS_B, kGttLines, "GTT･生理／COMMENT", kGttExcluded};

constexpr int kGeneralLines[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
// A word matches anywhere in a line and drops the whole line from its column, so a short entry
// such as 異形細胞 also removes a longer remark that mentions it.
constexpr const char* kGeneralExcluded[] = {"ＭＲＳＡ", "単染色１／", "単染色２／", "塩類１／",
                                            "塩類２／", "異形細胞",   "GRAM染色",   "trichomonas",
                                            "ﾏｸﾛﾌｧｰｼﾞ", "不明の結晶", "白癬菌"};
// The closing true switches on the further filter in print_comments: a line that contains one of
// the IRAI_LIST7 texts is dropped as well, the list that also serves the row of item 158. That
// search starts at entry 1 and ends at the first blank one, so with entry 3 blank, entry 4 is not
// compared.
constexpr A4CommentBlock kGeneralComments{&A4Column::COLUMN_COMMENTS_B, kGeneralLines, "一般検査／COMMENT",
                                          kGeneralExcluded, true};

// Values whose presence in either column opens the urine and general section with its heading (the
// urine specific gravity is tested first), and the bacteriology section.
constexpr ItemRun kUrinePresence[] = {{48, 52}, {61, 74}, {99, 100}, {137, 178}, {216, 217}, {264, 264}, {266, 266}};
// Each of these items also lies within kUrinePresence (159 to 165 within 137 to 178, for example),
// so a value here opens the urine and general heading as well.
constexpr ItemRun kBacteriologyPresence[] = {{99, 99},   {159, 159}, {161, 161}, {163, 163},
                                             {165, 165}, {216, 217}, {264, 264}, {266, 266}};

// The daily profile's time points: time text, glucose and urine sugar are three items in a row.
constexpr int kProfileFirstItems[] = {183, 186, 189, 192, 195, 201, 204, 207, 210, 213};
// Splits the ten time points into indexes 0 to 4 and 5 to 9. The first items step by three within
// a half and jump from 195 to 201 between the halves, so an item is looked up in the table and not
// calculated.
constexpr int kProfileHalf = 5;

}  // namespace

// Runs after blood_sections, which has already printed or left out this section's heading, and in
// turn decides the heading for urine_and_general. The order of the calls is the order on the page,
// since rows, headings and comments all move on the one row position kept in the visit.
void A4Sheet::gtt_and_physiology(Printer& p, A4Visit& v) {
    print_rows(p, v, kGtt);
    glucose_profile(p, v);
    print_rows(p, v, kBodyMeasures);
    print_comments(p, v, kGttComments);
    // The specific gravity is a column field without an item number, so any_present cannot find
    // it. Either column is enough, and a field of blanks counts as empty.
    const bool gravity =
        !trimmed(v.columns[1].COLUMN_URINE_SG).empty() || !trimmed(v.columns[2].COLUMN_URINE_SG).empty();
    if (gravity || any_present(v, kUrinePresence)) print_heading(p, v, "◆ 尿・一般検査");
}

// Each half of the profile numbers its printed rows from 1 (and 6): the row number, not the time
// point, names the caption and the reference range.
void A4Sheet::glucose_profile(Printer& p, A4Visit& v) {
    struct Profile {
        const char* caption;
        int offset;  // of the value from the time text
        RowKind kind;
    };
    // The offsets pick the value in each group of three: for the time text 183, glucose is 184 and
    // urine sugar 185. The outer loop prints all glucose rows before the first urine sugar row.
    constexpr Profile kProfiles[] = {{"日内変動 GL(", 1, RowKind::Numeric},
                                     {"日内変動 尿糖(", 2, RowKind::Qualitative}};
    for (const Profile& profile : kProfiles) {
        for (int half = 0; half < 2; ++half) {
            // Starts again in each half, so gaps in the first half do not shift the numbers of the
            // second, which begins at 6 whatever was printed before.
            int printed = 0;
            for (int k = half * kProfileHalf; k < (half + 1) * kProfileHalf; ++k) {
                const int time_item = kProfileFirstItems[k];
                const int item = time_item + profile.offset;
                // The value decides, not the time text: a time point with only a time prints no
                // row and uses up no number. A value in one column is enough, and both columns
                // then share the row.
                if (!present(v.columns[1], item) && !present(v.columns[2], item)) continue;
                // With glucose at indexes 0, 2 and 5 only, the rows are numbered 1, 2 and 6: index
                // 2 is the second printed row of its half, and index 5 the first of the next, 1 +
                // 5.
                const int n = ++printed + half * kProfileHalf;
                const std::string caption = profile.caption + std::to_string(n) + ")";
                // As n runs from 1 to 10, glucose takes ranges 76 to 85; in the example above,
                // index 2 takes 77 and not 78. Urine sugar is qualitative and has range 0, as the
                // other qualitative rows do.
                const int range = profile.kind == RowKind::Numeric ? 75 + n : 0;
                // The row refers to the characters of caption and does not own them, so caption
                // has to stay alive and unchanged until print_row returns.
                A4Row row{caption.c_str(), item, range, range, profile.kind};
                row.second_item = time_item;
                ROW_ADVANCE(p, v);
                print_row(p, v, row);
            }
        }
    }
}

// Goes on below the heading that gtt_and_physiology decided, so it has to run after it. Only the
// bacteriology heading is decided here.
void A4Sheet::urine_and_general(Printer& p, A4Visit& v) {
    print_rows(p, v, kUrine);
    if (any_present(v, kBacteriologyPresence)) print_heading(p, v, "◆ 細菌検査");
    print_rows(p, v, kBacteriology);
    // Comes after the bacteriology rows because the block serves both sections: its excluded words
    // include ＭＲＳＡ, GRAM染色 and 白癬菌, which have rows in kBacteriology.
    print_comments(p, v, kGeneralComments);
    p.set_font_size(10);
    p.set_text_colour(kBlack);
}

}  // namespace qv::reportone
