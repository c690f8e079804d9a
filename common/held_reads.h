#pragma once
// Reads of a data folder's files that meet a record another workstation holds: the read refused is made
// again by the program's busy retry, that record alone, so that the reader goes on from it; a record still
// held after it ends the reading, naming its file (HeldInScan), and the program tells it and goes on.
#include "common/layout.h"
#include "common/runtime_error.h"
#include "common/visit_reader.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace qv {

// A record of a data folder's file that another workstation still held after the busy retry: the reading
// ends with it and gives no result, so that nothing is built on what it could not read.
class HeldInScan : public UnreadableRecord {
public:
    using UnreadableRecord::UnreadableRecord;
};

// The reads of one reader of `folder`'s files, made again by `retry` where refused (empty: a held record
// is HeldInScan at once). Both are referred to, not copied: they outlive the reads.
class HeldRecordReads {
public:
    HeldRecordReads(const std::filesystem::path& folder, const BusyRetry& retry) : folder_(folder), retry_(retry) {}
    // A temporary would be gone before the reads.
    HeldRecordReads(std::filesystem::path&&, const BusyRetry&) = delete;
    HeldRecordReads(const std::filesystem::path&, BusyRetry&&) = delete;
    HeldRecordReads(std::filesystem::path&&, BusyRetry&&) = delete;

    // `read` of a record of `file`.
    template <class Read>
    auto operator()(const Layout& file, Read&& read) const -> decltype(read()) {
        try {
            return read();
        } catch (const RuntimeError& e) {
            if (e.code() != err::access_refused) throw;
            return again(file, read, e);
        }
    }

private:
    template <class Read>
    auto again(const Layout& file, Read& read, const RuntimeError& refused) const -> decltype(read()) {
        if (!retry_) throw HeldInScan(refused, folder_ / file.name);
        std::optional<decltype(read())> got;
        try {
            retry_([&] { got.emplace(read()); });
        } catch (const RuntimeError& e) {
            if (e.code() == err::access_refused) throw HeldInScan(e, folder_ / file.name);
            throw;
        }
        return std::move(*got);
    }

    const std::filesystem::path& folder_;
    const BusyRetry& retry_;
};

}  // namespace qv
