// A reading kept beside its file's stamp: given again only while the stamp is the same and was seen so
// two seconds ago by the reader's steady clock, never because of a time stored on the file server, which
// a tool or a wrong server clock may have set.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "common/file_stamp.h"
#include "testsupport/scratch_folder.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

// A share that keeps times to the second: its file and folder stamps as the test sets them, and a steady
// clock that moves only when the test moves it.
struct OneSecondShare {
    struct Clock {
        using duration = std::chrono::nanoseconds;
        using rep = duration::rep;
        using period = duration::period;
        using time_point = std::chrono::time_point<Clock>;
        static constexpr bool is_steady = true;
        static inline time_point at{};
        static time_point now() { return at; }
    };
    static inline std::map<std::string, FileStamp> stamps;
    static std::optional<FileStamp> of_path(const char* path) {
        const auto it = stamps.find(path);
        if (it == stamps.end()) return std::nullopt;
        return it->second;
    }
};

constexpr time_t kNow = 1'800'000'000;  // the share's clock when the test begins

FileStamp stamp(ino_t inode, time_t modified, time_t changed) {
    return FileStamp{1, inode, 2046, timespec{modified, 0}, timespec{changed, 0}};
}

// One file on the share with what it holds, read through a kept reading.
struct Watched {
    std::string file = "/share/LABFILES/HANTEI", folder = "/share/LABFILES";
    std::string holds = "criteria 1";
    KeptReading<std::string, OneSecondShare> kept;
    int reads = 0;

    Watched(FileStamp file_stamp, FileStamp folder_stamp) {
        OneSecondShare::stamps = {{file, file_stamp}, {folder, folder_stamp}};
    }
    std::optional<std::string> read() {
        return kept.read(file, [this](const fs::path&) -> std::optional<std::string> {
            ++reads;
            return holds;
        });
    }
    // Another workstation writes the file anew, of the same size, within the tick of its stamp: the stamp
    // stays as it was.
    void change_in_the_same_tick(const std::string& text) { holds = text; }
    void stamp(FileStamp s) { OneSecondShare::stamps[file] = s; }
};

TEST(KeptReading, AChangeInTheSameTickIsReadWhateverTheStoredTimesSay) {
    struct Case {
        const char* what;
        FileStamp file, folder;
    };
    const Case cases[] = {
        {"the file's modification time put back an hour by its writer", stamp(2, kNow - 3600, kNow),
         stamp(1, kNow - 60, kNow - 60)},
        {"the folder's times an hour ahead (a server clock since put right)", stamp(2, kNow, kNow),
         stamp(1, kNow + 3600, kNow + 3600)},
        {"the folder's modification time set an hour ahead", stamp(2, kNow, kNow), stamp(1, kNow + 3600, kNow)},
        {"the folder changed in the file's tick", stamp(2, kNow, kNow), stamp(1, kNow, kNow)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Watched w(c.file, c.folder);
        EXPECT_EQ(w.read(), "criteria 1");
        for (const char* text : {"criteria 2", "criteria 3"}) {
            OneSecondShare::Clock::at += std::chrono::milliseconds(900);
            w.change_in_the_same_tick(text);
            EXPECT_EQ(w.read(), text) << "a stamp seen for less than two seconds is read again";
        }
    }
}

TEST(KeptReading, AStampSeenUnchangedForTwoSecondsOfTheSteadyClockIsKeptFromItsNextRead) {
    Watched w(stamp(2, kNow - 3600, kNow), stamp(1, kNow, kNow));
    EXPECT_EQ(w.read(), "criteria 1");
    OneSecondShare::Clock::at += std::chrono::milliseconds(1999);
    w.change_in_the_same_tick("criteria 2");
    EXPECT_EQ(w.read(), "criteria 2") << "not yet two seconds";
    OneSecondShare::Clock::at += std::chrono::milliseconds(1);
    EXPECT_EQ(w.read(), "criteria 2");
    EXPECT_EQ(w.reads, 3) << "read again once settled: the value read at the first sighting may be stale";
    EXPECT_EQ(w.read(), "criteria 2");
    EXPECT_EQ(w.reads, 3) << "then kept";

    // A change after that gives a new change time, its modification time put back as before.
    w.holds = "criteria 3";
    w.stamp(stamp(2, kNow - 3600, kNow + 2));
    EXPECT_EQ(w.read(), "criteria 3");
    w.change_in_the_same_tick("criteria 4");
    EXPECT_EQ(w.read(), "criteria 4") << "the changed file's stamp is watched afresh";

    OneSecondShare::stamps.erase(w.file);  // missing: whatever the reader makes of it is read every time
    OneSecondShare::Clock::at += seconds(10);
    w.reads = 0;
    w.read();
    w.read();
    EXPECT_EQ(w.reads, 2);
}

// The settings and folder-name caches judge a stamp by the workstation's clock: by the file's change
// time where its modification time was put back.
TEST(FileStamp, AFileWhoseModificationTimeWasPutBackIsNotSettled) {
    testsupport::ScratchFolder dir;
    const fs::path file = dir / "KENSUU";
    testsupport::put_bytes(file, "70");
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const std::optional<FileStamp> s = FileStamp::of_path(file.c_str());
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->settled()) << "changed a moment ago, whatever its modification time says";
    EXPECT_EQ(s->last_change().tv_sec, s->changed.tv_sec);
}

}  // namespace
}  // namespace qv
