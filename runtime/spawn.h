#pragma once
// Starting processes with exec and an argument vector: no shell ever sees the arguments.
#include <sys/types.h>
#include <string>
#include <vector>

namespace qv {

// Starts `path` with `argv` (argv[0] included) in `cwd` ("" = the current folder). quiet: standard
// output and error go to /dev/null. Throws RuntimeError (mapped from errno) when the program cannot
// be executed.
pid_t spawn_process(const std::string& path, const std::vector<std::string>& argv, const std::string& cwd, bool quiet);

// Reaps a process that nobody waits for, so that it leaves no zombie.
void reap_in_background(pid_t pid);

// The first of the candidates that is an executable file, or "".
std::string find_executable(const std::vector<std::string>& candidates);

}  // namespace qv
