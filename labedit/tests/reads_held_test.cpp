// What labedit reads while another workstation holds the record: the list's settings and masters at its first build
// and at a later one, and the entry form's companions at its opening. A hold given up during the retry is waited
// for, and the window and what 登録 stores are those of a run without the hold. A hold past the retry is told ＢＵＳＹ
// naming the file, nothing is decided from it: no form opened, the list as it was (at the first build: the start
// given up, the lock freed, the menu), nothing written.
#include "entry_fixture.h"
#include "labedit/entry_buttons.h"
#include "testsupport/busy_wait.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/scratch_folder.h"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace labedit_test {
namespace {

using qv::testsupport::Hold;

// Visit 1 with values that a blank read would lose: its meal timing and exam year, its added item, the confirmation
// and lipid flags ticked, the A4 paper, and the lock file.
struct Stored : Registrable {
    Stored() : Registrable(2, [](Visit& v, std::size_t) { v.checkup = "1"; }) {
        master("IRAI.DA", {irai_line("", "内科", "特定健診")});
        set(qv::kens::LAYOUT, 1, qv::kens::KENS_TEXT_15, "令和5年度");
        setting(qv::labedit::LBQ_F_DIA, "1");
        setting(qv::labedit::MESSE_OT, "1");
        setting(qv::settings::IN_DATA, "2");
        setting(qv::settings::INSATU_MAIN, "2");
        std::vector<std::string> added(qv::wbcc::VALUE_COUNT);
        added[static_cast<std::size_t>(qv::wbcc::ADDED_ITEM_BASE)] = "4.5%";
        wbcc(1, added);
        lock_bytes("");
    }
    // Every file of the data folder, by name.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> out;
        for (const auto& entry : fs::recursive_directory_iterator(labfiles()))
            if (entry.is_regular_file()) out[fs::relative(entry.path(), labfiles()).string()] = bytes_of(entry.path());
        return out;
    }

private:
    static std::string bytes_of(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// What the list window shows: its rows, the paper radios and the date choices.
std::string list_look(Session& s) {
    std::string look;
    for (const std::string& row : s.rows()) look += row + "\n";
    for (const char* radio : {"MAINFORM.RADIO5", "MAINFORM.RADIO6"}) {
        const qv::Control& c = s.d.control(radio);
        look += std::to_string(c.value()) + (c.font().bold ? " bold; " : "; ");
    }
    for (const qv::ListItem& date : s.d.control("MAINFORM.COMBO1").items()) look += "[" + date.text + "]";
    return look;
}

// What the entry form shows of the companions: the two option boxes, the meal timing, the exam year, the added item
// and the caption.
std::string form_look(Session& s, const Labedit& m) {
    return std::to_string(s.d.control("FORM4.CHECK2").value()) + std::to_string(s.d.control("FORM4.CHECK3").value()) +
           " " + std::to_string(s.d.control("FORM4.COMBO17").list_index()) + " " + s.d.text("FORM4.EDIT273") + " [" +
           entry(m).EXTRA_ITEM[1][qv::labedit::kCurrent] + "] " + s.d.form("FORM4").caption();
}

enum class Action { FirstBuild, Reset, BackFromTheForm, Opening };

struct HeldFile {
    std::string_view name;
    std::size_t record_length;
};

struct Row {
    const char* what;
    Action action;
    std::vector<HeldFile> held;
    const char* told;  // the files the ＢＵＳＹ names
};

const HeldFile kPaper{qv::settings::INSATU_MAIN.name, qv::settings::INSATU_MAIN.record_length};

const Row kRows[] = {
    {"the first build's paper choice", Action::FirstBuild, {kPaper}, "\r\nINSATU_MAIN"},
    {"RESET's paper choice", Action::Reset, {kPaper}, "\r\nINSATU_MAIN"},
    {"the rebuild after the form's return", Action::BackFromTheForm, {kPaper}, "\r\nINSATU_MAIN"},
    {"the exam day", Action::Opening, {{"KENS", qv::kens::RECORD_LENGTH}}, "\r\nKENS"},
    {"the confirmation flag",
     Action::Opening,
     {{qv::labedit::LBQ_F_DIA.name, qv::labedit::LBQ_F_DIA.record_length}},
     "\r\nLBQ_F_DIA"},
    {"the lipid flag",
     Action::Opening,
     {{qv::labedit::MESSE_OT.name, qv::labedit::MESSE_OT.record_length}},
     "\r\nMESSE_OT"},
    {"the entry mode",
     Action::Opening,
     {{qv::settings::IN_DATA.name, qv::settings::IN_DATA.record_length}},
     "\r\nIN_DATA"},
    {"the three companions and the exam day",
     Action::Opening,
     {{"TUKETA", qv::companion::RECORD_LENGTH},
      {"TUKETA_2", qv::companion::RECORD_LENGTH},
      {"TUKE_2021", qv::companion::RECORD_LENGTH},
      {"KENS", qv::kens::RECORD_LENGTH}},
     "\r\nTUKETA\r\nTUKETA_2\r\nTUKE_2021\r\nKENS"},
};

// The run up to the action, which runs once the records are held: labedit started (but for the first build), and
// the entry form opened (for its return).
struct HeldRun {
    Stored f;
    Session s;
    const Labedit* m = nullptr;
    std::vector<Hold> holds;
    std::optional<qv::testsupport::WaitWatch> watch;
    std::string before;  // the list's look before the action

    HeldRun(const Row& row, int given_up_at) {
        if (row.action != Action::FirstBuild) m = &s.start(f);
        if (row.action == Action::BackFromTheForm) open_visit(s, 1);
        if (row.action != Action::FirstBuild) before = list_look(s);
        for (const HeldFile& h : row.held) holds.push_back({f.file(h.name), 1, h.record_length, given_up_at});
    }
    void act(const Row& row) {
        watch.emplace(s.d, holds, std::vector<std::string>{});
        switch (row.action) {
        case Action::FirstBuild: m = &s.start(f); break;
        case Action::Reset: s.d.click("MAINFORM.BUTTON57"); break;
        case Action::BackFromTheForm: s.d.click("FORM4.BUTTON58"); break;
        case Action::Opening: open_visit(s, 1); break;
        }
        watch->give_up_holds();
    }
    std::string look(const Row& row) { return row.action == Action::Opening ? form_look(s, *m) : list_look(s); }
};

TEST(ReadsHeld, AMomentsHoldIsWaitedForAndTheWindowAndItsRegistrationAreAsWithoutIt) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        HeldRun plain(row, 1);
        plain.holds.clear();
        plain.act(row);
        HeldRun r(row, 1);
        r.act(row);
        EXPECT_GE(r.watch->waits(), 1) << "the read met the hold";
        EXPECT_TRUE(r.s.d.dialogs_shown().empty());
        EXPECT_EQ(r.look(row), plain.look(row));
        if (row.action != Action::Opening) continue;
        // The confirmation flag ticked: 登録 asks nothing.
        plain.s.d.click("FORM4.BUTTON15");
        r.s.d.click("FORM4.BUTTON15");
        EXPECT_EQ(r.f.files(), plain.f.files()) << "stored as without the hold";
        EXPECT_EQ(r.f.get(qv::kens::LAYOUT, 1, qv::kens::MEAL_TIMING), "1");
        EXPECT_EQ(r.f.get(qv::kens::LAYOUT, 1, qv::kens::KENS_TEXT_15), "令和5年度");
    }
}

