// A scan that meets a record another workstation holds reads that record again through its busy retry and goes
// on from it: every other record is read once, and the visits are those of a scan that met no hold. A record
// still held after the retry ends the scan, naming its file. The held record costs the scan its patience and
// the retry only where the scan reaches it, wherever it lies in a block; nothing where the scan ends before it.
#include "common/id_lookup.h"
#include "common/layouts_index.h"
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/runtime_error.h"
#include "common/visit_scan.h"
#include "testsupport/held_record.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/visit_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qv {
namespace {

// A row that shows a value of TUKETA: the scan reads TUKETA's record of every listed visit.
constexpr list_row::Column kChart[] = {
    {.content = list_row::Content::Stored, .width = 10, .source = {&tuketa::LAYOUT, &tuketa::CHART_ID}}};

std::vector<long> records_of(const ScanResult& result) {
    std::vector<long> records;
    for (const CollectedVisit& v : result.visits) records.push_back(v.record);
    return records;
}

TEST(VisitScanHeld, AHeldRecordIsReadAgainAloneAndTheScanGoesOnFromIt) {
    struct Case {
        const char* what;
        const Layout* file;  // of the held record
        bool chain;          // the scan follows a visit chain (else DATA from its last record down)
    };
    const Case cases[] = {
        {"DATA read down", &data_file::LAYOUT, false},
        {"DATA along a chain", &data_file::LAYOUT, true},
        {"a row's file", &tuketa::LAYOUT, false},
    };
    constexpr long kVisits = 40, kHeld = 25;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScratchFolder dir;
        testsupport::write_visits(dir.path, std::vector<testsupport::Visit>(kVisits));
        ScanSpec spec;
        spec.row = kChart;
        long handed_on = 0;  // DATA records handed on to a second reader
        spec.also_each_undeleted = [&handed_on](const RecordView&) {
            ++handed_on;
            return true;
        };
        if (c.chain) {
            std::vector<long> chain;
            for (long r = kVisits; r >= 1; --r) chain.push_back(r);
            spec.records = chain;
        }
        const ScanResult unheld = scan_visits(dir.path, spec, 0);
        const long unheld_handed_on = std::exchange(handed_on, 0);

        auto held = std::make_unique<testsupport::HeldRecord>(dir.path / c.file->name, kHeld, c.file->record_length);
        int retries = 0;
        ScanHooks hooks;
        hooks.retry = [&](const std::function<void()>& step) {
            ++retries;
            held.reset();  // given up before the first retry
            step();
        };
        const ScanResult result = scan_visits(dir.path, spec, 0, hooks);
        EXPECT_EQ(retries, 1) << "one retry, of the held record";
        EXPECT_EQ(handed_on, unheld_handed_on) << "every record read once";
        EXPECT_EQ(records_of(result), records_of(unheld));
    }
}

TEST(VisitScanHeld, ARecordStillHeldAfterTheRetryEndsTheScanNamingItsFile) {
    testsupport::ScratchFolder dir;
    testsupport::write_visits(dir.path, std::vector<testsupport::Visit>(5));
    const testsupport::HeldRecord held(dir.path / tuketa::FILE_NAME, 3, companion::RECORD_LENGTH);
    ScanSpec spec;
    spec.row = kChart;
    for (const bool with_retry : {true, false}) {
        SCOPED_TRACE(with_retry ? "with a retry" : "without one");
        int tries = 0;
        ScanHooks hooks;
        if (with_retry) {
            hooks.retry = [&tries](const std::function<void()>& step) {
                for (;; ++tries) {
                    try {
                        step();
                        return;
                    } catch (const RuntimeError& e) {
                        if (e.code() != err::access_refused || tries == 3) throw;
                    }
                }
            };
        }
        try {
            scan_visits(dir.path, spec, 0, hooks);
            ADD_FAILURE() << "the scan ends";
        } catch (const HeldInScan& e) {
            EXPECT_EQ(e.code(), err::access_refused);
            EXPECT_EQ(e.file(), dir.path / tuketa::FILE_NAME);
        }
        EXPECT_EQ(tries, with_retry ? 3 : 0);
    }
}

