// What reportwide shows and prints on the demonstration folder, against the committed reference file
// (QV_UPDATE_REFERENCE=1 rewrites it): the list, the B4 sheets of two visits with more results than two of
// its panels hold, a date search, the date list and the main window's drawings.
#include "b4_printed.h"
#include "testsupport/demo_reference.h"

namespace reportwide_test {
namespace {

TEST(Reference, ReportwideListsAndPagesOfTheDemonstrationAreAsCommitted) {
    qv::testsupport::DemoReference r("reportwide");
    r.start<qv::reportwide::Reportwide>();
    r.list("list", "LIST1");
    r.choose("LIST1", {0, 1});
    r.d.expect_message("印刷", kB4Confirm, qv::Answer::Yes);
    r.d.expect_print_dialog({true, "", 1, ""});
    // Each panel filled over is told as its sheet is drawn: both visits fill the chemistry and the blood
    // panels over.
    for (int sheet = 0; sheet < 2; ++sheet) {
        for (const char* panel : {"(生化学検査報告書)", "(血液･凝固･免疫検査報告書)"})
            r.d.expect_message("CAUTION!", qv::piece(std::string("印刷可能な検査項目数を超えました") + panel));
    }
    r.d.click("BUTTON57");
    r.pages("rows 1 and 2 printed");
    r.list("list after printing", "LIST1");
    r.d.type_line("EDIT5", "2024/03/22");
    r.list("date 2024/03/22", "LIST1");
    r.date_list(3);
    r.window("main window");
    qv::testsupport::expect_reference(r.out, "reportwide/tests/reference/demo.txt");
}

}  // namespace
}  // namespace reportwide_test
