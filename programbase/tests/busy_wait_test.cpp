// One person's action as it meets records another workstation holds: one retry in all on the runtime's clock,
// however many records it takes, its window paused only while it waits.
#include "common/record_file.h"
#include "common/runtime_error.h"
#include "programbase/busy_retry.h"
#include "runtime/test_driver.h"
#include "runtime/tests/sample_module.h"
#include "testsupport/held_record.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A step of the action: the work before it (on the clock), and how often its record is refused before it is
// taken (-1: held all through).
struct Step {
    std::chrono::milliseconds work_before;
    int refusals;
};

// Waits of the retry on the driven clock: a record held all through costs 49 waits of 0.1 s (50 attempts that
// take no time here), whatever else the action takes; the action's other work costs none of it.
TEST(BusyAction, WaitsOneRetryInAllOnTheDrivenClockItsWindowPausedOnlyWhileItWaits) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int waits;
        bool refused;  // a refusal passes to the caller
    };
    const Case cases[] = {
        {"taken at the first try", {{0ms, 0}}, 0, false},
        {"held a moment", {{0ms, 3}}, 3, false},
        {"held all through", {{0ms, -1}}, 49, true},
        {"two records held all through", {{0ms, -1}, {0ms, -1}}, 49, true},
        {"one held a while, the next all through", {{0ms, 20}, {0ms, -1}}, 49, true},
        {"held a moment after six seconds of work", {{6000ms, 3}}, 3, false},
        {"held all through after six seconds of work", {{6000ms, -1}}, 49, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qv::TestDriver d;
        d.start<sample::Module>();
        qv::Form& form = d.form("MAINFORM");
        std::vector<bool> took_input_in_waits;
        std::vector<qv::Pointer> pointers_in_waits;
        std::optional<bool> taken;
        d.platform().clock.set_on_sleep([&](int) {
            took_input_in_waits.push_back(form.takes_input() || form["BUTTON1"].enabled());
            pointers_in_waits.push_back(form.pointer());
            if (!taken) d.act_while_busy([&] { taken = form["BUTTON1"].user_click(); });
        });
        const int pending_before = d.platform().clock.pending_calls();
        bool untouched_at_first_try = true;
        bool refused = false;
        try {
            qv::BusyAction::run({&form}, [&](qv::BusyAction& action) {
                for (const Step& step : c.steps) {
                    d.platform().clock.advance(step.work_before);
                    int attempts = 0;
                    action.retry([&] {
                        if (step.refusals < 0 || attempts++ < step.refusals)
                            throw qv::RuntimeError(qv::err::access_refused, "held");
                    });
                    if (c.waits == 0)
                        untouched_at_first_try =
                            form.takes_input() && form["BUTTON1"].enabled() && form.pointer() == qv::Pointer::Arrow;
                }
            });
        } catch (const qv::RuntimeError& e) {
            refused = e.code() == qv::err::access_refused;
        }
        d.platform().clock.set_on_sleep({});
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(std::ranges::count(d.sleeps(), qv::kBusyWait), c.waits) << "waits of the retry in all";
        EXPECT_EQ(d.sleeps().size(), static_cast<std::size_t>(c.waits)) << "no other wait";
        EXPECT_TRUE(std::ranges::none_of(took_input_in_waits, [](bool took) { return took; }))
            << "paused at every wait";
        EXPECT_TRUE(std::ranges::all_of(pointers_in_waits, [](qv::Pointer p) { return p == qv::Pointer::Busy; }))
            << "the wait pointer at every wait";
        EXPECT_TRUE(form.takes_input() && form["BUTTON1"].enabled()) << "the window given back";
        EXPECT_EQ(form.pointer(), qv::Pointer::Arrow) << "its pointer given back";
        if (c.waits == 0) {
            EXPECT_TRUE(untouched_at_first_try) << "no pause begun: the window left as it is";
            EXPECT_EQ(d.platform().clock.pending_calls(), pending_before) << "nor its events run";
            continue;
        }
        EXPECT_EQ(taken, std::optional<bool>(false)) << "a click during the wait delivered, and refused, at its end";
    }
}

// While a handler keeps its ActionHolds, a record that one action gave up on at its deadline is refused at once by
// the action after it (a later visit of a run), with no wait; a record it never met is still waited for until what
// follows the action runs (the rebuild after a run), which refuses any held record at once; without the holds every
// action waits a retry of its own.
TEST(ActionHolds, ARecordAnActionGaveUpOnIsRefusedAtOnceByTheActionAfterIt) {
    struct Case {
        const char* what;
        bool holds;
        bool follows;     // the action after follows the first (the holds told so)
        long read_after;  // the record the action after reads
        int waits_after;
    };
    const Case cases[] = {
        {"the record given up", true, false, 2, 0},
        {"another record held", true, false, 3, 49},
        {"another record held, by what follows the action", true, true, 3, 0},
        {"the record given up, without the holds", false, false, 2, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qv::testsupport::ScratchFolder dir;
        const std::filesystem::path file = dir.path / "TUKE_2021";
        qv::testsupport::put_bytes(file, std::string(3 * 100, ' '));
        const qv::testsupport::HeldRecord second(file, 2, 100), third(file, 3, 100);
        qv::TestDriver d;
        d.start<sample::Module>();
        qv::Form& form = d.form("MAINFORM");
        // An action reading `record`: true when it was refused, as the record still held.
        const auto action = [&](long record) {
            try {
                qv::BusyAction::run({&form}, [&](qv::BusyAction& a) {
                    a.retry([&] { qv::RecordFile(file, 100, qv::OpenMode::read_only).read_bytes(record); });
                });
            } catch (const qv::RuntimeError& e) {
                return e.code() == qv::err::access_refused;
            }
            return false;
        };
        std::optional<qv::ActionHolds> holds;
        if (c.holds) holds.emplace();
        EXPECT_TRUE(action(2));
        const auto waited = std::ranges::count(d.sleeps(), qv::kBusyWait);
        EXPECT_EQ(waited, 49) << "the action's retry";
        if (c.follows) holds->follow();
        EXPECT_TRUE(action(c.read_after)) << "refused";
        EXPECT_EQ(std::ranges::count(d.sleeps(), qv::kBusyWait) - waited, c.waits_after) << "waits of the action after";
        EXPECT_EQ(form.pointer(), qv::Pointer::Arrow);
    }
}

}  // namespace
