// The in-use lock: one workstation at a time uses labedit on a data folder.
#include "common/data_path.h"
#include "common/lock_records.h"
#include "common/settings_files.h"
#include "labedit/data_files.h"
#include "labedit/labedit_module.h"

namespace qv::labedit {

void Labedit::USE_LOCK_CHECK() {
    // No lock file: labedit runs unlocked until the first release creates it.
    if (!find_existing(labfile(s_, lock_files::LABEDIT))) return;
    const auto path = labfile(s_, lock_files::LABEDIT);
    const auto record = read_first_record(path, lock_record::LAYOUT);
    s_.LOCK_TEXT = record ? record->get(lock_record::LOCK_FIELD) : std::string();
    if (!s_.LOCK_TEXT.empty()) {
        rt().msgbox("現在他のネットワークが使用中です。しばらくお待ち下さい。", "ネットワーク BUSY", Buttons::Ok,
                    Icon::Exclamation);
        start_menu("menuhub.EXE ", ShowMode::NoActivate);
        rt().sleep(0.3);
        rt().end();
    }
    write_first_record(path, Record(lock_record::LAYOUT, lock_record::record(true)));
    s_.LOCK_TAKEN = true;
}

void Labedit::RELEASE_USE_LOCK() {
    write_first_record(labfile(s_, lock_files::LABEDIT), Record(lock_record::LAYOUT, lock_record::record(false)));
    s_.LOCK_TAKEN = false;
}

}  // namespace qv::labedit
