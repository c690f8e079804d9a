#include "common/visit_scan.h"

#include "common/cp932.h"
#include "common/data_path.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "common/split_text.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

namespace qv {

namespace {

bool single_byte_only(std::string_view cp932) {
    for (unsigned char b : cp932)
        if (b >= 0x80 && (b < 0xA1 || b > 0xDF)) return false;
    return true;
}

constexpr std::string_view kNoNameTail = "          ";

// Eight bytes at a time: the high bit of each byte that a test marks. A word is loaded in the machine's
// order and the byte after a byte is found by shifting towards the high end (`m << 8` in look()), which
// holds where the byte at the lower address is the lower one.
static_assert(std::endian::native == std::endian::little, "the name searches read words little-endian");
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHigh = 0x8080808080808080ull;
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;

std::uint64_t load8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}
// The bytes of w that are zero.
std::uint64_t zero_bytes(std::uint64_t w) { return ~(((w & kLow7) + kLow7) | w | kLow7); }
// The bytes of w that are no single-byte character (ASCII, half-width kana): the first bytes of
// double-byte characters among them.
std::uint64_t non_single_bytes(std::uint64_t w) {
    const std::uint64_t x = w & kLow7;
    const std::uint64_t kana = (x + (0x80 - 0x21) * kOnes) & ~(x + 0x20 * kOnes);  // 0xA1-0xDF
    return w & kHigh & ~kana;
}

}  // namespace

// What a name search looks for in the stored bytes: the key's first two bytes side by side (its first
// byte alone for a key of one byte). A key that begins with a blank is looked for in every name.
NameKeyStart::NameKeyStart(std::string_view key)
    : any(key.empty() || key.front() == ' '), pair(key.size() >= 2),
      first(kOnes * static_cast<unsigned char>(key.empty() ? 0 : key[0])),
      second(kOnes * static_cast<unsigned char>(pair ? key[1] : 0)) {}

NameKeyStart::Look NameKeyStart::look(std::string_view bytes) const {
    Look found;
    if (bytes.size() < 8) {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            found.non_single = found.non_single || (b >= 0x80 && (b < 0xA1 || b > 0xDF));
            found.start =
                found.start ||
                (b == (first & 0xFF) &&
                 (!pair || (i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) == (second & 0xFF))));
        }
        return found;
    }
    // Words seven bytes apart, the last one ending with the bytes: every two neighbouring bytes lie in one.
    std::uint64_t starts = 0, non_single = 0;
    for (std::size_t at = 0;; at = std::min(at + 7, bytes.size() - 8)) {
        const std::uint64_t w = load8(bytes.data() + at);
        const std::uint64_t m = zero_bytes(w ^ first);
        starts |= pair ? (m << 8) & zero_bytes(w ^ second) : m;
        non_single |= non_single_bytes(w);
        if (at + 8 >= bytes.size()) break;
    }
    return {starts != 0, non_single != 0};
}

bool NameKeyStart::joined_may_hold(std::string_view head, const Look& in_head, const Look& in_tail) const {
    // The joined bytes are the head's, blanks and the tail's, in that order; across the join the head's
    // last byte is the key's first.
    return any || in_head.start || in_tail.start ||
           (pair && !head.empty() && static_cast<unsigned char>(head.back()) == (first & 0xFF));
}

namespace {

// The visit files beside DATA that a scan reads, each opened once; a missing file reads blank.
class BesideFiles {
public:
    BesideFiles(const std::filesystem::path& folder, const HeldRecordReads& reads) : folder_(folder), reads_(reads) {}

