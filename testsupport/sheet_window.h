#pragma once
// A sheet program's window driven through the headless runtime on a program folder of its own: the
// check-up names of IRAI.DA, the chosen check-ups, and the status records that the list shows (SIND2's
// done mark, the printable and reported marks of the program's TOKU file).
//
//     SheetWindowFolder f(checkup_choice::KENSIN_TOK, toku::LAYOUT);
//     f.checkups({"特定健診"});
//     f.choose({"1"});
//     f.visits({...});
//     f.status(3, {{2, "1", "", "1"}});
#include "common/layouts_index.h"
#include "common/layouts_sheet.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "programbase/sheet_config.h"
#include "runtime/recording_printer.h"
#include "testsupport/report_session.h"
#include "testsupport/sheet_fixture.h"
#include "testsupport/visit_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace qv::testsupport {

struct StatusMarks {
    long record;
    std::string done, printable, reported;
};

struct SheetWindowFolder : ReportFolder {
    SheetWindowFolder(const Layout& choices, const Layout& status) : choices_(choices), status_(status) {}
    // IRAI.DA with these check-up names, line k holding name k (an empty name leaves a blank line).
    void checkups(const std::vector<std::string>& names) const {
        std::vector<MasterLine> lines;
        for (const std::string& n : names) lines.push_back({"", "", n, "", "", "", "", "", "", "", ""});
        master("IRAI.DA", lines);
    }
    // The file of chosen check-ups holding these list positions (the rest blank).
    void choose(const std::vector<std::string>& positions) const {
        Record r(choices_);
        for (std::size_t n = 0; n < positions.size(); ++n) r.set(checkup_choice::CHECKUP_CHOICE, positions[n], n + 1);
        write_first_record(file(choices_.name), r);
    }
    // SIND2 and the status file, records 1..n (blank), with these marks.
    void status(long n, const std::vector<StatusMarks>& marks) const {
        RecordFile sind(file(sind2::FILE_NAME), sind2::RECORD_LENGTH);
        RecordFile status(file(status_.name), status_.record_length);
        for (long r = 1; r <= n; ++r) {
            Record s(sind2::LAYOUT), t(status_);
            for (const StatusMarks& m : marks) {
                if (m.record != r) continue;
                s.set(sind2::MEMO_LINE, m.done, 7);
                t.set(toku::TOKU_FLAG, m.printable, toku::PRINTABLE_MARK);
                t.set(toku::TOKU_FLAG, m.reported, toku::REPORTED_MARK);
            }
            sind.write(static_cast<std::size_t>(r), s);
            status.write(static_cast<std::size_t>(r), t);
        }
    }

    // Every visit file that a sheet reads holds records 1..n (blank), the examinee index and the criteria
    // files exist, so that a print run names no file.
    void sheet_files(long n, const Layout& row_switches) const {
        for (const Layout* l :
             {&kens::LAYOUT, &sind::LAYOUT, &toku::LAYOUT, &toku::LAYOUT_2, &kaigo_dat::LAYOUT, &reco::LAYOUT})
            put_fields(labfiles(), *l, n, {});
        for (const char* criteria : {"HANTEI", "HANTEI_2", "TOKUTEI_H"}) HanteiCriteria().write(file(criteria));
        put_fields(labfiles(), row_switches, 1, {});
    }

private:
    const Layout& choices_;
    const Layout& status_;
};

// What a double-click on a row of the main list hands over: the program started and the message it
// finds on the clipboard. The road of a roster or ID list goes straight to the entry program (and the
// window ends); the other road goes to the examinee picker first, which answers here with a cancel.
struct HandOver {
    std::string program, message;
    bool operator==(const HandOver&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const HandOver& h) {
        return os << h.program << " \"" << h.message << "\"";
    }
};

inline HandOver hand_over_row(TestDriver& d, const SheetConfig& config, int row = 0) {
    HandOver handed;
    const std::string entry(config.list.entry_program), picker(config.examinee_picker);
    d.install_program(entry, [&] { handed = {entry, d.clipboard()}; });
    d.install_program(picker, [&] {
        handed = {picker, d.clipboard()};
        d.platform().clipboard.set_text(std::string(config.picker_cancel));
    });
    d.double_click_row("LIST1", row);
    return handed;
}

// Check-up membership over an IRAI.DA with a blank line: the names' list positions 1 to 4 are lines
// 1, 3, 4 and 5. Examinee 1 has seven visits of these check-ups, one a month of 2024, record k on day
// 10 + k ("2024/0k/1k"); record 1 is the head of the chain 1..7.
struct MembershipCase {
    const char* what;
    std::vector<std::string> positions;  // as stored in the file of choices
    std::vector<long> listed;            // the dialog's rows, newest first
    // For each listed visit, printed alone, the visits whose columns its sheet fills, newest first.
    std::vector<std::vector<long>> columns;
};

