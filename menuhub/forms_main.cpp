// The main window's controls, panel by panel.
#include "menuhub/forms.h"

namespace qv::menuhub {

using enum ControlKind;

namespace {

// Lays out the main window as one constant table, a row giving a control's kind, name, left, top,
// width, height, caption, font, size and, where needed, flags. main_rows hands the rows to the
// form list, and register_menu_forms turns them into controls in table order, blanking the button
// captions on the way. Neighbours are fitted by hand, so a changed width must be checked against
// them: BUTTON97 is 232 wide where its column has 256, ending at 720 + 232 = 952 to leave room for
// BUTTON106 at 960. The timer row has a null font and size 0, so code applying fonts must pass it
// by.
const ControlRow kMainRows[] = {
    // "main menu"
    {Button, "BUTTON7", 32, 96, 272, 56, "受 付(新規／再診)", kMincho, 18},
    {Radio, "RADIO1", 104, 160, 96, 16, "オンライン", kGothic, 14},
    {Radio, "RADIO2", 208, 160, 104, 16, "マニュアル", kGothic, 14},
    {Button, "BUTTON51", 312, 136, 16, 14, "Ｓ", kMincho, 10},
    {Button, "BUTTON6", 32, 192, 272, 72, "検査データ編集", kMincho, 18},
    {Button, "BUTTON52", 312, 248, 16, 14, "Ｓ", kMincho, 10},
    {Button, "BUTTON1", 30, 270, 272, 64, "個人別検査データ一覧", kMincho, 18},
    {Button, "BUTTON65", 312, 320, 16, 14, "Ｓ", kMincho, 10},
    {Button, "BUTTON3", 32, 344, 272, 48, "受診者情報", kMincho, 18},
    {Button, "BUTTON81", 312, 376, 16, 14, "Ｓ", kMincho, 10},
    {Button, "BUTTON72", 32, 400, 272, 72, "健診業務", kMincho, 22},
    {Button, "BUTTON42", 32, 480, 272, 56, "印刷ルーティン", kMincho, 18},
    {Button, "BUTTON41", 32, 552, 120, 32, "白血球像", kMincho, 18},
    {Button, "BUTTON58", 160, 568, 16, 14, "Ｓ", kMincho, 10},
    {Button, "BUTTON40", 184, 552, 120, 32, "尿沈渣", kMincho, 18},
    {Button, "BUTTON59", 312, 568, 16, 14, "Ｓ", kMincho, 10},
    {Button, "BUTTON5", 32, 608, 272, 32, "終    了", kMincho, 20},
    // "reference"
    {Button, "BUTTON74", 392, 96, 232, 48, "健診結果集計(総合)", kMincho, 18},
    {Button, "BUTTON75", 392, 152, 232, 40, "がん検診集計", kMincho, 20},
    {Button, "BUTTON98", 392, 200, 232, 40, "健診データのEXPORT", kMincho, 18},
    {Button, "BUTTON95", 392, 248, 232, 40, "肝炎ウイルス陽性者リスト作成", kMincho, 14},
    {Button, "BUTTON107", 392, 296, 232, 40, "健診受診者リストアップ", kMincho, 16},
    {Button, "BUTTON31", 392, 360, 232, 40, "データのリストアップ", kMincho, 16},
    {Button, "BUTTON19", 392, 408, 232, 40, "検    索", kMincho, 20},
    {Button, "BUTTON100", 392, 456, 232, 40, "パラメータの抽出", kMincho, 18},
    {Button, "BUTTON18", 392, 504, 232, 40, "カルテ用一覧表印刷", kMincho, 16},
    {Button, "BUTTON50", 392, 552, 232, 40, "TODAY'S ROUTINE MONITOR", kMincho, 16},
    {Button, "BUTTON56", 632, 576, 16, 14, "Ｓ", kMincho, 10},
    {Button, "BUTTON20", 392, 600, 232, 40, "年報・月報・日報", kMincho, 16},
    {Button, "BUTTON57", 632, 624, 16, 14, "Ｓ", kMincho, 10},
    // "maintenance"
    {Button, "BUTTON67", 720, 96, 256, 28, "マスタ･メンテ", kMincho, 16},
    {Button, "BUTTON9", 720, 128, 256, 28, "データ・ドライブの設定 *", kMincho, 16},
    {Button, "BUTTON13", 720, 160, 256, 28, "名簿ファイル作成", kMincho, 16},
    {Button, "BUTTON26", 720, 192, 256, 28, "データの補正 *", kMincho, 16},
    {Button, "BUTTON14", 720, 224, 256, 28, "データベースの消去 *", kMincho, 16},
    {Button, "BUTTON97", 720, 256, 232, 28, "Tellinex臨床検査データ交換", kMincho, 14},
    {Button, "BUTTON106", 960, 264, 16, 14, "Ｓ", kMincho, 10},
    {Button, "BUTTON69", 720, 294, 256, 28, "エラー処理", kMincho, 18},
    // The master file copy closes the panel, below the error handling entry and above the password
    // note, in the panel's column and width (the note moves 5 dots down to make room).
    {Button, "BUTTON16", 720, 325, 256, 20, "マスタ・ファイルのコピー *", kMincho, 12},
    // "online system"
    {Button, "BUTTON83", 720, 416, 200, 32, "CHEM-480 ONLINE SYSTEM", kMincho, 16},
    {Button, "BUTTON102", 928, 416, 32, 32, "？", kMincho, 18},
    {Button, "BUTTON86", 968, 432, 16, 14, "Ｓ", kMincho, 10},
    {Button, "BUTTON93", 720, 464, 240, 32, "HEMA-661 ONLINE SYSTEM", kMincho, 16},
    {Button, "BUTTON94", 968, 480, 16, 14, "Ｓ", kMincho, 10},
    {Button, "BUTTON84", 720, 512, 240, 32, "CBC-60 ONLINE SYSTEM", kMincho, 16},
    {Button, "BUTTON87", 968, 528, 16, 14, "Ｓ", kMincho, 10},
    {Button, "BUTTON85", 720, 560, 240, 32, "STRIP-T ONLINE SYSTEM", kMincho, 16},
    {Button, "BUTTON88", 968, 576, 16, 14, "Ｓ", kMincho, 10},
    // outside the panels
    {Timer, "TIMER1", 712, 16, 0, 0, "", nullptr, 0},
    {Button, "BUTTON103", 984, 16, 16, 14, "Ｓ", kMincho, 10},
    {Button, "BUTTON104", 704, 624, 104, 24, "Start Form", kMincho, 14},
    {Button, "BUTTON77", 816, 624, 176, 26, "Readme.txt", kMincho, 16},
    {Edit, "EDIT4", 120, 664, 210, 24, "", kGothic, 18, kDisplay},
    {Button, "BUTTON15", 376, 664, 136, 24, "COUNTER", kMincho, 16},
    {Edit, "EDIT6", 664, 664, 96, 24, "", kGothic, 18, kDisplay},
    {Edit, "EDIT8", 896, 664, 104, 24, "", kGothic, 18, kDisplay},
    {Edit, "EDIT2", 120, 696, 438, 27, "", kMincho, 20, kMultiLine},
};
}  // namespace

// Returns a view of the static array without copying it, so the span stays valid for the whole run
// and its length follows the table when a row is added or removed. kForms, in another source file,
// calls this while it is itself being initialised. That works whichever file's statics are set up
// first, because the span holds just the array's address and row count, both fixed before the
// program runs; the rows themselves are not read by this call. Keep the array static: a span over
// a local table would be left pointing at dead memory once the function returned.
std::span<const ControlRow> main_rows() { return kMainRows; }

}  // namespace qv::menuhub
