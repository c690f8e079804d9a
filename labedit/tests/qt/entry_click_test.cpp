// A person's clicks into filled result boxes of the data-entry form, on a real X server under a window
// manager through the Qt front, with the demonstration folder: wherever in the box the click falls, its
// frame included, it leaves a caret, and Enter commits the value as it stands (the form keeps value and mark, the files
// after 登録 what an untouched registration writes). Enter in the row that the focus moved to, whose
// text the move selected, still empties that row.
#include "common/sjis_text.h"
#include "labedit/tests/entry_fixture.h"
#include "runtime/qt/qt_form_window.h"
#include "runtime/qt/qt_front.h"
#include "testsupport/qt/x_display.h"
#include "testsupport/required_environment.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTest>
#include <QWindow>

namespace labedit_test {
namespace {

constexpr const char* kPartVariable = "QV_LABEDIT_CLICK_PART";
constexpr const char* kConfirm = "ファイル登録／登録後終了";
constexpr int kRows = 25;

std::string row_box(int r) { return "EDIT" + std::to_string(246 + r); }
std::string flag_cell(int r) { return "EDIT" + std::to_string(276 + r); }

TEST(EntryClick, AClickAndEnterKeepTheValueWhereverTheClickFalls) {
    qtest::XDisplay server("1600x1200x24", true);
    if (!server.missing().empty()) QV_SKIP_MISSING_ENVIRONMENT(server.missing());
    ASSERT_TRUE(server.managed()) << "openbox did not start";
    EXPECT_TRUE(server.run("EntryClickChild.*", {std::string(kPartVariable) + "=1"}, std::chrono::seconds(300)))
        << "on " << server.name();
}

const qv::Layout* const kVisitLayouts[] = {&qv::data_file::LAYOUT, &qv::tuketa::LAYOUT, &qv::tuketa_2::LAYOUT,
                                           &qv::tuke_2021::LAYOUT, &qv::kens::LAYOUT,   &qv::kaigo_dat::LAYOUT};

std::vector<std::string> visit_bytes(const fs::path& labfiles, long n) {
    std::vector<std::string> out;
    for (const qv::Layout* l : kVisitLayouts) {
        qv::RecordFile f(labfiles / l->name, l->record_length, qv::OpenMode::read_only);
        out.push_back(f.read_bytes(static_cast<std::size_t>(n)));
    }
    return out;
}

// Where in a box the click falls: x and y as shares of the box's text area, or, on its frame, of the
// whole box (0 and 1 its outermost pixels).
struct Spot {
    const char* name;
    double x, y;
    bool on_frame;
};
constexpr Spot kSpots[] = {
    {"right end", 0.97, 0.5, false}, {"middle", 0.5, 0.5, false}, {"left", 0.03, 0.5, false},
    {"top edge", 0.5, 0, true},      {"left edge", 0, 0.5, true}, {"right edge", 1, 0.5, true},
    {"bottom edge", 0.5, 1, true},
};

// The part that runs on the X server: labedit on the demonstration folder with real windows.
class EntryClickChild : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv(kPartVariable)) GTEST_SKIP() << "runs inside the window manager test";
        build_demo_folder(tmp, 30);
        app = std::make_unique<QApplication>(argc, argv);
        app->setStyle(QStyleFactory::create(QStringLiteral("Fusion")));  // as the programs run
        app->setQuitOnLastWindowClosed(false);
        front = std::make_unique<qv::QtFront>(s.d.rt());
        m = &s.d.start<Labedit>(tmp.path);
    }

    static void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QWidget* widget(const std::string& name) { return front->widget(s.d.control(name)); }
    QWindow* window() { return front->window(s.d.form("FORM4"))->windowHandle(); }

    void open(long n) {
        open_visit(s, n);
        qv::FormWindow* form = front->window(s.d.form("FORM4"));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->windowHandle() && form->windowHandle()->isExposed(); }))
            << "FORM4 on the screen";
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form)) << "FORM4 active";
        settle();
    }
    // A person's click into a widget at `point` of its own, through the window system's path.
    void click(QWidget* w, QPoint point) {
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, w->mapTo(w->window(), point));
        settle();
    }
    void click_row(int row, const Spot& spot) {
        auto* box = qobject_cast<QPlainTextEdit*>(widget(row_box(row)));
        QWidget* area = spot.on_frame ? static_cast<QWidget*>(box) : box->viewport();
        click(area,
              QPoint(static_cast<int>(spot.x * (area->width() - 1)), static_cast<int>(spot.y * (area->height() - 1))));
    }
    void enter() {
        QTest::keyClick(window(), Qt::Key_Return);
        settle();
    }
    void register_visit() {
        s.d.expect_message(kConfirm, qv::piece("よろしいですか？"), qv::Answer::Yes);
        QWidget* button = widget("BUTTON15");
        click(button, button->rect().center());
        ASSERT_FALSE(qv::is_window(s.d.rt().find_form("FORM4"))) << "registered and closed";
    }
    std::vector<std::string> texts(std::string (*name)(int)) {
        std::vector<std::string> out;
        for (int r = 1; r <= kRows; ++r) out.push_back(s.d.text(name(r)));
        return out;
    }
    // The values of the visit being entered, as the files keep them (derived steps store some unpadded).
    std::vector<std::string> values() const {
        std::vector<std::string> out;
        for (const std::string& v : entry(*m).RESULTS[4]) out.push_back(qv::trimmed(v));
        return out;
    }

    TempFolder tmp;
    int argc = 1;
    char program[18] = "labedit_qt_tests";
    char* argv[2] = {program, nullptr};
    std::unique_ptr<QApplication> app;
    Session s;
    std::unique_ptr<qv::QtFront> front;
    const Labedit* m = nullptr;
};

