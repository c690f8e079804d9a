// The printed check-up result guide on the recording printer.
#include "common/masters_criteria.h"
#include "common/settings_files.h"
#include "menuhub/guide_print.h"
#include "menuhub/tests/menu_fixture.h"
#include "menuhub/tests/recorded_page.h"
#include "runtime/recording_printer.h"
#include "testsupport/busy_wait.h"
#include "testsupport/reference_file.h"

#include <optional>
#include <vector>

namespace qv::menuhub::test {
namespace {

// A criteria record with the given (item, lower, upper) bounds.
std::string criteria(std::initializer_list<std::tuple<int, const char*, const char*>> items) {
    std::string record(hantei::RECORD_LENGTH, ' ');
    for (const auto& [item, lower, upper] : items) {
        record.replace(36 * item, 6, fit_cp932(lower, 6));
        record.replace(36 * item + 6, 6, fit_cp932(upper, 6));
    }
    return record;
}

class Guide : public MenuTest {
protected:
    std::shared_ptr<Printer> printer;
    // What the menu handed to the printer factory.
    PrintDialogAnswer made_for;
    PrintSettings made_with;
    std::string failure_told;  // the failure message the print ends with, if any

    void SetUp() override {
        MenuTest::SetUp();
        printer_factory = [this](const PrintDialogAnswer& answer, const PrintSettings& settings) {
            made_for = answer;
            made_with = settings;
            return printer = make_recording_printer();
        };
    }
    // Opens the check-up work sub-menu and prints the guide, answering the dialogs: the PDF choice,
    // saved as `save_as` (cancelled_text cancels the save dialog).
    RecordedPage print(bool accept_print_dialog = true, const std::string& save_as = "guide.pdf") {
        if (!d->rt().find_form("FORM3")) d->click("BUTTON72");
        d->expect_message("健診結果の見方", "「健診結果の見方」を印刷します。      \r\n\r\nよろしいですか？  ",
                          Answer::Yes);
        d->expect_print_dialog(PrintDialogAnswer{accept_print_dialog, "PDF", 1});
        if (accept_print_dialog)
            d->expect_save_file("名前を付けて保存", is_cancelled(save_as) ? save_as : (folder / save_as).string());
        if (!failure_told.empty()) d->expect_message("印刷", failure_told);
        d->click("BUTTON105");
        EXPECT_TRUE(d->form("FORM3").visible());
        return printer ? recorded(*printer) : RecordedPage{};
    }
    std::string text_at(const RecordedPage& page, double x, double y) {
        const PageText* t = page.text_at(x, y);
        return t ? t->text : "<none>";
    }
};

TEST(GuideReference, BoundsMakeTheReferenceText) {
    struct Case {
        const char* lower;
        const char* upper;
        const char* printed;
    } cases[] = {
        {"3.5", "5.0", " 3.5～5.0"},
        {"0", "99", " 99 以下"},
        {"", "99", " 99 以下"},
        {"40", "20000", " 40 以上"},
        {"20000", "", " 20000 以上"},
        {"", "", ""},
        {"-5", "10", ""},
        {"40", "abc", ""},
        {"0", "abc", " abc 以下"},
        {"abc", "7", " 7 以下"},
    };
    for (const Case& c : cases) EXPECT_EQ(reference_text(c.lower, c.upper), c.printed) << c.lower << "/" << c.upper;
}

TEST_F(Guide, PageHoldsTheTitleTheRulesAndTheCriteriaTexts) {
    start();
    put_bytes(lab / "HANTEI", criteria({{1, "　", "129"},
                                        {8, "410", "530"},
                                        {17, " 0", "30 "},
                                        {29, "60", "119"},
                                        {15, "", "4.0"},
                                        {16, "0", "20000"},
                                        {42, "60.0", "20000"}}));
    put_bytes(lab / "HANTEI_2", criteria({{1, "", "139"}}));
    const RecordedPage page = print();
    ASSERT_EQ(page.documents, 1);
    EXPECT_EQ(page.pages, 1);
    EXPECT_TRUE(page.ended);
    EXPECT_EQ(page.name, "健診結果の見方");  // the job's name in the print queue
    EXPECT_TRUE(page.a4_portrait);

    const PageText* title = page.text_at(281, 44);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "健診結果の見方");
    EXPECT_EQ(title->points, 26);
    EXPECT_TRUE(title->bold);
    ASSERT_EQ(page.bitmaps.size(), 2u);
    EXPECT_EQ(page.bitmaps[1].x, 540);
    EXPECT_EQ(page.bitmaps[1].width, 230);
    EXPECT_EQ(page.bitmaps[1].src_x, 1);
    EXPECT_EQ(page.bitmaps[1].src_width, 970);

