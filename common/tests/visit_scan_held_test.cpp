// A scan that meets a record another workstation holds reads that record again through its busy retry and goes
// on from it: every other record is read once, and the visits are those of a scan that met no hold. A record
// still held after the retry ends the scan, naming its file.
#include "common/layouts_visit.h"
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

}  // namespace
}  // namespace qv