    // `lowest`: the lowest record that the scan may read.
    void add(const Layout& layout, std::size_t block_records, std::size_t lowest) {
        if (&layout == &data_file::LAYOUT || find(layout)) return;
        auto e =
            std::make_unique<Entry>(Entry{&layout, open_existing(folder_ / layout.name, layout.record_length), {}});
        e->reader.emplace(e->file, layout, block_records);
        e->reader->reads_none_below(lowest);
        entries_.push_back(std::move(e));
    }
    // Record r of the file (DATA's own record for DATA).
    RecordView at(const Layout* layout, long r, const RecordView& data) {
        if (layout == nullptr || layout == &data_file::LAYOUT) return data;
        Entry& e = *find(*layout);
        return reads_(*layout, [&] { return e.reader->at(r); });
    }

private:
    struct Entry {
        const Layout* layout;
        std::optional<RecordFile> file;
        std::optional<VisitFileReader> reader;  // reads `file`, which stays in place
    };
    Entry* find(const Layout& layout) {
        for (auto& e : entries_)
            if (e->layout == &layout) return e.get();
        return nullptr;
    }
    std::filesystem::path folder_;
    const HeldRecordReads& reads_;
    std::vector<std::unique_ptr<Entry>> entries_;
};

// The bytes that the row layout's values of a visit take at most.
std::size_t value_bytes(list_row::RowLayout row) {
    std::size_t bytes = 0;
    for (const list_row::Column& c : row)
        if (c.source.field) bytes += c.source.field->width;
    return bytes;
}

// The row layout's values of visit r.
void collect(CollectedVisit& v, list_row::RowLayout row, const RecordView& data, BesideFiles& files) {
    for (const list_row::Column& column : row) {
        const list_row::Source& source = column.source;
        if (!source.field) {
            v.add({});
            continue;
        }
        const RecordView record = files.at(source.file, v.record, data);
        const std::string_view bytes = trim_cp932(record.cp932(*source.field, source.index));
        // A name's first part ends where a character ends: its second part holds the rest.
        v.add(source.field == &data_file::KANJI_NAME_1 ? head_cp932(bytes) : bytes);
    }
}

// The visits a scan will most likely list, so that the list is not moved while it grows.
std::size_t expected_visits(const ScanSpec& spec, double row_limit) {
    if (spec.records) return std::min(spec.records->size(), MAX_LISTED);
    if (spec.window == ScanWindow::None) return 0;
    if (!(row_limit > 1)) return 1;
    return static_cast<std::size_t>(std::min(row_limit, static_cast<double>(MAX_LISTED)));
}

}  // namespace

void CollectedVisit::add(std::string_view value) {
    const std::size_t from = columns_ == 0 ? 0 : ends_[columns_ - 1];
    if (columns_ == ends_.size() || value.size() > bytes_.size() - from) {
        throw RuntimeError(err::illegal_call, "a list row's values beyond " + std::to_string(bytes_.size()) + " bytes");
    }
    if (!value.empty()) std::memcpy(bytes_.data() + from, value.data(), value.size());
    ends_[columns_++] = static_cast<std::uint16_t>(from + value.size());
}

std::string_view kana_text(const VisitView& visit, std::string& buffer) {
    join_cp932(split_texts::KANA_NAME, visit.data.cp932(data_file::KANA_NAME_1),
               visit.tuke_2021 ? visit.tuke_2021->cp932(tuke_2021::KANA_NAME_2) : kNoNameTail, buffer);
    // Names stored in half-width kana (the usual case) need no decoding.
    if (!single_byte_only(buffer)) buffer = to_cp932(trimmed(to_half_width(cp932_to_utf8(buffer))));
    return buffer;
}

std::string_view kanji_text(const VisitView& visit, std::string& buffer) {
    // Joined as a name is, which trims it.
    join_cp932(split_texts::KANJI_NAME, visit.data.cp932(data_file::KANJI_NAME_1),
               visit.tuke_2021 ? visit.tuke_2021->cp932(tuke_2021::KANJI_NAME_2) : kNoNameTail, buffer);
    return buffer;
}

