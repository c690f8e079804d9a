#pragma once
// A read-only share for the tests: `body` runs in a forked child that sees `folder` mounted read-only.
// Tests run as root, whom file modes do not stop, so a private read-only bind mount is used; where
// mounts are not permitted, the folder and its files lose their write permission instead. The child's
// result is its exit status (0 for success, 99 for an exception; -1 when it did not exit).
#include <filesystem>
#include <functional>

namespace qv::testsupport {

int on_read_only_share(const std::filesystem::path& folder, const std::function<int()>& body);

}  // namespace qv::testsupport
