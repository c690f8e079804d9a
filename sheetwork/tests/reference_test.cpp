// What sheetwork shows and prints on the demonstration folder, against the committed reference file
// (QV_UPDATE_REFERENCE=1 rewrites it): the list, a search, the date list, the main window's drawings, the
// multiple-printing dialog's list and the sheets of its first visits (both workplace check-ups).
#include "sheetwork_fixture.h"
#include "testsupport/demo_reference.h"

namespace sheetwork_test {
namespace {

TEST(Reference, SheetworkListsAndPagesOfTheDemonstrationAreAsCommitted) {
    qv::testsupport::DemoReference r("sheetwork");
    r.d.install_program("menuhub");
    r.start<qv::sheetwork::Sheetwork>();
    r.list("list", "LIST1");
    r.d.type_line("EDIT3", "ｻﾄｳ");
    r.list("kana ｻﾄｳ", "LIST1");
    r.date_list(3);
    r.window("main window");
    r.d.expect_message("caution", qv::piece("Ｂ４"));
    r.d.click("BUTTON58");
    r.list("multiple printing", "FORM4.LIST4");
    for (const int row : {0, 1, 2}) r.d.choose("FORM4.LIST4", row);
    r.d.expect_print_dialog({true, "", 1, ""});
    r.d.click("FORM4.BUTTON32");
    r.pages("rows 1 to 3 printed");
    qv::testsupport::expect_reference(r.out, "sheetwork/tests/reference/demo.txt");
}

}  // namespace
}  // namespace sheetwork_test