bool KanaNameTest::operator()(const VisitView& visit) {
    const std::string_view head = visit.data.cp932(data_file::KANA_NAME_1);
    const std::string_view tail = visit.tuke_2021 ? visit.tuke_2021->cp932(tuke_2021::KANA_NAME_2) : kNoNameTail;
    // A name stored in half-width kana is compared as it is joined; one with double-byte characters is
    // converted first, so only the whole test can tell.
    const NameKeyStart::Look in_head = start_.look(head), in_tail = start_.look(tail);
    if (!in_head.non_single && !in_tail.non_single && !start_.joined_may_hold(head, in_head, in_tail)) return false;
    return cp932_contains(kana_text(visit, name_), key_);
}

bool KanjiNameTest::operator()(const VisitView& visit) {
    const std::string_view head = visit.data.cp932(data_file::KANJI_NAME_1);
    const std::string_view tail = visit.tuke_2021 ? visit.tuke_2021->cp932(tuke_2021::KANJI_NAME_2) : kNoNameTail;
    if (!start_.joined_may_hold(head, start_.look(head), start_.look(tail))) return false;
    return cp932_contains(kanji_text(visit, name_), key_);
}

namespace {

// The double-byte characters that the character set holds twice (a vendor's row beside the standard one),
// each with the form that decoding and encoding again give it.
const std::vector<std::pair<std::string, std::string>>& second_forms() {
    static const std::vector<std::pair<std::string, std::string>> forms = [] {
        std::vector<std::pair<std::string, std::string>> found;
        for (int lead : {0x81, 0x87, 0xED, 0xEE, 0xFA, 0xFB, 0xFC}) {
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
                std::string canonical = to_cp932(cp932_to_utf8(pair));
                if (canonical != pair) found.emplace_back(pair, std::move(canonical));
            }
        }
        return found;
    }();
    return forms;
}

bool ordinary_single_byte(int b) { return (b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF); }

}  // namespace

ConvertedKeyProbe::ConvertedKeyProbe(std::string_view key,
                                     const std::function<std::string(std::string_view)>& convert) {
    // The conversion trims its result, so that what converts into a blank of either width is one only
    // where text follows it: a key beginning with a blank is looked for in every text.
    constexpr std::string_view kFullWidthBlank = "\x81\x40";
    if (key.empty() || key.front() == ' ' || key.starts_with(kFullWidthBlank)) {
        always_ = true;
        return;
    }
    first_ = std::string(key.substr(0, cp932_char_length(key, 0)));
    auto makes_first = [&](std::string_view stored) { return convert(stored).starts_with(first_); };
    // Bytes that are no character (a control byte, a lone first half, a code the character set leaves
    // free) convert into a mark of their own: a key that begins with it is looked for in every text.
    for (std::string_view odd : {"\x01", "\x7F", "\x80", "\xA0", "\xFD", "\x81", "\x85\x40", "\xF0\x40"})
        if (makes_first(odd)) always_ = true;
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        if (ordinary_single_byte(b) && makes_first(std::string_view(&c, 1))) bytes_[static_cast<std::size_t>(b)] = true;
    }
    // A sequence that converts into one character (a kana and its voiced mark) begins with that
    // character's half-width form.
    const std::string half = to_cp932(to_half_width(cp932_to_utf8(first_)));
    if (!half.empty() && cp932_char_length(half, 0) == 1) bytes_[static_cast<unsigned char>(half.front())] = true;
    if (first_.size() == 1) {
        bytes_[static_cast<unsigned char>(first_.front())] = true;
        return;
    }
    // A double-byte character converts into itself, or into its standard form when it is a duplicate.
    pairs_.push_back(first_);
    for (const auto& [pair, canonical] : second_forms())
        if (canonical == first_) pairs_.push_back(pair);
}

bool ConvertedKeyProbe::may_hold(std::string_view part) const {
    // A part is joined trimmed: a blank one adds nothing.
    const std::string_view kept = trim_cp932(part);
    if (kept.empty()) return false;
    if (always_) return true;
    for (unsigned char b : kept)
        if (bytes_[b]) return true;
    for (const std::string& pair : pairs_) {
        if (kept.find(pair) != std::string_view::npos) return true;
        // The character cut at the end of the part, its second byte beginning the next part.
        if (kept.back() == pair.front()) return true;
    }
    return false;
}