    // Criteria texts where the reference column puts them.
    EXPECT_EQ(text_at(page, 260, 130), " 129 以下");
    EXPECT_EQ(text_at(page, 225, 223), " 410～530");
    EXPECT_EQ(text_at(page, 225, 360), " 30 以下");
    EXPECT_EQ(text_at(page, 225, 441), " 60～119");
    EXPECT_EQ(text_at(page, 250, 589), " 139 以下");  // from HANTEI_2
    EXPECT_EQ(text_at(page, 253, 982), " 4.0 以下");
    EXPECT_EQ(page.text_at(253, 1001), nullptr);  // both bounds absent
    EXPECT_EQ(text_at(page, 225, 740), " 60.0 以上");
    EXPECT_EQ(page.text_at(225, 244), nullptr);  // item 9 blank ...
    EXPECT_EQ(text_at(page, 200, 244), "女：");  // ... its row label stays
    EXPECT_EQ(text_at(page, 225, 821), " 7.5 未満");
    EXPECT_EQ(text_at(page, 225, 842), " 6.5 未満");
    EXPECT_EQ(text_at(page, 241, 784), "（－）");
    EXPECT_EQ(text_at(page, 470, 101), "この検査でわかること");
    EXPECT_EQ(text_at(page, 75, 614), "ヘモグロビンＡ1C");
    EXPECT_EQ(page.text_at(75, 614)->points, 8);
    EXPECT_EQ(text_at(page, 41, 187), "検");
    EXPECT_EQ(text_at(page, 42, 1054), "検査の結果、精密検査が必要(Ｃ判定)な方は早めに病院に行きましょう。");
    EXPECT_EQ(page.text_at(35, 1104), nullptr);  // no facility line without the option

