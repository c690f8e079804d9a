#include "common/visit_file_reader.h"

namespace qv {

VisitFileReader::VisitFileReader(const RecordFile& file, const Layout& layout, std::size_t block_records)
    : file_(&file), layout_(&layout), block_records_(block_records), whole_records_(file.whole_record_count()),
      blank_(layout) {}

VisitFileReader::VisitFileReader(const std::optional<RecordFile>& file, const Layout& layout, std::size_t block_records)
    : file_(file ? &*file : nullptr), layout_(&layout), block_records_(block_records),
      whole_records_(file ? file->whole_record_count() : 0), blank_(layout) {}

std::optional<RecordView> VisitFileReader::find(long record) {
    if (record < 1 || static_cast<std::size_t>(record) > whole_records_) return std::nullopt;
    const auto n = static_cast<std::size_t>(record);
    // The scanner reads blocks downwards from high_. A record in its current block or the next one down
    // is reached by stepping on, which reads no more than a new scanner would and keeps its buffer; a
    // record further down (or above) starts a new scanner there.
    const bool reachable = scanner_ && n <= scanner_->number() && n + block_records_ >= block_low(scanner_->number());
    if (!reachable) {
        high_ = n;
        scanner_.emplace(*file_, *layout_, RecordScanner::Order::down, 1, n, block_records_ * file_->record_length());
        scanner_->next();
    }
    while (scanner_->number() > n) scanner_->next();
    return scanner_->view();
}

std::size_t VisitFileReader::block_low(std::size_t current) const {
    const std::size_t blocks_above = (high_ - current) / block_records_;
    const std::size_t top = high_ - blocks_above * block_records_;
    return top > block_records_ ? top - block_records_ + 1 : 1;
}

RecordView VisitFileReader::at(long record) {
    if (auto view = find(record)) return *view;
    return blank_.view();
}

}  // namespace qv
