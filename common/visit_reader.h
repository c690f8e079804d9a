#pragma once
// Reading one visit: the chain of its DATA record, and its records in the visit files of a data
// folder, each read whole or not at all. A record that another workstation holds is tried again by the
// caller's bounded busy retry; a record that cannot be read after it fails the read, naming its file, so
// that a reader never goes on with a blank record in place of a held one, nor with the record of
// another visit. The one field write of a mark or a completed value lives here as well: the field goes
// into the record as it is on disk at the write, every other byte as it stands.
#include "common/layout.h"
#include "common/record_file.h"
#include "common/runtime_error.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// How the VISIT_LINK entries of a DATA record give its visit chain.
enum class ChainStop {
    FirstZero,          // entry 1 up to the entry before the first 0: the oldest visit first
    DownSkippingZeros,  // entry 100 down to entry 1, every 0 left out: the newest visit first
};

// The record numbers of the chain; a blank entry counts as 0. An entry that no record number can hold
// ("9E+99") fails with RuntimeError (6).
std::vector<long> visit_chain(const RecordView& data_record, ChainStop stop);

// Runs a step again while another workstation holds its record, for a bounded time (the caller's busy
// retry); empty: the step runs once.
using BusyRetry = std::function<void(const std::function<void()>& step)>;

// A record of a visit file that could not be read or written whole: the file it lies in, and the code
// of the failure (75 when another workstation still held it after the retry).
class UnreadableRecord : public RuntimeError {
public:
    UnreadableRecord(const RuntimeError& cause, std::filesystem::path file)
        : RuntimeError(cause.code(), cause.what(), std::move(file)) {
        if (const auto* held = dynamic_cast<const RecordHeld*>(&cause)) held_.emplace(*held);
        else if (const auto* unreadable = dynamic_cast<const UnreadableRecord*>(&cause)) held_ = unreadable->held_;
    }
    // The record that another program held, where that was the failure.
    const std::optional<RecordHeld>& held() const { return held_; }

private:
    std::optional<RecordHeld> held_;
};

// What a read found.
enum class Found {
    Record,    // the record, read whole
    NoFile,    // the folder has no such file: a blank record
    NoRecord,  // the file ends before the record: a blank record
    CutShort,  // the file ends inside the record: a blank record (where the read takes it so)
};

// What a read does with a record that its file holds only part of: an append that did not end, or what
// a crash left.
enum class PartRecord {
    Fails,  // the read fails (UnreadableRecord), as for a record that cannot be read
    Blank,  // a blank record, Found::CutShort: for a file that feeds only a few lines of what is shown
};

// What a field write does where its file does not hold the record.
enum class MissingRecord {
    Fails,                // nothing is written; the write fails, naming the file
    Added,                // the file (created when missing) gets blank records up to the record, then the field
    AddedInExistingFile,  // as Added, but a missing file is not made: the write fails, naming it
};

// One field that a step sets in a visit file of the data folder: a printed mark, a completed value.
struct MarkWrite {
    const Layout* file;
    const Field* field;
    std::size_t index = 1;
    std::string value;
    long record = 0;
    MissingRecord missing = MissingRecord::Fails;
};

// The visit files of one data folder, each opened read-only once, at its first read, and never created.
class VisitReader {
public:
    explicit VisitReader(std::filesystem::path folder, BusyRetry retry = {});

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path path(std::string_view name) const { return folder_ / name; }

    // Record n of the file of `layout` into `into`, which is blank unless the record was read. A record
    // held after the retry, cut short (unless `part` takes it blank), or not readable otherwise (and a
    // number below 1): UnreadableRecord.
    Found read(const Layout& layout, long n, Record& into, PartRecord part = PartRecord::Fails);

    // A table of the run's (a master, a setting, a companion of the program folder) read by `read`, on the reader's
    // retry like the visits: a record of it still held after the retry fails as UnreadableRecord naming `file`, so
    // that nothing is printed in place of what it holds. Any other failure passes on as it is.
    void read_table(const std::filesystem::path& file, const std::function<void()>& read) const;

