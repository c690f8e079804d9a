// The settings and master files read at start-up into the tables the data-entry windows use.
#include "labedit_fixture.h"

namespace labedit_test {
namespace {

// Line k of KIJUN.DA with a male low limit, a list entry (the area name) and, when given, a caption.
void kijun(KijunMaster& m, std::size_t k, std::string low_m, std::string area, std::string v13 = "") {
    m.value(k, qv::kijun_da::LOW_MALE, std::move(low_m)).area(k, std::move(area));
    if (!v13.empty()) m.value(k, qv::kijun_da::KIJUN_V13, std::move(v13));
}

TEST(Masters, ReferenceRangesKeepLineNumbersAndCaptionsOfTheLastLineThatHasThem) {
    Folder f;
    KijunMaster lines(7);  // line 7: the blank line the menu appends
    // The full-width blanks around the value are trimmed on loading.
    kijun(lines, 1, "　3.5　", "A", "first");
    kijun(lines, 2, "4", "B", "second");
    for (std::size_t k = 3; k <= 4; ++k) kijun(lines, k, "1", "C");
    kijun(lines, 5, "2", "");  // no list entry
    kijun(lines, 6, "a,b", "D");
    f.master("KIJUN.DA", lines.lines());
    Session s;
    const auto& m = s.start(f).state().reference;
    EXPECT_EQ(m.REF_LOW_M[1], "3.5");
    EXPECT_EQ(m.REF_LOW_M[6], "a,b") << "a quoted comma stays inside its value";
    EXPECT_EQ(m.COMBO4_ENTRIES[5], "");
    EXPECT_EQ(m.COMBO4_ENTRIES[6], "D");
    EXPECT_EQ(m.COMBO4_COUNT, 5);
    EXPECT_EQ(m.KIJUN_V13, "second") << "the appended blank line does not blank the captions";
}

// Both masters are one line longer than the 300 that are kept, and the extra line is dropped
// without an error. With the blank entry the check-up list has 300 + 1 entries and the comment
// list 299 + 1.
TEST(Masters, LongerMastersKeepTheLinesThatFitAndTheProgramRuns) {
    Folder f;
    KijunMaster kijun_lines;
    for (std::size_t k = 1; k <= 301; ++k) kijun(kijun_lines, k, "1", "x");
    f.master("KIJUN.DA", kijun_lines.lines());
    std::vector<qv::MasterLine> irai_lines(301, irai_line("c", "r", "k"));
    f.master("IRAI.DA", irai_lines);
    Session s;
    const auto& st = s.start(f).state();
    EXPECT_FALSE(s.d.ended());
    EXPECT_EQ(st.reference.COMBO4_COUNT, 300);
    EXPECT_EQ(s.d.control("COMBO18").item_count(), 301) << "300 check-up names and the blank entry";
    EXPECT_EQ(s.d.control("COMBO19").item_count(), 300) << "comments 1 to 299 and the blank entry";
}

TEST(Masters, SearchListsStopAtTheFirstBlankName) {
    Folder f;
    f.master("IRAI.DA", {irai_line("first", "R1", " 健診Ａ "), irai_line("", "R2", "健診Ｂ"), irai_line("x", "R3", ""),
                         irai_line("y", "R4", "健診Ｄ")});
    Session s;
    s.start(f);
    EXPECT_EQ(Session::texts(s.d.control("COMBO18")), (std::vector<std::string>{"", " 健診Ａ", " 健診Ｂ"}));
    EXPECT_EQ(Session::texts(s.d.control("COMBO19")), (std::vector<std::string>{"", "1   first"}));
}

TEST(Masters, EcgTablesKeepTheirOwnCounts) {
    Folder f;
    std::vector<qv::MasterLine> long_lines;
    for (int k = 1; k <= 20; ++k) long_lines.push_back({k == 10 ? "" : std::to_string(k), "long " + std::to_string(k)});
    f.master("EKG_LONG", long_lines);
    f.master("EKG_SHORT", {{"1", "a"}, {"2", "b"}});
    Session s;
    const auto& p = s.start(f).state().picks;
    EXPECT_EQ(p.ECG_COUNT, 9);
    EXPECT_EQ(p.ECG_SHORT_COUNT, 2);
    EXPECT_EQ(p.ECG_TEXTS[9], "long 9");
    EXPECT_EQ(p.ECG_CODES[11], "");
}

TEST(Masters, SettingsRecordsAndAddedItemCaptions) {
    Folder f;
    f.setting(qv::settings::LABEDIT_KENSUU, "  250");
    f.write_bytes("VORER_MOKUHYO", qv::vorer_mokuhyo::record("8.0", ""));
    {
        // The enclosing braces end the life of this file object before the program starts and
        // reads the same file.
        qv::RecordFile names(f.file("ZOU_TUKETA"), qv::zou_tuketa::RECORD_LENGTH);
        qv::Record r(qv::zou_tuketa::LAYOUT);
        r.set(qv::zou_tuketa::EXTRA_NAME, "尿中微量アルブミン", 1);
        r.set(qv::zou_tuketa::EXTRA_NAME, "CRP", 3);
        names.write(1, r);
    }
    Session s;
    const auto& st = s.start(f).state().settings;
    EXPECT_EQ(st.ROW_LIMIT, "250");
    EXPECT_EQ(st.SALT_TARGET_1, "8.0");
    // The first six characters take 2 bytes each, 12 in all; the seventh would need bytes 13 and
    // 14, so it is left out whole. Name 2 was not written and gets OTHER 2 instead.
    EXPECT_EQ(st.EXTRA_LABEL[1], "尿中微量アル") << "the first 13 bytes, no half character";
    EXPECT_EQ(st.EXTRA_LABEL[2], "OTHER 2");
    EXPECT_EQ(st.EXTRA_LABEL[3], "CRP");
    EXPECT_EQ(st.EXTRA_LOW[1], "");
    EXPECT_FALSE(fs::exists(f.file("ZOU_TUKE_KIJUN"))) << "the added-item files are never created";
}

}  // namespace
}  // namespace labedit_test
