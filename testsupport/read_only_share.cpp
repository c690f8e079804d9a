/*
 * Runs the body in a child process that sees the folder read-only, by a private bind mount or else
 * by mode bits.
 */
#include "testsupport/read_only_share.h"

#include "testsupport/child_process.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

namespace qv::testsupport {

int on_read_only_share(const std::filesystem::path& folder, const std::function<int()>& body) {
    test::ChildProcess child([&] {
        // A bind mount turns read-only only through the second, remounting call. MS_PRIVATE comes
        // first so that neither mount spreads to the parent's namespace.
        if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
            ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0) {
            return body();
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) ::chmod(entry.path().c_str(), 0444);
        ::chmod(folder.c_str(), 0555);
        return body();
    });
    const int status = child.wait();
    ::chmod(folder.c_str(), 0755);
    return status;
}

}  // namespace qv::testsupport
