#pragma once
// A demonstration folder as a clinic's machine holds it in the page cache. The builder writes its files
// record by record, and the kernel then serves them from small cache pieces several times slower than
// the same bytes once read back or copied; a clinic's folder is filled into the cache by reading. A bench
// therefore runs on a copy of the built folder written in large blocks, and says how fast it reads.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace bench_support {

namespace cached_copy_detail {

inline constexpr std::size_t kBlock = std::size_t{1} << 20;

// Copies one file in 1 MB reads and writes.
inline void copy_file(const std::filesystem::path& from, const std::filesystem::path& to, std::vector<char>& buffer) {
    const auto failed = [&] {
        throw std::filesystem::filesystem_error("copy", from, to, std::error_code(errno, std::generic_category()));
    };
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) failed();
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) failed();
    for (ssize_t got; (got = ::read(in, buffer.data(), buffer.size())) > 0;) {
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer.data() + done, static_cast<std::size_t>(got - done));
            if (put <= 0) failed();
            done += put;
        }
    }
    ::close(in);
    ::close(out);
}

// The bytes of a file read in 1 MB blocks, and the time it took.
inline std::pair<std::size_t, double> timed_read(const std::filesystem::path& file) {
    std::vector<char> buffer(kBlock);
    const auto start = std::chrono::steady_clock::now();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t bytes = 0;
    for (ssize_t got; fd >= 0 && (got = ::read(fd, buffer.data(), buffer.size())) > 0;)
        bytes += static_cast<std::size_t>(got);
    if (fd >= 0) ::close(fd);
    return {bytes, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

}  // namespace cached_copy_detail

// The copy of the built folder `built` ("<built>-read" beside it), made again whenever the folder was
// built after it; its visit file's read speed is told on stderr.
inline std::filesystem::path cached_copy(const std::filesystem::path& built) {
    namespace fs = std::filesystem;
    using namespace cached_copy_detail;
    const fs::path copy = built.parent_path() / (built.filename().string() + "-read");
    const fs::path done = copy / ".copied";  // written last: the copy is whole
    std::error_code ec;
    const auto built_at = fs::last_write_time(built / "LABFILES" / "DATA", ec);
    if (ec || !fs::exists(done) || fs::last_write_time(done) < built_at) {
        fs::remove_all(copy);
        fs::create_directories(copy);
        std::vector<char> buffer(kBlock);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
            const fs::path to = copy / fs::relative(entry.path(), built);
            if (entry.is_directory()) fs::create_directories(to);
            else if (entry.is_regular_file()) copy_file(entry.path(), to, buffer);
        }
        const int mark = ::open(done.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (mark >= 0) ::close(mark);
    }
    const auto [bytes, seconds] = timed_read(copy / "LABFILES" / "DATA");
    std::fprintf(stderr, "%s: DATA (%.0f MB) read at %.1f GB/s\n", copy.c_str(), static_cast<double>(bytes) / 1e6,
                 seconds > 0 ? static_cast<double>(bytes) / seconds / 1e9 : 0.0);
    return copy;
}

}  // namespace bench_support