bool ExamDateChoices::take(const RecordView& data) {
    if (dates_.size() >= most_) return false;
    const std::string_view stored = data.cp932(data_file::EXAM_DATE);
    if (stored != last_stored_ && (!dated_ || dated_(data))) {
        last_stored_.assign(stored);
        const std::string_view date = trim_cp932(stored);
        if (date != last_) {
            last_.assign(date);
            dates_.push_back(cp932_to_utf8(date));
        }
    }
    return dates_.size() < most_;
}

namespace {

// One scan: the files it reads, what it has found so far, and the steps it takes for each record.
class VisitScan {
public:
    VisitScan(const std::filesystem::path& data_folder, const RecordFile& data, const ScanSpec& spec, double row_limit,
              const ScanHooks& hooks)
        : spec_(spec), hooks_(hooks), row_limit_(row_limit), data_(data), whole_(data.whole_record_count()),
          low_(lowest_record()), reads_(data_folder, hooks.retry), files_(data_folder, reads_) {
        open_beside_files();
        result_.total = static_cast<long>(whole_);
        result_.visits.reserve(expected_);
    }

    ScanResult run() && {
        if (spec_.records) follow_chain();
        else read_down();
        return std::move(result_);
    }

private:
    // A scan that examines a bounded number of records from the last down reads none below the last it
    // may examine, in DATA or beside it.
    std::size_t lowest_record() const {
        const auto most = static_cast<std::size_t>(std::max(spec_.max_examined, 0L));
        return !spec_.records && most > 0 && whole_ > most ? whole_ - most + 1 : 1;
    }

    // The files that the test reads are read whole, in large blocks; the row's files only where a visit
    // is listed. A list expected to hold many rows reads its row files in large blocks from the start; a
    // search, whose visits may lie anywhere, reads a few records about each (a walk over neighbouring
    // visits reads ever larger blocks).
    void open_beside_files() {
        if (spec_.reads_tuke_2021) files_.add(tuke_2021::LAYOUT, 512, low_);
        if (spec_.reads_beside) files_.add(*spec_.reads_beside, 512, low_);
        expected_ = spec_.lists_visits ? expected_visits(spec_, row_limit_) : 0;
        const std::size_t row_block = expected_ == 0 ? 8 : std::clamp<std::size_t>(expected_, 64, 512);
        for (const list_row::Column& c : spec_.row)
            if (c.source.file) files_.add(*c.source.file, row_block, low_);
    }

    void follow_chain() {
        VisitFileReader data(data_, data_file::LAYOUT);
        for (long r : *spec_.records) {
            // A chain entry beyond the end of DATA names no visit.
            const std::optional<RecordView> view = reads_(data_file::LAYOUT, [&] { return data.find(r); });
            if (view && !examine(r, *view)) return;
        }
    }

    void read_down() {
        RecordScanner scanner(data_, data_file::LAYOUT, RecordScanner::Order::down, low_, whole_);
        while (reads_(data_file::LAYOUT, [&] { return scanner.next(); }))
            if (!examine(static_cast<long>(scanner.number()), scanner.view())) return;
        // Records lie below the bound: the scan ends there as it would on meeting the next of them.
        if (low_ > 1 && result_.examined >= spec_.max_examined) result_.bounded = !visits_done_;
    }

    // One record; false ends the scan.
    bool examine(long r, const RecordView& data) {
        if (spec_.max_examined > 0 && result_.examined >= spec_.max_examined) {
            result_.bounded = !visits_done_;
            return false;
        }
        ++result_.examined;
        if (spec_.events == ScanEvents::EveryRecord) {
            if (events_cancel()) return false;
            show_progress();
        }
        if (is_deleted_visit(data)) return true;
        if (spec_.events == ScanEvents::EveryUndeletedRecord && events_cancel()) return false;
        const VisitView visit = view_of(r, data);
        if (spec_.takes && !spec_.takes(visit)) return true;
        if (also_wants_) also_wants_ = spec_.also_each_undeleted(data);
        if (!visits_done_) visits_done_ = !take(r, data, visit);
        return !visits_done_ || also_wants_;
    }

