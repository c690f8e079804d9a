// The desktop session ending (a log-off, SIGTERM through the Qt front) while menuhub's 健診業務 window (FORM3) opens
// on a record that another workstation holds: VORER_MOKUHYO (the salt-intake targets) or KENSIN_MIKA (the guide
// option), which the opening reads on one busy retry before it fills the target boxes EDIT9 and EDIT10. Whenever the
// session ends before both are read (in the retry's wait, while ＢＵＳＹ stands, the hold kept through the leave or
// given up before it), the menu is gone at once: the targets' bytes as the clinic set them, no wait for the held
// record, no box shown after the signal. Once the window has read them, a log-off stores what the boxes hold.
#include "everyprogram/tests/session_end_support.h"

#include "common/settings_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace session_end;
namespace vorer_mokuhyo = qv::vorer_mokuhyo;
using qv::testsupport::get_bytes;
using qv::testsupport::put_bytes;

// The clinic's own targets, set before every row.
const std::string kClinicTargets = vorer_mokuhyo::record("8.0", "7.0");

// A file that the check-up window's opening reads, as another workstation holds its record.
struct OpeningFile {
    std::string_view name;
    std::size_t record_length;
};
const OpeningFile kOpeningFiles[] = {
    {vorer_mokuhyo::FILE_NAME, vorer_mokuhyo::LAYOUT.record_length},
    {qv::settings::KENSIN_MIKA.name, qv::settings::KENSIN_MIKA.record_length},
};

// Where the session's end comes, and how long the record stays held.
enum class Moment {
    InTheRetry,          // held a moment: given up at the opening's first wait, where the session ends
    WhileBusyStands,     // held past the retry: the session ends while ＢＵＳＹ stands, the hold given up at the
                         // leave's first wait for it
    HeldPastEverything,  // held past the retry and through the leave
    AfterTheHoldEnded,   // held past the retry, ＢＵＳＹ left up; the hold ends, and the session later
};
constexpr Moment kMoments[] = {Moment::InTheRetry, Moment::WhileBusyStands, Moment::HeldPastEverything,
                               Moment::AfterTheHoldEnded};

const char* what(Moment moment) {
    switch (moment) {
    case Moment::InTheRetry: return "in the opening's retry";
    case Moment::WhileBusyStands: return "while ＢＵＳＹ stands, the hold let go in the leave";
    case Moment::HeldPastEverything: return "while ＢＵＳＹ stands, held through the leave";
    case Moment::AfterTheHoldEnded: return "later, ＢＵＳＹ left up after the hold ended";
    }
    return "";
}

fs::path targets_file(const Running& r) { return r.folder.labfile(vorer_mokuhyo::FILE_NAME); }

long busy_waits(const std::vector<double>& sleeps) { return std::count(sleeps.begin(), sleeps.end(), qv::kBusyWait); }

// The menu on its folder, the clinic's targets set, waiting on its main window.
void start_with_clinic_targets(Running& r) {
    put_bytes(targets_file(r), kClinicTargets);
    r.start();
    ASSERT_FALSE(r.d.ended()) << "the menu runs";
    ASSERT_EQ(r.d.rt().find_form("FORM3"), nullptr);
}

TEST(TheSessionEndingAsTheCheckupWindowOpensOnAHeldRecord, LeavesAtOnceTheTargetsAsTheClinicSetThem) {
    const Plain plain = plain_log_off(kMenuhub);
    for (const OpeningFile& file : kOpeningFiles) {
        for (const Moment moment : kMoments) {
            for (const Road road : kRoads) {
                Running r(kMenuhub, road);
                SCOPED_TRACE(std::string(file.name) + ", " + what(moment) + ", " + r.session.trace());
                start_with_clinic_targets(r);
                const auto before = r.folder.files();
                const fs::path held_file = r.folder.labfile(file.name);
                auto held = std::make_unique<HeldRecord>(held_file, 1, file.record_length);
                qv::FixedClock& clock = r.d.platform().clock;
                bool in_the_opening = false;  // the session ended with FORM3 loaded, its targets not read
                const auto end_now = [&] {
                    in_the_opening = r.d.rt().find_form("FORM3") != nullptr;
                    r.session.end();
                };
                long retry_waits = 0;
                clock.set_on_sleep([&](int) {
                    if (r.d.sleeps().back() != qv::kBusyWait) return;
                    if (!r.session.ended()) {
                        ++retry_waits;
                        if (moment == Moment::InTheRetry && held) {
                            held.reset();
                            end_now();
                        }
                        return;
                    }
                    // A wait of the leave for the record: the other workstation lets go there.
                    if (moment == Moment::WhileBusyStands) held.reset();
                });
                if (moment != Moment::InTheRetry) {
                    r.d.expect_message("ＢＵＳＹ", kNetworkBusyBeforeFiles + std::string(file.name));
                    r.d.meanwhile([&] {
                        if (moment == Moment::AfterTheHoldEnded) {
                            held.reset();
                            clock.advance(std::chrono::minutes(5));
                        }
                        end_now();
                    });
                }
                r.d.click("BUTTON72");
                clock.set_on_sleep({});
                held.reset();
                expect_left(r);
                EXPECT_TRUE(in_the_opening) << "the session ended as the window opened";
                EXPECT_EQ(r.session.dialogs_before(), moment == Moment::InTheRetry ? 0U : 1U)
                    << "ＢＵＳＹ stood at the end where the retry had run out";
                EXPECT_EQ(retry_waits, moment == Moment::InTheRetry ? 1 : kRetryWaits) << "the opening's retry";
                EXPECT_EQ(get_bytes(targets_file(r)), kClinicTargets) << "the targets' bytes as the clinic set them";
                EXPECT_EQ(busy_waits(r.session.sleeps_since()), 0) << "no wait for a record after the signal";
                EXPECT_EQ(r.session.sleeps_since(), plain.leave_sleeps) << "the leave's own waits alone";
                EXPECT_EQ(qv::testsupport::differing(before, r.folder.files()), plain.leave)
                    << "written as a plain log-off writes, nothing of the window's";
            }
        }
    }
}

