// The foot of the right half: the lifestyle points of the examinee, the one-point advice and the legend.
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"
#include "programbase/sheet_items.h"
#include "programbase/sheet_look.h"
#include "sheetspec/personal_print.h"

#include <cmath>
#include <functional>

namespace qv::sheetspec {

namespace {

constexpr TextLook kTitle{kGothic, 11};
constexpr TextLook kHeading{kGothic, 12};
constexpr TextLook kItem{kMincho, 10};

constexpr double kFrameLeft = 7200, kFrameWidth = 6500, kTitleY = 5430, kTitleByte = 80;
// Rows are counted from 1, as the counter rises before anything is placed: the first heading lands
// at 5480 + 160 = 5640 and its item at 5500 + 160 = 5660.
constexpr double kHeadingX = 7300, kHeadingY = 5480, kItemX = 8400, kItemY = 5500, kRowPitch = 160;

// One advice item: its lines, and whether it applies.
struct Item {
    // The lines are broken by hand to fit the frame; nothing wraps them, and each takes a full
    // row.
    std::vector<std::string> lines;
    bool applies;
};
struct Category {
    std::string_view heading;
    std::vector<Item> items;
};

}  // namespace

// Words the excess for the advice line. Anything below 1 becomes a full-width １, so the sentence
// never asks for a loss of zero. Larger values are rounded first and then sized: 3.4 gives ３ in
// full width, while 12 has two digits and stays half-width.
std::string visceral_fat_text(double waist_excess) {
    if (waist_excess < 1) return "１";
    const std::string figure = str(round_whole(waist_excess));
    return val(figure) > 9 ? to_half_width(figure) : to_full_width(figure);
}

// Returns whether any advice was printed. The frame is drawn before that is known, so it is on the
// page even when the result is false, ready for the one-point advice in its larger layout.
bool print_lifestyle(Printer& printer, const LifestyleInputs& in) {
    const PageItem frame[] = {PageFrame{"WDAI", PixelRect{8, 11, 1041, 519}, kFrameLeft, 5330, kFrameWidth, 4430}};
    draw_page_items(printer, frame);

    // The index counts from zero. Without an answer record each answer reads as 0, which matches
    // none of the tests for 1 or 2 below.
    const auto q = [&](std::size_t i) { return in.answers ? val_unbounded((*in.answers)[i]) : 0.0; };
    const double waist = val_unbounded(in.waist), bmi = val_unbounded(in.bmi);
    const bool man = in.sex == kMan, woman = in.sex == kWoman;
    // Any sex other than man picks the second limit, but the two flags below also require man or
    // woman, so an unknown sex never counts as over.
    const double waist_limit = val_unbounded(man ? in.judge_waist_m : in.judge_waist_f);
    const double bmi_limit = val_unbounded(man ? in.guide_bmi_m : in.guide_bmi_f);
    const bool waist_over = (man || woman) && waist >= waist_limit;
    // A BMI limit that is blank or 0 means no limit; without that test every BMI would reach it.
    const bool bmi_over = (man || woman) && bmi_limit != 0 && bmi >= bmi_limit;
    const double drinking = val_unbounded(in.drinking);
    const bool heavy_drinking = drinking == 5 || drinking == 6 || drinking == 7 || drinking == 10 || drinking == 11 ||
                                drinking == 13 || drinking == 14 || drinking == 15;

    // Reaching the limit exactly already counts as over, with an excess of 0 that is worded as １.
    // For a waist of 88.4 and a limit of 85 the text is ３. It stays empty otherwise, and the one
    // line using it does not apply then.
    const std::string fat = waist_over ? visceral_fat_text(std::fabs(single(waist - waist_limit))) : std::string();
    const Category categories[] = {
        {"●体重管理",
         {{{"・腹囲は体重と共に健康管理の重要なバロメーターです。目標を決め、定期的に",
            "　腹囲・体重を測定しながら減量を心がけましょう。"},
           waist_over || bmi_over || q(30) == 1}}},
        {"●運動",
         {{{"・腹囲測定の結果から、" + fat + "kgの内臓脂肪を減らす必要があります。日常生活のな",
            "　かで今より　１０００歩増やすことから始めましょう。"},
           waist_over},
          {{"・「歩幅が狭い」傾向があります。いつもより少しだけ大股で歩く工夫をしてみ", "　ましょう。"}, q(29) == 1},
          {{"・運動不足の傾向があります。メタボリックシンドロームの予防のために適度な", "　運動を始めましょう。"},
           q(27) == 2 && q(28) == 2}}},
        {"●食事",
         {{{"・ゆっくり食べるように心がけましょう。目安は一口20回位です。噛むために、",
            "　根菜類・海藻類などを取り入れるのもひとつの方法です。"},
           q(32) == 1},
          {{"・夕食が遅くなる時はできるだけ軽くすませ、その分朝食を充実させましょう。",
            "　また、夕食後の間食は控えましょう。"},
           q(33) == 1 || q(34) == 1},
          {{"・食事を抜くと太りやすい体質になります。朝食を摂る習慣をつけましょう。"}, q(35) == 1}}},
        {"●タバコ",
         {{{"・禁煙を始めたその日から肺がんや心筋梗塞などのリスクが低下します。禁煙に", "　チャレンジしましょう。"},
           val_unbounded(in.smoking) == 1}}},
        {"●睡眠",
         {{{"・睡眠は心身の疲労回復に重要です。充分な睡眠時間を確保し、就寝前はよく眠", "　れる環境を整えましょう。"},
           q(36) == 2 || val_unbounded(in.sleep_complaint) > 0}}},
        {"●アルコール",
         {{{"・飲酒量が多くなっています。アルコールはエネルギー量が高く、食欲を増す働",
            "　きもあります。飲酒量を減らし、週に２日位の休肝日をつくりましょう。"},
           heavy_drinking}}},
    };

    // A pass of its own, because the title must not be printed when there is nothing to put under
    // it.
    bool any = false;
    for (const Category& c : categories) {
        for (const Item& item : c.items) any = any || item.applies;
    }
    if (!any) return false;

    sheet::SheetItems out;
    const std::string title = "<< " + trimmed(in.name) + "さんの生活改善ポイント >>";
    // Centres the title by its byte width at 80 units a byte. For 山田太郎 it has 36 bytes, or 2880
    // units, and starts at 7200 + (6500 - 2880) / 2 = 9010.
    out.text(kFrameLeft + (kFrameWidth - kTitleByte * sjis_width(title)) / 2, kTitleY, title, kTitle);
    // Runs on through all categories without blank rows between them. With every item applying,
    // the texts above fill 19 rows, the last at 8540; the one-point advice starts at 8880, so
    // added lines soon reach it.
    int row = 0;
    for (const Category& c : categories) {
        bool shown = false;
        for (const Item& item : c.items) {
            if (!item.applies) continue;
            // The first item starts on the heading's row, each later item and line on a row of its own.
            if (!shown) {
                ++row;
                out.item(PageText{kHeadingX, kHeadingY + kRowPitch * row, c.heading, kHeading});
                shown = true;
            } else {
                ++row;
            }
            // Only the second and later lines move down, as the row for the first line was taken
            // above: two items of two lines fill rows 1 to 4.
            for (std::size_t l = 0; l < item.lines.size(); ++l) {
                if (l > 0) ++row;
                out.text(kItemX, kItemY + kRowPitch * row, item.lines[l], kItem);
            }
        }
    }
    out.draw(printer);
    return true;
}

void print_one_point_advice(Printer& printer, bool after_lifestyle) {
    constexpr std::string_view kTitleText = "<< 健康づくりのためのワンポイントアドバイス >>";
    if (!after_lifestyle) {
        // The lifestyle block is empty: the advice fills its top in the larger size.
        const PageItem items[] = {
            PageText{8500, 5530, kTitleText, TextLook{kGothic, 12}},
            PageText{7470, 5860, "健康維持のために何かを始めたいという気持ちを大切に、今自分ができることを整理",
                     TextLook{kMincho, 11}},
            PageText{7470, 6040, "してみましょう。メタボリックシンドロームの予防にはまず適度な運動、食事の工夫",
                     TextLook{kMincho, 11}},
            PageText{7470, 6220, "が大切です。どんな小さなことでも継続することで大きな結果につながります。焦ら",
                     TextLook{kMincho, 11}},
            PageText{7470, 6400, "ず一つずつ取組みましょう。", TextLook{kMincho, 11}},
        };
        draw_page_items(printer, items);
        return;
    }
    // Below the lifestyle rows: advice row 20.
    const PageItem items[] = {
        PageText{8650, 8880, kTitleText, TextLook{kGothic, 11}},
        PageText{7470, 9090, "健康維持のために何かを始めたいという気持ちを大切に、今自分ができることを整理してみまし",
                 kItem},
        PageText{7470, 9250, "ょう。メタボリックシンドロームの予防にはまず適度な運動、食事の工夫が大切です。どんな小",
                 kItem},
        PageText{7470, 9410, "さなことでも継続することで大きな結果につながります。焦らず一つずつ取組みましょう。",
                 kItem},
    };
    draw_page_items(printer, items);
}

}  // namespace qv::sheetspec
