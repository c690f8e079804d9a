#pragma once
// Failures of file and platform calls carry the error number that the programs' error handlers
// test for, as the original runtime reported them.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace qv {

namespace err {
inline constexpr int illegal_call = 5;  // illegal function call
inline constexpr int overflow = 6;      // a number too large for its type
inline constexpr int out_of_range = 9;  // subscript / index out of range
inline constexpr int system_call = 27;  // failed system call, lost network path
inline constexpr int file_not_found = 53;
inline constexpr int bad_file_mode = 54;
inline constexpr int path_not_found = 63;  // file or path not found
inline constexpr int permission_denied = 70;
inline constexpr int access_refused = 75;  // file access refused (held by another program)
}  // namespace err

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    // A failure of one file (a record another workstation holds), which the message that tells it can name.
    RuntimeError(int code, const std::string& what, std::filesystem::path file)
        : std::runtime_error(what), code_(code), file_(std::move(file)) {}
    int code() const noexcept { return code_; }
    const std::filesystem::path& file() const noexcept { return file_; }  // empty where no one file failed

private:
    int code_;
    std::filesystem::path file_;
};

// The error number for an errno value (one mapping for the whole system).
int error_code_from_errno(int errno_value) noexcept;

// Throws RuntimeError with the mapped code of errno_value; `what` says which operation and path.
[[noreturn]] void throw_errno(int errno_value, const std::string& what);

}  // namespace qv
