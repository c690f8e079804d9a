#include "common/data_path.h"
#include "common/runtime_error.h"
#include "runtime/spawn.h"
#include "runtime/system_platform.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace qv {

namespace {

// `path` when it is a folder of this user that no one else may enter: made when missing, a link (planted
// in /tmp) or another user's folder is no such folder.
bool private_folder(const std::string& path, uid_t uid, bool make) {
    if (make && mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & 077) == 0;
}

}  // namespace

std::string user_runtime_folder_from(const char* xdg_runtime_dir, const std::string& tmp_folder,
                                     const std::string& home) {
    const uid_t uid = getuid();
    if (xdg_runtime_dir && *xdg_runtime_dir == '/') {
        struct stat st {};
        if (lstat(xdg_runtime_dir, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid) return xdg_runtime_dir;
    }
    const std::string shared = tmp_folder + "/quorvale-" + std::to_string(uid);
    if (private_folder(shared, uid, true)) return shared;
    // /tmp/quorvale-<uid> taken by another user (or a link): a private folder in the home instead.
    const std::string own = home + "/.quorvale-run";
    if (!home.empty() && home[0] == '/' && private_folder(own, uid, true)) return own;
    throw RuntimeError(err::permission_denied, "no private folder for this user's running programs: " + shared +
                                                   " belongs to another user and " + own + " cannot be made");
}

std::string user_runtime_folder() {
    const char* home = std::getenv("HOME");
    return user_runtime_folder_from(std::getenv("XDG_RUNTIME_DIR"), "/tmp", home ? home : "");
}

std::string program_folder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path().string();
    return exe.parent_path().string();
}

SystemProgramStarter::SystemProgramStarter(std::string program_folder, Clock& clock)
    : folder_(std::move(program_folder)), clock_(clock) {}

std::string SystemProgramStarter::resolve(const std::string& file_name) const {
    std::string name = normalise_program_name(file_name);
    if (name.empty()) throw RuntimeError(err::file_not_found, "no program named \"" + file_name + "\"");
    // Program folders copied from Windows mix the case of names.
    auto found = find_existing(std::filesystem::path(folder_) / name);
    std::error_code ec;
    if (!found || !std::filesystem::is_regular_file(*found, ec))
        throw RuntimeError(err::file_not_found, "program not installed: " + name);
    return found->string();
}

void SystemProgramStarter::start(const std::string& file_name, bool wait, ShowMode) {
    std::string path = resolve(file_name);
    std::string name = path.substr(path.rfind('/') + 1);
    pid_t pid = spawn_process(path, {name}, folder_, false,
                              session_ending() ? SessionManager::LeftOut : SessionManager::Inherited);
    if (!wait) {
        reap_in_background(pid);
        return;
    }
    // Waiting keeps the caller's windows painted and responsive. Once the wait is ended (the session's end), the
    // program is left to end on its own, reaped in the background while this one still runs.
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR)) return;
        if (!session_ending()) clock_.process_pending();
        if (session_ending()) {
            reap_in_background(pid);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void SystemProgramStarter::open_document(const std::string& path) {
    std::string opener = find_executable({"/usr/bin/xdg-open", "/usr/local/bin/xdg-open", "/bin/xdg-open"});
    if (opener.empty()) throw RuntimeError(err::file_not_found, std::string(kDocumentOpener) + " is not installed");
    // An absolute path, so that no name can be read as an option of the opener.
    std::string target = path;
    if (target.empty() || target[0] != '/') target = folder_ + "/" + target;
    reap_in_background(spawn_process(opener, {kDocumentOpener, target}, folder_, true));
}

}  // namespace qv
