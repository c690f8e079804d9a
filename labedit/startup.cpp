// The module's main line: everything the handlers rely on, in the order the window needs it.
#include "common/dates.h"
#include "common/numbers.h"
#include "labedit/labedit_module.h"
#include "programbase/leaving.h"
#include "programbase/start_retry.h"

namespace qv::labedit {

void Labedit::main() {
    list_.attach();
    SET_ERA_NAMES();
    list_.DRAW_MAIN_WINDOW_FIRST();
    list_.busy(true);
    SET_HCV_TEXTS();
    list_.DRAW_MAIN_WINDOW_SECOND();
    cx_.s.PERSON_LIST_READY = 0;
    cx_.s.EXAMINEE_ROW_COUNT = 0;
    // The files of the start on one retry; a record held past it sends the person back to the menu as the error
    // handler's busy road does, the lock freed where this start took it.
    start_or_leave(
        rt().main_form(), {.pause = 0.3}, [this] { cx_.release_taken_lock_at_end(); },
        [this](StartSteps& steps) {
            READ_DATA_DRIVE(steps);
            cx_.USE_LOCK_CHECK(steps);
            READ_EDIT_MODE(steps);
            list_.DRAW_MODE_TITLE();
            LOAD_MASTER_TABLES(steps);
        });
    list_.busy(false);
    SECOND_INSTANCE_CHECK();
}

void Labedit::SET_ERA_NAMES() {
    LabeditState& s = cx_.s;
    s.ERA_LETTER_R = "R";
    s.ERA_LETTER_R_LOWER = "r";
    s.ERA_LETTER_R_KANA = "ｽ";
    const DateTime now = rt().now();
    s.CURRENT_ERA_NAME = std::string(era_of_date(Date{now.year, now.month, now.day}).name);
}

void Labedit::SET_HCV_TEXTS() {
    cx_.s.HCV_JUDGEMENT_TEXT = {std::string(14, ' '), "感染の可能性が低い", "感染の可能性が高い", "", ""};
    cx_.s.HCV_GROUND_TEXT = {
        std::string(11, ' '), "① 高 力 価", "② RNA 陽性", "③ RNA 陰性", "④ 低 力 価", "⑤ 陰    性", "", "", "", "", ""};
}

void Labedit::READ_DATA_DRIVE(StartSteps& steps) {
    steps.take(settings::DDRR.name, [this] { cx_.env.read_data_drive(); });
}

void Labedit::READ_EDIT_MODE(StartSteps& steps) {
    LabeditState& s = cx_.s;
    steps.take(settings::IN_DATA.name, [&] { s.EDIT_MODE = cx_.env.read_setting(settings::IN_DATA); });
    const double mode = val(s.EDIT_MODE);
    s.MODE_CAPTION = mode == 1 ? "検査データ編集" : mode == 2 ? "検査データ入力／編集" : "";
    s.MODE_WORD = mode == 1 ? "編集" : mode == 2 ? "入力／編集" : "";
}

void Labedit::SECOND_INSTANCE_CHECK() {
    if (second_instance_refused(rt(), "LABEDIT")) leave_to_menu(rt(), {.file = kMenuFileBlank, .pause = 0.3});
}

}  // namespace qv::labedit