    // Puts the mark's value into its field of its record, as the record is on disk at the write (read and
    // written under the record's lock), when `when` holds for the field's stored text (trimmed); the file
    // must exist and hold the record unless the mark adds it. The record as written goes to `written`.
    // True when written. A file that ends inside a record at or before the mark's fails with 54, the
    // cause carried by the failure itself.
    bool write(const MarkWrite& mark, const std::function<bool(std::string_view stored)>& when = {},
               Record* written = nullptr);
    // Record n of the file of `layout` changed by `edit`, which is handed the record as it is on disk and
    // says whether to write it: read, edited and written in one write under one hold of the record's lock,
    // inside the busy retry, so that no other write comes between. Where `edit` declines, nothing is
    // written and the lock is released before the call returns. Missing records and failures as for a
    // mark. True when written.
    bool change(const Layout& layout, long n, MissingRecord missing, const std::function<bool(Record&)>& edit);
    // What a mark that could not be written is told with: the failure, naming its file, and the mark.
    using MarkFailed = std::function<void(const UnreadableRecord&, const MarkWrite&)>;
    // The marks of one visit kept in several files (one mark a file), as `write` writes each, written
    // together: every record is taken (read under its lock) before any is written, the last taken written
    // first, in one order whatever order the marks come in (the status file, TOKU_2 or TOKU, before SIND2), so
    // that another writer of ours waits for all of them or for none. A record still held after the retry, or one
    // that cannot be read or written, leaves
    // every file as it was: each mark goes to `failed` with that failure, which names the file refused. A
    // file that cannot take its mark, missing where its rule does not make it (53) or ending inside a
    // record (54), goes to `failed` with its own failure, and the others are still written. Marks are told
    // in order once every record is let go.
    void write_together(std::span<const MarkWrite> marks, const MarkFailed& failed);
    // The marks of a finished run, one visit's marks after another's, each visit's written together; the
    // files they go to are opened once for all of them. A mark that cannot be written goes to `failed`, and
    // the rest are still written. A file replaced at its path meanwhile (renamed over, or removed) would keep
    // the marks written into it unlinked: the visits of those marks are written again into the files now at
    // the paths, and each mark of a file replaced once more during that goes to `failed`. A mark is told once.
    // `before_visit(k)` is called before the records of visit k are taken, each time they are: the retry that
    // waits for them can give each visit its own deadline.
    void write_all(const std::vector<std::vector<MarkWrite>>& visits, const MarkFailed& failed,
                   const std::function<void(std::size_t visit)>& before_visit = {});

private:
    // The files of a run of writes, opened for locking at their first write.
    using WriteFiles = std::map<std::string, RecordFile, std::less<>>;
    bool write(const MarkWrite& mark, const std::function<bool(std::string_view stored)>& when, Record* written,
               WriteFiles& files);
    bool change(const Layout& layout, long n, MissingRecord missing, const std::function<bool(Record&)>& edit,
                Record* written, WriteFiles& files);
    // What a write together has done so far.
    struct Together;
    // Takes the record of the first mark and, while holding it, the rest; then writes its own.
    void take(std::span<const MarkWrite* const> marks, Together& done, WriteFiles& files);
    // Writes the marks together through `files`; gives back those written.
    std::vector<const MarkWrite*> write_together(std::span<const MarkWrite> marks, const MarkFailed& failed,
                                                 WriteFiles& files);
    // Writes the marks of the `pending` visits through files opened once; gives back those written into a file
    // that is no longer the one at its path.
    std::vector<const MarkWrite*> write_batch(const std::vector<std::vector<MarkWrite>>& visits,
                                              std::span<const std::size_t> pending, const MarkFailed& failed,
                                              const std::function<void(std::size_t visit)>& before_visit);
    std::optional<RecordFile>& file(const Layout& layout);
    void run(const std::function<void()>& step) const;

    std::filesystem::path folder_;
    BusyRetry retry_;
    std::map<std::string, std::optional<RecordFile>, std::less<>> files_;
};

// One visit's records, each read once, at its first use, by the reader: built fresh for every visit,
// so that nothing of another visit is ever in it.
class VisitRecords {
public:
    explicit VisitRecords(VisitReader& reader) : reader_(reader) {}
    VisitReader& reader() { return reader_; }

    // Record n of the file of `layout` and what its read found. Fails as VisitReader::read does; a record
    // found cut short with `part` Blank fails when it is asked for again with Fails.
    const Record& record(const Layout& layout, long n, Found* found = nullptr, PartRecord part = PartRecord::Fails);
    // Record n of DATA, which must be there.
    const Record& data(long n);
    // A record as this visit wrote it, in place of the one read.
    void replace(long n, Record record);

private:
    struct Held {
        Record record;
        Found found;
    };
    VisitReader& reader_;
    std::map<std::pair<std::string, long>, Held, std::less<>> records_;
};

}  // namespace qv
