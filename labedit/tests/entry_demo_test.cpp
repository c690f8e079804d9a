// The demonstration folder's visits in the data-entry form: every listed visit opens without a message,
// registers, and a second registration of it changes no byte of its files.
#include "demo/demo_builder.h"
#include "entry_fixture.h"

namespace labedit_test {
namespace {

// The order here fixes the order of the strings from visit_bytes, so one index k picks both a
// file's bytes and its name in the failure message.
const qv::Layout* const kVisitLayouts[] = {&qv::data_file::LAYOUT, &qv::tuketa::LAYOUT, &qv::tuketa_2::LAYOUT,
                                           &qv::tuke_2021::LAYOUT, &qv::kens::LAYOUT,   &qv::kaigo_dat::LAYOUT};

// Reads record n, counted from 1, from each visit file. A file with fewer than n records gives an
// empty string instead of being skipped, so positions still match kVisitLayouts, and a record that
// first appears in the second registration shows up as a difference.
std::vector<std::string> visit_bytes(const fs::path& labfiles, long n) {
    std::vector<std::string> out;
    for (const qv::Layout* l : kVisitLayouts) {
        qv::RecordFile f(labfiles / l->name, l->record_length, qv::OpenMode::read_only);
        out.push_back(n <= static_cast<long>(f.record_count()) ? f.read_bytes(static_cast<std::size_t>(n)) : "");
    }
    return out;
}

// Returns void because the ASSERT macros need it; a failed one leaves this helper only, not the
// calling test.
void open_and_register(Session& s, long n) {
    open_visit(s, n);
    ASSERT_TRUE(s.d.form("FORM4").visible()) << "record " << n;
    s.d.control("CHECK2").set_value(1);
    s.d.click("BUTTON15");
    ASSERT_FALSE(qv::is_window(s.d.rt().find_form("FORM4"))) << "record " << n << " registered and closed";
}

TEST(EntryDemo, EveryDemonstrationVisitOpensAndRegistersCleanly) {
    TempFolder tmp;
    build_demo_folder(tmp, 30);
    const fs::path labfiles = tmp.path / "LABFILES";
    Session s;
    const Labedit& m = s.d.start<Labedit>(tmp.path);
    const std::vector<long> records = s.records();
    ASSERT_FALSE(records.empty());
    int four_columns = 0;
    for (long n : records) {
        open_and_register(s, n);
        ASSERT_TRUE(m.state().entry.loaded) << "record " << n;
        if (m.state().entry.VREC[1] != "0") ++four_columns;
        // The baseline is taken after the first registration, which may itself change bytes; only
        // the second must leave them alone.
        const std::vector<std::string> once = visit_bytes(labfiles, n);
        open_and_register(s, n);
        const std::vector<std::string> twice = visit_bytes(labfiles, n);
        for (std::size_t k = 0; k < once.size(); ++k)
            EXPECT_EQ(once[k], twice[k]) << kVisitLayouts[k]->name << " of record " << n
                                         << " changed by a second registration";
    }
    // Keeps the loop from passing on visits with short histories alone.
    EXPECT_GT(four_columns, 0) << "the demonstration has visits with four columns";
    EXPECT_TRUE(s.d.dialogs_shown().empty()) << "no message on opening or registering";
}

}  // namespace
}  // namespace labedit_test
