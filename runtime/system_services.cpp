// Sound and the single-instance guard.
#include "common/data_path.h"
#include "common/runtime_error.h"
#include "runtime/spawn.h"
#include "runtime/system_platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>

namespace qv {

namespace {
// A file of the folder by name, matched without regard to case ("CP.WAV" finds cp.wav); "" if none.
std::string find_in_folder(const std::string& folder, const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return {};
    auto found = find_existing(std::filesystem::path(folder) / name);
    std::error_code ec;
    return found && std::filesystem::is_regular_file(*found, ec) ? found->string() : std::string();
}
}  // namespace

SystemSound::SystemSound(std::string program_folder) : folder_(std::move(program_folder)) {}

void SystemSound::play(const std::string& file_name) {
    std::string file = find_in_folder(folder_, file_name);
    std::string player = find_executable({"/usr/bin/paplay", "/usr/bin/pw-play", "/usr/bin/aplay"});
    if (file.empty() || player.empty()) return beep();
    std::string name = player.substr(player.rfind('/') + 1);
    try {
        reap_in_background(spawn_process(player, {name, file}, "", true));
    } catch (const RuntimeError&) {
        beep();
    }
}

void SystemSound::beep() {
    if (beep_hook_) return beep_hook_();
    if (isatty(2)) (void)!write(2, "\a", 1);
}

std::string desktop_session_from(const char* wayland_display, const char* x_display) {
    std::string display;
    if (wayland_display && *wayland_display) {
        display = wayland_display;
    } else if (x_display && *x_display) {
        display = x_display;
        const std::size_t colon = display.rfind(':');
        const std::size_t dot = display.find('.', colon == std::string::npos ? 0 : colon);
        if (colon != std::string::npos && dot != std::string::npos) display.erase(dot);
    }
    for (char& c : display) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    }
    return display;
}

std::string desktop_session() { return desktop_session_from(std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY")); }

FlockInstanceGuard::FlockInstanceGuard(std::string folder, std::string session)
    : folder_(std::move(folder)), session_(std::move(session)) {}

bool FlockInstanceGuard::acquire(const std::string& program) {
    // The lock file's name is the program's name in upper case, as the original guard named it.
    std::string name;
    for (unsigned char c : program) {
        if (std::isalnum(c) || c == '-' || c == '_') name += static_cast<char>(std::toupper(c));
    }
    if (name.empty()) throw RuntimeError(err::illegal_call, "no program name for the instance guard");
    static std::mutex mutex;
    static std::set<std::pair<pid_t, std::string>> held;  // by process: a forked child holds nothing
    std::lock_guard lock(mutex);
    std::string path = folder_ + "/" + name + (session_.empty() ? "" : "@" + session_) + ".instance";
    if (held.count({getpid(), path})) return true;
    // Closed on exec, so that programs started from here do not hold the guard after we end.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) throw_errno(errno, "open " + path);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int e = errno;
        close(fd);
        if (e == EWOULDBLOCK) return false;
        throw_errno(e, "lock " + path);
    }
    held.insert({getpid(), path});  // the descriptor stays open for the process's life
    return true;
}

}  // namespace qv
