#pragma once
// Starting processes with exec and an argument vector: no shell ever sees the arguments.
#include <sys/types.h>
#include <string>
#include <vector>

namespace qv {

// Whether a program started joins the desktop's session manager, as it does through the SESSION_MANAGER it inherits.
// One started once the session is ending (the menu a leave starts) is left out: a manager that has sent its round of
// ends would wait for it to end, the shutdown held up by a program that was never told.
enum class SessionManager { Inherited, LeftOut };

// Starts `path` with `argv` (argv[0] included) in `cwd` ("" = the current folder), with this program's environment
// (SESSION_MANAGER left out where `manager` says so). quiet: standard output and error go to /dev/null. Throws
// RuntimeError (mapped from errno) when the program cannot be executed.
pid_t spawn_process(const std::string& path, const std::vector<std::string>& argv, const std::string& cwd, bool quiet,
                    SessionManager manager = SessionManager::Inherited);

// Reaps a process that nobody waits for, so that it leaves no zombie.
void reap_in_background(pid_t pid);

// The first of the candidates that is an executable file, or "".
std::string find_executable(const std::vector<std::string>& candidates);

}  // namespace qv
