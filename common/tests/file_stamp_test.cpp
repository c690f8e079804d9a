// A reading kept beside its file's stamp: given again only while the stamp is the same and settled by the
// file server's own times or by the reader's steady clock, never by the workstation's setting of the time.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "common/file_stamp.h"
#include "testsupport/scratch_folder.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testsupport::put_bytes;

// A steady clock that moves only when the test moves it.
struct TestSteadyClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<TestSteadyClock>;
    static constexpr bool is_steady = true;
    static inline time_point at{};
    static time_point now() { return at; }
};

struct Watched {
    testsupport::ScratchFolder dir;
    fs::path file = dir / "HANTEI";
    KeptReading<std::string, TestSteadyClock> kept;
    int reads = 0;

    std::optional<std::string> read() {
        return kept.read(file, [this](const fs::path&) -> std::optional<std::string> {
            ++reads;
            return "value " + std::to_string(reads);
        });
    }
    // The file's and its folder's modification times set as a server would have set them, `ago` and
    // `folder_ago` before now.
    void times(std::chrono::seconds ago, std::chrono::seconds folder_ago) {
        const fs::file_time_type now = fs::file_time_type::clock::now();
        fs::last_write_time(file, now - ago);
        fs::last_write_time(dir.path, now - folder_ago);
    }
};

TEST(KeptReading, KeptOnlyWhenTheServersOwnTimesOrTheSteadyClockSettleTheStamp) {
    struct Case {
        const char* what;
        std::chrono::seconds file_ago, folder_ago;
        int reads_of_three;  // at one instant of the steady clock
    };
    using std::chrono::hours;
    using std::chrono::seconds;
    const Case cases[] = {
        {"a file older than its folder's last change by two seconds is kept", hours(1), hours(1) - seconds(2), 1},
        {"a file written as its folder last changed, an hour ago by the workstation's clock (a server whose clock "
         "runs behind wrote it just now), is read for every use",
         hours(1), hours(1), 3},
        {"a file written after its folder last changed is read for every use", hours(1), hours(2), 3},
        {"a file dated ahead of the workstation is read for every use", -hours(1), -hours(1), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Watched w;
        put_bytes(w.file, "criteria");
        w.times(c.file_ago, c.folder_ago);
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(w.read());
        EXPECT_EQ(w.reads, c.reads_of_three);
    }
}

TEST(KeptReading, AStampSeenUnchangedForTwoSecondsOfTheSteadyClockIsKeptFromItsNextRead) {
    Watched w;
    put_bytes(w.file, "criteria");
    w.times(std::chrono::hours(0), std::chrono::hours(1));
    EXPECT_EQ(w.read(), "value 1");
    TestSteadyClock::at += std::chrono::milliseconds(1999);
    EXPECT_EQ(w.read(), "value 2") << "not yet two seconds";
    TestSteadyClock::at += std::chrono::milliseconds(1);
    EXPECT_EQ(w.read(), "value 3") << "read again once settled: the value read at the first sighting may be stale";
    EXPECT_EQ(w.read(), "value 3") << "then kept";

    put_bytes(w.file, "changed criteria");  // another workstation's change moves the stamp
    EXPECT_EQ(w.read(), "value 4");
    EXPECT_EQ(w.read(), "value 5") << "the changed file's stamp is watched afresh";

    fs::remove(w.file);
    EXPECT_EQ(w.read(), "value 6") << "a missing file is read every time";
    EXPECT_EQ(w.read(), "value 7");
}

}  // namespace
}  // namespace qv
