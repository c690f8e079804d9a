// What sheetspec shows and prints on the demonstration folder, against the committed reference file
// (QV_UPDATE_REFERENCE=1 rewrites it): the list, a search, the date list, the main window's drawings, the
// multiple-printing dialog's list and the sheets of its first visits.
#include "testsupport/demo_reference.h"
#include "window_fixture.h"

namespace sheetspec_test {
namespace {

TEST(Reference, SheetspecListsAndPagesOfTheDemonstrationAreAsCommitted) {
    qv::testsupport::DemoReference r("sheetspec");
    r.d.install_program("menuhub");
    r.start<qv::sheetspec::Sheetspec>();
    r.list("list", "LIST1");
    r.d.type_line("EDIT5", "2023/11/05");
    r.list("date 2023/11/05", "LIST1");
    // The date list holds the dates of every check-up's visits: its third has no specific check-up.
    r.d.expect_message("NO DATA", "指定した日付の健診受診者はいません。   ");
    r.date_list(3);
    r.multiple_printing("Ｂ４");
    r.choose("FORM4.LIST4", {0, 1, 2});
    r.print("FORM4.BUTTON32", "rows 1 to 3 printed");
    qv::testsupport::expect_reference(r.out, "sheetspec/tests/reference/demo.txt");
}

}  // namespace
}  // namespace sheetspec_test
