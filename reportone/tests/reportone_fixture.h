#pragma once
// reportone driven through the headless runtime on a program folder of its own.
#include "common/sjis_text.h"
#include "reportone/reportone_module.h"
#include "testsupport/irai_master.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/report_session.h"

#include <gtest/gtest.h>

namespace reportone_test {

using qv::testsupport::bytes_of;
using qv::testsupport::irai_line;
using qv::testsupport::Visit;
using qv::testsupport::visit_on;
using Folder = qv::testsupport::ReportFolder;
using Session = qv::testsupport::ReportSession<qv::reportone::Reportone>;

}  // namespace reportone_test
