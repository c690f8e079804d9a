// The end of the A4 report's biochemistry section: the rows from the urine albumin ratio to the derived
// results, the section's comment lines and the haematology heading that hands the page on.
#include "common/numbers.h"
#include "common/sjis_text.h"
#include "reportone/a4_sheet.h"

#include <algorithm>

namespace qv::reportone {

namespace {

// clang-format off
constexpr A4Row kBiochemistryEnd[] = {
    {"Alb/Crea･ratio", 133, 75, 75},
    {"γ-S M", 131, 100, 100},
    {"亜鉛(Zn)", 237, 119, 119, RowKind::Numeric, 38},
    {"ﾌｪﾘﾁﾝ", 238, 120, 120, RowKind::SexLines},
    {"ｲﾝｽﾘﾝ(空腹時)", 240, 122, 122},
    {"eGFR(ml/min/1.73m2)", 249, 130, 130, RowKind::LowOnly},
    {"ｻｲﾛｸﾞﾛﾌﾞﾘﾝ", 250, 131, 131},
    {"ｱﾙﾄﾞｽﾃﾛﾝ", 251, 132, 132},
    {"ｴﾗｽﾀｰｾﾞ1", 253, 134, 134},
    {"ﾊﾞﾙﾌﾟﾛ酸ﾅﾄﾘｳﾑ", 261, 141, 141},
    {"ﾋﾞﾀﾐﾝB12", 268, 144, 144},
    {"葉　酸", 269, 145, 145},
    {"ｸﾞﾘｺｱﾙﾌﾞﾐﾝ", 286, 149, 149},
    {"C-ﾍﾟﾌﾟﾁﾄﾞ(S)", 287, 150, 150},
    // The derived results, as stored with the visit.
    {"eGFR(ml/min)", 288, 151, 151, RowKind::LowOnly},
    {"1,5-AG", 289, 152, 152},
    {"FIB-4index", 290, 153, 153},
    {.name = "推定塩分摂取量(川崎法)", .item = 228, .range = 112, .unit_range = 112, .mark = 37,
     .name_points = 8, .name_dy = 1, .retest_needs_value = true},
    {.name = "推定塩分摂取量(田中法)", .item = 292, .range = 155, .unit_range = 155, .kind = RowKind::FlagReference,
     .mark = 37, .name_points = 8, .name_dy = 1, .retest_needs_value = true},
    {.name = "ﾅﾄﾘｳﾑ／ｶﾘｳﾑ比", .item = 293, .range = 156, .unit_range = 156, .kind = RowKind::FlagReference,
     .name_dy = -1},
    {.name = "推定カリウム排泄量", .item = 294, .range = 157, .unit_range = 157, .kind = RowKind::FlagReference,
     .name_dy = -1},
};
// clang-format on

constexpr int kBiochemistryLines[] = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13};
constexpr const char* kBiochemistryExcluded[] = {"eGFR", "抗酸菌", "末梢血液像", "体重"};
constexpr A4CommentBlock kBiochemistryComments{&A4Column::COLUMN_COMMENTS_A, kBiochemistryLines, "生化学／COMMENT",
                                               kBiochemistryExcluded};

// Items whose value in either column opens the haematology section with its heading.
constexpr ItemRun kHaematologyPresence[] = {{30, 37}, {106, 118}, {223, 225}, {239, 239}, {260, 260}};

constexpr int kRowAfterHeader = 6;

}  // namespace

void A4Sheet::biochemistry_end(Printer& p, A4Visit& v) {
    print_rows(p, v, kBiochemistryEnd);
    // A section that printed nothing prints no comment either.
    if (v.PAGE_ROW != kRowAfterHeader) print_comments(p, v, kBiochemistryComments);
    p.set_font_size(10);
    p.set_text_colour(kBlack);
    if (any_present(v, kHaematologyPresence)) print_heading(p, v, "◆ 血液学検査");
}

// Each line that either column keeps after the filters takes a row: its label, then both columns' text
// whole, all in size 8.
void A4Sheet::print_comments(Printer& p, A4Visit& v, const A4CommentBlock& block) {
    const ReportState& st = m_.state();
    const auto left_out = [&](const std::string& line) {
        if (std::any_of(block.excluded.begin(), block.excluded.end(),
                        [&](const char* word) { return sjis_contains(line, word); }))
            return true;
        if (!block.other_findings) return false;
        for (std::size_t k = 1; k < st.IRAI_LIST7.size(); ++k) {
            const std::string finding = trimmed(st.IRAI_LIST7[k]);
            if (finding.empty()) return false;
            if (sjis_contains(line, finding)) return true;
        }
        return false;
    };
    p.set_font_size(8);
    int label = 0;
    for (const int n : block.numbers) {
        ++label;
        const auto line = static_cast<std::size_t>(n);
        for (int column = 1; column <= 2; ++column) {
            std::string& text = (v.columns[static_cast<std::size_t>(column)].*block.lines)[line];
            if (left_out(trimmed(text))) text.clear();
        }
        const std::string now = trimmed((v.columns[1].*block.lines)[line]);
        const std::string before = trimmed((v.columns[2].*block.lines)[line]);
        if (now.empty() && before.empty()) continue;
        ROW_ADVANCE(p, v);
        const double y = 20 * v.PAGE_ROW + 52;
        p.set_text_colour(kGrey);
        p.set_font_size(8);
        p.print_at(15, y, std::string(block.label) + "(" + std::to_string(label) + ")");
        p.set_text_colour(kBlack);
        p.print_at(365, y, "  " + now);
        p.print_at(575, y, "  " + before);
    }
    p.set_font_size(10);
    p.set_text_colour(kBlack);
}

}  // namespace qv::reportone
