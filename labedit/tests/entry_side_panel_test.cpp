// The data-entry form's side panel: its command buttons and status controls as a person sees them,
// and the option lists built from the masters so that a list position is a master line number.
#include "entry_fixture.h"

namespace labedit_test {
namespace {

TEST(EntrySidePanel, CommandButtonsAndStatusControlsStandWithTheirCaptionsAndFonts) {
    struct Row {
        const char* name;
        int x, y, w, h;
        const char* caption;
        const char* face;
        double size;
    };
    constexpr const char* kMincho = "ＭＳ 明朝";
    constexpr const char* kGothic = "ＭＳ ゴシック";
    const Row rows[] = {
        {"BUTTON15", 912, 776, 240, 64, "登   録", kMincho, 20},
        {"BUTTON68", 840, 777, 56, 64, "<<", kGothic, 24},
        {"BUTTON69", 1168, 776, 56, 64, ">>", kGothic, 24},
        {"BUTTON58", 912, 856, 312, 64, "戻   る", kMincho, 18},
        {"BUTTON72", 840, 856, 56, 64, "削除", kMincho, 16},
        {"BUTTON37", 920, 496, 144, 24, "COMMENT(生化学)", kGothic, 16},
        {"BUTTON38", 1080, 496, 144, 24, "COMMENT(血液学)", kGothic, 16},
        {"BUTTON39", 920, 520, 144, 24, "COMMENT(糖負荷)", kGothic, 16},
        {"BUTTON40", 1080, 520, 144, 24, "COMMENT(一般)", kGothic, 16},
        {"BUTTON41", 920, 544, 144, 24, "備   考", kGothic, 16},
        {"CHECK1", 1080, 552, 16, 16, "", kGothic, 20},
        {"TEXT108", 1072, 584, 56, 16, "報告：", kGothic, 16},
        {"RADIO3", 1128, 584, 48, 16, "済", kGothic, 16},
        {"RADIO4", 1184, 584, 40, 16, "未", kGothic, 16},
    };
    // Two records, opened at the second, so that BUTTON68 has an earlier visit to move to.
    Registrable f(2);
    Open o(f, 2);
    // Twice: the next visit's opening shows the same panel.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Row& r : rows) {
            const qv::Control& c = o.s.d.control(r.name);
            EXPECT_EQ(c.caption(), r.caption) << r.name;
            EXPECT_EQ(c.font().face, r.face) << r.name;
            EXPECT_EQ(c.font().size, r.size) << r.name;
            EXPECT_EQ((std::array{c.x(), c.y(), c.width(), c.height()}), (std::array{r.x, r.y, r.w, r.h})) << r.name;
            EXPECT_TRUE(c.visible() && c.enabled()) << r.name;
        }
        // The second pass ends here without another move, leaving record 1 current for the check
        // after the loop.
        if (pass == 1) break;
        // Must be set before the click: without it BUTTON68 first asks a yes/no question, and no
        // answer is prepared here.
        o.s.d.control("CHECK2").set_value(1);
        o.s.d.click("BUTTON68");
    }
    // Shows that the second pass looked at another visit and not at record 2 again.
    EXPECT_EQ(o.m.state().CURRENT_RECORD, 1);
}

TEST(EntrySidePanel, OptionListsStopAtTheFirstBlankLineAndNumberTheirEntries) {
    Registrable f;
    std::vector<qv::MasterLine> lines;
    for (int k = 1; k <= 300; ++k)
        lines.push_back(irai_line("c" + std::to_string(k), "r" + std::to_string(k), k == 3 ? "　" : "h"));
    f.master("IRAI.DA", lines);
    Open o(f, 1);
    const auto& c6 = o.s.d.control("COMBO6");
    EXPECT_EQ(c6.item_count(), 301) << "300 lines after the empty entry";
    EXPECT_EQ(c6.item(0), "");
    EXPECT_EQ(c6.item(7), "  7  r7");
    EXPECT_EQ(c6.item(12), " 12  r12");
    EXPECT_EQ(c6.item(300), "300  r300");
    for (const char* name : {"COMBO8", "COMBO9", "COMBO10", "COMBO11"})
        EXPECT_EQ(o.s.d.control(name).item_count(), 300) << name << " lists lines 1 to 299";
    EXPECT_EQ(o.s.d.control("COMBO7").item_count(), 3) << "a line of a full-width blank ends the list";
    const auto& meals = o.s.d.control("COMBO17");
    // Stops the test here if the list is short, before entry 27 is read.
    ASSERT_EQ(meals.item_count(), 32);
    EXPECT_EQ(meals.item(0), "      ");
    EXPECT_EQ(meals.item(4), "食後１hr ");
    EXPECT_EQ(meals.item(27), "食事直後");
}

}  // namespace
}  // namespace labedit_test