    // Rules: the thick frame lines, the thin ones, the double rules.
    EXPECT_TRUE(page.has_line(30, 125, 780, 125, 2));
    EXPECT_TRUE(page.has_line(190, 95, 190, 1020, 2));
    EXPECT_TRUE(page.has_line(340, 95, 340, 1020, 1));
    EXPECT_TRUE(page.has_line(65, 171, 65, 768, 1));
    EXPECT_TRUE(page.has_line(30, 355, 779, 355, 1));
    EXPECT_TRUE(page.has_line(65, 194, 779, 194, 1));
    EXPECT_TRUE(page.has_line(65, 263, 339, 263, 1));
    EXPECT_TRUE(page.has_line(30, 768, 779, 768, 1));
    EXPECT_TRUE(page.has_line(30, 770, 779, 770, 1));
    EXPECT_FALSE(page.has_line(30, 769, 779, 769, 1));  // white between the two
    bool frame = false, band = false;
    for (const PageBox& b : page.boxes) {
        frame |= b.x1 == 30 && b.y1 == 95 && b.x2 == 780 && b.y2 == 1020 && !b.filled;
        band |= b.x1 == 30 && b.y1 == 1042 && b.filled && b.r == 237 && b.g == 234 && b.b == 247;
    }
    EXPECT_TRUE(frame);
    EXPECT_TRUE(band);
}

// The whole page against the committed reference file (QV_UPDATE_REFERENCE=1 rewrites it).
TEST_F(Guide, ThePageIsAsCommitted) {
    d->now({2024, 6, 1, 9, 30, 0});
    start();
    put_bytes(lab / "HANTEI", criteria({{1, "", "129"}, {8, "410", "530"}, {17, "0", "30"}, {15, "", "4.0"}}));
    put_bytes(lab / "HANTEI_2", criteria({{1, "", "139"}}));
    print();
    ASSERT_NE(printer, nullptr);
    testsupport::ReferenceText out(folder.string());
    out.pages("guide", dynamic_cast<const RecordingPrinter&>(*printer).document());
    testsupport::expect_reference(out, "menuhub/tests/reference/guide.txt");
}

TEST_F(Guide, MissingCriteriaFilesPrintEmptyCellsAndAreNotCreated) {
    start();
    fs::remove(lab / "HANTEI");
    fs::remove(lab / "HANTEI_2");
    const RecordedPage page = print();
    EXPECT_FALSE(fs::exists(lab / "HANTEI"));
    EXPECT_FALSE(fs::exists(lab / "HANTEI_2"));
    EXPECT_EQ(page.text_at(260, 130), nullptr);
    EXPECT_EQ(page.text_at(250, 589), nullptr);
    EXPECT_EQ(text_at(page, 241, 174), "（－）");
    EXPECT_EQ(text_at(page, 225, 821), " 7.5 未満");
}

// The criteria held by another workstation when the guide is printed: held a moment, the page as without the hold;
// past the retry, ＢＵＳＹ naming the file and nothing printed, rather than empty cells.
TEST_F(Guide, CriteriaHeldAreWaitedForAndPastTheRetryPrintNothing) {
    start();
    put_bytes(lab / "HANTEI", criteria({{1, "", "129"}}));
    put_bytes(lab / "HANTEI_2", criteria({{1, "", "139"}}));
    d->click("BUTTON72");
    for (const char* file : {"HANTEI", "HANTEI_2"})
        for (const int given_up_at : {1, 0}) {
            SCOPED_TRACE(std::string(file) + (given_up_at ? ", held a moment" : ", held past the retry"));
            printer.reset();
            const testsupport::WaitWatch watch(*d, {{lab / file, 1, hantei::RECORD_LENGTH, given_up_at}}, {});
            if (given_up_at) {
                const RecordedPage page = print();
                EXPECT_EQ(text_at(page, 260, 130), " 129 以下");
                EXPECT_EQ(text_at(page, 250, 589), " 139 以下");
                EXPECT_EQ(watch.waits(), 1) << "the print met the hold";
            } else {
                d->expect_message("健診結果の見方", piece("印刷します。"), Answer::Yes);
                d->expect_message("ＢＵＳＹ", piece(std::string("アクセスして下さい。\r\n") + file));
                d->click("BUTTON105");
                EXPECT_EQ(printer, nullptr) << "nothing printed";
                EXPECT_TRUE(d->form("FORM3").visible());
            }
        }
}

// A facility name the menu's start could not read is read by the guide that prints it: the name stored, or ＢＵＳＹ
// and nothing printed while it is still held.
TEST_F(Guide, AFacilityNameTheStartCouldNotReadIsReadByTheGuide) {
    write_setting(folder, settings::SISETUMEI, "さくら健診センター");
    const std::string busy_sisetumei = "アクセスして下さい。\r\nSISETUMEI";
    std::optional<testsupport::WaitWatch> watch;
    watch.emplace(*d, std::vector<testsupport::Hold>{{folder / "SISETUMEI", 1, 256, 0}}, std::vector<std::string>{});
    d->expect_message("ＢＵＳＹ", piece(busy_sisetumei));
    start();
    EXPECT_EQ(d->text("EDIT2"), "");
    d->click("BUTTON72");
    d->click("CHECK1");
    d->expect_message("健診結果の見方", piece("印刷します。"), Answer::Yes);
    d->expect_message("ＢＵＳＹ", piece(busy_sisetumei));
    d->click("BUTTON105");
    EXPECT_EQ(printer, nullptr);
    watch.reset();
    const RecordedPage page = print();
    EXPECT_EQ(text_at(page, 35, 1104), "健診機関： さくら健診センター");
}

TEST_F(Guide, FacilityLineCarriesTheNameTakenWhenTheSubMenuOpened) {
    start();
    d->type_line("EDIT2", "  さくら健診センター  ");
    d->click("BUTTON72");
    d->click("CHECK1");
    d->focus("EDIT9");
    d->control("EDIT9").user_edit("", 0);  // the box as it stands is printed
    const RecordedPage page = print();
    EXPECT_EQ(text_at(page, 35, 1104), "健診機関： さくら健診センター");
    EXPECT_EQ(text_at(page, 225, 821), "  未満");
}

TEST_F(Guide, NoOrCancelPrintsNothing) {
    start();
    d->click("BUTTON72");
    d->expect_message("健診結果の見方", piece("印刷します。"), Answer::No);
    d->click("BUTTON105");
    EXPECT_EQ(printer, nullptr);
    d->click("BUTTON71");
    print(false);
    EXPECT_EQ(printer, nullptr);
    print(true, cancelled_text);  // the PDF choice, and the save dialog cancelled
    EXPECT_EQ(printer, nullptr);
    EXPECT_EQ(d->dialogs_shown().back().kind, DialogKind::SaveFile);
}

TEST_F(Guide, PdfChoiceAsksWhereToSaveWithTheProgramFoldersPrintSettings) {
    const fs::path reports = dir / "reports";
    put_bytes(folder / "print.conf", "print_folder=" + reports.string() + "\n");
    d->now({2024, 5, 13, 9, 30, 5});
    start();
    print(true, "checkup guide.pdf");
    const DialogRecord& save = d->dialogs_shown().back();
    ASSERT_EQ(save.kind, DialogKind::SaveFile);
    EXPECT_EQ(save.text, reports.string());                       // the print folder proposed
    EXPECT_EQ(save.default_text, "menuhub_20240513_093005.pdf");  // and the generated name
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(made_for.pdf_file, (folder / "checkup guide.pdf").string());
    EXPECT_EQ(made_with.print_folder, reports);
    EXPECT_EQ(made_with.program, "menuhub");

    // A system queue asks no file.
    d->expect_message("健診結果の見方", piece("印刷します。"), Answer::Yes);
    d->expect_print_dialog(PrintDialogAnswer{true, "Desk", 2});
    d->click("BUTTON105");
    EXPECT_EQ(made_for.printer, "Desk");
    EXPECT_TRUE(made_for.pdf_file.empty());
    EXPECT_EQ(d->dialogs_shown().back().kind, DialogKind::Print);
}

// A printer that cannot draw pictures (a driver without bitmap support).
class NoPicturePrinter : public RecordingPrinter {
public:
    void draw_bitmap(const BitmapRef&, PixelRect, double, double, double, double) override {
        throw RuntimeError(err::system_call, "the driver refused the picture");
    }
};

TEST_F(Guide, PartThePrinterCannotDrawIsLeftOutAndThePageStillComesOut) {
    printer_factory = [this](const PrintDialogAnswer&, const PrintSettings&) {
        return printer = std::make_shared<NoPicturePrinter>();
    };
    start();
    const RecordedPage page = print();
    EXPECT_TRUE(page.ended);
    EXPECT_EQ(page.pages, 1);
    EXPECT_TRUE(page.bitmaps.empty());
    EXPECT_EQ(text_at(page, 281, 44), "健診結果の見方");
    EXPECT_TRUE(page.has_line(30, 125, 780, 125, 2));  // the steps after the pictures ran
    EXPECT_EQ(text_at(page, 42, 1054), "検査の結果、精密検査が必要(Ｃ判定)な方は早めに病院に行きましょう。");
}

// A printer that cannot be made prints nothing; the failure is told as every print run tells it (the
// failures of a document begun are in the table of every printing program).
TEST_F(Guide, APrinterThatCannotBeMadeIsToldAndTheSubMenuComesBack) {
    start();
    struct Case {
        const char* what;
        std::function<void()> fail;
        std::string told;
    };
    const Case cases[] = {
        {"a queue that has gone", [] { throw PrintFailure(err::illegal_call, "Desk", kPrinterMissingCause); },
         "出力先：Desk\r\n原因：プリンタが見つかりません。"},
        {"a failure the page model does not know", [] { throw std::runtime_error("no printing here"); },
         "出力先：PDF\r\n原因：no printing here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        printer_factory = [&c](const PrintDialogAnswer&, const PrintSettings&) -> std::shared_ptr<Printer> {
            c.fail();
            return nullptr;
        };
        restart();
        failure_told = "印刷できませんでした。\r\n" + c.told;
        print();
        EXPECT_EQ(printer, nullptr);
        EXPECT_TRUE(d->form("FORM3").visible());
        EXPECT_FALSE(d->ended());
    }
}

}  // namespace
}  // namespace qv::menuhub::test
