// labedit's actions waiting for records another workstation holds, one row per kind of caller: its windows are
// paused while it waits (the list behind the entry form too, while the form opens), a click made meanwhile is
// refused, and the action waits one retry in all on the driven clock however many records it takes: 49 waits of
// 0.1 s for a record held all through.
#include "common/settings_files.h"
#include "entry_fixture.h"
#include "testsupport/busy_wait.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace labedit_test {
namespace {

struct HeldFile {
    std::string_view name;
    std::size_t record_length;
    int given_up_at;  // 0: held all through
};

TEST(EntryWait, TheActionsWindowsArePausedAClickMeanwhileDoesNothingAndOneRetryIsWaitedInAll) {
    struct Case {
        const char* what;
        bool form_open;  // the visit opened first
        std::vector<HeldFile> held;
        std::vector<std::string> windows;
        std::function<bool(Session&)> click;
        std::function<void(Session&)> act;
        int waits;
        const char* title;  // the message told after it (none: nullptr)
        const char* piece;
    };
    const auto rebuild_click = [](Session& s) { return s.d.control("MAINFORM.BUTTON57").user_click(); };
    const auto form_click = [](Session& s) { return s.d.control("FORM4.RADIO3").user_click(); };
    const Case cases[] = {
        {"a setting (the main paper)",
         false,
         {{qv::settings::INSATU_MAIN.name, qv::settings::INSATU_MAIN.record_length, 20}},
         {"MAINFORM"},
         rebuild_click,
         [](Session& s) { s.d.click("MAINFORM.RADIO6"); },
         20,
         nullptr,
         nullptr},
        {"a mark",
         true,
         {{"TUKETA", qv::tuketa::LAYOUT.record_length, 0}},
         {"FORM4"},
         form_click,
         [](Session& s) { s.d.click("FORM4.CHECK1"); },
         49,
         "ＢＵＳＹ",
         "\r\nTUKETA"},
        // The columns' TUKETA given up at the 20th wait, the exam day's KENS held all through: no form.
        {"the form's opening, two files held",
         false,
         {{"TUKETA", qv::tuketa::LAYOUT.record_length, 20}, {"KENS", qv::kens::LAYOUT.record_length, 0}},
         {"FORM4", "MAINFORM"},
         rebuild_click,
         [](Session& s) { open_visit(s, 1); },
         49,
         "ＢＵＳＹ",
         "\r\nKENS"},
        {"the registration, two files held",
         true,
         {{"KENS", qv::kens::LAYOUT.record_length, 0}, {"KAIGO_DAT", qv::kaigo_dat::LAYOUT.record_length, 0}},
         {"FORM4"},
         form_click,
         [](Session& s) {
             s.d.control("CHECK2").set_value(1);
             s.d.click("FORM4.BUTTON15");
         },
         49,
         "登録できません",
         "  KENS\r\n  KAIGO_DAT\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Registrable f;
        if (!std::filesystem::exists(f.file(qv::settings::INSATU_MAIN.name)))
            qv::testsupport::put_bytes(f.file(qv::settings::INSATU_MAIN.name),
                                       std::string(qv::settings::INSATU_MAIN.record_length, ' '));
        Session s;
        s.start(f);
        if (c.form_open) open_visit(s, 1);
        std::vector<qv::testsupport::Hold> holds;
        for (const HeldFile& h : c.held) holds.push_back({f.file(h.name), 1, h.record_length, h.given_up_at});
        qv::testsupport::WaitWatch watch(s.d, holds, c.windows, [&] { return c.click(s); });
        if (c.title) s.d.expect_message(c.title, qv::piece(c.piece));
        c.act(s);
        watch.give_up_holds();
        EXPECT_EQ(watch.waits(), c.waits) << "waits of the retry, in all";
        EXPECT_TRUE(watch.paused()) << "every window of the action paused, with the wait pointer, at every wait";
        EXPECT_EQ(watch.clicked(), std::optional<bool>(false)) << "the click meanwhile refused";
        EXPECT_EQ(s.d.dialogs_shown().size(), c.title ? 1u : 0u);
        EXPECT_FALSE(s.d.ended());
    }
}

}  // namespace
}  // namespace labedit_test