TEST(ReadsHeld, AHoldPastTheRetryIsToldAndNothingIsDecidedFromIt) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        HeldRun r(row, 0);
        const auto files = r.f.files();
        r.s.d.expect_message("ＢＵＳＹ", std::string(qv::testsupport::kNetworkBusyText) + row.told);
        r.act(row);
        EXPECT_EQ(r.s.d.dialogs_shown().size(), 1u);
        if (row.action == Action::FirstBuild) {
            // A start that cannot go on: its lock freed, the menu.
            EXPECT_TRUE(r.s.d.ended());
            EXPECT_EQ(r.s.last_started(), "menuhub.EXE");
            EXPECT_TRUE(r.f.lock_is_free());
            continue;
        }
        EXPECT_EQ(r.f.files(), files) << "nothing written, the lock kept";
        EXPECT_FALSE(r.s.d.ended());
        EXPECT_TRUE(r.s.d.started().empty());
        EXPECT_EQ(qv::is_window(r.s.d.rt().find_form("FORM4")), false) << "no form to register from";
        EXPECT_TRUE(r.s.d.form("MAINFORM").visible());
        EXPECT_TRUE(r.s.d.form("MAINFORM").enabled());
        if (row.action != Action::Opening) {
            EXPECT_EQ(list_look(r.s), r.before) << "the list, dates and radios kept";
        }
    }
}

// An added-item file that could not be read at the opening is left as it is by 登録, which names it, even once it
// can be read again: the form's empty items never go over what it holds.
TEST(ReadsHeld, AnAddedItemFileNotReadAtTheOpeningIsNotWrittenOver) {
    Stored f;
    const fs::path file = f.file("WBCC/WBCC_1");
    const std::string stored = f.bytes("WBCC/WBCC_1");
    fs::remove(file);
    fs::create_directory(file);  // unreadable as a file
    Session s;
    s.start(f);
    open_visit(s, 1);
    ASSERT_TRUE(s.d.form("FORM4").visible());
    fs::remove(file);
    qv::testsupport::put_bytes(file, stored);
    s.d.expect_message("登録できません", qv::piece("次のファイルに登録できませんでした。\r\n  WBCC\r\n"));
    s.d.click("FORM4.BUTTON15");
    EXPECT_EQ(f.bytes("WBCC/WBCC_1"), stored);
}

}  // namespace
}  // namespace labedit_test
