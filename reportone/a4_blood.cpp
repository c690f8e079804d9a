// The haematology and the coagulation / immunology sections of the A4 report: their rows, the
// coagulation / immunology heading, the sections' comment block and the GTT / physiology heading.
#include "reportone/a4_sheet.h"

#include "common/sjis_text.h"

namespace qv::reportone {

namespace {

using enum RowKind;

// The HCV judgement and its grounds, by the stored code.
constexpr CodedText kHcvJudgement[] = {
    {"1", "現在、感染していない可能性が高い"},
    {"2", "現在、感染している可能性が高い ", "*"},
};
constexpr CodedText kHcvGrounds[] = {
    {"1", "① 高力価 ", "*"}, {"2", "② ＲＮＡ陽性 ", "*"}, {"3", "③ ＲＮＡ陰性"}, {"4", "④ 低力価"}, {"5", "⑤ 陰 性"},
};
// clang-format off
// The haematology rows: blood count, red-cell indexes, cell ratios, reticulocytes, the white-cell
// picture and the clinic's added items.
constexpr A4Row kHaematologyRows[] = {
    {"R  B  C", 30, 30, 30, BloodCount, 55},
    {"W  B  C", 31, 33, 33, Numeric, 56},
    {"  H b  ", 32, 34, 34, BloodCount, 57},
    {"  H t  ", 33, 37, 37, BloodCount, 58},
    {"M  C  V", 34, 40, 40, Numeric, 59},
    {"M  C  H", 35, 41, 41, Numeric, 60},
    {"M C H C", 36, 42, 42, Numeric, 61},
    {"P  L  T", 37, 43, 43, Numeric, 62},
    {"ﾘﾝﾊﾟ球比率", 223, 107, 107, Numeric, 63},
    {"単球比率", 224, 108, 108, Numeric, 64},
    {"顆粒球比率", 225, 109, 109, Numeric, 65},
    {"網状赤血球", 239, 121, 121},
    {"白血球像 BASO", 106, 86, 86, Picture},
    {"白血球像 EOSI", 107, 87, 87, Picture},
    {"白血球像 META", 108, 88, 88, Picture},
    {"白血球像 STAB", 109, 89, 89, Picture},
    {"白血球像 Seg2", 110, 0, 0, PictureUnranged, 0, 0, 0, "％"},
    {"白血球像 Seg3", 111, 0, 0, PictureUnranged, 0, 0, 0, "％"},
    {"白血球像 Seg4", 112, 0, 0, PictureUnranged, 0, 0, 0, "％"},
    {"白血球像 Seg5", 113, 0, 0, PictureUnranged, 0, 0, 0, "％"},
    {"白血球像 Seg-total", 114, 90, 90, Picture},
    {"白血球像 Seg+Stab", 260, 140, 140, Picture},
    {"白血球像 Lympo", 115, 91, 91, Picture},
    {"白血球像 異形Lymp", 116, 0, 0, PictureAtypical, 0, 0, 0, "％"},
    {"白血球像 Lympo-total", 117, 91, 91, Picture},
    {"白血球像 MONO", 118, 92, 92, Picture},
    {"", 1, 0, 0, AddedItem, 0, 0, 0, "％"},
    {"", 2, 0, 0, AddedItem, 0, 0, 0, "％"},
    {"", 3, 0, 0, AddedItem, 0, 0, 0, "％"},
    {"", 4, 0, 0, AddedItem, 0, 0, 0, "％"},
    {"", 5, 0, 0, AddedItem, 0, 0, 0, "％"},
    {"", 6, 0, 0, AddedItem, 0, 0, 0, "％"},
    {"", 7, 0, 0, AddedItem, 0, 0, 0, "％"},
};

// The coagulation / immunology rows: coagulation, quantitative serology, hepatitis B and C,
// qualitative serology, blood group, troponin, rapid antigens, autoantibodies, IgE, lung markers,
// rubella and SARS-CoV-2.
constexpr A4Row kImmunologyRows[] = {
    {"出血時間", 119, 93, 93},
    {"P     T", 120, 94, 94},
    {"P  T  T", 121, 95, 95},
    {"A P T T", 122, 96, 96},
    {"ﾄﾛﾝﾎﾞﾃｽﾄ", 123, 97, 97},
    {"H  P  T", 124, 98, 98},
    {"ﾌｨﾌﾞﾘﾉｹﾞﾝ", 125, 99, 99},
    {"P T-INR", 236, 118, 118},
    {"T T-INR", 233, 116, 116},
    {"PIVKA-Ⅱ", 104, 68, 68},
    {"F  D  P", 218, 103, 103},
    {"CRP 定量", 92, 63, 63, Numeric, 22},
    {"R F 定量", 93, 64, 64, Numeric, 32},
    {"ASO 定量", 94, 65, 65, Numeric, 31},
    {"HBs抗原", 41, 0, 0, Qualitative},
    {"HBs抗体", 90, 0, 0, Qualitative},
    {"HCV抗体", 91, 0, 0, Qualitative},
    {"HCV抗体価", 219, 104, 104},
    {"HCV-ｲﾝﾃﾞｯｸｽ", 262, 142, 142},
    {"HCV-RNA定量", 220, 0, 0, HcvRna, 0, 0, 0, "L.IU/mL"},
    {.name = "HCV-判定", .item = 221, .range = 0, .unit_range = 0, .kind = CodedSentence, .code_list = kHcvJudgement},
    {.name = "HCV-根拠", .item = 222, .range = 0, .unit_range = 0, .kind = CodedSentence, .code_list = kHcvGrounds},
    {"CRP 定性", 38, 0, 0, Qualitative},
    {"R A 定性", 39, 0, 0, Qualitative},
    {"ASO 定性", 40, 0, 0, Qualitative},
    {"ｶﾞﾗｽ板法", 95, 0, 0, Qualitative},
    {"TPHA法", 96, 0, 0, Qualitative},
    {.name = "ABO血液型", .item = 97, .range = 0, .unit_range = 0, .kind = Abo, .code_list = kBloodGroups},
    {"R h 式", 98, 0, 0, Rh},
    {"ﾄﾛﾎﾟﾆﾝT", 234, 0, 0, Qualitative},
    {"ｲﾝﾌﾙｴﾝｻﾞAB", 134, 0, 0, Qualitative},
    {"ｲﾝﾌﾙｴﾝｻﾞA", 135, 0, 0, Qualitative},
    {"ｲﾝﾌﾙｴﾝｻﾞB", 136, 0, 0, Qualitative},
    {"ﾏｲｺﾌﾟﾗｽﾞﾏ抗原(迅速検査)", 241, 0, 0, Qualitative},
    {"抗核抗体(ANA)", 242, 123, 123},
    {"抗CCP抗体", 243, 124, 124},
    {"抗TPO抗体", 244, 125, 125},
    {.name = "MMP-3", .item = 245, .range = 126, .unit_range = 126, .kind = SexLines, .unit_x = 278},
    {"NT-proBNP", 246, 127, 127},
    {"抗Tg抗体", 247, 128, 128},
    {"TSHﾚｾﾌﾟﾀｰ抗体", 248, 129, 129},
    {"非特異的IgE(RIST)", 252, 133, 133},
    {"ﾉﾛｳｲﾙｽ定性(迅速)", 263, 0, 0, Qualitative},
    {"溶連菌定性(迅速)", 265, 0, 0, Qualitative},
    {.name = "ﾏｲｺﾌﾟﾗｽﾞﾏ抗体判定量(PA法)", .item = 267, .range = 143, .unit_range = 143, .name_points = 8},
    {"K L - 6", 270, 146, 146},
    {"S P - D", 271, 147, 147},
    {"β-D-ｸﾞﾙｶﾝ", 285, 148, 148},
    {"風疹(HI)ｸｰﾎﾟﾝ", 291, 154, 154},
    {"SARS-CoV-2定性", 295, 0, 0, Qualitative},
};

// The items whose value in either column opens the coagulation / immunology section: its rows' items.
constexpr ItemRun kImmunologyPresence[] = {
    {38, 41},   {90, 98},   {104, 104}, {119, 125}, {134, 136}, {218, 222}, {233, 234}, {236, 236}, {241, 248},
    {252, 252}, {262, 263}, {265, 265}, {267, 267}, {270, 271}, {285, 285}, {291, 291}, {295, 295},
};

// The items besides height, weight, BMI and the ECG judgement that open the GTT / physiology section.
constexpr ItemRun kGttPresence[] = {
    {42, 47}, {53, 60}, {179, 197}, {201, 215}, {230, 230}, {235, 235}, {254, 259}, {283, 284},
};
// clang-format on

// The comment lines of the haematology and coagulation / immunology sections, and the words of a
// comment printed elsewhere (the HCV judgement and grounds by their rows) or not on this report.
constexpr int kBloodLines[] = {7, 8, 9, 14, 15, 16, 17, 18, 19, 20};
constexpr const char* kBloodExcluded[] = {"抗酸菌", "末梢血液像", "HCV-判定:感染して", "HCV-根拠: "};
constexpr A4CommentBlock kBloodComments{&A4Column::COLUMN_COMMENTS_A, kBloodLines, "血液･凝固･免疫／COMMENT",
                                        kBloodExcluded};

bool has_body_facts(const A4Column& c) {
    return !trimmed(c.COLUMN_HEIGHT).empty() || !trimmed(c.COLUMN_WEIGHT).empty() || !trimmed(c.COLUMN_BMI).empty() ||
           !trimmed(c.COLUMN_ECG_GRADE).empty();
}

}  // namespace

// From the haematology rows, after the heading that the biochemistry section's close decided, to the
// GTT / physiology heading; the GTT / physiology rows follow in black at 10 points.
void A4Sheet::blood_sections(Printer& p, A4Visit& v) {
    print_rows(p, v, kHaematologyRows, ValuePad::SixBlanks);
    if (any_present(v, kImmunologyPresence)) print_heading(p, v, "◆ 凝固･免疫学検査");
    print_rows(p, v, kImmunologyRows, ValuePad::SixBlanks);
    print_comments(p, v, kBloodComments);
    if (has_body_facts(v.columns[1]) || has_body_facts(v.columns[2]) || any_present(v, kGttPresence))
        print_heading(p, v, "◆ GTT･生理学検査");
    p.set_font_size(10);
}

}  // namespace qv::reportone
