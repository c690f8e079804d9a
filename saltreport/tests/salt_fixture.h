#pragma once
// saltreport driven through the headless runtime on a program folder of its own.
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/settings_files.h"
#include "runtime/recording_printer.h"
#include "saltreport/saltreport_module.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/report_session.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace saltreport_test {

using qv::testsupport::bytes_of;
using qv::testsupport::Visit;
using Folder = qv::testsupport::ReportFolder;

// A visit with a salt value (8.5 unless given).
inline Visit salt_on(std::string date, std::string salt = "8.5") {
    Visit v = qv::testsupport::visit_on(std::move(date));
    v.salt = std::move(salt);
    return v;
}

// A folder past the rebuild's bound: 2,500 visits, the list's count 2000, a salt value on the records given alone.
inline const std::string kBoundTitle = "直近過去一定期間の測定実施者を検索できませんでした！";
inline void past_the_bound(Folder& f, std::initializer_list<long> salted) {
    std::vector<Visit> visits(2500, qv::testsupport::visit_on("2024/05/01"));
    for (const long record : salted) visits[static_cast<std::size_t>(record - 1)].salt = "8.5";
    f.visits(visits);
    f.setting(qv::settings::KENSUU_EN, "2000");
}

// One field of record `record` of a visit file set as the other suite would, the rest as it stood.
inline void put(const Folder& f, const qv::Layout& layout, long record, const qv::Field& field, std::size_t i,
                const std::string& value) {
    qv::RecordFile file(f.file(layout.name), layout);
    qv::Record r(layout);
    file.read(static_cast<std::size_t>(record), r);
    r.set(field, value, i);
    file.write(static_cast<std::size_t>(record), r);
}
inline std::string get(const Folder& f, const qv::Layout& layout, long record, const qv::Field& field,
                       std::size_t i = 1) {
    qv::RecordFile file(f.file(layout.name), layout);
    return file.read(static_cast<std::size_t>(record), layout).raw(field, i);
}
inline std::string reported(const Folder& f, long record) {
    return get(f, qv::tuke_2021::LAYOUT, record, qv::tuke_2021::SALT_REPORTED);
}

struct Session : qv::testsupport::ReportSession<qv::saltreport::Saltreport> {
    std::shared_ptr<qv::RecordingPrinter> printer = std::make_shared<qv::RecordingPrinter>();
    void start(const Folder& f) {
        module = &d.start<qv::saltreport::Saltreport>(
            f.program(), [p = printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return p; });
    }
};

}  // namespace saltreport_test
