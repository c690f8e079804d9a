// The tables of this file are laid out by hand, a row a line.
// clang-format off
// The page of the check-up result guide, in hundredths of an inch from the printable area's corner.
#include "menuhub/guide_print.h"

#include "common/masters_criteria.h"
#include "common/numbers.h"
#include "common/runtime_error.h"
#include "common/record_file.h"
#include "common/sjis_text.h"
#include "programbase/busy_retry.h"
#include "runtime/page_model.h"
#include "runtime/font.h"
#include "runtime/page_items.h"
#include "runtime/print_failure.h"

#include <exception>

namespace qv::menuhub {

namespace {

// Prints the one-page guide to reading check-up results. Titles, rules and explanations are
// constant page items, while the reference values come from two criteria tables and the two salt
// targets. read_criteria loads a criteria table beforehand, and print_guide then opens the
// document, draws the page part by part and closes it, using reference_text to word each pair of
// limits. The rules, texts and reference cells share one set of coordinates, so moving a table row
// means changing all three tables.
constexpr TextLook kG8{kGothic, 8}, kG10{kGothic, 10}, kG12{kGothic, 12}, kG16{kGothic, 16};
constexpr Rgb kBand = {237, 234, 247};
constexpr LineLook kThick{kBlack, 2}, kThin{kBlack, 1}, kWhiteThin{kWhite, 1};

constexpr PageItem kTitle[] = {PageText{281, 44, "健診結果の見方", TextLook{kGothic, 26, kBlack, true}}};
// The same piece of SAKURA is placed on both sides of the title: 40 to 270 on the left and 540 to
// 770 on the right. The title starts at 281, so the left one has only 11 to spare.
constexpr PageItem kBanners[] = {
    PageFrame{"SAKURA", PixelRect{1, 1, 970, 183}, 40, 38, 230, 50},
    PageFrame{"SAKURA", PixelRect{1, 1, 970, 183}, 540, 38, 230, 50},
};

// Rules across the table from x1 to x2 at each of the ys.
template <std::size_t N>
constexpr std::array<PageItem, N> rules(double x1, double x2, const int (&ys)[N]) {
    // The array length is taken from the list of heights, so a rule is added by adding its y. For
    // instance, rules(65, 339, {263, 309}) yields two thin lines that stop at the explanation
    // column.
    std::array<PageItem, N> out{};
    for (std::size_t k = 0; k < N; ++k) out[k] = PageLine{x1, double(ys[k]), x2, double(ys[k]), kThin};
    return out;
}
// A double rule: two black lines with a white one between.
constexpr std::array<PageItem, 3> double_rule(double y) {
    // double_rule(170) gives black lines at 170 and 172 with white at 171. The column line at x 65
    // in kRules is fitted to this, starting at 171 and ending at 768, where the last double rule
    // begins.
    return {PageLine{30, y, 779, y, kThin}, PageLine{30, y + 1, 779, y + 1, kWhiteThin},
            PageLine{30, y + 2, 779, y + 2, kThin}};
}

// The table's outline, its head and label columns, and the rules between its rows.
constexpr auto kRules = page_table(
    PageBox{30, 95, 780, 1020, kThick}, PageLine{30, 125, 780, 125, kThick}, PageLine{190, 95, 190, 1020, kThick},
    PageLine{340, 95, 340, 1020, kThin}, PageLine{65, 171, 65, 768, kThin},
    rules(30, 779, {355, 424, 562, 631, 815, 861, 884, 907, 953, 976}),
    rules(65, 779, {194, 378, 401, 470, 516, 608, 677, 723}),
    rules(65, 339, {263, 309}),  // the blood counts share one explanation cell
    double_rule(170), double_rule(216), double_rule(768));

// The closing advice on its band.
constexpr PageItem kAdvice[] = {
    PageFill{30, 1042, 780, 1087, kBand, {kBand, 1}},
    PageText{42, 1054, "検査の結果、精密検査が必要(Ｃ判定)な方は早めに病院に行きましょう。", kG16},
};

// Every fixed text of the page, top to bottom: header, captions, group labels, row labels,
// explanations and the fixed reference values.
constexpr PageItem kTexts[] = {
    PageText{85, 101, "項　目", kG12}, PageText{240, 101, "基準値", kG12}, PageText{470, 101, "この検査でわかること", kG12},
    // rows 0-1: blood pressure
    PageText{75, 140, "血圧測定", kG12}, PageText{200, 130, "最高血圧", kG10}, PageText{200, 152, "最低血圧", kG10},
    PageText{346, 142, "値が高いと血管に負担がかかり、動脈硬化の原因となります。", kG10},
    // rows 2-3: urine
    PageText{41, 174, "尿", kG10}, PageText{41, 187, "検", kG10}, PageText{41, 200, "査", kG10},
    PageText{75, 175, "尿糖", kG12}, PageText{241, 174, "（－）", kG12}, PageText{346, 176, "血糖が高くなると、普段は尿中にない糖が（＋）になります。", kG10},
    PageText{75, 197, "尿蛋白", kG12}, PageText{241, 197, "（－）", kG12}, PageText{346, 198, "尿中にタンパクが出ているか調べ、腎臓の異常を見つけます。", kG10},
    // rows 4-9: anaemia
    PageText{40, 267, "貧", kG12}, PageText{40, 290, "血", kG12},
    PageText{75, 232, "赤血球", kG12}, PageText{200, 223, "男：", kG10}, PageText{200, 244, "女：", kG10},
    PageText{75, 278, "血色素量", kG12}, PageText{200, 269, "男：", kG10}, PageText{200, 290, "女：", kG10},
    PageText{75, 324, "血球容積", kG12}, PageText{200, 315, "男：", kG10}, PageText{200, 336, "女：", kG10},
    PageText{346, 280, "減少すると貧血が疑われます。", kG10},
    // rows 10-12: liver
    PageText{40, 361, "肝", kG12}, PageText{40, 380, "機", kG12}, PageText{40, 399, "能", kG12},
    PageText{75, 358, "ＧＯＴ", kG12}, PageText{346, 360, "値が高いと肝臓や心臓の疾患が疑われます。", kG10},
    PageText{75, 381, "ＧＰＴ", kG12}, PageText{346, 383, "値が高いと肝臓の疾患が疑われます。", kG10},
    PageText{75, 404, "γ-ＧＴＰ", kG12}, PageText{346, 406, "値が高いと胆のう・膵臓等の肝臓周辺の疾患が疑われます。", kG10},
    // rows 13-18: lipids
    PageText{40, 474, "脂", kG12}, PageText{40, 497, "質", kG12},
    PageText{75, 431, "ＬＤＬ", kG10}, PageText{75, 450, "コレステロール", kG10},
    PageText{346, 432, "悪玉コレステロール。", kG10}, PageText{346, 450, "血液をドロドロにして動脈硬化を進めます。", kG10},
    PageText{75, 485, "中性脂肪", kG12}, PageText{200, 476, "空腹時", kG10}, PageText{200, 497, "随　時", kG10},
    PageText{346, 487, "増えすぎると肥満や脂肪肝などの原因になります。", kG10},
    PageText{75, 523, "ＨＤＬ", kG10}, PageText{75, 542, "コレステロール", kG10},
    PageText{346, 524, "善玉コレステロール。", kG10}, PageText{346, 542, "血管の中の余分なコレステロールを取り除きます。", kG10},
    // rows 19-21: glucose
    PageText{40, 569, "糖", kG12}, PageText{40, 588, "代", kG12}, PageText{40, 607, "謝", kG12},
    PageText{75, 577, "血糖", kG12}, PageText{200, 568, "空腹時", kG10}, PageText{200, 589, "随　時", kG10},
    PageText{346, 579, "値が高いと糖尿病が疑われます。", kG10},
    PageText{75, 614, "ヘモグロビンＡ1C", kG8}, PageText{346, 613, "長期間の血糖コントロールの目安になります。", kG10},
    // rows 22-27: kidney
    PageText{40, 670, "腎", kG12}, PageText{40, 693, "機", kG12}, PageText{40, 716, "能", kG12},
    PageText{75, 647, "クレアチニン", kG10}, PageText{200, 637, "男：", kG10}, PageText{200, 658, "女：", kG10},
    PageText{346, 648, "腎臓が正常に働いているか見ています。", kG10},
    PageText{75, 692, "尿酸", kG12}, PageText{200, 683, "男：", kG10}, PageText{200, 704, "女：", kG10},
    PageText{346, 694, "値が高いと腎機能の低下や、痛風などの病気が疑われます。", kG10},
    PageText{75, 738, "ｅＧＦＲ", kG12},
    PageText{346, 730, "腎臓での老廃物をおしだす働きがどのくらいか推定でみています。", kG10},
    PageText{346, 748, "値が低いほど腎臓の働きが悪いことになります。", kG10},
    // rows 28-38
    PageText{51, 774, "便潜血反応検査", kG12}, PageText{51, 794, "(大腸がん検診)", kG12}, PageText{241, 784, "（－）", kG12},
    PageText{346, 776, "消化管から出血がないか調べています。", kG10}, PageText{346, 794, "（－）は出血なし。（＋）は出血あり。", kG10},
    PageText{67, 829, "食塩摂取量", kG12}, PageText{200, 821, "男：", kG10}, PageText{200, 842, "女：", kG10},
    PageText{346, 822, "１日どのくらい食塩を摂取しているか調べています。", kG10},
    PageText{346, 840, "前日や当日の食事の影響を受けますので、目安値となります。", kG10},
    PageText{84, 864, "心電図", kG12}, PageText{346, 866, "心臓に異常がないか読み取ります。", kG10},
    PageText{78, 887, "喀痰検査", kG12}, PageText{346, 889, "タバコを多く吸う方の検査。肺に異常がないか調べます。", kG10},
    PageText{78, 912, "胸部検査", kG12}, PageText{62, 932, "(肺がん検診)", kG12}, PageText{346, 924, "肺や心臓に異常がないか調べます。", kG10},
    PageText{84, 956, "胃検診", kG12}, PageText{346, 958, "食道・胃・十二指腸に異常がないか調べます。", kG10},
    PageText{84, 981, "ＰＳＡ", kG12}, PageText{43, 998, "(前立腺がん検査)", kG12}, PageText{200, 981, "50歳未満", kG10}, PageText{200, 1001, "50歳以上", kG10},
    PageText{346, 991, "前立腺に異常がないか調べます。", kG10},
};

// Says where a reference cell gets its text: a criterion from one of the two tables, or a salt
// target typed in the sub-menu. A new source also needs a case in print_guide's switch, or its
// cells stay blank.
enum class Source { Hantei, Hantei2, SaltMen, SaltWomen };

struct ReferenceCell {
    int x, y;
    Source source;
    // Counted from 1, as the criteria are in the file. The salt cells leave it at 0 because they
    // do not look up a criterion; a table cell must give a number.
    int item = 0;
};

// The reference values, in 10 pt.
constexpr ReferenceCell kReferences[] = {
    {260, 130, Source::Hantei, 1},   {260, 152, Source::Hantei, 2},   {225, 223, Source::Hantei, 8},
    {225, 244, Source::Hantei, 9},   {225, 269, Source::Hantei, 10},  {225, 290, Source::Hantei, 11},
    {225, 315, Source::Hantei, 12},  {225, 336, Source::Hantei, 13},  {225, 360, Source::Hantei, 17},
    {225, 383, Source::Hantei, 18},  {225, 406, Source::Hantei, 19},  {225, 441, Source::Hantei, 29},
    {250, 476, Source::Hantei, 30},  {250, 497, Source::Hantei, 54},  {225, 533, Source::Hantei, 31},
    {250, 568, Source::Hantei, 32},  {250, 589, Source::Hantei2, 1},  {225, 613, Source::Hantei, 33},
    {225, 637, Source::Hantei, 35},  {225, 658, Source::Hantei, 36},  {225, 683, Source::Hantei, 37},
    {225, 704, Source::Hantei, 38},  {225, 740, Source::Hantei, 42},  {225, 821, Source::SaltMen},
    {225, 842, Source::SaltWomen},   {253, 982, Source::Hantei, 15},  {253, 1001, Source::Hantei, 16},
};

// A lower limit of zero counts as none, so a pair of "0" and "40" is worded as an upper limit
// only.
bool lower_absent(const std::string& lower) { return lower.empty() || val(lower) == 0; }
// The open end is recognised by its exact text, not by its numeric value. An upper limit of "0" is
// therefore a real limit, unlike a lower one.
bool upper_absent(const std::string& upper) { return upper.empty() || upper == hantei::OPEN_END; }

}  // namespace

// Reads the limits of all criteria from the first record of the file. A record held by someone
// else is the one RuntimeError passed on, so that the caller can retry and tell the user; any
// other gives a blank table, and the guide is printed with those cells empty.
CriteriaTable read_criteria(const std::filesystem::path& path) {
    CriteriaTable table(hantei::CRITERIA);
    try {
        RecordFile file(path, hantei::RECORD_LENGTH, OpenMode::read_only);
        // An empty file has no first record to read, so it is answered with the blank table before
        // the read is tried.
        if (file.size() == 0) return table;
        const std::string record = file.read_bytes(1);
        // The file layout counts criteria and limits from 1 and the table from 0, so criterion
        // 29's first limit lands in table[28][0]. The first limit is the lower one and the second
        // the upper, as print_guide uses them.
        for (std::size_t i = 1; i <= hantei::CRITERIA; ++i)
            for (std::size_t k = 1; k <= hantei::LIMITS; ++k)
                table[i - 1][k - 1] = field_bytes::get(record, hantei::CRITERION, hantei::element(i, k));
    } catch (const RuntimeError& e) {
        if (held_elsewhere(e)) throw;
        // A new table is returned, not the one being filled, so a failure part-way never leaves
        // some criteria read and others blank.
        return CriteriaTable(hantei::CRITERIA);
    }
    return table;
}

// Words a pair of limits as a range, "or less" or "or more", keeping the digits as stored. "3.5"
// and "7.0" give " 3.5～7.0"; an empty lower with "40" gives " 40 以下"; "60" with the open end gives
// " 60 以上".
std::string reference_text(const std::string& lower, const std::string& upper) {
    const bool no_lower = lower_absent(lower), no_upper = upper_absent(upper);
    // Both limits must also be above zero. With "5" and "0" neither is absent, yet this test fails
    // and so do the two below, and the result is empty.
    if (!no_lower && !no_upper && val(lower) > 0 && val(upper) > 0) return " " + lower + "～" + upper;
    if (no_lower && !no_upper) return " " + upper + " 以下";
    if (!no_lower && no_upper) return " " + lower + " 以上";
    // Reached when both limits are absent, or both are present but one is not above zero.
    // print_guide prints nothing for an empty text.
    return "";
}

// Expects its input complete, since no file is read here. A PrintFailure leaves the function as an
// exception, which GuideButton catches to tell the user and bring the sub-menu back.
void print_guide(Printer& p, const GuideInput& input) {
    // Each part of the page is a step of its own: a printer that fails in one leaves that part out,
    // and the page and the job are still ended, so that what could be printed comes out. A printer
    // that refuses the document itself prints nothing of it.
    auto step = [&p](auto&& body) {
        // PrintFailure is caught ahead of the general handler so that it is never swallowed as a
        // part merely left out. What a part drew before failing is not undone.
        try {
            body();
        } catch (const PrintFailure&) {
            // The document is aborted before rethrowing because the exception leaves print_guide
            // at once and end_document is not reached.
            p.abort_document();
            throw;
        } catch (const std::exception&) {
        }
    };
    DocumentSetup setup;
    setup.name = "健診結果の見方";
    setup.paper = Paper::A4;
    setup.orientation = Orientation::Portrait;
    // Unit and origin give every coordinate on the page its meaning: the table's right edge at 780
    // is 7.8 inches from the printable corner, and the facility line at 1104 is 11.04 inches down,
    // close to the foot of an A4 sheet.
    setup.unit = PageUnit::Inch100;
    setup.origin = PageOrigin::PrintableArea;
    // Stands outside the steps, so a failure to open the document goes straight to the caller,
    // with no part drawn.
    p.begin_document(setup);
    // The direct print_at calls further down set only a font size, and rely on the font name and
    // text colour chosen here.
    step([&] {
        p.set_font_name(kGothic);
        p.set_text_colour(kBlack);
        p.set_line_colour(kBlack);
    });

    step([&] { draw_page_items(p, kTitle); });
    step([&] { draw_page_items(p, kBanners); });
    step([&] { draw_page_items(p, kRules); });
    step([&] { draw_page_items(p, kTexts); });
    // All reference values form one step: if one cell throws, the cells after it stay blank,
    // though the advice and the facility line are still tried.
    step([&] {
        p.set_font_size(10);
        for (const ReferenceCell& cell : kReferences) {
            std::string text;
            switch (cell.source) {
            case Source::Hantei:
            case Source::Hantei2: {
                const CriteriaTable& table = cell.source == Source::Hantei ? input.hantei : input.hantei_2;
                // Turns the cell's number, counted from 1, into a table index: the LDL cell has
                // item 29 and reads entry 28. The at() call checks the range, so a wrong number
                // raises an exception and does not read stray memory.
                const auto& item = table.at(static_cast<std::size_t>(cell.item - 1));
                text = reference_text(item[0], item[1]);
                break;
            }
            case Source::SaltMen: text = " " + trimmed(input.salt_men) + " 未満"; break;
            case Source::SaltWomen: text = " " + trimmed(input.salt_women) + " 未満"; break;
            }
            if (!text.empty()) p.print_at(cell.x, cell.y, text);
        }
    });

    step([&] { draw_page_items(p, kAdvice); });
    step([&] {
        // GuideButton applies the same test when deciding whether the facility name must be read
        // from its file, so the two conditions have to change together. An option of "1" prints
        // the line and "0" leaves it out.
        if (val(input.facility_option) > 0) {
            p.set_font_size(10);
            p.print_at(35, 1104, "健診機関： " + trimmed(input.facility_name));
        }
    });
    // Closing can fail as well. Whatever is thrown, the document is aborted and the error passed
    // on, so the caller does not take the page for printed.
    try {
        p.end_document();
    } catch (...) {
        p.abort_document();
        throw;
    }
}

}  // namespace qv::menuhub
// clang-format on
