// What saltreport shows and prints on the demonstration folder, against the committed reference file
// (QV_UPDATE_REFERENCE=1 rewrites it): the list, the pages of its first visits, the date list and the main
// window's drawings.
#include "salt_fixture.h"
#include "testsupport/demo_reference.h"

namespace saltreport_test {
namespace {

constexpr const char* kConfirm =
    "選択された受診者の｢推定塩分摂取量測定結果報告書｣を印刷します。\r\n(Ａ４単票用紙専用)\r\n\r\nよろしいですか？   ";

TEST(Reference, SaltreportListsAndPagesOfTheDemonstrationAreAsCommitted) {
    qv::testsupport::DemoReference r("saltreport");
    r.start<qv::saltreport::Saltreport>();
    r.list("list", "LIST1");
    r.choose("LIST1", {0, 1, 2});
    r.d.expect_message("印刷", kConfirm, qv::Answer::Yes);
    r.print("BUTTON57", "rows 1 to 3 printed");
    r.list("list after printing", "LIST1");
    r.date_list(3);
    r.window("main window");
    qv::testsupport::expect_reference(r.out, "saltreport/tests/reference/demo.txt");
}

}  // namespace
}  // namespace saltreport_test
