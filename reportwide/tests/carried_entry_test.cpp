// The data-entry window's start that the report programs carry, raised on a test window with the
// controls it binds: the last four visits of a chain, the header, the option lists and the first grid
// page with its flags; and what it does with a visit that cannot be loaded.
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "reportwide_fixture.h"

#include <filesystem>

namespace reportwide_test {
namespace {

using K = qv::ControlKind;

// A data-entry window: the grid (captions, four visit columns, the flags), the header and the lists.
qv::Form& open_entry(Session& s) {
    qv::FormSpec spec{.resource = "entry", .name = "FORM4", .caption = "entry", .width = 1240, .height = 960};
    std::vector<std::string> edits;
    for (int base : {122, 153, 184, 215, 246, 276})
        for (int r = base == 122 || base == 276 ? 1 : 0; r <= 25; ++r)
            edits.push_back("EDIT" + std::to_string(base + r));
    for (int n : {118, 121, 272, 318, 319, 320, 321, 322, 324, 326, 328, 331, 334, 338, 339, 344, 345, 346, 347})
        edits.push_back("EDIT" + std::to_string(n));
    std::vector<std::string> names;  // the rows' names must outlive the control specs built from them
    int y = 0;
    const auto add = [&](K kind, const std::string& name, unsigned flags = 0) {
        names.push_back(name);
        spec.controls.push_back(
            qv::control_spec({kind, names.back().c_str(), 10, y += 4, 80, 4, "", nullptr, 0, flags}));
    };
    names.reserve(200);
    for (const std::string& e : edits) add(K::Edit, e);
    for (int k = 4; k <= 15; ++k) add(K::Combo, "COMBO" + std::to_string(k));
    add(K::VScroll, "VSCROLL1");
    add(K::Radio, "RADIO3");
    add(K::Radio, "RADIO4");
    add(K::Check, "CHECK1", qv::control_flag::three_state);
    s.d.rt().resources().add(std::move(spec));
    return s.d.rt().load_form("entry");
}

void put(const Folder& f, const qv::Layout& layout, long r, const qv::Field& field, const std::string& value,
         std::size_t i = 1) {
    qv::RecordFile file(f.file(layout.name), layout);
    qv::Record record(layout);
    file.read(static_cast<std::size_t>(r), record);
    record.set(field, value, i);
    file.write(static_cast<std::size_t>(r), record);
}
void item(const Folder& f, long r, int n, const std::string& value) {
    const qv::ItemPlace place = qv::item_place(n);
    put(f, *place.layout, r, *place.field, value, place.index);
}

// KIJUN.DA: range 1 (GOT) male 10-40, female 5-30; range 48 (TTT) 2-12 for both; range 22 (K) 3.5-5.0;
// the lists of COMBO4 and COMBO12 and the titles on the last line.
void masters(const Folder& f) {
    qv::testsupport::KijunMaster kijun;
    kijun.range(1, "10", "40", "5", "30").area(1, "東地区").unit(1, "U/L").value(1, qv::kijun_da::KIJUN_V9, "喫煙");
    kijun.area(2, "西地区");
    kijun.range(22, "3.5", "5.0", "3.5", "5.0").unit(22, "mEq/L");
    kijun.range(48, "2", "12", "2", "12").value(48, qv::kijun_da::KIJUN_V13, "タイトル12");
    f.master("KIJUN.DA", kijun.lines());
    std::vector<qv::MasterLine> irai(7, qv::MasterLine(11));
    for (std::size_t k = 0; k < irai.size(); ++k) {
        irai[k][0] = "コメント" + std::to_string(k + 1);
        irai[k][1] = "依頼元" + std::to_string(k + 1);
        irai[k][2] = "健診" + std::to_string(k + 1);
    }
    f.master("IRAI.DA", irai);
}

std::string cells(qv::Form& w, int base, int row) { return w.control("EDIT" + std::to_string(base + row)).text(); }

TEST(CarriedEntry, TheLastFourVisitsOfTheChainWithTheirFlagsOnTheRaisingWindow) {
    Folder f;
    std::vector<Visit> visits(6);
    for (std::size_t k = 0; k < visits.size(); ++k) {
        visits[k].date = "2024/05/0" + std::to_string(k + 1);
        visits[k].chain = {1, 2, 3, 4, 5, 6};
    }
    visits[5].requester = "2";
    visits[5].plan = "1";
    visits[5].b4 = "1";
    f.visits(visits);
    masters(f);
    put(f, qv::data_file::LAYOUT, 6, qv::data_file::SEX, "1");
    put(f, qv::data_file::LAYOUT, 6, qv::data_file::AGE, "45");
    put(f, qv::data_file::LAYOUT, 6, qv::data_file::BIRTH_DATE, "S54/01/02");
    put(f, qv::data_file::LAYOUT, 6, qv::data_file::SEL_COMBO4, "2");
    put(f, qv::data_file::LAYOUT, 6, qv::data_file::SEL_COMBO12, "9");  // beyond the list: no choice
    put(f, qv::data_file::LAYOUT, 3, qv::data_file::SEX, "2");          // the newest visit's sex flags every column
    item(f, 6, 1, "35");                                                // inside the male limits, above the female
    item(f, 6, 75, "1");                                                // TTT: range 48
    item(f, 6, 22, "5.0");                                              // K at its upper limit
    item(f, 5, 1, "41");
    item(f, 4, 1, "e");  // a stray key: no value
    item(f, 3, 1, "35");
    item(f, 6, 101, "0.5");
    item(f, 6, 102, "1.5");
    Session s;
    s.start(f);
    s.module->s().CHOSEN_RECORD_TEXT = " 6 ";
    qv::Form& main = s.d.form("MAINFORM");
    std::vector<std::vector<std::string>> main_lists;
    for (int k = 4; k <= 9; ++k) main_lists.push_back(s.d.rows("MAINFORM.COMBO" + std::to_string(k)));
    const int main_check = main.control("CHECK1").value();

    qv::Form& w = open_entry(s);
    EXPECT_TRUE(s.d.dialogs_shown().empty());
    EXPECT_EQ(s.state().CURRENT_RECORD, 6);
    // Captions and column heads.
    EXPECT_EQ(cells(w, 122, 1), " GOT");
    EXPECT_EQ(cells(w, 122, 25), " K   ");
    EXPECT_EQ(cells(w, 153, 0), " 2024/05/03");
    EXPECT_EQ(cells(w, 215, 0), " 2024/05/05");
    EXPECT_EQ(cells(w, 246, 0), "      2024/05/06");
    // Earlier columns: the value and its flag; the newest: the value, its flag in the box beside it.
    EXPECT_EQ(cells(w, 153, 1), "        35   ") << "the newest visit's sex code flags every column";
    EXPECT_EQ(cells(w, 184, 1), "   ") << "a stray key is no value";
    EXPECT_EQ(cells(w, 153, 2), std::string(13, ' '));
    EXPECT_EQ(cells(w, 215, 1), "        41  H");
    EXPECT_EQ(cells(w, 246, 1), "          35");
    EXPECT_EQ(cells(w, 276, 1), "   ") << "male limits for a male examinee";
    EXPECT_EQ(cells(w, 246, 10), "           1");
    EXPECT_EQ(cells(w, 276, 10), " L") << "TTT uses range 48";
    EXPECT_EQ(cells(w, 276, 25), "   ") << "a value at its limit gets no flag";
    // Header, marks, report and print status.
    EXPECT_EQ(s.d.text("FORM4.EDIT324"), "山田太郎");
    EXPECT_EQ(s.d.text("FORM4.EDIT328"), "男");
    EXPECT_EQ(s.d.text("FORM4.EDIT331"), "S54/01/02");
    EXPECT_EQ(s.d.text("FORM4.EDIT334"), "45");
    EXPECT_EQ(s.d.text("FORM4.EDIT118"), " 123");
    EXPECT_EQ(s.d.text("FORM4.EDIT121"), " 2024/05/06");
    EXPECT_EQ(s.d.text("FORM4.EDIT321"), "   REQUEST");
    EXPECT_EQ(s.d.text("FORM4.EDIT322"), "依頼元2");
    EXPECT_EQ(s.d.text("FORM4.EDIT318"), "");
    EXPECT_EQ(s.d.text("FORM4.EDIT338"), "(±)");
    EXPECT_EQ(s.d.text("FORM4.EDIT339"), "    ");
    EXPECT_EQ(w.control("RADIO3").value(), 1);
    EXPECT_TRUE(w.control("RADIO3").font().bold && w.control("RADIO3").font().underline);
    EXPECT_EQ(w.control("RADIO4").value(), 0);
    EXPECT_EQ(w.control("CHECK1").value(), 1);
    EXPECT_NE(w.surface().find_text("印刷可能"), nullptr);
    // The window's own lists.
    EXPECT_EQ(s.d.rows("FORM4.COMBO4"), (std::vector<std::string>{"", "東地区", "西地区"}));
    EXPECT_EQ(w.control("COMBO4").list_index(), 2);
    EXPECT_EQ(s.d.rows("FORM4.COMBO6").at(2), "   2    依頼元2");
    EXPECT_EQ(w.control("COMBO6").list_index(), 2);
    EXPECT_EQ(s.d.rows("FORM4.COMBO12"), (std::vector<std::string>{"", "喫煙"}));
    EXPECT_EQ(w.control("COMBO12").list_index(), -1);
    EXPECT_EQ(s.d.text("FORM4.EDIT344"), "タイトル12");
    EXPECT_EQ(w.pointer(), qv::Pointer::Arrow);
    // The main window's lists of the same names and its LDH option are other controls.
    for (int k = 4; k <= 9; ++k)
        EXPECT_EQ(s.d.rows("MAINFORM.COMBO" + std::to_string(k)), main_lists[static_cast<std::size_t>(k - 4)]) << k;
    EXPECT_EQ(main.control("CHECK1").value(), main_check);
}

// Visits that cannot be loaded whole: short chains, no chosen record, no chain, a missing TUKETA_2.
TEST(CarriedEntry, WhatCannotBeLoadedStaysEmptyAndEndsNothing) {
    struct Case {
        const char* name;
        std::string chosen;
        std::vector<long> chain;
        bool tuketa_2;
        std::array<bool, 5> filled;  // columns 1..4
    };
    const Case cases[] = {
        {"chain of two", "2", {1, 2}, true, {false, false, false, true, true}},
        {"chain cut at a 0", "3", {1, 0, 3}, true, {false, false, false, false, true}},
        {"nothing chosen", "", {1, 2}, true, {}},
        {"beyond DATA", "9", {1, 2}, true, {}},
        {"no chain", "2", {}, true, {}},
        {"no TUKETA_2", "2", {1, 2}, false, {false, false, false, true, true}},
    };
    for (const Case& c : cases) {
        Folder f;
        std::vector<Visit> visits(3);
        for (Visit& v : visits) v.chain = c.chain;
        f.visits(visits);
        for (long r = 1; r <= 3; ++r) item(f, r, 1, "20");
        if (!c.tuketa_2) std::filesystem::remove(f.file("TUKETA_2"));
        Session s;
        s.start(f);
        s.module->s().CHOSEN_RECORD_TEXT = c.chosen;
        qv::Form& w = open_entry(s);
        EXPECT_TRUE(s.d.dialogs_shown().empty()) << c.name;
        EXPECT_TRUE(w.is_window()) << c.name;
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(cells(w, 153 + 31 * (col - 1), 1),
                      c.filled[static_cast<std::size_t>(col)] ? "        20  H" : "   ")
                << c.name << " column " << col;
        const bool newest = c.filled[4];
        EXPECT_EQ(cells(w, 246, 1), newest ? "          20" : "  ") << c.name;
        EXPECT_EQ(cells(w, 276, 1), newest ? " H" : "   ") << c.name << ": blank limits count as 0";
        EXPECT_EQ(s.d.text("FORM4.EDIT324"), newest ? "山田太郎" : "") << c.name;
        EXPECT_EQ(s.d.text("FORM4.EDIT328"), "女") << c.name;
        EXPECT_EQ(w.control("RADIO4").value(), 1) << c.name;
        EXPECT_NE(w.surface().find_text("印刷未定"), nullptr) << c.name;
    }
}

TEST(CarriedEntry, PrintPlanAndReportMarkOfTheNewestVisit) {
    struct Case {
        std::string plan, b4;
        int check;
        const char* word;  // none: nothing drawn
        const char* option;
    };
    const Case cases[] = {
        {"2", "-1", 2, "印刷不要", "RADIO4"},
        {"3", "0.5", 0, nullptr, "RADIO3"},
        {"0", "", 0, "印刷未定", "RADIO4"},
    };
    for (const Case& c : cases) {
        Folder f;
        Visit v;
        v.chain = {1};
        v.plan = c.plan;
        v.b4 = c.b4;
        f.visits({v});
        Session s;
        s.start(f);
        s.module->s().CHOSEN_RECORD_TEXT = "1";
        qv::Form& w = open_entry(s);
        EXPECT_EQ(w.control("CHECK1").value(), c.check) << c.plan;
        for (const char* word : {"印刷可能", "印刷不要", "印刷未定"})
            EXPECT_EQ(w.surface().find_text(word) != nullptr, c.word && std::string(c.word) == word) << c.plan;
        EXPECT_EQ(w.control(c.option).value(), 1) << c.b4;
        EXPECT_TRUE(w.control(c.option).font().bold) << c.b4;
    }
}

}  // namespace
}  // namespace reportwide_test
