// The print run and the page: the selection, the visit's columns from its chain, the patient block, the
// flagged results, FIB-4 completion, the reported mark once the page has ended, Esc and failures.
#include "common/cp932.h"
#include "salt_fixture.h"
#include "testsupport/frame_crossings.h"
#include "testsupport/stored_dates.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace saltreport_test {
namespace {

using qv::Answer;
using qv::companion::SLOT;
namespace data_file = qv::data_file;

constexpr const char* kConfirm =
    "選択された受診者の｢推定塩分摂取量測定結果報告書｣を印刷します。\r\n(Ａ４単票用紙専用)\r\n\r\nよろしいですか？   ";

struct PrintSession : Session {
    // Print pressed, Yes, and the print dialog answered with the default printer.
    void print() {
        d.expect_message("印刷", kConfirm, Answer::Yes);
        d.expect_print_dialog({true, "", 1, ""});
        d.click("BUTTON57");
    }
    std::string at(double x, double y, int page = 1) { return printer->text_at(page, x, y); }
    void select(long record) {
        const auto& items = d.control("LIST1").items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].data == record) d.control("LIST1").set_selected(static_cast<int>(i), true);
    }
};

// KIJUN.DA with the salt rows' ranges: lines 155 to 157 as given (male low, high, female low, high).
void ranges(const Folder& f, const std::vector<std::array<const char*, 4>>& limits) {
    std::vector<qv::MasterLine> kijun(157, qv::MasterLine(17));
    for (std::size_t k = 0; k < limits.size(); ++k)
        for (std::size_t v = 0; v < 4; ++v) kijun[154 + k][v + 1] = limits[k][v];
    f.master("KIJUN.DA", kijun);
}

void put_data(const Folder& f, long record, const qv::Field& field, const std::string& value, std::size_t i = 1) {
    put(f, data_file::LAYOUT, record, field, i, value);
}
void put_result(const Folder& f, long record, std::size_t slot, const std::string& value) {
    put(f, qv::tuketa_2::LAYOUT, record, SLOT, slot, value);
}

// Examinee 1's three salt visits (records 1, 2 and 4, on `dates`), a deleted one between them (3), and
// record 4's chain listing all four: the page of record 4 shows 4, 2 and 1 from its chain's last entry down.
void three_visits(const Folder& f,
                  const std::array<std::string, 3>& dates = {"2019/04/30", "2019/05/01", "2024/05/13"}) {
    Visit v1 = salt_on(dates[0], "7.0");
    Visit v2 = salt_on(dates[1], "9.9");
    Visit gone = qv::testsupport::deleted_visit();
    gone.salt = "5.0";
    Visit v4 = salt_on(dates[2], "8.5");
    v4.chain = {1, 2, 3, 4};
    v4.chart = "C-77";
    v4.requester = "1";
    v4.checkup = "1";
    f.visits({v1, v2, gone, v4});
    put_data(f, 4, data_file::SEX, "1");
    put_data(f, 4, data_file::AGE, "50");
    put_data(f, 4, data_file::BIRTH_DATE, "S49.04.01");
    for (long r : {1, 2, 4}) put_result(f, r, 93, "4.2");
    put_result(f, 4, 94, "1800");
    put_result(f, 1, 94, "123456789");  // longer than its cell
    qv::RecordFile kens(f.file("KENS"), qv::kens::LAYOUT);
    qv::Record meal(qv::kens::LAYOUT);
    meal.set(qv::kens::MEAL_TIMING, "4");
    kens.write(4, meal);
    qv::MasterLine irai(11);
    irai[1] = "内科";
    irai[2] = "特定健診と生活習慣病予防健診の追加";  // 34 bytes: 22 are printed
    f.master("IRAI.DA", {irai});
    ranges(f, {{"0", "7.5", "0", "6.5"}, {"", "", "", ""}, {"2100", "9999", "1820", "9999"}});
    f.setting(qv::settings::SISETUMEI, "みどりクリニック");
}

