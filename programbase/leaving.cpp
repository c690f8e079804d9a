#include "programbase/leaving.h"

#include "runtime/form.h"

#include "runtime/program_start.h"
#include "runtime/runtime.h"

#include <string>

namespace qv {

bool start_menu(Runtime& rt, const MenuStart& how) { return start_program(rt, std::string(how.file), false, how.show); }

void leave_to_menu(Runtime& rt, const MenuStart& how) {
    // The program's leave: a session's end from now on runs no other, and the menu is the leave's own.
    rt.begin_leave();
    start_menu(rt, how);
    if (how.pause > 0) rt.sleep(how.pause);
    rt.end();
}

bool second_instance_refused(Runtime& rt, std::string_view program) {
    if (rt.instance().acquire(std::string(program))) return false;
    rt.msgbox("既に同じアプリケ－ションが起動されています。", "PREVINSTANCE !", Buttons::Ok, Icon::Information);
    return true;
}

void play_refusal(Runtime& rt) { rt.sound().play("CP.WAV"); }

void show_main_again(Form& main) {
    main.show();
    main.enable();
    main.hide();
    main.disable();
    main.show();
    main.enable();
}

}  // namespace qv