inline const std::vector<std::string> kMembershipNames = {"事業所健診", "", "特定健診", "人間ドック", "定期健診B"};
inline const std::vector<std::string> kMembershipCheckups = {"1", "3", "5", "1", "5", "2", "4"};

inline const std::vector<MembershipCase>& membership_cases() {
    static const std::vector<MembershipCase> cases = {
        {"a choice before the blank line and one after it", {"1", "4"}, {5, 4, 3, 1}, {{5, 3}, {4, 1}, {3}, {1}}},
        {"position 2 is line 3, not check-up 2", {"2"}, {2}, {{2}}},
        {"position 3 is line 4, not check-up 3", {"0", "3"}, {7}, {{7}}},
        {"a choice 0 or negative beside one past the list", {"0", "-1", "5"}, {}, {}},
    };
    return cases;
}

// The folder of a membership case's visits, chain and index written.
inline void write_membership_visits(SheetWindowFolder& f) {
    std::vector<Visit> v(kMembershipCheckups.size());
    for (std::size_t k = 0; k < v.size(); ++k) {
        v[k].id = "1";
        v[k].checkup = kMembershipCheckups[k];
        v[k].date = "2024/0" + std::to_string(k + 1) + "/1" + std::to_string(k + 1);
    }
    v[0].chain = {1, 2, 3, 4, 5, 6, 7};
    f.checkups(kMembershipNames);
    f.visits(v);
    write_index(f.labfiles(), 1, {{1, 1}});
}

// The day text that a sheet prints for visit k ("0k月1k日").
inline std::string membership_day(long k) { return "0" + std::to_string(k) + "月1" + std::to_string(k) + "日"; }

// Each membership case through a program's window: the main list and the multiple-printing dialog list
// the visits of the chosen check-ups, and one print run of all the dialog's rows gives each sheet the
// columns of its own visit and the earlier ones of its check-up, never one of a check-up not chosen.
template <class Folder, class Session>
void expect_membership(const std::string& caution, const Layout& row_switches) {
    for (const MembershipCase& c : membership_cases()) {
        SCOPED_TRACE(c.what);
        Folder f;
        write_membership_visits(f);
        f.choose(c.positions);
        const long visits = static_cast<long>(kMembershipCheckups.size());
        f.status(visits, {});
        f.sheet_files(visits, row_switches);
        Session s;
        if (c.listed.empty()) s.d.expect_message("NO DATA", "指定した健診受診者はいません。   ");
        s.start(f);
        EXPECT_EQ(s.records(), c.listed) << "the main list";
        s.d.expect_message("caution", caution);
        s.d.click("BUTTON58");
        EXPECT_EQ(s.records("FORM4.LIST4"), c.listed) << "the dialog";
        if (c.listed.empty()) continue;
        for (int row = 0; row < static_cast<int>(c.listed.size()); ++row) s.d.choose("FORM4.LIST4", row);
        s.d.expect_print_dialog({true, "", 1, ""});
        s.d.click("FORM4.BUTTON32");
        ASSERT_EQ(s.printer->document().pages.size(), c.listed.size());
        ASSERT_FALSE(s.d.sounds().empty());
        EXPECT_EQ(s.d.sounds().back(), "DP.wav") << "the run ends with the sound";
        EXPECT_EQ(s.d.beeps(), 0);
        for (std::size_t page = 0; page < c.listed.size(); ++page) {
            for (long k = 1; k <= visits; ++k) {
                const bool filled =
                    std::find(c.columns[page].begin(), c.columns[page].end(), k) != c.columns[page].end();
                bool shown = false;
                for (const RecordedText* t : s.printer->texts(static_cast<int>(page) + 1))
                    shown = shown || t->text.find(membership_day(k)) != std::string::npos;
                EXPECT_EQ(shown, filled) << "the sheet of visit " << c.listed[page] << ", the date of visit " << k;
            }
        }
    }
}

// Starts sheet program M on `folder`, printing into `printer`, past its paper caution, with its print window open.
template <class M>
void open_sheets(TestDriver& d, const std::filesystem::path& folder, const std::shared_ptr<RecordingPrinter>& printer) {
    d.install_program("menuhub");
    d.start<M>(folder, [printer](const PrintDialogAnswer&, const PrintSettings&) { return printer; });
    d.expect_message("caution", piece("Ｂ４"));
    d.click("BUTTON58");
}

}  // namespace qv::testsupport