TEST(Print, ThePageShowsTheVisitAndItsTwoEarlierSaltVisits) {
    Folder f;
    three_visits(f);
    PrintSession s;
    s.d.now({2026, 12, 17, 9, 30, 0});
    s.start(f);
    s.select(4);
    s.print();
    const qv::RecordedDocument& doc = s.printer->document();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.setup.paper, qv::Paper::A4);
    EXPECT_EQ(doc.setup.unit, qv::PageUnit::Inch100);
    EXPECT_EQ(doc.setup.name, "推定塩分摂取量測定結果報告書");  // the PDF's title and the job's name
    EXPECT_TRUE(qv::testsupport::no_frame_line_crosses_a_text(doc));
    EXPECT_EQ(s.at(300, 40), "推定塩分摂取量測定結果");
    EXPECT_EQ(s.at(170, 90), "令和６年５月13日");
    EXPECT_EQ(s.at(170, 115), "山田太郎");
    const qv::RecordedText* name = s.printer->text_near(1, 170, 115);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(s.at(170 + name->width, 115), "   様") << "continues where the name ends";
    EXPECT_EQ(s.at(170, 140), "123");
    EXPECT_EQ(s.at(170, 165), "S49.04.01");
    EXPECT_EQ(s.at(170, 190), "50 歳");
    EXPECT_EQ(s.at(560, 90), "男");
    EXPECT_EQ(s.at(560, 115), "C-77");
    EXPECT_EQ(s.at(560, 140), "内科(特定健診と生活習慣病予)");
    EXPECT_EQ(s.at(560, 165), "食後１hr");
    EXPECT_EQ(s.at(10, 1116), "みどりクリニック ( 出力日：2026/12/17 )");
    EXPECT_EQ(s.at(304, 288), "令和６年５月13日");
    EXPECT_EQ(s.at(485, 283), "令和１年５月１日");
    EXPECT_EQ(s.at(515, 299), "(前回値)");
    EXPECT_EQ(s.at(626, 283), "平成31年４月30日");
    EXPECT_EQ(s.at(646, 299), "(前々回値)");
    const qv::RecordedText* label = s.printer->text_near(1, 85, 332);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(s.at(85 + label->width, 332), "(g/日)");

    // Salt: 8.5 above 7.5, 9.9 above, 7.0 within; the ratio's range is empty; potassium 1800 below 2100.
    EXPECT_EQ(s.at(318, 331), "      8.5   H");
    EXPECT_EQ(s.at(480, 331), "      9.9   H");
    EXPECT_EQ(s.at(620, 331), "      7.0    ");
    EXPECT_EQ(s.at(318, 370), "      4.2    ");
    EXPECT_EQ(s.at(318, 410), "     1800   L");
    EXPECT_EQ(s.at(480, 410), "             ") << "no value: blanks, no flag";
    EXPECT_EQ(s.at(620, 410), "  123456789   H") << "a longer value prints whole";
    EXPECT_EQ(s.printer->text_near(1, 318, 331)->colour, qv::rgb(128, 128, 128));
    EXPECT_EQ(s.printer->text_near(1, 180, 210), nullptr) << "no reference text in the patient block";

    EXPECT_EQ(reported(f, 4), "1         ");
    EXPECT_EQ(reported(f, 1), "          ") << "only the printed visit is marked";
    EXPECT_EQ(s.d.beeps(), 1);
    EXPECT_EQ(qv::to_cp932(s.rows()[0]).substr(91), " DONE      ");
}

// Each date in its era form, as in the table of stored dates, in the patient block and the column
// heads; a text that is no date leaves them blank, and an earlier column without its date has no note.
TEST(Print, EveryStoredDatePrintsInItsEraFormOrBlank) {
    for (const qv::testsupport::StoredDate& stored : qv::testsupport::kStoredDates) {
        Folder f;
        three_visits(f, {stored.date, stored.date, stored.date});
        PrintSession s;
        s.start(f);
        s.select(4);
        s.print();
        ASSERT_EQ(s.printer->document().pages.size(), 1u) << stored.date;
        EXPECT_EQ(s.at(170, 90), stored.salt_form) << stored.date;
        EXPECT_EQ(s.at(304, 288), stored.salt_form) << stored.date;
        const bool dated = *stored.salt_form != '\0';
        for (const auto& [date_x, note_x, note] : {std::tuple{485, 515, "(前回値)"}, {626, 646, "(前々回値)"}}) {
            EXPECT_EQ(s.at(date_x, 283), stored.salt_form) << stored.date;
            EXPECT_EQ(s.at(note_x, 299), dated ? note : "") << stored.date;
        }
        EXPECT_EQ(reported(f, 4), "1         ") << stored.date << ": the page was printed";
    }
}

