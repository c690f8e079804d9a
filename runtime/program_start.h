#pragma once
// Starting a sibling program the way a person should see it: a program that is not installed is
// named in one message, and the caller goes on as before the press.
#include "runtime/platform.h"

#include <string>

namespace qv {

class Form;
class Runtime;

// "rosterpick はインストールされていません。": the program a start request names, by its bare name.
std::string not_installed_message(const std::string& file_name);

// Shows that message (title "エラー", OK).
void report_not_installed(Runtime& rt, const std::string& file_name, Form* owner = nullptr);

// Starts a program as ProgramStarter::start does. A program that is not installed (error 53) is
// reported by report_not_installed and gives false; every other failure passes to the caller.
bool start_program(Runtime& rt, const std::string& file_name, bool wait, ShowMode show = ShowMode::NoActivate,
                   Form* owner = nullptr);

}  // namespace qv
