// What labedit's examinee list shows on the demonstration folder, against the committed reference
// file: the list, a name search, the date list and the main window's drawings (QV_UPDATE_REFERENCE=1
// rewrites the file).
#include "labedit_fixture.h"
#include "testsupport/demo_reference.h"

namespace labedit_test {
namespace {

TEST(Reference, LabeditListOfTheDemonstrationIsAsCommitted) {
    qv::testsupport::DemoReference r("labedit");
    r.d.install_program("menuhub");
    r.start<Labedit>();
    r.list("list", "LIST1");
    r.d.type_line("EDIT10", "山田");
    r.list("kanji 山田", "LIST1");
    r.date_list(3);
    r.window("main window");
    qv::testsupport::expect_reference(r.out, "labedit/tests/reference/demo.txt");
}

}  // namespace
}  // namespace labedit_test