TEST(Print, FlagsByTheExamineesSexStrictlyAndNoneWithoutARange) {
    struct Case {
        const char* sex;
        const char* value;
        std::array<const char*, 4> limits;
        const char* flag;
    };
    const Case cases[] = {
        {"1", "7.5", {"0", "7.5", "0", "6.5"}, " "}, {"1", "7.6", {"0", "7.5", "0", "6.5"}, "H"},
        {"2", "7.0", {"0", "7.5", "0", "6.5"}, "H"}, {"", "6.5", {"0", "7.5", "0", "6.5"}, " "},
        {"1", "1.9", {"2", "9", "1", "9"}, "L"},     {"2", "1.9", {"2", "9", "1", "9"}, " "},
        {"1", "99", {"5", "5", "0", "6.5"}, " "},    {"1", "99", {"", "", "", ""}, " "},
    };
    for (const Case& c : cases) {
        Folder f;
        Visit v = salt_on("2024/05/13", c.value);
        v.chain = {1};
        f.visits({v});
        put_data(f, 1, data_file::SEX, c.sex);
        ranges(f, {c.limits});
        PrintSession s;
        s.start(f);
        s.d.click("BUTTON58");
        s.print();
        EXPECT_EQ(s.at(318, 331).back(), c.flag[0]) << c.sex << " " << c.value << " " << c.limits[0];
        EXPECT_EQ(s.at(560, 90), std::string_view(c.sex) == "1" ? "男" : "女");
    }
}

TEST(Print, Fib4IsFilledWhenBlankAndLeftAloneOtherwise) {
    struct Case {
        const char* stored;
        const char* after;
    };
    for (const Case& c : {Case{"", "1.50      "}, Case{"0", "0         "}, Case{"2.2", "2.2       "}}) {
        Folder f;
        Visit v = salt_on("2024/05/13");
        v.chain = {1};
        f.visits({v});
        put_data(f, 1, data_file::AGE, "50");
        put_data(f, 1, data_file::ITEM_VALUE, "30", 1);
        put_data(f, 1, data_file::ITEM_VALUE, "25", 2);
        put_data(f, 1, data_file::ITEM_VALUE, "20.0", 37);
        put_result(f, 1, 90, c.stored);
        PrintSession s;
        s.start(f);
        s.d.click("BUTTON58");
        s.print();
        EXPECT_EQ(get(f, qv::tuketa_2::LAYOUT, 1, SLOT, 90), c.after) << c.stored;
        EXPECT_EQ(get(f, qv::tuketa_2::LAYOUT, 1, SLOT, 92), "8.5       ") << "the rest of the record stays";
    }
}

TEST(Print, TheChainIsReadFromItsLastEntryDownSkippingZeros) {
    Folder f;
    std::vector<Visit> visits(57, qv::testsupport::visit_on("2024/01/01"));
    visits[11] = salt_on("2024/03/12", "7.1");
    visits[56] = salt_on("2024/04/26", "7.2");
    visits[56].chain = {12, 0, 57};
    visits[29] = salt_on("2024/02/01", "7.3");  // record 30: its chain holds no salt visit
    visits[29].chain = {1, 2};
    f.visits(visits);
    PrintSession s;
    s.start(f);
    s.select(57);
    s.select(30);
    s.print();
    ASSERT_EQ(s.printer->document().pages.size(), 2u);
    EXPECT_EQ(s.at(318, 331, 1), "      7.2    ");
    EXPECT_EQ(s.at(480, 331, 1), "      7.1    ");
    EXPECT_EQ(s.at(304, 288, 2), "") << "a visit whose chain holds no salt visit gets a page with no column";
    EXPECT_EQ(reported(f, 57), "1         ");
    EXPECT_EQ(reported(f, 30), "          ") << "and no mark";
}

TEST(Print, NothingSelectedOrNoPrintsNothing) {
    Folder f;
    f.visits({salt_on("2024/05/01")});
    PrintSession s;
    s.start(f);
    s.d.expect_message("NOT SELECT!", "印刷対象者(複数選択可)が選択されていません。    ");
    s.d.click("BUTTON57");
    s.d.click("BUTTON58");
    s.d.expect_message("印刷", kConfirm, Answer::No);
    s.d.click("BUTTON57");
    EXPECT_FALSE(s.d.control("LIST1").items()[0].selected);
    EXPECT_TRUE(s.printer->documents().empty());
    EXPECT_EQ(reported(f, 1), "          ");
}

TEST(Print, EscOnTheSecondVisitDeliversTheFirstMarkedAndLeavesTheSecond) {
    Folder f;
    Visit a = salt_on("2024/05/01");
    a.chain = {1};
    Visit b = salt_on("2024/05/02");
    b.chain = {2};
    f.visits({a, b});
    PrintSession s;
    s.start(f);
    s.d.click("BUTTON58");
    s.d.press_esc_at_pending(2);
    s.print();
    EXPECT_TRUE(s.printer->document().ended);
    EXPECT_EQ(s.printer->document().pages.size(), 1u);
    EXPECT_EQ(reported(f, 2), "1         ") << "the first row, printed";
    EXPECT_EQ(reported(f, 1), "          ") << "the visit Esc stopped";
    EXPECT_EQ(s.d.beeps(), 0) << "a run stopped with Esc ends quietly";
}

