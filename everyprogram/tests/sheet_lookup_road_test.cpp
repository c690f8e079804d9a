// The sheet programs' two look-ups of one examinee on the demonstration folder, the roster pick and the ID box,
// and the road of a double-click on a visit they list: straight to the program's entry program, or through its
// examinee picker, as each program hands over such a list.
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/sjis_text.h"
#include "runtime/test_driver.h"
#include "sheetgen/sheetgen_module.h"
#include "sheetspec/sheetspec_module.h"
#include "sheetwork/sheetwork_module.h"
#include "testsupport/demo_folder.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/sheet_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using qv::TestDriver;

using Start = std::function<const qv::SheetConfig&(TestDriver&, const fs::path&)>;

template <class M>
const qv::SheetConfig& start(TestDriver& d, const fs::path& folder) {
    d.install_program("menuhub");
    return d.start<M>(folder).config();
}

enum class Lookup { RosterPick, IdBox };

// The program a double-click on a looked-up visit starts.
enum class Road { Entry, Picker };

TEST(EverySheetProgram, ALookedUpVisitIsHandedOverByTheProgramsRoad) {
    struct Case {
        const char* program;
        Start start;
        Lookup lookup;
        Road road;
    };
    const Case cases[] = {
        {"sheetwork", start<qv::sheetwork::Sheetwork>, Lookup::RosterPick, Road::Entry},
        {"sheetwork", start<qv::sheetwork::Sheetwork>, Lookup::IdBox, Road::Entry},
        // The rebuild before the roster pick leaves the picker's road, and the listed visits keep it.
        {"sheetspec", start<qv::sheetspec::Sheetspec>, Lookup::RosterPick, Road::Picker},
        {"sheetspec", start<qv::sheetspec::Sheetspec>, Lookup::IdBox, Road::Entry},
        {"sheetgen", start<qv::sheetgen::Sheetgen>, Lookup::RosterPick, Road::Entry},
        {"sheetgen", start<qv::sheetgen::Sheetgen>, Lookup::IdBox, Road::Entry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + (c.lookup == Lookup::RosterPick ? ", the roster pick" : ", the ID box"));
        qv::testsupport::ScratchFolder tmp{"qv-lookup-road"};
        qv::testsupport::build_demo_folder(tmp, 12);
        TestDriver d;
        const qv::SheetConfig& config = c.start(d, tmp.path);
        // The examinee of the newest listed visit.
        ASSERT_FALSE(d.control("MAINFORM.LIST1").items().empty());
        const long visit = d.control("MAINFORM.LIST1").items().front().data;
        const std::string id = qv::trimmed(qv::RecordFile(tmp.path / "LABFILES" / qv::data_file::FILE_NAME,
                                                          qv::data_file::LAYOUT, qv::OpenMode::read_only)
                                               .read(static_cast<std::size_t>(visit), qv::data_file::LAYOUT)
                                               .get(qv::data_file::PATIENT_ID));
        ASSERT_FALSE(id.empty());
        if (c.lookup == Lookup::RosterPick) {
            d.install_program("rosterpick", [&] { d.platform().clipboard.set_text("321" + id); });
            d.click("MAINFORM.BUTTON17");
        } else {
            d.type_line("MAINFORM.EDIT316", id);
        }
        const auto& listed = d.control("MAINFORM.LIST1").items();
        const auto at = std::ranges::find(listed, visit, &qv::ListItem::data);
        ASSERT_NE(at, listed.end()) << "the examinee's visits listed";
        const qv::testsupport::HandOver handed =
            qv::testsupport::hand_over_row(d, config, static_cast<int>(at - listed.begin()));
        EXPECT_EQ(handed.program,
                  std::string(c.road == Road::Entry ? config.list.entry_program : config.examinee_picker));
    }
}

}  // namespace
