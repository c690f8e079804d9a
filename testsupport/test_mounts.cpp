/*
 * Makes a folder refuse writes or run out of room, mostly through mounts in a private namespace,
 * and keeps in each TestMount which change its destructor must undo.
 */
#include "testsupport/test_mounts.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::testsupport {

namespace {

// Once per process: a mount namespace of its own, whose mounts do not reach the system's.
bool own_mounts() {
    // A failure is remembered too; without MS_PRIVATE on the whole tree, later mounts could
    // propagate to the parent namespace.
    static const bool own =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return own;
}

}  // namespace

std::unique_ptr<TestMount> TestMount::read_only(const std::filesystem::path& folder) {
    if (own_mounts() && ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0) {
        // The first bind call does not apply MS_RDONLY, so a remount sets it; if that fails, the
        // bind is removed again.
        if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0)
            return std::unique_ptr<TestMount>(new TestMount(folder, Kind::Mount));
        ::umount(folder.c_str());
    }
    if (::geteuid() != 0 && ::chmod(folder.c_str(), 0555) == 0)
        return std::unique_ptr<TestMount>(new TestMount(folder, Kind::Mode));
    return nullptr;
}

std::unique_ptr<TestMount> TestMount::small(const std::filesystem::path& folder, int kilobytes, int files) {
    const std::string options = "size=" + std::to_string(kilobytes) + "k,nr_inodes=" + std::to_string(files);
    if (own_mounts() && ::mount("qv-test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0)
        return std::unique_ptr<TestMount>(new TestMount(folder, Kind::Mount));
    return nullptr;
}

TestMount::~TestMount() {
    // MNT_DETACH detaches the mount even while files in it are open.
    if (kind_ == Kind::Mount) ::umount2(folder_.c_str(), MNT_DETACH);
    if (kind_ == Kind::Mode) ::chmod(folder_.c_str(), 0755);
}

}  // namespace qv::testsupport
