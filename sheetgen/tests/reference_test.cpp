// What sheetgen shows and prints on the demonstration folder, against the committed reference file
// (QV_UPDATE_REFERENCE=1 rewrites it): the list, a search, the date list, the main window's drawings, the
// multiple-printing dialog's list, and the sheets of its first visits for the final report and for
// judgement entry with the opinion form.
#include "sheetgen_fixture.h"
#include "testsupport/demo_reference.h"

namespace sheetgen_test {
namespace {

const std::string kModeTitle = "最終報告用印刷? or 判定入力用印刷?";
const std::string kOpinionTitle = "産業医の意見選択様式の印刷";

TEST(Reference, SheetgenListsAndPagesOfTheDemonstrationAreAsCommitted) {
    qv::testsupport::DemoReference r("sheetgen");
    r.d.install_program("menuhub");
    r.start<qv::sheetgen::Sheetgen>();
    r.list("list", "LIST1");
    r.d.type_line("EDIT50", "山田");
    r.list("kanji 山田", "LIST1");
    r.date_list(3);
    r.multiple_printing("Ｂ４単票用紙専用");
    r.choose("FORM4.LIST4", {0, 1});
    r.d.expect_message(kModeTitle, qv::piece("最終報告用印刷"), qv::Answer::Yes);
    r.print("FORM4.BUTTON32", "rows 1 and 2 printed for the final report");

    r.d.choose("FORM4.LIST4", 2);
    r.d.expect_message(kModeTitle, qv::piece("最終報告用印刷"), qv::Answer::No);
    r.d.expect_message(kOpinionTitle, qv::piece("産業医の意見選択様式"), qv::Answer::Yes);
    r.print("FORM4.BUTTON32", "row 3 printed for judgement entry with the opinion form");
    qv::testsupport::expect_reference(r.out, "sheetgen/tests/reference/demo.txt");
}

}  // namespace
}  // namespace sheetgen_test