// --- controls: a window that has read its targets --------------------------------------------------------------

// Nothing held: the window shows the clinic's targets, and a log-off stores what was typed over them.
TEST(TheSessionEndingOnACheckupWindowThatReadItsTargets, StoresWhatTheBoxesHold) {
    for (const Road road : kRoads) {
        Running r(kMenuhub, road);
        SCOPED_TRACE(r.session.trace());
        start_with_clinic_targets(r);
        r.d.click("BUTTON72");
        ASSERT_NE(r.d.rt().find_form("FORM3"), nullptr);
        EXPECT_EQ(r.d.text("FORM3.EDIT9"), "8.0");
        EXPECT_EQ(r.d.text("FORM3.EDIT10"), "7.0");
        r.d.focus("EDIT9");
        r.d.type("EDIT9", "8.5");  // the whole text was selected on focus
        r.d.focus("EDIT10");
        r.d.type("EDIT10", "6.0");
        r.session.end();
        expect_left(r);
        EXPECT_EQ(get_bytes(targets_file(r)), vorer_mokuhyo::record("8.5", "6.0")) << "what was typed, stored";
        EXPECT_EQ(busy_waits(r.session.sleeps_since()), 0);
    }
}

// VORER_MOKUHYO missing counts as read: the window shows the defaults, and a log-off creates the file with them.
TEST(TheSessionEndingOnACheckupWindowThatReadItsTargets, CreatesAMissingTargetsFileWithTheDefaultsShown) {
    for (const Road road : kRoads) {
        Running r(kMenuhub, road);
        SCOPED_TRACE(r.session.trace());
        r.start();
        ASSERT_FALSE(r.d.ended());
        fs::remove(targets_file(r));
        r.d.click("BUTTON72");
        ASSERT_NE(r.d.rt().find_form("FORM3"), nullptr);
        EXPECT_EQ(r.d.text("FORM3.EDIT9"), vorer_mokuhyo::MEN_DEFAULT);
        EXPECT_EQ(r.d.text("FORM3.EDIT10"), vorer_mokuhyo::WOMEN_DEFAULT);
        EXPECT_FALSE(fs::exists(targets_file(r))) << "the opening creates nothing";
        r.session.end();
        expect_left(r);
        ASSERT_TRUE(fs::exists(targets_file(r))) << "the log-off created it";
        EXPECT_EQ(get_bytes(targets_file(r)),
                  vorer_mokuhyo::record(vorer_mokuhyo::MEN_DEFAULT, vorer_mokuhyo::WOMEN_DEFAULT));
    }
}

// --- the leave's two writes held --------------------------------------------------------------------------------

// A facility name typed, and the window's targets read and typed over: another workstation holds SISETUMEI and
// VORER_MOKUHYO past everything. The leave's two writes share the one retry from the signal, not one each: neither is
// stored, and each is named on stderr.
TEST(TheSessionEndingWithTheFacilityNameAndTheTargetsHeld, LeavesWithinOneRetryNamingBoth) {
    double pause = 0;
    for (const double sleep : plain_log_off(kMenuhub).leave_sleeps) pause += sleep;
    for (const Road road : kRoads) {
        Running r(kMenuhub, road);
        SCOPED_TRACE(r.session.trace());
        start_with_clinic_targets(r);
        r.d.control("EDIT2").set_text("新しい施設");
        r.d.click("BUTTON72");
        ASSERT_NE(r.d.rt().find_form("FORM3"), nullptr);
        ASSERT_EQ(r.d.text("FORM3.EDIT9"), "8.0") << "the targets read";
        r.d.focus("EDIT9");
        r.d.type("EDIT9", "8.5");
        const fs::path files[] = {r.folder.tmp.path / qv::settings::SISETUMEI.name, targets_file(r)};
        std::vector<std::string> stored;
        std::vector<std::unique_ptr<HeldRecord>> holds;
        for (const fs::path& file : files) {
            stored.push_back(get_bytes(file));
            holds.push_back(std::make_unique<HeldRecord>(file, 1, std::size_t{1} << 30));
        }
        qv::FixedClock& clock = r.d.platform().clock;
        const std::chrono::nanoseconds ended_at = clock.steady();
        ::testing::internal::CaptureStderr();
        r.session.end();
        const std::string untold = ::testing::internal::GetCapturedStderr();
        holds.clear();
        expect_left(r);
        EXPECT_LE(std::chrono::duration<double>(clock.steady() - ended_at).count(),
                  std::chrono::duration<double>(qv::kBusyDeadline).count() + pause + 1e-9)
            << "gone within one retry of the signal and the leave's own pause";
        for (std::size_t k = 0; k < std::size(files); ++k) {
            const std::string name = files[k].filename().string();
            EXPECT_TRUE(get_bytes(files[k]) == stored[k]) << name << " not written";
            EXPECT_NE(untold.find(name), std::string::npos) << name << " named on stderr:\n" << untold;
        }
    }
}

}  // namespace
