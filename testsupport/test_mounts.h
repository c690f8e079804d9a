#pragma once
// File systems that fail as real ones do, for the tests of what a program does when it cannot write: a
// folder made read-only, or a small file system with no room or no inode left. Tests run as root, whom
// file modes do not stop, so these are mounts: the test process moves once into a mount namespace of its
// own, so that no other process sees them and they vanish with it at the latest.
#include <filesystem>
#include <memory>
#include <string>

namespace qv::testsupport {

class TestMount {
public:
    // `folder` (it must exist) mounted read-only over itself; where mounts are not permitted, a user
    // other than root gets the folder's write permission taken away instead. Null when neither works.
    static std::unique_ptr<TestMount> read_only(const std::filesystem::path& folder);
    // An empty file system of `kilobytes` with room for `files` files (its own folder is one) over
    // `folder`; null where mounts are not permitted.
    static std::unique_ptr<TestMount> small(const std::filesystem::path& folder, int kilobytes, int files);

    ~TestMount();  // the folder as it was
    // False where the folder only lost its write permission (which root would not notice).
    bool refuses_root() const { return kind_ == Kind::Mount; }
    TestMount(const TestMount&) = delete;
    TestMount& operator=(const TestMount&) = delete;

private:
    enum class Kind { Mount, Mode };
    TestMount(std::filesystem::path folder, Kind kind) : folder_(std::move(folder)), kind_(kind) {}
    std::filesystem::path folder_;
    Kind kind_;
};

}  // namespace qv::testsupport
