#pragma once
// Random access to the records of a visit file for reads that mostly go downwards (the companion
// files beside a scan of DATA, a visit chain).
#include "common/layout.h"
#include "common/record_file.h"

#include <cstddef>
#include <optional>

namespace qv {

// Random access to one visit file through a small block cache, for reads that mostly go downwards.
// A walk down the file reads ever larger blocks (up to 1 MB), so that reading most records of a long
// stretch takes few reads and reading a few scattered records reads little.
// A record the file does not hold (a companion file shorter than DATA, or missing) reads as a blank record.
class VisitFileReader {
public:
    VisitFileReader(const RecordFile& file, const Layout& layout, std::size_t block_records = 64);
    // A file that is missing (nothing) holds no records: every record reads as blank.
    VisitFileReader(const std::optional<RecordFile>& file, const Layout& layout, std::size_t block_records = 64);
    // The record's bytes, valid until the next call; nothing when the file does not hold it.
    std::optional<RecordView> find(long record);
    // The record, or a blank record when the file does not hold it.
    RecordView at(long record);
    // No record below `record` will be asked for: no block reaches below it.
    void reads_none_below(std::size_t record) { lowest_ = record; }

private:
    // The records of a block of the walk's run-th step.
    std::size_t block_records(std::size_t run) const;

    const RecordFile* file_;
    const Layout* layout_;
    std::size_t block_records_;      // records of a first block
    std::size_t max_block_records_;  // records of a block at most
    std::size_t whole_records_;
    std::optional<RecordScanner> scanner_;  // reads the block last read
    std::size_t low_ = 0;                   // the lowest record of that block
    std::size_t run_ = 0;                   // blocks read since the walk down the file began
    std::size_t lowest_ = 1;                // the lowest record that a block reaches
    Record blank_;
};

}  // namespace qv
