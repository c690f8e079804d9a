// The tables of this file are laid out by hand, a row a line.
// clang-format off
// The page of the check-up result guide, in hundredths of an inch from the printable area's corner.
#include "menuhub/guide_print.h"

#include "common/masters_criteria.h"
#include "common/numbers.h"
#include "common/runtime_error.h"
#include "common/record_file.h"
#include "common/sjis_text.h"
#include "runtime/page_model.h"
#include "runtime/print_frames.h"

#include <exception>

namespace qv::menuhub {

namespace {

struct GuideText {
    int x, y;
    double size;
    const char* text;
};

// Every fixed text of the page, top to bottom: header, captions, group labels, row labels,
// explanations and the fixed reference values.
constexpr GuideText kTexts[] = {
    {85, 101, 12, "項　目"}, {240, 101, 12, "基準値"}, {470, 101, 12, "この検査でわかること"},
    // rows 0-1: blood pressure
    {75, 140, 12, "血圧測定"}, {200, 130, 10, "最高血圧"}, {200, 152, 10, "最低血圧"},
    {346, 142, 10, "値が高いと血管に負担がかかり、動脈硬化の原因となります。"},
    // rows 2-3: urine
    {41, 174, 10, "尿"}, {41, 187, 10, "検"}, {41, 200, 10, "査"},
    {75, 175, 12, "尿糖"}, {241, 174, 12, "（－）"}, {346, 176, 10, "血糖が高くなると、普段は尿中にない糖が（＋）になります。"},
    {75, 197, 12, "尿蛋白"}, {241, 197, 12, "（－）"}, {346, 198, 10, "尿中にタンパクが出ているか調べ、腎臓の異常を見つけます。"},
    // rows 4-9: anaemia
    {40, 267, 12, "貧"}, {40, 290, 12, "血"},
    {75, 232, 12, "赤血球"}, {200, 223, 10, "男："}, {200, 244, 10, "女："},
    {75, 278, 12, "血色素量"}, {200, 269, 10, "男："}, {200, 290, 10, "女："},
    {75, 324, 12, "血球容積"}, {200, 315, 10, "男："}, {200, 336, 10, "女："},
    {346, 280, 10, "減少すると貧血が疑われます。"},
    // rows 10-12: liver
    {40, 361, 12, "肝"}, {40, 380, 12, "機"}, {40, 399, 12, "能"},
    {75, 358, 12, "ＧＯＴ"}, {346, 360, 10, "値が高いと肝臓や心臓の疾患が疑われます。"},
    {75, 381, 12, "ＧＰＴ"}, {346, 383, 10, "値が高いと肝臓の疾患が疑われます。"},
    {75, 404, 12, "γ-ＧＴＰ"}, {346, 406, 10, "値が高いと胆のう・膵臓等の肝臓周辺の疾患が疑われます。"},
    // rows 13-18: lipids
    {40, 474, 12, "脂"}, {40, 497, 12, "質"},
    {75, 431, 10, "ＬＤＬ"}, {75, 450, 10, "コレステロール"},
    {346, 432, 10, "悪玉コレステロール。"}, {346, 450, 10, "血液をドロドロにして動脈硬化を進めます。"},
    {75, 485, 12, "中性脂肪"}, {200, 476, 10, "空腹時"}, {200, 497, 10, "随　時"},
    {346, 487, 10, "増えすぎると肥満や脂肪肝などの原因になります。"},
    {75, 523, 10, "ＨＤＬ"}, {75, 542, 10, "コレステロール"},
    {346, 524, 10, "善玉コレステロール。"}, {346, 542, 10, "血管の中の余分なコレステロールを取り除きます。"},
    // rows 19-21: glucose
    {40, 569, 12, "糖"}, {40, 588, 12, "代"}, {40, 607, 12, "謝"},
    {75, 577, 12, "血糖"}, {200, 568, 10, "空腹時"}, {200, 589, 10, "随　時"},
    {346, 579, 10, "値が高いと糖尿病が疑われます。"},
    {75, 614, 8, "ヘモグロビンＡ1C"}, {346, 613, 10, "長期間の血糖コントロールの目安になります。"},
    // rows 22-27: kidney
    {40, 670, 12, "腎"}, {40, 693, 12, "機"}, {40, 716, 12, "能"},
    {75, 647, 10, "クレアチニン"}, {200, 637, 10, "男："}, {200, 658, 10, "女："},
    {346, 648, 10, "腎臓が正常に働いているか見ています。"},
    {75, 692, 12, "尿酸"}, {200, 683, 10, "男："}, {200, 704, 10, "女："},
    {346, 694, 10, "値が高いと腎機能の低下や、痛風などの病気が疑われます。"},
    {75, 738, 12, "ｅＧＦＲ"},
    {346, 730, 10, "腎臓での老廃物をおしだす働きがどのくらいか推定でみています。"},
    {346, 748, 10, "値が低いほど腎臓の働きが悪いことになります。"},
    // rows 28-38
    {51, 774, 12, "便潜血反応検査"}, {51, 794, 12, "(大腸がん検診)"}, {241, 784, 12, "（－）"},
    {346, 776, 10, "消化管から出血がないか調べています。"}, {346, 794, 10, "（－）は出血なし。（＋）は出血あり。"},
    {67, 829, 12, "食塩摂取量"}, {200, 821, 10, "男："}, {200, 842, 10, "女："},
    {346, 822, 10, "１日どのくらい食塩を摂取しているか調べています。"},
    {346, 840, 10, "前日や当日の食事の影響を受けますので、目安値となります。"},
    {84, 864, 12, "心電図"}, {346, 866, 10, "心臓に異常がないか読み取ります。"},
    {78, 887, 12, "喀痰検査"}, {346, 889, 10, "タバコを多く吸う方の検査。肺に異常がないか調べます。"},
    {78, 912, 12, "胸部検査"}, {62, 932, 12, "(肺がん検診)"}, {346, 924, 10, "肺や心臓に異常がないか調べます。"},
    {84, 956, 12, "胃検診"}, {346, 958, 10, "食道・胃・十二指腸に異常がないか調べます。"},
    {84, 981, 12, "ＰＳＡ"}, {43, 998, 12, "(前立腺がん検査)"}, {200, 981, 10, "50歳未満"}, {200, 1001, 10, "50歳以上"},
    {346, 991, 10, "前立腺に異常がないか調べます。"},
};

enum class Source { Hantei, Hantei2, SaltMen, SaltWomen };

struct ReferenceCell {
    int x, y;
    Source source;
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

struct Rule {
    int x1, y1, x2, y2;
};

constexpr Rule kThickRules[] = {{30, 125, 780, 125}, {190, 95, 190, 1020}};
constexpr int kFullRules[] = {355, 424, 562, 631, 815, 861, 884, 907, 953, 976};
constexpr int kInnerRules[] = {194, 378, 401, 470, 516, 608, 677, 723};
constexpr int kCaptionRules[] = {263, 309};  // the blood counts share one explanation cell
constexpr int kDoubleRules[] = {170, 216, 768};

constexpr Rgb kBand = {237, 234, 247};

bool lower_absent(const std::string& lower) { return lower.empty() || val(lower) == 0; }
bool upper_absent(const std::string& upper) { return upper.empty() || upper == hantei::OPEN_END; }

}  // namespace

CriteriaTable read_criteria(const std::filesystem::path& path) {
    CriteriaTable table(hantei::CRITERIA);
    try {
        RecordFile file(path, hantei::RECORD_LENGTH, OpenMode::read_only);
        if (file.size() == 0) return table;
        const std::string record = file.read_bytes(1);
        for (std::size_t i = 1; i <= hantei::CRITERIA; ++i)
            for (std::size_t k = 1; k <= hantei::LIMITS; ++k)
                table[i - 1][k - 1] = field_bytes::get(record, hantei::CRITERION, hantei::element(i, k));
    } catch (const RuntimeError&) {
        return CriteriaTable(hantei::CRITERIA);
    }
    return table;
}

std::string reference_text(const std::string& lower, const std::string& upper) {
    const bool no_lower = lower_absent(lower), no_upper = upper_absent(upper);
    if (!no_lower && !no_upper && val(lower) > 0 && val(upper) > 0) return " " + lower + "～" + upper;
    if (no_lower && !no_upper) return " " + upper + " 以下";
    if (!no_lower && no_upper) return " " + lower + " 以上";
    return "";
}

void print_guide(Printer& p, const GuideInput& input) {
    // Each part of the page is a step of its own: a printer that fails in one leaves that part out,
    // and the page and the job are still ended, so that what could be printed comes out.
    auto step = [](auto&& body) {
        try {
            body();
        } catch (const std::exception&) {
        }
    };
    step([&] {
        DocumentSetup setup;
        setup.name = "健診結果の見方";
        setup.paper = Paper::A4;
        setup.orientation = Orientation::Portrait;
        setup.unit = PageUnit::Inch100;
        setup.origin = PageOrigin::PrintableArea;
        p.begin_document(setup);
        p.set_font_name("ＭＳ ゴシック");
        p.set_text_color(kBlack);
        p.set_line_color(kBlack);
    });

    step([&] {
        p.set_font_size(26);
        p.set_bold(true);
        p.print_at(281, 44, "健診結果の見方");
        p.set_bold(false);
    });
    step([&] {
        if (const BitmapRef sakura = frame_picture("SAKURA")) {
            for (const double x : {40.0, 540.0}) p.draw_bitmap(sakura, PixelRect{1, 1, 970, 183}, x, 38, 230, 50);
        }
    });

    step([&] {
        p.set_line_width(2);
        p.box(30, 95, 780, 1020);
        for (const Rule& r : kThickRules) p.line(r.x1, r.y1, r.x2, r.y2);
        p.set_line_width(1);
        p.line(340, 95, 340, 1020);
        p.line(65, 171, 65, 768);
        for (const int y : kFullRules) p.line(30, y, 779, y);
        for (const int y : kInnerRules) p.line(65, y, 779, y);
        for (const int y : kCaptionRules) p.line(65, y, 339, y);
        for (const int y : kDoubleRules) {
            p.line(30, y, 779, y, kBlack);
            p.line(30, y + 1, 779, y + 1, kWhite);
            p.line(30, y + 2, 779, y + 2, kBlack);
        }
    });

    step([&] {
        for (const GuideText& t : kTexts) {
            p.set_font_size(t.size);
            p.print_at(t.x, t.y, t.text);
        }
    });
    step([&] {
        p.set_font_size(10);
        for (const ReferenceCell& cell : kReferences) {
            std::string text;
            switch (cell.source) {
            case Source::Hantei:
            case Source::Hantei2: {
                const CriteriaTable& table = cell.source == Source::Hantei ? input.hantei : input.hantei_2;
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

    step([&] {
        p.filled_box(30, 1042, 780, 1087, kBand, kBand);
        p.set_font_size(16);
        p.print_at(42, 1054, "検査の結果、精密検査が必要(Ｃ判定)な方は早めに病院に行きましょう。");
    });
    step([&] {
        if (val(input.facility_option) > 0) {
            p.set_font_size(10);
            p.print_at(35, 1104, "健診機関： " + trimmed(input.facility_name));
        }
    });
    step([&] { p.end_document(); });
}

}  // namespace qv::menuhub
// clang-format on
