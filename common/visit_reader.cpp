#include "common/visit_reader.h"

#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/sjis_text.h"

#include <sys/stat.h>

namespace qv {

std::vector<long> visit_chain(const RecordView& data_record, ChainStop stop) {
    std::vector<long> chain;
    const std::size_t count = data_file::VISIT_LINK.count;
    for (std::size_t k = 1; k <= count; ++k) {
        const std::size_t entry = stop == ChainStop::FirstZero ? k : count + 1 - k;
        const long link = stored_integer(data_record.cp932(data_file::VISIT_LINK, entry));
        if (link != 0) chain.push_back(link);
        else if (stop == ChainStop::FirstZero) break;
    }
    return chain;
}

VisitReader::VisitReader(std::filesystem::path folder, BusyRetry retry)
    : folder_(std::move(folder)), retry_(std::move(retry)) {}

void VisitReader::run(const std::function<void()>& step) const {
    if (retry_) retry_(step);
    else step();
}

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
        if (n < 1) throw RuntimeError(err::illegal_call, "record " + std::to_string(n));
        run([&] {
            found = Found::Record;
            try {
                f->read(static_cast<std::size_t>(n), into);
            } catch (const RuntimeError& e) {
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

void VisitReader::write_all(const std::vector<MarkWrite>& marks, const MarkFailed& failed) {
    std::vector<const MarkWrite*> pending;
    for (const MarkWrite& mark : marks) pending.push_back(&mark);
    // A backup restored or a folder synced over a mark file during the run leaves the marks written into
    // the old file unlinked: they go again, all of them (the new file may predate the first), once.
    pending = write_batch(pending, failed);
    if (!pending.empty()) pending = write_batch(pending, failed);
    for (const MarkWrite* mark : pending)
        failed(UnreadableRecord({err::system_call, "replaced while its marks were written"}, path(mark->file->name)),
               *mark);
}

std::vector<const MarkWrite*> VisitReader::write_batch(const std::vector<const MarkWrite*>& marks,
                                                       const MarkFailed& failed) {
    struct Written {
        const MarkWrite* mark;
        dev_t device;
        ino_t inode;
        std::filesystem::path at;
    };
    std::vector<Written> written;
    {
        WriteFiles files;
        for (const MarkWrite* mark : marks) {
            try {
                write(*mark, {}, nullptr, files);
            } catch (const UnreadableRecord& e) {
                failed(e, *mark);
                continue;
            }
            const RecordFile& f = files.find(mark->file->name)->second;
            struct stat st {};
            if (::fstat(f.fd(), &st) == 0) written.push_back({mark, st.st_dev, st.st_ino, f.path()});
        }
    }
    std::vector<const MarkWrite*> replaced;
    for (const Written& w : written) {
        struct stat now {};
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
            if (whole < n) throw RuntimeError(err::record_cut_short, "the file ends inside a record");
        }
        run([&] {
            done = false;
            if (open == files.end()) {
                open = files.emplace(layout.name, RecordFile(path(layout.name), layout, OpenMode::locking)).first;
            }
            RecordFile& f = open->second;
            Record r(layout);
            f.read(n, r);
            if (!edit(r)) {
                f.unlock(n);
                return;
            }
            f.write(n, r);
            done = true;
            if (written) *written = std::move(r);
        });
    } catch (const RuntimeError& e) {
        // A file that failed is opened afresh for the next write: no lock of this one outlives it.
        if (open != files.end()) files.erase(open);
        throw UnreadableRecord(e, path(layout.name));
    }
    return done;
}

const Record& VisitRecords::record(const Layout& layout, long n, Found* found, PartRecord part) {
    auto key = std::pair{std::string(layout.name), n};
    auto at = records_.find(key);
    if (at == records_.end()) {
        // Starts blank; the read overwrites every byte, or leaves it blank where it finds no record.
        Held held{Record(layout, std::string_view{}), Found::Record};
        held.found = reader_.read(layout, n, held.record, part);
        at = records_.emplace(std::move(key), std::move(held)).first;
    } else if (at->second.found == Found::CutShort && part == PartRecord::Fails) {
        throw UnreadableRecord({err::record_cut_short, "record " + std::to_string(n) + " cut short"},
                               reader_.path(layout.name));
    }
    if (found) *found = at->second.found;
    return at->second.record;
}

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
    const std::string name(record.layout().name);
    records_.insert_or_assign(std::pair{name, n}, Held{std::move(record), Found::Record});
}

}  // namespace qv
