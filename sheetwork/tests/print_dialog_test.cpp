// The multiple-printing dialog: its list by year, RESET, Esc, and what it gives the print run.
#include "sheetwork_fixture.h"

namespace sheetwork_test {
namespace {

// Drives FORM4, which BUTTON58 opens, through the headless runtime and checks what it lists, what
// it answers and what it leaves behind in the main window. The first tests work on the real module
// by way of Session. The last one starts a module whose sheet factory notes the print run in a
// file-level variable before the sheet is made, so the data behind the list can be compared with
// what the list shows. Expected messages and print dialogs are queued before the click that raises
// them.
const std::string kCaution =
    "複数印刷では、「印刷可」の受診者のみ印刷して下さい。　　　　\r\n\r\n"
    "( 事業所健康診査結果個人票の印刷は、「Ｂ４」単票用紙専用\r\n"
    "  です。拡大または縮小する場合は、印刷ダイアログのプロパ\r\n"
    "  ティで行って下さい）";

// The caution is queued first because it comes up during the click. With the default answer FORM4
// opens, while Answer::Cancel leaves it closed.
void open_dialog(Session& s) {
    s.d.expect_message("caution", kCaution);
    s.d.click("BUTTON58");
}

TEST(PrintDialog, ListsTheChosenCheckupsNewestFirst) {
    Folder f;
    // Record 2 belongs to check-up 2, which workplace() does not choose, so the list holds records
    // 4, 3 and 1.
    f.workplace({visit("2023/05/01"), visit("2024/05/01", "2"), visit("2024/05/02"), visit("2024/05/02")});
    f.status(4, {{4, "1", "1", "1"}});
    Session s;
    s.d.now({2024, 6, 1});
    s.start(f);
    s.d.expect_message("caution", kCaution, qv::Answer::Cancel);
    s.d.click("BUTTON58");
    EXPECT_FALSE(s.d.rt().find_form("FORM4")) << "cancelled";
    open_dialog(s);
    EXPECT_EQ(s.d.last_dialog()->icon, qv::Icon::Information) << "the caution";
    EXPECT_FALSE(s.d.form("MAINFORM").visible());
    EXPECT_EQ(s.records("FORM4.LIST4"), (std::vector<long>{4, 3, 1}));
    const std::string row = s.d.rows("FORM4.LIST4")[0];
    EXPECT_EQ(qv::sjis_width(row), 103);
    EXPECT_EQ(bytes_of(row, 1, 31), "      4 |     1 | 2024/05/02 | ");
    EXPECT_EQ(bytes_of(row, 48, 55), " |  1 | ");
    EXPECT_EQ(bytes_of(row, 70, 94), qv::to_cp932(" |  済  | 印刷可 | 報告済"));
    // Records 4 and 3 share a date, and the second row of a date leaves bytes 19 to 28 blank.
    EXPECT_EQ(bytes_of(s.d.rows("FORM4.LIST4")[1], 19, 28), "          ");
    const auto years = s.d.rows("FORM4.COMBO3");
    // The clock stands in 2024, so entry 1 is 2024 and entry 15 is 2010. Index 2 below is
    // therefore 2023, and index 3 is 2022, a year without visits.
    ASSERT_EQ(years.size(), 16u);
    EXPECT_EQ(years[1], "2024 年" + std::string(20, ' '));
    EXPECT_EQ(years[15].substr(0, 4), "2010");
    s.d.choose("FORM4.COMBO3", 2);  // 2023
    EXPECT_EQ(s.records("FORM4.LIST4"), (std::vector<long>{1}));
    s.d.expect_message("NOT EXIST DATA", "健診が実施されていません。　　　　");
    s.d.choose("FORM4.COMBO3", 3);
    EXPECT_TRUE(s.d.rows("FORM4.LIST4").empty());
    s.d.click("FORM4.BUTTON35");
    EXPECT_EQ(s.records("FORM4.LIST4").size(), 3u) << "RESET lists every year again";
    EXPECT_EQ(s.d.sounds().size(), 1u);
    s.d.click("FORM4.BUTTON31");
    EXPECT_FALSE(s.d.rt().find_form("FORM4"));
    EXPECT_TRUE(s.d.form("MAINFORM").visible());
    EXPECT_TRUE(s.d.form("MAINFORM").enabled());
}

TEST(PrintDialog, EscOrSpaceStopsAYearsList) {
    for (const bool space : {false, true}) {
        SCOPED_TRACE(space ? "space" : "Esc");
        Folder f;
        std::vector<Visit> v(30, visit("2024/05/01"));
        f.workplace(v);
        Session s;
        s.d.now({2024, 6, 1});
        s.start(f);
        open_dialog(s);
        // The key is queued before the year is chosen, because the list is filled within choose().
        // Only the bounds are checked: some rows were listed, but not all 30.
        if (space) s.d.press_space_at_pending(4);
        else s.d.press_esc_at_pending(4);
        s.d.choose("FORM4.COMBO3", 1);
        EXPECT_GT(s.d.rows("FORM4.LIST4").size(), 0u);
        EXPECT_LT(s.d.rows("FORM4.LIST4").size(), 30u);
    }
}

TEST(PrintDialog, ClosedFromItsTitleBarGivesTheWindowBack) {
    Folder f;
    f.workplace({visit("2024/05/01")});
    Session s;
    s.start(f);
    open_dialog(s);
    s.d.close("FORM4");
    EXPECT_TRUE(s.d.form("MAINFORM").visible());
    EXPECT_TRUE(s.d.form("MAINFORM").enabled());
}

// What the print run was given, noted before the program's own sheet is made for it.
qv::SheetRun given;
// Copies the run and then hands it to the program's own factory, so printing goes on as usual.
// Each run overwrites the copy.
std::unique_ptr<qv::ReportSheet> capture(const qv::SheetRun& run) {
    given = run;
    return qv::sheetwork::config().make_sheet(run);
}
// A changed copy of the configuration. config() itself keeps its own make_sheet, which capture()
// calls; if that were replaced too, capture() would call itself.
const qv::SheetConfig kCapturing = [] {
    qv::SheetConfig c = qv::sheetwork::config();
    c.make_sheet = &capture;
    return c;
}();

class Capturing : public qv::SheetModule {
public:
    // Derives from SheetModule directly to pass in kCapturing, and so registers sheetwork's forms
    // itself.
    Capturing(qv::Runtime& rt, std::filesystem::path folder) : SheetModule(rt, kCapturing, std::move(folder)) {
        qv::sheetwork::register_forms(rt.resources());
    }
};

TEST(PrintDialog, TheRunGetsTheSelectedVisitsWithWholeCheckupNumbers) {
    Folder f;
    std::vector<std::string> names(123, "健診");
    names[122] = "事業所健診";
    f.checkups(names);
    f.choose({"123"});
    f.visits({visit("2024/05/01", "123"), visit("2024/05/02", "123"), visit("2024/05/03", "123")});
    f.status(3, {});
    qv::TestDriver d;
    d.install_program("menuhub");
    d.start<Capturing>(f.program());
    d.expect_message("caution", kCaution);
    d.click("BUTTON58");
    EXPECT_EQ(bytes_of(d.rows("FORM4.LIST4")[0], 50, 53), " 23 ") << "the list shows two bytes of it";
    d.expect_message("not select", "印刷対象受診者が選択されていません。     ");
    d.click("FORM4.BUTTON32");
    // Row 2 is record 1 and row 0 is record 3. They are chosen in that order, yet the run receives
    // them in list order, 3 and then 1.
    d.choose("FORM4.LIST4", 2);
    d.choose("FORM4.LIST4", 0);
    d.expect_print_dialog({false, "", 1, ""});  // cancelled: nothing prints
    d.click("FORM4.BUTTON32");
    ASSERT_EQ(given.visits.size(), 2u);
    EXPECT_EQ(given.visits[0].record, 3);
    EXPECT_EQ(given.visits[0].checkup, "123");
    EXPECT_EQ(given.visits[1].record, 1);
    EXPECT_EQ(given.visits[1].date, "2024/05/01");
    EXPECT_TRUE(given.chosen("123"));
    // Check-up numbers are compared whole: 1 does not count as chosen because 123 begins with it.
    EXPECT_FALSE(given.chosen("1"));
    EXPECT_EQ(given.option("CRITERIA_TABLE_OPTION"), "0");
    EXPECT_EQ(given.row_switches[45], " ");

    // Holding the pointer keeps the first criteria alive when the next run overwrites the noted
    // one, so equal addresses below can only mean the same object.
    const std::shared_ptr<qv::SheetCriteriaReadings> first = given.criteria;
    d.expect_print_dialog({false, "", 1, ""});
    d.click("FORM4.BUTTON32");
    EXPECT_TRUE(first && given.criteria == first) << "the next run takes the criteria as the program keeps them";
}

}  // namespace
}  // namespace sheetwork_test
