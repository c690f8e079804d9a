#include "labedit/labedit_module.h"

namespace qv::labedit {

Labedit::Labedit(Runtime& runtime, std::filesystem::path program_folder)
    : Module(runtime), cx_(runtime, std::move(program_folder)), list_(*this, cx_), entry_(*this, cx_, list_) {
    register_forms(runtime.resources());
    handlers<Labedit>({
        {"FORM4_QUERYCLOSE", &Labedit::FORM4_QUERYCLOSE},
    });
}

}  // namespace qv::labedit
