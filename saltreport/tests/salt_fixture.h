#pragma once
// saltreport driven through the headless runtime on a program folder of its own.
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "runtime/recording_printer.h"
#include "saltreport/saltreport_module.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/report_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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
