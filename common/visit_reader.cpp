/*
 * Turns a DATA record's links into a visit chain, and reads and writes single records of a data
 * folder's visit files. Reads go through handles that the reader keeps for its lifetime; writes go
 * through separate handles in a map that lives for one call, or for one batch of visits. Each
 * write ends in the private `change`, which grows the file if asked, then reads, edits and writes
 * the record inside the caller's retry. Marks of one visit nest these changes, so that their
 * records are held at the same time. VisitRecords lies on top and keeps what one visit has read,
 * so that a record is fetched once.
 */
#include "common/visit_reader.h"

#include "common/data_path.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

namespace qv {

// Links stored as 5, 0, 7 and then zeros give {5} with FirstZero, and {7, 5} with
// DownSkippingZeros. An empty result means that no link was taken.
std::vector<long> visit_chain(const RecordView& data_record, ChainStop stop) {
    std::vector<long> chain;
    const std::size_t count = data_file::VISIT_LINK.count;
    for (std::size_t k = 1; k <= count; ++k) {
        // Entries count from 1. Going down, count + 1 - k turns k = 1 into the last entry and k =
        // count into entry 1.
        const std::size_t entry = stop == ChainStop::FirstZero ? k : count + 1 - k;
        const long link = stored_integer(data_record.cp932(data_file::VISIT_LINK, entry));
        if (link != 0) chain.push_back(link);
        else if (stop == ChainStop::FirstZero) break;
    }
    return chain;
}

VisitReader::VisitReader(std::filesystem::path folder, BusyRetry retry)
    : folder_(std::move(folder)), retry_(std::move(retry)) {}

// The retry may call the step several times, so a step must set afresh whatever it leaves in outer
// variables; the steps of `read` and `change` begin by doing so.
void VisitReader::run(const std::function<void()>& step) const {
    if (retry_) retry_(step);
    else step();
}

void VisitReader::read_table(const std::filesystem::path& file, const std::function<void()>& read) const {
    try {
        run(read);
    } catch (const RuntimeError& e) {
        // A failure that is already an UnreadableRecord keeps the file it names; wrapping it again
        // would put `file` in its place.
        if (e.code() != err::access_refused || dynamic_cast<const UnreadableRecord*>(&e)) throw;
        throw UnreadableRecord(e, file);
    }
}

// A missing file is remembered as an empty optional, so this reader goes on seeing it as missing
// even if a write creates it later. An open that throws is not remembered, and the next call tries
// again. The returned reference stays good while other files are added, because map entries do not
// move.
std::optional<RecordFile>& VisitReader::file(const Layout& layout) {
    const auto at = files_.find(layout.name);
    if (at != files_.end()) return at->second;
    std::optional<RecordFile> opened;
    try {
        opened = open_existing(path(layout.name), layout.record_length);
    } catch (const RuntimeError& e) {
        throw UnreadableRecord(e, path(layout.name));
    }
    return files_.emplace(std::string(layout.name), std::move(opened)).first->second;
}

Found VisitReader::read(const Layout& layout, long n, Record& into, PartRecord part) {
    // A read that fails leaves `into` blank (RecordFile::read sees to it once the file is open); one that
    // succeeds overwrites every byte.
    std::optional<RecordFile>* opened = nullptr;
    try {
        opened = &file(layout);
    } catch (...) {
        // `into` may still hold the record of an earlier read, which a caller that catches the
        // failure must not take for this one.
        into.clear();
        throw;
    }
    std::optional<RecordFile>& f = *opened;
    if (!f) {
        into.clear();
        return Found::NoFile;
    }
    Found found = Found::Record;
    try {
        // Checked before the cast to size_t, which would turn -1 into a huge record number. Thrown
        // inside the try, it reaches the caller as an UnreadableRecord naming the file.
        if (n < 1) throw RuntimeError(err::illegal_call, "record " + std::to_string(n));
        run([&] {
            found = Found::Record;
            try {
                f->read(static_cast<std::size_t>(n), into);
            } catch (const RuntimeError& e) {
                // Only an end of file becomes a result here. Every other failure, a held record
                // among them, must leave the step as an exception, or the retry would not learn
                // that there is something to wait for.
                if (e.code() == err::record_past_end) found = Found::NoRecord;
                else if (e.code() == err::record_cut_short && part == PartRecord::Blank) found = Found::CutShort;
                else throw;
            }
        });
    } catch (const RuntimeError& e) {
        into.clear();
        throw UnreadableRecord(e, path(layout.name));
    }
    return found;
}

bool VisitReader::write(const MarkWrite& mark, const std::function<bool(std::string_view stored)>& when,
                        Record* written) {
    WriteFiles files;
    return write(mark, when, written, files);
}

// Shared by all levels of the recursion in `take`. Its pointers lead into the caller's marks,
// which must outlive it.
struct VisitReader::Together {
    std::vector<const MarkWrite*> written;
    std::vector<std::pair<const MarkWrite*, UnreadableRecord>> passed;  // each with its own failure
    std::optional<UnreadableRecord> refused;                            // keeps every file as it was
};

// Recursion holds the locks: for marks A, B, C the edit of A takes B, whose edit takes C. C is
// then written first, B next and A last. Once `refused` is set, levels not yet entered return at
// once and those waiting in their edit decline to write.
void VisitReader::take(std::span<const MarkWrite* const> marks, Together& done, WriteFiles& files) {
    if (marks.empty() || done.refused) return;
    const MarkWrite& mark = *marks.front();
    const std::span<const MarkWrite* const> rest = marks.subspan(1);
    // Looked up before `change`, whose failure to open the file would count as a refusal and stop
    // the other marks too.
    if (mark.missing != MissingRecord::Added && !find_existing(path(mark.file->name))) {
        done.passed.emplace_back(&mark, UnreadableRecord({err::file_not_found, "no file"}, path(mark.file->name)));
        take(rest, done, files);
        return;
    }
    bool rest_taken = false;
    try {
        const bool written = change(
            *mark.file, mark.record, mark.missing,
            [&](Record& taken) {
                // The rest are taken, and written, while this record is held: its own write comes last.
                if (!std::exchange(rest_taken, true)) take(rest, done, files);
                // A deeper mark was refused while this record was held: declining makes `change`
                // release the lock and write nothing.
                if (done.refused) return false;
                taken.set(*mark.field, mark.value, mark.index);
                return true;
            },
            nullptr, files);
        if (written) done.written.push_back(&mark);
    } catch (const UnreadableRecord& e) {
        // A file ending inside a record concerns its own mark alone. Of other failures the first
        // is kept, since that one stopped the rest.
        if (e.code() == err::record_cut_short) done.passed.emplace_back(&mark, e);
        else if (!done.refused) done.refused.emplace(e);
    }
    // A file passed over leaves the others to be written without it.
    if (!rest_taken) take(rest, done, files);
}

std::vector<const MarkWrite*> VisitReader::write_together(std::span<const MarkWrite> marks, const MarkFailed& failed,
                                                          WriteFiles& files) {
    // Every writer of ours takes a mark's records in one order, the status file's (TOKU_2, TOKU) before SIND2's and
    // any other by name, whatever order its marks come in: two writers of one visit's mark never hold one each.
    std::vector<const MarkWrite*> order;
    for (const MarkWrite& mark : marks) order.push_back(&mark);
    // False sorts before true, so the SIND2 file comes last and the others go by name. Changing
    // this order in one place only would let two writers each hold a record that the other waits
    // for.
    std::ranges::stable_sort(order, {}, [](const MarkWrite* mark) {
        return std::pair<bool, std::string_view>(mark->file->name == sind2::FILE_NAME, mark->file->name);
    });
    Together done;
    take(order, done, files);
    for (const MarkWrite& mark : marks) {
        // Marks are matched by address, not by content, so two equal marks are still told apart.
        if (std::ranges::find(done.written, &mark) != done.written.end()) continue;
        const auto passed = std::ranges::find(done.passed, &mark, [](const auto& p) { return p.first; });
        if (passed != done.passed.end()) failed(passed->second, mark);
        else if (done.refused) failed(*done.refused, mark);
    }
    return done.written;
}

void VisitReader::write_together(std::span<const MarkWrite> marks, const MarkFailed& failed) {
    WriteFiles files;
    write_together(marks, failed, files);
}

void VisitReader::write_all(const std::vector<std::vector<MarkWrite>>& visits, const MarkFailed& failed,
                            const std::function<void(std::size_t visit)>& before_visit) {
    // What each mark not written met, told at the end: a visit written again is told as it went then.
    std::map<const MarkWrite*, UnreadableRecord> failures;
    // A later failure of the same mark replaces the earlier one, so that each mark has at most one
    // to tell.
    const MarkFailed keep = [&](const UnreadableRecord& e, const MarkWrite& mark) {
        failures.insert_or_assign(&mark, e);
    };
    // A backup restored or a folder synced over a mark file during the run leaves the marks written into
    // the old file unlinked: their visits go again, whole, so that the two halves of a mark still agree.
    std::vector<std::size_t> pending;
    for (std::size_t k = 0; k < visits.size(); ++k) pending.push_back(k);
    std::vector<const MarkWrite*> replaced = write_batch(visits, pending, keep, before_visit);
    if (!replaced.empty()) {
        // With visits 0, 1, 2 and a replaced file that took a mark of visit 1, only 1 stays
        // pending; all its marks go again, including those whose files were not replaced.
        std::erase_if(pending, [&](std::size_t k) {
            return std::ranges::none_of(
                visits[k], [&](const MarkWrite& mark) { return std::ranges::find(replaced, &mark) != replaced.end(); });
        });
        // Failures of the first pass are dropped for these visits; otherwise a mark that succeeds
        // now would still be told as failed.
        for (const std::size_t k : pending)
            for (const MarkWrite& mark : visits[k]) failures.erase(&mark);
        replaced = write_batch(visits, pending, keep, before_visit);
    }
    // Reached with entries only when a file was replaced during the second pass too; there is no
    // third.
    for (const MarkWrite* mark : replaced)
        keep(UnreadableRecord({err::system_call, "replaced while its marks were written"}, path(mark->file->name)),
             *mark);
    for (const std::vector<MarkWrite>& visit : visits) {
        for (const MarkWrite& mark : visit) {
            if (const auto at = failures.find(&mark); at != failures.end()) failed(at->second, mark);
        }
    }
}

std::vector<const MarkWrite*> VisitReader::write_batch(const std::vector<std::vector<MarkWrite>>& visits,
                                                       std::span<const std::size_t> pending, const MarkFailed& failed,
                                                       const std::function<void(std::size_t visit)>& before_visit) {
    // Device and inode together identify the file that took the mark, whatever its path names
    // later.
    struct Written {
        const MarkWrite* mark;
        dev_t device;
        ino_t inode;
        std::filesystem::path at;
    };
    std::vector<Written> written;
    {
        WriteFiles files;
        for (const std::size_t k : pending) {
            if (before_visit) before_visit(k);
            for (const MarkWrite* mark : write_together(visits[k], failed, files)) {
                const auto f = files.find(mark->file->name);
                // Asks the open handle, not the path, which may already lead to another file.
                struct stat st {};
                if (f != files.end() && ::fstat(f->second.fd(), &st) == 0)
                    written.push_back({mark, st.st_dev, st.st_ino, f->second.path()});
            }
        }
    }
    std::vector<const MarkWrite*> replaced;
    // Checked after the last visit, so a file swapped midway is noticed for marks written before
    // the swap as well as for those written after it through the old handle.
    for (const Written& w : written) {
        struct stat now {};
        // A path that cannot be looked up counts as replaced.
        if (::stat(w.at.c_str(), &now) != 0 || now.st_dev != w.device || now.st_ino != w.inode)
            replaced.push_back(w.mark);
    }
    return replaced;
}

bool VisitReader::write(const MarkWrite& mark, const std::function<bool(std::string_view stored)>& when,
                        Record* written, WriteFiles& files) {
    return change(
        *mark.file, mark.record, mark.missing,
        [&](Record& r) {
            // The test runs inside the edit, on the record read under the lock, so the text it
            // approves is the text that gets overwritten.
            if (when && !when(trimmed(r.get(*mark.field, mark.index)))) return false;
            r.set(*mark.field, mark.value, mark.index);
            return true;
        },
        written, files);
}

bool VisitReader::change(const Layout& layout, long n, MissingRecord missing,
                         const std::function<bool(Record&)>& edit) {
    WriteFiles files;
    return change(layout, n, missing, edit, nullptr, files);
}

// Only the read, edit and write are repeated by the retry; growing the file comes before and runs
// once. `edit` can therefore be called more than once, each time with a freshly read record.
bool VisitReader::change(const Layout& layout, long record, MissingRecord missing,
                         const std::function<bool(Record&)>& edit, Record* written, WriteFiles& files) {
    auto open = files.find(layout.name);
    bool done = false;
    try {
        if (record < 1) throw RuntimeError(err::illegal_call, "record " + std::to_string(record));
        const auto n = static_cast<std::size_t>(record);
        if (missing != MissingRecord::Fails) {
            // Appended whole, so that a record another workstation appends meanwhile is kept; a file that
            // ends in part of a record (other than the start of a blank one, which is completed) is left as
            // it is, and the write fails for that cause.
            std::size_t whole = 0;
            if (open != files.end()) {
                whole = append_blank_records(open->second, n, Record(layout).bytes());
            } else {
                RecordFile grown(path(layout.name), layout,
                                 missing == MissingRecord::Added ? OpenMode::create : OpenMode::read_write);
                whole = append_blank_records(grown, n, Record(layout).bytes());
            }
            // For example, record 12 is wanted but only 9 whole records result: the write stops
            // here, before anything is locked.
            if (whole < n) throw RuntimeError(err::record_cut_short, "the file ends inside a record");
        }
        run([&] {
            done = false;
            // The handle stays in `files` for later writes, and a repeated step finds it there
            // instead of opening the file again.
            if (open == files.end()) {
                open = files.emplace(layout.name, RecordFile(path(layout.name), layout, OpenMode::locking)).first;
            }
            RecordFile& f = open->second;
            Record r(layout);
            f.read(n, r);
            if (!edit(r)) {
                // The handle outlives this call when the caller shares `files`, so the lock must
                // be given back explicitly.
                f.unlock(n);
                return;
            }
            f.write(n, r);
            done = true;
            // Set only after the write succeeded; a declined or failed change leaves the caller's
            // record untouched.
            if (written) *written = std::move(r);
        });
    } catch (const RuntimeError& e) {
        // A file that failed is opened afresh for the next write: no lock of this one outlives it.
        if (open != files.end()) files.erase(open);
        throw UnreadableRecord(e, path(layout.name));
    }
    return done;
}

// The reference stays valid while other records are added, but `replace` on the same file and
// number changes the record behind it.
const Record& VisitRecords::record(const Layout& layout, long n, Found* found, PartRecord part) {
    auto key = std::pair{std::string(layout.name), n};
    auto at = records_.find(key);
    if (at == records_.end()) {
        // Starts blank; the read overwrites every byte, or leaves it blank where it finds no record.
        Held held{Record(layout, std::string_view{}), Found::Record};
        // A read that throws stores nothing, so asking again reads the file again. A missing file
        // or record is stored, and stays blank for this visit.
        held.found = reader_.read(layout, n, held.record, part);
        at = records_.emplace(std::move(key), std::move(held)).first;
    } else if (at->second.found == Found::CutShort && part == PartRecord::Fails) {
        // The blank kept from a lenient read must not pass for a real record with a caller that
        // wants it whole.
        throw UnreadableRecord({err::record_cut_short, "record " + std::to_string(n) + " cut short"},
                               reader_.path(layout.name));
    }
    if (found) *found = at->second.found;
    return at->second.record;
}

// Blank results become failures here. A cut-short record needs no case, as the default
// PartRecord::Fails already throws for it.
const Record& VisitRecords::data(long n) {
    Found found = Found::Record;
    const Record& r = record(data_file::LAYOUT, n, &found);
    if (found == Found::NoFile)
        throw UnreadableRecord({err::file_not_found, "no file"}, reader_.path(data_file::FILE_NAME));
    if (found == Found::NoRecord)
        throw UnreadableRecord({err::record_past_end, "no record " + std::to_string(n)},
                               reader_.path(data_file::FILE_NAME));
    return r;
}

void VisitRecords::replace(long n, Record record) {
    // The name is copied before the record is moved from. Storing Found::Record lets `data` accept
    // the number even where the earlier read found no record.
    const std::string name(record.layout().name);
    records_.insert_or_assign(std::pair{name, n}, Held{std::move(record), Found::Record});
}

}  // namespace qv
