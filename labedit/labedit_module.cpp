/*
 * Builds labedit's windows around one shared context, then registers the form resources and binds
 * FORM4's close request.
 */
#include "labedit/labedit_module.h"

namespace qv::labedit {

// cx_ is declared before the windows, so it exists when they receive it.
Labedit::Labedit(Runtime& runtime, std::filesystem::path program_folder)
    : Module(runtime), cx_(runtime, std::move(program_folder)), list_(*this, cx_), entry_(*this, cx_, list_),
      comment_master_(*this, cx_), report_comments_(*this, cx_), remarks_(*this, cx_),
      comment_refresh_(*this, cx_, entry_), entry_focus_(*this, cx_), reference_popup_(*this, cx_) {
    register_forms(runtime.resources());
    handlers<Labedit>({
        {"FORM4_QUERYCLOSE", &Labedit::FORM4_QUERYCLOSE},
    });
}

}  // namespace qv::labedit
