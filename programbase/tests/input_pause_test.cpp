// The pause of a window's scan or run ends by itself when the work's scope ends.
#include "programbase/input_pause.h"
#include "programbase/busy_retry.h"
#include "runtime/test_driver.h"
#include "runtime/tests/sample_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace {

// A pause lives only in the scope of its work: no owner can make, keep or move one, so none can end it where an
// error of its delivery could not pass (an optional's reset, a destructor).
static_assert(!std::is_constructible_v<qv::InputPause, qv::Form&>);
static_assert(!std::is_constructible_v<qv::InputPause, std::initializer_list<qv::Form*>>);
static_assert(!std::is_constructible_v<std::optional<qv::InputPause>, std::in_place_t, qv::Form&>);
static_assert(!std::is_move_constructible_v<qv::InputPause> && !std::is_copy_constructible_v<qv::InputPause>);
static_assert(!std::is_constructible_v<qv::BusyAction, qv::InputPause&, std::initializer_list<qv::Form*>>);
static_assert(!std::is_move_constructible_v<qv::BusyAction>);

// What was pressed during the work is delivered, and refused, when the pause goes out of scope: after the window is
// drawn taking input again, before it takes any. While an error unwinds the work nothing is delivered; an error of
// the delivery itself (a handler that passes its error on) passes on to the caller as a handler's error does, and
// ends nothing: in every case the window, its controls and its menu are given back.
TEST(InputPause, EndsWithItsScopeDeliveringOnlyWhenNoErrorUnwindsAndGivesTheWindowBackAlways) {
    struct Case {
        const char* what;
        bool work_fails, delivery_fails;
        bool delivered;
    };
    const Case cases[] = {
        {"the work ends", false, false, true},
        {"the work fails", true, false, false},
        {"the delivery fails", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qv::TestDriver d;
        auto& app = d.start<sample::Module>();
        qv::Form& form = d.form("MAINFORM");
        std::optional<bool> taken;
        bool drawn_enabled = false;
        d.platform().clock.hold_input([&] {
            drawn_enabled = form["BUTTON1"].enabled() && form.menu_enabled("KENSUU");
            taken = form["BUTTON1"].user_click();
            if (c.delivery_fails) throw std::runtime_error("the delivery");
        });
        const int runs = d.platform().clock.pending_calls();
        std::string passed;
        try {
            qv::InputPause::run(form, [&] {
                EXPECT_FALSE(form.takes_input());
                EXPECT_FALSE(form["BUTTON1"].enabled());
                EXPECT_FALSE(form.menu_enabled("KENSUU"));
                if (c.work_fails) throw std::runtime_error("the work");
            });
        } catch (const std::runtime_error& e) {
            passed = e.what();
        }
        EXPECT_EQ(passed, c.work_fails ? "the work" : c.delivery_fails ? "the delivery" : "");
        EXPECT_EQ(d.platform().clock.pending_calls() - runs, c.delivered ? 1 : 0);
        EXPECT_EQ(taken, c.delivered ? std::optional<bool>(false) : std::nullopt) << "the click, delivered, is refused";
        EXPECT_EQ(drawn_enabled, c.delivered) << "what was pressed while the window still looked grey is delivered "
                                                 "after it is drawn taking input again";
        EXPECT_TRUE(form.takes_input());
        EXPECT_TRUE(form["BUTTON1"].enabled());
        EXPECT_TRUE(form.menu_enabled("KENSUU"));
        EXPECT_FALSE(d.rt().ended());
        EXPECT_EQ(std::count(app.log.begin(), app.log.end(), "BUTTON1_ON"), 0);
        EXPECT_TRUE(form["BUTTON1"].user_click()) << "the window takes input again";
    }
}

}  // namespace
