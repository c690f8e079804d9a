/*
 * Gives a running gtest case its own folder on disk and moves raw bytes in and out of files there.
 * The constructor names the folder from the suite and test names, empties it and creates it; the
 * destructor deletes it with whatever the test left inside.
 */
#pragma once
// A fresh folder per test under the test's working folder, removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace qv::test {

class ScratchDir {
public:
    ScratchDir() {
        // The test info is null when no test is running, so an instance must be built inside a
        // test body or fixture, not at namespace scope.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::absolute("scratch") / (std::string(info->test_suite_name()) + "." + info->name());
        // A run that was killed before the destructor may have left files under the same name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void put_bytes(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string get_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace qv::test
