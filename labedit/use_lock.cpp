// The in-use lock: one workstation at a time uses labedit on a data folder.
#include "common/data_path.h"
#include "common/lock_records.h"
#include "common/settings_files.h"
#include "labedit/labedit_context.h"
#include "programbase/action_write.h"
#include "programbase/leaving.h"
#include "programbase/start_retry.h"

namespace qv::labedit {

void LabeditContext::USE_LOCK_CHECK(StartSteps& steps) {
    const auto path = labfile(lock_files::LABEDIT);
    // No lock file: labedit runs unlocked until the first release creates it.
    if (!find_existing(path)) return;
    // Tested and taken in one step, so that two workstations starting at the same instant cannot both
    // get in: the one that waits for the other's take finds the lock held.
    lock_record::TakeResult result;
    steps.take(lock_files::LABEDIT, [&] { result = lock_record::take(path); });
    s.LOCK_TEXT = result.found;
    if (!result.taken) {
        rt_.msgbox("現在他のネットワークが使用中です。しばらくお待ち下さい。", "ネットワーク BUSY", Buttons::Ok,
                   Icon::Exclamation);
        qv::leave_to_menu(rt_, {.file = kMenuFileBlank, .pause = 0.3});
    }
    s.LOCK_TAKEN = true;
}

void LabeditContext::write_free_lock() {
    write_first_record(labfile(lock_files::LABEDIT), Record(lock_record::LAYOUT, lock_record::record(false)));
    s.LOCK_TAKEN = false;
}

bool LabeditContext::RELEASE_USE_LOCK(Form& window) {
    return written_or_told(window, lock_files::LABEDIT, [&] { write_free_lock(); });
}

void LabeditContext::RELEASE_USE_LOCK_AT_END() {
    written_on_the_way_out({&rt_.main_form()}, lock_files::LABEDIT, [&] { write_free_lock(); });
}

}  // namespace qv::labedit