    // Lets pending window events run; true when a stop key has cancelled the scan.
    bool events_cancel() {
        if (hooks_.let_scan_events_run) hooks_.let_scan_events_run();
        result_.cancelled = spec_.esc_cancels && hooks_.cancelled && hooks_.cancelled();
        return result_.cancelled;
    }

    void show_progress() {
        if (!spec_.progress || !hooks_.show_progress) return;
        const long step = spec_.progress->redraw_step;
        const long k = result_.examined;
        if (result_.total < step || k % step == 0 || k == result_.total) hooks_.show_progress(k, result_.total);
    }

    VisitView view_of(long r, const RecordView& data) {
        VisitView visit{data, std::nullopt, std::nullopt};
        if (spec_.reads_tuke_2021) visit.tuke_2021 = files_.at(&tuke_2021::LAYOUT, r, data);
        if (spec_.reads_beside) visit.beside = files_.at(spec_.reads_beside, r, data);
        return visit;
    }

    // The visit's part of the scan: listed when the test takes it; false once the visits are complete.
    bool take(long r, const RecordView& data, const VisitView& visit) {
        const bool hit = !spec_.matches || spec_.matches(visit);
        if (!hit && spec_.uncounted && spec_.uncounted(visit)) return true;
        if (hit) list(r, data);
        return !window_full(hit) && !far_enough_back(data);
    }

    void list(long r, const RecordView& data) {
        CollectedVisit& v = result_.visits.emplace_back();
        v.record = r;
        collect(v, spec_.row, data, files_);
        if (spec_.events == ScanEvents::EveryListedVisit && hooks_.let_scan_events_run) hooks_.let_scan_events_run();
    }

    bool window_full(bool hit) {
        const std::size_t n = result_.visits.size();
        if (n >= MAX_LISTED) return true;
        switch (spec_.window) {
        case ScanWindow::None: return false;
        case ScanWindow::RowLimit: return hit && static_cast<double>(n) + 1 > row_limit_;
        case ScanWindow::AfterFirstMatch: return n > 0 && static_cast<double>(++since_first_match_) > row_limit_;
        }
        return false;
    }

    bool far_enough_back(const RecordView& data) {
        return spec_.earlier_stop && spec_.earlier_stop->earlier(data) && ++earlier_ > spec_.earlier_stop->limit;
    }

    const ScanSpec& spec_;
    const ScanHooks& hooks_;
    const double row_limit_;
    const RecordFile& data_;
    const std::size_t whole_;  // whole records of DATA
    const std::size_t low_;    // the lowest record that the scan reads
    HeldRecordReads reads_;
    BesideFiles files_;
    std::size_t expected_ = 0;  // the visits that the scan will most likely list
    ScanResult result_;
    bool visits_done_ = !spec_.lists_visits;
    bool also_wants_ = static_cast<bool>(spec_.also_each_undeleted);
    long since_first_match_ = 0;
    long earlier_ = 0;  // the counted visits that lay before the earlier stop's point in time
};

}  // namespace

ScanResult scan_visits(const std::filesystem::path& data_folder, const ScanSpec& spec, double row_limit,
                       const ScanHooks& hooks) {
    // Only read: missing files are not created. Without DATA there is nothing to list; a missing
    // companion file reads as blank records.
    const std::optional<RecordFile> data_file =
        open_existing(data_folder / data_file::FILE_NAME, data_file::RECORD_LENGTH);
    if (!data_file) return {};
    if (spec.row.size() > list_row::kMaxColumns || value_bytes(spec.row) > CollectedVisit::kValueBytes) {
        throw RuntimeError(err::illegal_call, "a list row of " + std::to_string(spec.row.size()) + " columns, " +
                                                  std::to_string(value_bytes(spec.row)) + " bytes");
    }
    return VisitScan(data_folder, *data_file, spec, row_limit, hooks).run();
}

}  // namespace qv
