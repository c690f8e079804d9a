// The module's main line: everything the handlers rely on, in the order the window needs it.
#include "common/data_drive.h"
#include "common/dates.h"
#include "common/numbers.h"
#include "common/settings_files.h"
#include "labedit/data_files.h"
#include "labedit/labedit_module.h"

namespace qv::labedit {

void Labedit::main() {
    MAINFORM = &rt().main_form();
    SET_ERA_NAMES();
    DRAW_MAIN_WINDOW_FIRST();
    busy(true);
    SET_HCV_TEXTS();
    DRAW_MAIN_WINDOW_SECOND();
    s_.PERSON_LIST_READY = 0;
    s_.EXAMINEE_ROW_COUNT = 0;
    READ_DATA_DRIVE();
    USE_LOCK_CHECK();
    READ_EDIT_MODE();
    DRAW_MODE_TITLE();
    LOAD_MASTER_TABLES();
    busy(false);
    SECOND_INSTANCE_CHECK();
}

void Labedit::SET_ERA_NAMES() {
    s_.ERA_LETTER_R = "R";
    s_.ERA_LETTER_R_LOWER = "r";
    s_.ERA_LETTER_R_KANA = "ｽ";
    s_.REIWA_NAME = "令和";
    const DateTime now = rt().now();
    s_.CURRENT_ERA_NAME = std::string(era_of_date(Date{now.year, now.month, now.day}).name);
}

void Labedit::SET_HCV_TEXTS() {
    s_.HCV_JUDGEMENT_TEXT = {std::string(14, ' '), "感染の可能性が低い", "感染の可能性が高い", "", ""};
    s_.HCV_GROUND_TEXT = {std::string(11, ' '), "① 高 力 価", "② RNA 陽性", "③ RNA 陰性", "④ 低 力 価", "⑤ 陰    性",
                          "", "", "", "", ""};
}

void Labedit::READ_DATA_DRIVE() { s_.DATA_DRIVE = read_data_drive(program_folder_); }

void Labedit::READ_EDIT_MODE() {
    s_.EDIT_MODE = read_setting(data_folder(s_), settings::IN_DATA);
    const double mode = val(s_.EDIT_MODE);
    s_.MODE_CAPTION = mode == 1 ? "検査データ編集" : mode == 2 ? "検査データ入力／編集" : "";
    s_.MODE_WORD = mode == 1 ? "編集" : mode == 2 ? "入力／編集" : "";
}

}  // namespace qv::labedit
