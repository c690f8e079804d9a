#include "common/data_path.h"
#include "common/runtime_error.h"
#include "runtime/spawn.h"
#include "runtime/system_platform.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qv {

std::string user_runtime_folder() {
    uid_t uid = getuid();
    auto owned_folder = [uid](const std::string& path) {
        struct stat st{};
        return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid;
    };
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg == '/' && owned_folder(xdg)) return xdg;
    std::string folder = "/tmp/quorvale-" + std::to_string(uid);
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) throw_errno(errno, "make " + folder);
    // Another user's folder (or a link planted in /tmp) must not receive our files.
    struct stat st{};
    if (lstat(folder.c_str(), &st) != 0) throw_errno(errno, "check " + folder);
    if (!S_ISDIR(st.st_mode) || st.st_uid != uid || (st.st_mode & 077) != 0)
        throw RuntimeError(err::permission_denied, folder + " is not this user's private folder");
    return folder;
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
    pid_t pid = spawn_process(path, {name}, folder_, false);
    if (!wait) {
        reap_in_background(pid);
        return;
    }
    // Waiting keeps the caller's windows painted and responsive.
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR)) return;
        clock_.process_pending();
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
