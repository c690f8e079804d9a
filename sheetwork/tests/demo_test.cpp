// sheetwork on the demonstration folder: it starts without a message and lists the visits of the
// workplace check-ups that the folder chooses.
#include "demo/demo_builder.h"
#include "sheetwork_fixture.h"
#include "testsupport/scratch_folder.h"

namespace sheetwork_test {
namespace {

TEST(Demo, ListsTheWorkplaceCheckupsOfTheDemonstrationFolder) {
    qv::testsupport::ScratchFolder tmp{"qv-sheet-demo"};
    qv::demo::Options options;
    options.prefix = tmp.path.string() + "/";
    qv::demo::build_demo(tmp.path, options);
    qv::TestDriver d;
    d.start<qv::sheetwork::Sheetwork>(tmp.path);
    const std::vector<std::string> rows = d.rows("LIST1");
    ASSERT_EQ(rows.size(), 50u);
    for (const std::string& row : rows) {
        const std::string name = qv::trimmed(qv::cp932_to_utf8(bytes_of(row, 50, 65)));
        EXPECT_TRUE(name == "事業所健診" || name == "雇入時健診") << row;
    }
    EXPECT_EQ(qv::trimmed(d.text("EDIT33")), "みどり台内科クリニック");
    EXPECT_EQ(qv::read_record_one(tmp.path / "LABFILES" / "PSLOCK_5", 256)->substr(0, 5), "CHECH");
    d.expect_message("caution", qv::piece("Ｂ４"));
    d.click("BUTTON58");
    EXPECT_FALSE(d.rows("FORM4.LIST4").empty());
}

}  // namespace
}  // namespace sheetwork_test
