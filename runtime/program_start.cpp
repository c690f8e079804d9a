/*
 * Turns one start failure, a program that is not found, into a message box and a false result,
 * while any other RuntimeError keeps travelling up to the caller.
 */
#include "runtime/program_start.h"

#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "runtime/runtime.h"

namespace qv {

std::string not_installed_message(const std::string& file_name) {
    std::string name = normalise_program_name(file_name);
    if (name.empty()) name = trimmed(file_name);  // a request that names no program: as it was written
    return name + " はインストールされていません。";
}

void report_not_installed(Runtime& rt, const std::string& file_name, Form* owner) {
    rt.msgbox(not_installed_message(file_name), "エラー", Buttons::Ok, Icon::Exclamation, owner);
}

bool start_program(Runtime& rt, const std::string& file_name, bool wait, ShowMode show, Form* owner) {
    try {
        rt.programs().start(file_name, wait, show);
        return true;
    } catch (const RuntimeError& e) {
        if (e.code() != err::file_not_found) throw;
    }
    // Reached only from the file-not-found case, and outside the catch block, so the exception is
    // already released when the message box opens.
    report_not_installed(rt, file_name, owner);
    return false;
}

}  // namespace qv