// Where the held record lies against the blocks the reader reads it in. DATA of 1,100 visits is read down in blocks
// of 524 records (577-1100, 53-576, 1-52); TUKETA's records of the listed visits in blocks of 512 and more
// (589-1100, 77-588, ...); IDNO of 1,500 numbers up in blocks of 1,310 (1-1310, 1311-1500).
TEST(VisitScanHeld, AHeldRecordCostsTheRetryAloneWhereTheReaderReachesItAndNothingElsewhere) {
    enum class Reader { List, TopHundred, Idno };
    struct Case {
        const char* what;
        Reader reader;  // the list of all 1,100 visits, the list of the newest 100, the highest issued number
        const Layout* file;
        long held;
        bool reached;
    };
    const Case cases[] = {
        {"DATA, a block's first record", Reader::List, &data_file::LAYOUT, 1100, true},
        {"DATA, a block's middle", Reader::List, &data_file::LAYOUT, 840, true},
        {"DATA, a block's last record", Reader::List, &data_file::LAYOUT, 577, true},
        {"DATA, just above a block's edge", Reader::List, &data_file::LAYOUT, 578, true},
        {"DATA, just below a block's edge", Reader::List, &data_file::LAYOUT, 576, true},
        {"DATA, below what the list reads", Reader::TopHundred, &data_file::LAYOUT, 700, false},
        {"DATA, the first record the list does not read", Reader::TopHundred, &data_file::LAYOUT, 1000, false},
        {"TUKETA, a block's first record", Reader::List, &tuketa::LAYOUT, 1100, true},
        {"TUKETA, a block's middle", Reader::List, &tuketa::LAYOUT, 845, true},
        {"TUKETA, a block's last record", Reader::List, &tuketa::LAYOUT, 589, true},
        {"TUKETA, just above a block's edge", Reader::List, &tuketa::LAYOUT, 590, true},
        {"TUKETA, just below a block's edge", Reader::List, &tuketa::LAYOUT, 588, true},
        {"TUKETA, below what the list reads", Reader::TopHundred, &tuketa::LAYOUT, 700, false},
        {"IDNO, a block's first record", Reader::Idno, &idno::LAYOUT, 1, true},
        {"IDNO, a block's middle", Reader::Idno, &idno::LAYOUT, 655, true},
        {"IDNO, a block's last record", Reader::Idno, &idno::LAYOUT, 1310, true},
        {"IDNO, just below a block's edge", Reader::Idno, &idno::LAYOUT, 1309, true},
        {"IDNO, just above a block's edge", Reader::Idno, &idno::LAYOUT, 1311, true},
        {"IDNO, past the first blank record", Reader::Idno, &idno::LAYOUT, 1450, false},
    };
    constexpr long kVisits = 1100, kIssued = 1500, kFirstBlank = 1400;
    testsupport::ScratchFolder dir;
    testsupport::write_visits(dir.path, std::vector<testsupport::Visit>(kVisits));
    testsupport::write_index(dir.path, kIssued, {});
    {
        RecordFile idno_file(dir.path / idno::FILE_NAME, idno::LAYOUT, OpenMode::read_write);
        idno_file.write_bytes(kFirstBlank, "");
    }
    // What the reader gives: the records of the visits listed, or the highest issued number.
    auto read = [&](Reader reader, const BusyRetry& retry) -> std::vector<long> {
        if (reader == Reader::Idno) return {read_highest_issued_id(dir.path, retry)};
        ScanSpec spec;
        spec.row = kChart;
        spec.window = ScanWindow::RowLimit;
        ScanHooks hooks;
        hooks.retry = retry;
        return records_of(scan_visits(dir.path, spec, reader == Reader::List ? kVisits : 100, hooks));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<long> unheld = read(c.reader, {});
        auto held = std::make_unique<testsupport::HeldRecord>(dir.path / c.file->name, c.held, c.file->record_length);
        int retries = 0;
        const BusyRetry retry = [&](const std::function<void()>& step) {
            ++retries;
            held.reset();  // given up before the first retry
            step();
        };
        const LockPatienceCount patiences;
        const std::vector<long> got = read(c.reader, retry);
        EXPECT_EQ(got, unheld) << "what a reader that met no hold gives";
        EXPECT_EQ(retries, c.reached ? 1 : 0) << "the retry only where the held record is reached";
        EXPECT_EQ(patiences.waits(), c.reached ? 1 : 0) << "one patience, at the held record, or none";
    }
}

}  // namespace
}  // namespace qv
