// What reportone shows and prints on the demonstration folder, against the committed reference file
// (QV_UPDATE_REFERENCE=1 rewrites it): the list, the A4 pages of the newest visit, a date search, the date
// list and the main window's drawings. The pages of the newest hundred visits are held by their digest in
// demo_pages_test.cpp.
#include "reportone_fixture.h"
#include "testsupport/demo_reference.h"

namespace reportone_test {
namespace {

constexpr const char* kConfirm =
    "選択された受診者の「総合臨床検査報告書」を印刷します。 \r\n(Ａ４単票用紙専用)\r\nよろしいですか？   ";

TEST(Reference, ReportoneListsAndPagesOfTheDemonstrationAreAsCommitted) {
    qv::testsupport::DemoReference r("reportone");
    r.start<qv::reportone::Reportone>();
    r.list("list", "LIST1");
    r.d.choose("LIST1", 0);
    r.d.expect_message("印刷", kConfirm, qv::Answer::Yes);
    r.print("BUTTON57", "row 1 printed");
    r.list("list after printing", "LIST1");
    r.d.type_line("EDIT5", "2024/03/22");
    r.list("date 2024/03/22", "LIST1");
    r.date_list(3);
    r.window("main window");
    qv::testsupport::expect_reference(r.out, "reportone/tests/reference/demo.txt");
}

}  // namespace
}  // namespace reportone_test