// The first listed visit with six filled rows or more on the first page: every filled row clicked at
// each spot, then Enter.
TEST_F(EntryClickChild, EveryFilledValueStaysAfterAClickAndEnter) {
    const fs::path labfiles = tmp.path / "LABFILES";
    long visit = 0;
    std::vector<int> filled;
    for (long n : s.records()) {
        ASSERT_NO_FATAL_FAILURE(open(n));
        filled.clear();
        // Enter in the last row turns the page: the rows above it.
        for (int r = 1; r < kRows; ++r)
            if (!qv::trimmed(s.d.text(row_box(r))).empty()) filled.push_back(r);
        // Untouched: what the files hold after a registration that changes nothing.
        ASSERT_NO_FATAL_FAILURE(register_visit());
        if (filled.size() >= 6) {
            visit = n;
            break;
        }
    }
    ASSERT_NE(visit, 0) << "a demonstration visit with filled rows";
    const std::vector<std::string> untouched = visit_bytes(labfiles, visit);

    ASSERT_NO_FATAL_FAILURE(open(visit));
    const std::vector<std::string> boxes = texts(row_box), flags = texts(flag_cell);
    const std::vector<std::string> held = values();
    EXPECT_NE(std::find_if(flags.begin(), flags.end(), [](const std::string& f) { return !qv::trimmed(f).empty(); }),
              flags.end())
        << "a value with its H/L mark among them";
    for (int r : filled) {
        for (const Spot& spot : kSpots) {
            const std::string what = "row " + std::to_string(r) + ", click at the " + spot.name;
            click_row(r, spot);
            ASSERT_TRUE(s.d.control(row_box(r)).has_focus()) << what;
            EXPECT_EQ(s.d.control(row_box(r)).sel_length(), 0) << what << ": a caret, no selection";
            enter();
            EXPECT_EQ(qv::trimmed(s.d.text(row_box(r))), qv::trimmed(boxes[r - 1])) << what;
            EXPECT_EQ(s.d.text(flag_cell(r)), flags[r - 1]) << what << ": the mark";
            EXPECT_EQ(values(), held) << what << ": the values held";
        }
    }
    ASSERT_NO_FATAL_FAILURE(register_visit());
    EXPECT_EQ(visit_bytes(labfiles, visit), untouched) << "the files as an untouched registration leaves them";

    // Enter after Enter: the commit moves the focus to the next row and selects its text; a second
    // Enter there empties it.
    ASSERT_NO_FATAL_FAILURE(open(visit));
    const auto next = std::adjacent_find(filled.begin(), filled.end(), [](int a, int b) { return b == a + 1; });
    ASSERT_NE(next, filled.end()) << "two filled rows one after another";
    const int row = *next;
    click_row(row, kSpots[0]);
    enter();
    EXPECT_EQ(qv::trimmed(s.d.text(row_box(row))), qv::trimmed(boxes[row - 1]));
    ASSERT_TRUE(s.d.control(row_box(row + 1)).has_focus());
    EXPECT_EQ(s.d.control(row_box(row + 1)).selected_text(), s.d.text(row_box(row + 1)));
    enter();
    EXPECT_EQ(qv::trimmed(s.d.text(row_box(row + 1))), "") << "the next row emptied";
    EXPECT_EQ(qv::trimmed(s.d.text(flag_cell(row + 1))), "");
    const std::vector<std::string> now = values();
    bool cleared = false;
    for (std::size_t i = 0; i < held.size(); ++i)
        cleared = cleared || (held[i] == qv::trimmed(boxes[row]) && now[i].empty());
    EXPECT_TRUE(cleared) << "the next row's item cleared";
}

}  // namespace
}  // namespace labedit_test
