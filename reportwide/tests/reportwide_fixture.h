#pragma once
// reportwide driven through the headless runtime on a program folder of its own.
#include "common/sjis_text.h"
#include "reportwide/reportwide_module.h"
#include "testsupport/irai_master.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/report_session.h"

#include <gtest/gtest.h>

namespace reportwide_test {

using qv::testsupport::bytes_of;
using qv::testsupport::irai_line;
using qv::testsupport::Visit;
using qv::testsupport::visit_on;
using Folder = qv::testsupport::ReportFolder;
using Session = qv::testsupport::ReportSession<qv::reportwide::Reportwide>;

inline const char* const kFileErrorTitle = "ファイルディスクリプタ・エラー";

}  // namespace reportwide_test
