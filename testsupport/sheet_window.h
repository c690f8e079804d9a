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
#include "common/layouts_sheet.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "testsupport/report_session.h"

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

private:
    const Layout& choices_;
    const Layout& status_;
};

}  // namespace qv::testsupport
