#pragma once
// A block of a file read on a background thread while a scan works through the block before it, so that
// copying the next block's bytes and examining this block's records go on at once.
#include "common/record_file.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace qv {

class BlockRead {
public:
    // Starts reading bytes [at, at + bytes) of the file open as `fd` into `block` (of at least `bytes`)
    // under a shared lock on them, tried once. The read goes through a description of the file of its own,
    // so that its lock never changes a lock that `fd` holds. `fd` must stay open until the read has ended
    // (wait, release or the destructor).
    BlockRead(int fd, std::uint64_t at, std::size_t bytes, ScanBlock block, std::size_t capacity);
    // Calls the read off (release).
    ~BlockRead();
    BlockRead(const BlockRead&) = delete;
    BlockRead& operator=(const BlockRead&) = delete;

    std::uint64_t at() const { return at_; }
    std::size_t bytes() const { return bytes_; }

    // Waits for the read. True with the bytes read in `got` (fewer at the end of the file); false when
    // the lock was refused or the read failed: the caller then reads itself, and reports what fails.
    bool wait(std::size_t& got);
    // Ends the read (one not begun is called off, one under way waited for) and hands the block back.
    ScanBlock release(std::size_t& capacity);

    struct State;

private:
    std::uint64_t at_;
    std::size_t bytes_;
    std::shared_ptr<State> state_;  // shared with the reading thread while the read is queued or under way
};

}  // namespace qv
