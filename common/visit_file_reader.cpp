#include "common/visit_file_reader.h"

#include <algorithm>

namespace qv {

namespace {

constexpr std::size_t kLargestBlockBytes = std::size_t{1} << 20;

std::size_t largest_block(std::size_t first_block, std::size_t record_length) {
    return std::max(first_block, kLargestBlockBytes / record_length);
}

}  // namespace

VisitFileReader::VisitFileReader(const RecordFile& file, const Layout& layout, std::size_t block_records)
    : file_(&file), layout_(&layout), block_records_(std::max<std::size_t>(block_records, 1)),
      max_block_records_(largest_block(block_records_, file.record_length())),
      whole_records_(file.whole_record_count()), blank_(layout) {}

VisitFileReader::VisitFileReader(const std::optional<RecordFile>& file, const Layout& layout, std::size_t block_records)
    : file_(file ? &*file : nullptr), layout_(&layout), block_records_(std::max<std::size_t>(block_records, 1)),
      max_block_records_(file ? largest_block(block_records_, file->record_length()) : block_records_),
      whole_records_(file ? file->whole_record_count() : 0), blank_(layout) {}

std::size_t VisitFileReader::block_records(std::size_t run) const {
    std::size_t records = block_records_;
    for (std::size_t k = 1; k < run && records < max_block_records_; ++k) records *= 2;
    return std::min(records, max_block_records_);
}

std::optional<RecordView> VisitFileReader::find(long record) {
    if (record < 1 || static_cast<std::size_t>(record) > whole_records_) return std::nullopt;
    const auto n = static_cast<std::size_t>(record);
    // A block is read from the record asked for downwards; a record inside it is reached by stepping on.
    if (scanner_ && n <= scanner_->number() && n >= low_) {
        while (scanner_->number() > n) scanner_->next();
        return scanner_->view();
    }
    // A record below the block and at most a first block's length under it continues a walk down the
    // file: from the third block of the walk on, each block is twice the one before.
    const bool walks_on = scanner_ && n < low_ && n + block_records_ >= low_;
    run_ = walks_on ? run_ + 1 : 0;
    const std::size_t records = block_records(run_);
    low_ = std::max(n > records ? n - records + 1 : 1, std::min(lowest_, n));
    scanner_.emplace(*file_, *layout_, RecordScanner::Order::down, low_, n, records * file_->record_length());
    scanner_->next();
    return scanner_->view();
}

RecordView VisitFileReader::at(long record) {
    if (auto view = find(record)) return *view;
    return blank_.view();
}

}  // namespace qv