// The Esc that cancels the print dialog is still down when the list is rebuilt after it: the rebuild lists
// every visit. Released and pressed again while the rebuild reads, it stops the rebuild.
TEST(Print, EscThatCancelledThePrintDialogDoesNotStopTheRebuildAfterIt) {
    struct Case {
        const char* name;
        int released_at;  // the rebuild's n-th look at the keys (0: not during the rebuild)
        int pressed_at;
        bool whole;
    };
    const Case cases[] = {
        {"held through the rebuild", 0, 0, true},
        {"released during the rebuild", 3, 0, true},
        {"released and pressed again", 3, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        f.visits(std::vector<Visit>(30, salt_on("2024/05/01")));
        PrintSession s;
        s.start(f);
        s.d.click("BUTTON58");
        s.d.expect_message("印刷", kConfirm, Answer::Yes);
        s.d.expect_print_dialog({false, "", 1, ""});
        qv::FixedClock& clock = s.d.platform().clock;
        s.d.meanwhile([&] {
            s.d.hold_esc();  // the key that cancels the dialog, not yet released
            const int before = clock.pending_calls();
            clock.set_on_pending([&, before](int call) {
                if (call == before + c.released_at) s.d.hold_esc(false);
                if (call == before + c.pressed_at) s.d.hold_esc();
            });
        });
        s.d.click("BUTTON57");
        clock.set_on_pending({});
        EXPECT_TRUE(s.printer->documents().empty());
        if (c.whole) {
            EXPECT_EQ(s.rows().size(), 30u);
            continue;
        }
        EXPECT_GT(s.rows().size(), 0u);
        EXPECT_LT(s.rows().size(), 30u) << "the rows found before the press";
    }
}

// A printer whose document cannot be delivered.
class FailingPrinter : public qv::RecordingPrinter {
    void device_end() override { throw qv::RuntimeError(27, "the printer went away"); }
};

TEST(Print, APrinterFailureIsToldAndMarksNothing) {
    Folder f;
    Visit v = salt_on("2024/05/01");
    v.chain = {1};
    f.visits({v});
    PrintSession s;
    s.printer = std::make_shared<FailingPrinter>();
    s.start(f);
    s.d.click("BUTTON58");
    s.d.expect_message("印刷", kConfirm, Answer::Yes);
    s.d.expect_print_dialog({true, "", 1, ""});
    s.d.expect_message("印刷", qv::piece("PRINTER"));
    s.d.click("BUTTON57");
    EXPECT_EQ(reported(f, 1), "          ") << "a report that did not print is not reported";
}

// A run that could not print, followed by a rebuild that tells the list's own notice (the list bounded, or nothing
// left to list once another workstation cleared the visit's salt value): the run's message first, then the notice.
TEST(Print, TheRunsMessageComesBeforeTheNoticeOfTheRebuildAfterIt) {
    struct Case {
        const char* name;
        std::vector<Visit> visits;
        long printed;
        std::optional<std::string> at_start;  // the rebuild's notice at the start too
        std::string title;
    };
    std::vector<Visit> bounded(2500, qv::testsupport::visit_on("2024/05/01"));
    bounded[501].salt = "8.5";
    Visit one = salt_on("2024/05/01");
    one.chain = {1};
    const std::string bound = "直近過去一定期間の測定実施者を検索できませんでした！";
    const Case cases[] = {
        {"bounded", bounded, 502, bound, bound},
        {"nothing listed", {one}, 1, std::nullopt, "NOT EXIST DATA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        f.visits(c.visits);
        f.setting(qv::settings::KENSUU_EN, "2000");
        PrintSession s;
        s.printer = std::make_shared<FailingPrinter>();
        if (c.at_start) s.d.expect_message(*c.at_start, qv::piece("更に過去にさかのぼって"));
        s.start(f);
        ASSERT_EQ(s.records(), std::vector<long>{c.printed});
        if (!c.at_start) put_result(f, c.printed, 92, "");
        s.d.click("BUTTON58");
        s.d.expect_message("印刷", kConfirm, Answer::Yes);
        s.d.expect_print_dialog({true, "", 1, ""});
        s.d.expect_message("印刷", qv::piece("印刷できませんでした。"));
        s.d.expect_message(c.title, qv::piece("推定塩分摂取量測定実施者"));
        s.d.click("BUTTON57");
        EXPECT_FALSE(s.d.ended());
    }
}

}  // namespace
}  // namespace saltreport_test
