// The in-use lock: one workstation at a time uses labedit on a data folder.
#include "common/data_path.h"
#include "common/lock_records.h"
#include "common/settings_files.h"
#include "labedit/labedit_context.h"
#include "programbase/leaving.h"

namespace qv::labedit {

void LabeditContext::USE_LOCK_CHECK() {
    const auto path = labfile(lock_files::LABEDIT);
    // No lock file: labedit runs unlocked until the first release creates it.
    if (!find_existing(path)) return;
    const auto record = read_first_record(path, lock_record::LAYOUT);
    s.LOCK_TEXT = record ? record->get(lock_record::LOCK_FIELD) : std::string();
    if (!s.LOCK_TEXT.empty()) {
        rt_.msgbox("現在他のネットワークが使用中です。しばらくお待ち下さい。", "ネットワーク BUSY", Buttons::Ok,
                   Icon::Exclamation);
        qv::leave_to_menu(rt_, {.file = kMenuFileBlank, .pause = 0.3});
    }
    write_first_record(path, Record(lock_record::LAYOUT, lock_record::record(true)));
    s.LOCK_TAKEN = true;
}

void LabeditContext::RELEASE_USE_LOCK() {
    write_first_record(labfile(lock_files::LABEDIT), Record(lock_record::LAYOUT, lock_record::record(false)));
    s.LOCK_TAKEN = false;
}

}  // namespace qv::labedit
