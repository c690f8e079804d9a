// The tables of this file are laid out by hand, a row a line.
// clang-format off
// The sub-menu forms and the registration of every form of the menu.
#include "menuhub/forms.h"

#include "common/runtime_error.h"
#include "common/sjis_text.h"

#include <algorithm>

namespace qv::menuhub {

using enum ControlKind;

namespace {

// Describes the sub-menu windows as tables and turns every window of the menu, the main one
// included, into a resource for the runtime. kForms joins each row array to its window's names,
// place and banner. register_menu_forms walks that list and passes each row through
// menu_control_spec, while form_table looks up the same entries by name. The banner is not copied
// into the resource and is reached through the table alone.
const ControlRow kForm2Rows[] = {
    {Button, "BUTTON46", 30, 90, 498, 78, "総合臨床検査報告書（Ｂ４単票用紙専用）", kMincho, 18},
    {Button, "BUTTON61", 534, 150, 18, 16, "Ｓ", kMincho, 10},
    {Button, "BUTTON47", 30, 180, 498, 78, "総合臨床検査報告書（Ａ４単票用紙専用）", kMincho, 18},
    {Button, "BUTTON62", 534, 240, 18, 16, "Ｓ", kMincho, 10},
    {Radio, "RADIO3", 90, 270, 432, 16, " Ｂ４単票用紙専用(ミシン目入り)をメインの報告用紙として用いる", kGothic, 12},
    {Radio, "RADIO4", 90, 294, 402, 16, " Ａ４単票用紙専用をメインの報告用紙として用いる", kGothic, 12},
    {Button, "BUTTON48", 30, 330, 498, 48, "血液学検査報告書（Ａ４単票用紙専用）", kMincho, 18},
    {Button, "BUTTON63", 534, 360, 18, 16, "Ｓ", kMincho, 10},
    {Button, "BUTTON108", 30, 390, 498, 48, "推定塩分摂取量測定結果報告書", kMincho, 18},
    {Button, "BUTTON109", 534, 420, 18, 16, "Ｓ", kMincho, 10},
    {Button, "BUTTON44", 30, 468, 498, 78, "キャンセル", kMincho, 22},
};

// EDIT9 and EDIT10 hold the salt targets for men and women, which GuideButton reads by these names
// when BUTTON105 is pressed and prints in the guide. BUTTON37 lies partly over the title banner
// (396 to 456 across, against a banner ending at 420), so it must keep kHidden.
const ControlRow kForm3Rows[] = {
    {Button, "BUTTON4", 18, 72, 438, 78, "健診結果個人票(総合)", kMincho, 24},
    {Button, "BUTTON53", 462, 138, 16, 14, "Ｓ", kMincho, 10},
    {Button, "BUTTON43", 18, 162, 438, 58, "特定健康診査結果個人票", kMincho, 18},
    {Button, "BUTTON55", 462, 210, 16, 14, "Ｓ", kMincho, 10},
    {Button, "BUTTON78", 18, 234, 438, 54, "事業所健康診査結果個人票", kMincho, 18},
    {Button, "BUTTON79", 462, 276, 16, 14, "Ｓ", kMincho, 10},
    {Button, "BUTTON32", 18, 300, 438, 48, "介護予防のための生活機能評価", kMincho, 18},
    {Button, "BUTTON54", 462, 336, 16, 14, "Ｓ", kMincho, 10},
    {Button, "BUTTON37", 396, 12, 60, 38, "介護予防のための生活機能評価(旧)", kMincho, 18, kHidden},
    {Button, "BUTTON80", 18, 366, 156, 66, "健診判定基準", kMincho, 18},
    {Button, "BUTTON82", 186, 366, 270, 66, "メタボ･保健指導レベル判定基準", kMincho, 16},
    {Edit, "EDIT9", 96, 522, 78, 24, "", kGothic, 18, kMultiLine},
    {Edit, "EDIT10", 96, 552, 78, 24, "", kGothic, 18, kMultiLine},
    {Button, "BUTTON71", 258, 498, 198, 102, "キャンセル", kMincho, 24},
    {Button, "BUTTON105", 18, 648, 462, 36, "健診結果の見方(印刷)", kMincho, 18},
    {Check, "CHECK1", 204, 690, 276, 18, " 健診結果の見方に施設名を印刷する", kMincho, 14},
    {Edit, "EDIT5", 18, 720, 462, 120, "", kMincho, 14, kMultiLine},
};

const ControlRow kForm4Rows[] = {
    {Button, "BUTTON10", 36, 72, 438, 42, "基準範囲／単位＿マスタ", kMincho, 18},
    {Button, "BUTTON39", 36, 126, 438, 42, "住所・職業／他＿マスタ", kMincho, 18},
    {Button, "BUTTON11", 36, 180, 438, 42, "メイン・コメント／依頼元＿マスタ", kMincho, 16},
    {Button, "BUTTON38", 36, 234, 438, 42, "一般・細菌検査＿マスタ", kMincho, 18},
    {Button, "BUTTON12", 36, 288, 438, 42, "心電図所見コード＿マスタ", kMincho, 18},
    {Button, "BUTTON45", 36, 342, 438, 42, "尿沈渣計数＿マスタ", kMincho, 18},
    {Button, "BUTTON68", 36, 426, 438, 54, "キャンセル", kMincho, 20},
};

// The first four buttons are the ones ErrorSubmenu has BUTTONn_ON methods for, so a renamed row
// needs its handler renamed too. They are 42 high and 54 apart, leaving gaps of 12; the cancel
// button stands off by 42.
const ControlRow kForm5Rows[] = {
    {Button, "BUTTON8", 24, 78, 462, 42, "チェックイン・チェックアウトのロック解除", kMincho, 16},
    {Button, "BUTTON17", 24, 132, 462, 42, "ルーティン運用ファイルの転送先の再設定", kMincho, 16},
    {Button, "BUTTON66", 24, 186, 462, 42, "ルーティン運用ファイルの転送先の初期化", kMincho, 16},
    {Button, "BUTTON89", 24, 240, 462, 42, "データ・ドライブの初期化", kMincho, 16},
    {Button, "BUTTON70", 24, 324, 462, 54, "キャンセル", kMincho, 22},
};

const ControlRow kForm6Rows[] = {
    {Button, "BUTTON27", 24, 72, 384, 84, "健診結果集計表", kMincho, 18},
    {Button, "BUTTON28", 24, 174, 384, 66, "肝炎ウイルス検診集計表", kMincho, 18},
    {Button, "BUTTON30", 24, 258, 384, 72, "健診結果一覧表", kMincho, 18},
    {Button, "BUTTON73", 24, 366, 384, 54, "キャンセル", kMincho, 20},
};

const ControlRow kForm7Rows[] = {
    {Button, "BUTTON33", 24, 72, 390, 48, "肺がん検診集計表", kMincho, 18},
    {Button, "BUTTON34", 24, 132, 390, 48, "胃がん検診一次検診統計表", kMincho, 18},
    {Button, "BUTTON35", 24, 192, 390, 48, "大腸がん検診一次検診統計表", kMincho, 18},
    {Button, "BUTTON36", 24, 252, 390, 48, "前立腺検診集計表", kMincho, 18},
    {Button, "BUTTON76", 24, 336, 390, 54, "キャンセル", kMincho, 22},
};

// The three extraction buttons are 49 high at a step of 63, a gap of 14. The cancel button follows
// at twice that: 196 + 49 = 245, then 28 more gives 273.
const ControlRow kForm8Rows[] = {
    {Button, "BUTTON90", 49, 70, 329, 49, "個人の平均値の抽出", kMincho, 18},
    {Button, "BUTTON91", 49, 133, 329, 49, "個人の最新データの抽出", kMincho, 18},
    {Button, "BUTTON99", 49, 196, 329, 49, "個人の前回値差のパラメータ抽出", kMincho, 16},
    {Button, "BUTTON101", 49, 273, 329, 49, "キャンセル", kMincho, 18},
};

// An entry here is enough for a window to be both registered and found by form_table. Keep the
// main window first and the sub-menus in number order, as menu_forms promises. The main window's
// banner is empty, with a null text, so code that paints banners must skip it. For FORM2 the
// banner box runs from 120,18 to 455,61 and its title starts at 168,21 in size 34.
const FormTable kForms[] = {
    {"mainform", "MAINFORM", "Quorvale", 167, 180, 1024, 768, main_rows(), {}},
    {"form2", "FORM2", "Quorvale_印刷ルーティン", 392, 300, 579, 600, kForm2Rows,
     {120, 18, 455, 61, 168, 21, 34, "印刷ルーティン"}},
    {"form3", "FORM3", "Quorvale_健診業務", 395, 35, 501, 890, kForm3Rows,
     {85, 7, 420, 50, 178, 10, 34, "健診業務"}},
    {"form4", "FORM4", "Quorvale_マスタ･メンテ", 222, 275, 510, 530, kForm4Rows,
     {85, 7, 420, 50, 143, 10, 34, "マスタ･メンテ"}},
    {"form5", "FORM5", "Quorvale_エラー処理", 228, 302, 515, 428, kForm5Rows,
     {85, 7, 420, 50, 163, 10, 34, "エラー処理"}},
    {"form6", "FORM6", "Quorvale_健診結果集計(総合)", 402, 182, 435, 470, kForm6Rows,
     {45, 7, 380, 50, 83, 13, 28, "健診結果集計(総合)"}},
    {"form7", "FORM7", "Quorvale_がん検診集計", 416, 276, 440, 440, kForm7Rows,
     {49, 7, 384, 50, 127, 13, 28, "がん検診集計"}},
    {"form8", "FORM8", "Quorvale_パラメータの抽出", 324, 391, 425, 372, kForm8Rows,
     {45, 7, 380, 50, 98, 13, 28, "パラメータの抽出"}},
};

// Starts from the runtime's general conversion of a row and overrides what this menu wants
// different for each kind. A check box takes the default branch and keeps the general result.
ControlSpec menu_control_spec(const ControlRow& row) {
    ControlSpec spec = control_spec(row);
    switch (row.kind) {
    case Button:
        spec.caption.clear();  // the caption comes at start
        spec.back = kButtonFace;
        break;
    case Timer:
        // The timer is registered switched off as well as invisible, so it does nothing until code
        // enables it.
        spec.interval = 10;
        spec.enabled = false;
        spec.visible = false;
        break;
    case Radio:
        spec.back = rgb(241, 246, 250);
        // Radio buttons of a window all share group 1, as RADIO3 and RADIO4 do on FORM2.
        spec.group = 1;
        break;
    case Edit:
        spec.back = kWhite;
        break;
    default:
        break;
    }
    return spec;
}

}  // namespace

std::span<const FormTable> menu_forms() { return kForms; }

// Matches without regard to ASCII case, against the form name or the resource name: "form3",
// "Form3" and "FORM3" all give the same entry. The reference points into the static table, so it
// may be kept.
const FormTable& form_table(std::string_view form_name) {
    const std::string key = ascii_upper(form_name);
    for (const FormTable& form : kForms)
        if (key == form.name || key == ascii_upper(form.resource)) return form;
    // An unknown name throws instead of returning a null or default entry, so callers need no
    // check of the result.
    throw RuntimeError(err::illegal_call, "no menu form " + std::string(form_name));
}

void register_menu_forms(FormResources& resources) {
    for (const FormTable& table : kForms) {
        // The font given here is the window's own; each row brings the font for its control.
        FormSpec spec{
            .resource = table.resource,
            .name = table.name,
            .caption = table.caption,
            .x = table.x, .y = table.y, .width = table.width, .height = table.height,
            .back = kMenuBack,
            .font = Font{kGothic, 18},
        };
        for (const ControlRow& row : table.rows) spec.controls.push_back(menu_control_spec(row));
        // The spec is built afresh for each window and not used after this, so it can be moved
        // from.
        resources.add(std::move(spec));
    }
}

}  // namespace qv::menuhub
// clang-format on
