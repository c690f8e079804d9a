#pragma once
// Small hand-made program folders for labedit's tests (testsupport's program folder and visit writer),
// masters as text lines, and the driver that runs labedit.
#include "common/cp932.h"
#include "common/data_drive.h"
#include "common/layouts_index.h"
#include "common/layouts_visit.h"
#include "common/lock_records.h"
#include "common/record_file.h"
#include "common/settings_files.h"
#include "common/text_file.h"
#include "common/text_master.h"
#include "labedit/labedit_module.h"
#include "runtime/test_driver.h"
#include "testsupport/demo_folder.h"
#include "testsupport/irai_master.h"
#include "testsupport/kijun_master.h"
#include "testsupport/program_folder.h"
#include "testsupport/visit_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace labedit_test {

namespace fs = std::filesystem;
using qv::labedit::Labedit;

using TempFolder = qv::testsupport::ScratchFolder;
using Visit = qv::testsupport::Visit;
using qv::testsupport::deleted_visit;
using qv::testsupport::KijunMaster;

using qv::testsupport::build_demo_folder;
using qv::testsupport::irai_line;

// The program folder of testsupport with labedit's files: visits, masters, the index and the lock.
class Folder : public qv::testsupport::ProgramFolder {
public:
    // Writes every visit, record k = visits[k - 1], DATA and its three companion files alike.
    void visits(const std::vector<Visit>& all, bool companions = true) {
        qv::testsupport::write_visits(
            labfiles(), all, companions ? qv::testsupport::Companions::Written : qv::testsupport::Companions::Left);
    }

    // A text master of quoted values, one line per entry.
    void master(const std::string& name, const std::vector<qv::MasterLine>& lines) {
        qv::write_text_master(file(name), lines);
    }

    // IDNO holding 1..highest, RECO slots from `heads` (examinee number -> head record).
    void index(long highest, const std::map<long, long>& heads) {
        qv::testsupport::write_index(labfiles(), highest, heads);
    }

    void lock_bytes(const std::string& bytes) { write_bytes("LBQ_CHE", bytes); }
    bool lock_is_free() const { return qv::lock_record::is_free(bytes("LBQ_CHE")); }
};

// The driver with the programs that labedit starts installed.
struct Session {
    qv::TestDriver d;
    Session() {
        d.now({2024, 6, 1, 10, 0, 0});
        d.install_program("menuhub");
    }
    Labedit& start(const Folder& folder) { return d.start<Labedit>(folder.program()); }
    std::vector<std::string> rows() { return texts(d.control("LIST1")); }
    static std::vector<std::string> texts(const qv::Control& c) {
        std::vector<std::string> out;
        for (const auto& item : c.items()) out.push_back(item.text);
        return out;
    }
    std::vector<long> records() {
        std::vector<long> out;
        for (const auto& item : d.control("LIST1").items()) out.push_back(item.data);
        return out;
    }
    std::string last_started() { return d.started().empty() ? std::string() : d.started().back().requested; }
};

// Field k (1-based, as the list's columns) of a row: split at the bars.
inline std::string column(const std::string& row, int k) {
    std::size_t start = 0;
    for (int i = 1; i < k; ++i) start = row.find('|', start) + 1;
    const std::size_t end = row.find('|', start);
    return row.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// True when the progress strip was painted after the last text containing `piece` was drawn.
inline bool strip_painted_over(const qv::Surface& surface, const std::string& piece) {
    const auto& ops = surface.ops();
    std::size_t text_at = 0;
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (ops[i].kind == qv::DrawKind::Text && ops[i].text.find(piece) != std::string::npos) text_at = i;
    for (std::size_t i = text_at; i < ops.size(); ++i) {
        const auto& op = ops[i];
        if (op.kind == qv::DrawKind::FilledBox && op.x1 == 399 && op.y1 == 37 && op.x2 == 1092 && op.y2 == 67)
            return true;
    }
    return false;
}

}  // namespace labedit_test
