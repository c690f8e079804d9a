#include "labedit/labedit_context.h"

#include "common/cp932.h"
#include "common/numbers.h"
#include "programbase/leaving.h"
#include "programbase/storable_text.h"

namespace qv::labedit {

LabeditContext::LabeditContext(Runtime& runtime, std::filesystem::path program_folder)
    : env(std::move(program_folder)), rt_(runtime) {}

double LabeditContext::row_limit() const { return val(s.settings.ROW_LIMIT); }

bool LabeditContext::report_b4() const { return val(s.PAPER_CHOICE) == 1; }

bool LabeditContext::loadable(std::string_view resource) const {
    return rt_.resources().find(std::string(resource)) != nullptr;
}

void LabeditContext::refuse() const { play_refusal(rt_); }

bool LabeditContext::storable(const std::string& typed) const { return storable_or_told(rt_, typed); }

void LabeditContext::drop_always_on_top() const {
    for (const char* name : {"MAINFORM", "FORM3", "FORM4", "FORM5", "FORM6", "FORM7", "FORM9"})
        if (Form* form = rt_.find_form(name)) form->set_always_on_top(false);
}

// The lock is freed first, on the one busy retry: a lock record still held elsewhere is told, and labedit stays
// with its lock, for another try. A log-off cannot be answered and is never cancelled: the lock still held is
// told to no one and stays for the menu's lock release.
void LabeditContext::leave_to_menu(CloseReason reason) {
    if (reason == CloseReason::LogOff) RELEASE_USE_LOCK_AT_END();
    else if (!RELEASE_USE_LOCK(rt_.main_form())) return;
    qv::leave_to_menu(rt_, {.file = kMenuFileBlank});
}

void LabeditContext::release_taken_lock_at_end() {
    if (s.LOCK_TAKEN) RELEASE_USE_LOCK_AT_END();
}

}  // namespace qv::labedit
