#pragma once
// Descriptor-level helpers that the record and text files share: an owned descriptor, and a write that
// leaves no half record or half line behind when the disk fills.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>

namespace qv {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset();

private:
    int fd_;
};

enum class WriteAt { offset, end };  // a positioned write, or a write of an O_APPEND descriptor

// Writes all of `bytes`. On a failure (a full disk) the bytes this call added past `old_size` are cut off
// again, unless another writer has extended the file beyond them meanwhile, and RuntimeError is thrown.
void write_whole(int fd, std::string_view bytes, WriteAt where, std::uint64_t offset, std::uint64_t old_size,
                 const std::filesystem::path& path);

// The size of the open file.
std::uint64_t file_size(int fd, const std::filesystem::path& path);

}  // namespace qv
