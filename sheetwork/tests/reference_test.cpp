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
    r.multiple_printing("Ｂ４");
    r.choose("FORM4.LIST4", {0, 1, 2});
    r.print("FORM4.BUTTON32", "rows 1 to 3 printed");
    qv::testsupport::expect_reference(r.out, "sheetwork/tests/reference/demo.txt");
}

}  // namespace
}  // namespace sheetwork_test
