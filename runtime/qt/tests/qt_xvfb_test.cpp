// A real window on a real X server: the test starts Xvfb, runs the window part of this test
// program on it, and looks at the screenshot taken there. The screenshot stays in the build
// folder (qt_front_screenshot.png) for a person to look at.
#include "runtime/qt/qt_dialogs.h"
#include "runtime/qt/qt_style.h"
#include "runtime/qt/tests/qt_sample.h"
#include "runtime/qt/tests/qt_test_support.h"
#include "runtime/text_metrics.h"
#include "testsupport/qt/x_display.h"
#include "testsupport/qt/x_input.h"
#include "testsupport/required_environment.h"

#include <QAbstractTextDocumentLayout>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kShotVariable = "QV_XVFB_SHOT";
constexpr const char* kManagedVariable = "QV_XVFB_MANAGED";
constexpr const char* kListsVariable = "QV_XVFB_LISTS";
constexpr const char* kStackingVariable = "QV_XVFB_STACKING";
constexpr const char* kMemoVariable = "QV_XVFB_MEMO";
constexpr const char* kRefillVariable = "QV_XVFB_REFILL";
constexpr const char* kNotesVariable = "QV_XVFB_NOTES";
constexpr const char* kPauseVariable = "QV_XVFB_PAUSE";
const QColor kBoxColour(255, 0, 0);

// The window part `child` of a test, run in a child process of this program on a fresh X server of
// `screen` ("1024x768x24"), under openbox where `managed`, with `variable` set so that the part runs
// there; a machine without Xvfb (or openbox) skips, or fails where the environment is required.
void run_window_part(const char* screen, bool managed, const char* child, const char* variable) {
    qtest::XDisplay server(screen, managed);
    if (!server.missing().empty()) QV_SKIP_MISSING_ENVIRONMENT(server.missing());
    if (managed) {
        ASSERT_TRUE(server.managed()) << "openbox did not start";
    }
    EXPECT_TRUE(server.run(std::string("QtXvfbWindowChild.") + child, {std::string(variable) + "=1"}))
        << "on " << server.name();
}

TEST(QtXvfb, ARealWindowIsOnTheScreen) {
    qtest::XDisplay server("1024x768x24", false);
    if (!server.missing().empty()) QV_SKIP_MISSING_ENVIRONMENT(server.missing());

    std::filesystem::path shot = std::filesystem::current_path() / "qt_front_screenshot.png";
    std::filesystem::remove(shot);
    EXPECT_TRUE(server.run("QtXvfbWindowChild.ShowsTheFormAndGrabsTheScreen",
                           {std::string(kShotVariable) + "=" + shot.string()}))
        << "on " << server.name();

    QImage image(QString::fromStdString(shot.string()));
    ASSERT_FALSE(image.isNull()) << "no screenshot";
    EXPECT_EQ(image.size(), QSize(1024, 768));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 8) << "the screen is blank";
}

// The part that runs on the X server: shows the sample form with a drawing and grabs the screen.
TEST(QtXvfbWindowChild, ShowsTheFormAndGrabsTheScreen) {
    const char* shot = std::getenv(kShotVariable);
    if (!shot) GTEST_SKIP() << "runs inside the Xvfb test";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    qv::TestDriver d;
    qv::QtFront front(d.rt());
    d.start<qtest::Sample>();
    qv::Form& form = d.form("MAINFORM");
    form.surface().filled_box(420, 300, 479, 339, qv::rgb(255, 0, 0));
    form.surface().print_at(420, 360, "検査結果");
    qv::FormWindow* window = front.window(form);
    ASSERT_TRUE(qtest::wait_until([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    qtest::settle();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);

    QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    ASSERT_TRUE(screen.save(QString::fromLocal8Bit(shot)));
    QImage image = screen.toImage();
    // With no window manager the window stands exactly where the form says.
    QPoint box = window->client()->mapToGlobal(QPoint(450, 320));
    EXPECT_EQ(image.pixelColor(box), kBoxColour);
    EXPECT_EQ(window->pos(), QPoint(40, 30));
    QPoint text = window->client()->mapToGlobal(QPoint(420, 360));
    int dark = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 48; ++x) dark += image.pixelColor(text + QPoint(x, y)).lightness() < 100;
    EXPECT_GT(dark, 20) << "the drawn text is missing";
}

// Under a window manager, a form that replaces another (shown, its flags changed once it is up, the
// other hidden; and back, the other shown again the way a program brings its main window back) is
// on the screen every time: the manager never sees a window withdrawn and asked for again at once.
TEST(QtXvfb, AFormThatReplacesAnotherIsShownEveryTimeUnderAWindowManager) {
    run_window_part("1280x1024x24", true, "ReplacesTheFormTwentyTimes", kManagedVariable);
}

// Whether the X server has the window mapped and viewable, as another client sees it.
bool viewable(const QWidget* window) {
    return qtest::output_of("xwininfo -id " + std::to_string(window->winId())).find("IsViewable") != std::string::npos;
}

TEST(QtXvfbWindowChild, ReplacesTheFormTwentyTimes) {
    if (!std::getenv(kManagedVariable)) GTEST_SKIP() << "runs inside the window manager test";
    qv::TestDriver d;
    qv::QtFront front(d.rt());
    qtest::Sample& app = d.start<qtest::Sample>();
    qv::Form& main = d.form("MAINFORM");
    qv::FormWindow* list = front.window(main);
    // The manager has framed the main window: it runs.
    ASSERT_TRUE(qtest::wait_until([&] { return viewable(list); }));
    qv::Form* sub = nullptr;
    app.hooks["LIST1_DBLCLICK"] = [&](qv::Event&) {
        sub = &d.rt().load_form("form3");
        sub->show();
        front.process_events();
        sub->set_close_box(true);
        sub->set_always_on_top(false);
        main.disable();
        main.hide();
    };
    app.hooks["BUTTON5_ON"] = [&](qv::Event&) {
        main.show();
        main.enable();
        main.hide();
        main.show();
        sub->close();
    };
    for (int round = 1; round <= 20; ++round) {
        front.act([&] { d.control("LIST1").user_double_click_row(0); });
        qv::FormWindow* form = sub ? front.window(*sub) : nullptr;
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(qtest::wait_until([&] { return viewable(form); }, 3000))
            << "the form is not shown, round " << round;
        EXPECT_TRUE(qtest::wait_until([&] { return !viewable(list); }, 3000)) << "the list stays, round " << round;
        front.act([&] { d.control("BUTTON5").user_click(); });
        EXPECT_TRUE(qtest::wait_until([&] { return viewable(list); }, 3000)) << "no list, round " << round;
        sub = nullptr;
    }
}

// Where the X server has a window's client area, as another client sees it.
QPoint on_screen(const QWidget* window) {
    const std::string info = qtest::output_of("xwininfo -id " + std::to_string(window->winId()));
    const auto number = [&](const std::string& label) {
        const std::size_t at = info.find(label);
        return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + label.size());
    };
    return {number("Absolute upper-left X:"), number("Absolute upper-left Y:")};
}

// Under a window manager, a main window that a person moved, hidden for a dialog and given back (shown,
// then brought to the front by its flags, as the sheet programs' return from their printing dialog
// does), comes back where it stood every time.
TEST(QtXvfb, AWindowHiddenAndShownAgainComesBackWhereItStood) {
    run_window_part("1280x1024x24", true, "GivesTheMainWindowBackFiveTimes", kManagedVariable);
}

TEST(QtXvfbWindowChild, GivesTheMainWindowBackFiveTimes) {
    if (!std::getenv(kManagedVariable)) GTEST_SKIP() << "runs inside the window manager test";
    qv::TestDriver d;
    qv::QtFront front(d.rt());
    qtest::Sample& app = d.start<qtest::Sample>();
    qv::Form& main = d.form("MAINFORM");
    qv::FormWindow* list = front.window(main);
    ASSERT_TRUE(qtest::wait_until([&] { return viewable(list); }));
    list->move(300, 200);  // the person puts it elsewhere
    ASSERT_TRUE(qtest::wait_until([&] { return main.x() != 40; }));
    QPoint stood;
    ASSERT_TRUE(qtest::wait_until([&] {  // where the manager has framed it, once it stays there
        const QPoint at = on_screen(list);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
        return std::exchange(stood, at) == at;
    }));
    const QPoint place(main.x(), main.y());
    qv::Form* sub = nullptr;
    app.hooks["LIST1_DBLCLICK"] = [&](qv::Event&) {
        sub = &d.rt().load_form("form3");
        sub->show();
        main.disable();
        main.hide();
    };
    app.hooks["BUTTON5_ON"] = [&](qv::Event&) {
        sub->close();
        main.show();
        main.enable();
        front.process_events();  // the list is built with events running: the window is up by now
        main.set_always_on_top(true);
        main.set_always_on_top(false);
    };
    for (int round = 1; round <= 5; ++round) {
        front.act([&] { d.control("LIST1").user_double_click_row(0); });
        ASSERT_TRUE(qtest::wait_until([&] { return !viewable(list); }, 3000)) << "round " << round;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 200);  // all that X tells of the hidden window
        front.act([&] { d.control("BUTTON5").user_click(); });
        ASSERT_TRUE(qtest::wait_until([&] { return viewable(list); }, 3000)) << "round " << round;
        qtest::settle();
        EXPECT_TRUE(qtest::wait_until([&] { return on_screen(list) == stood; }, 1000))
            << "round " << round << ": at " << on_screen(list).x() << "," << on_screen(list).y() << ", not "
            << stood.x() << "," << stood.y();
        EXPECT_EQ(QPoint(main.x(), main.y()), place) << "round " << round;
    }
}

// Under a window manager, a dialog shown above the hidden main window, hidden while a run works and
// given back after it (brought to the front by its flags while still hidden, then shown, as the sheet
// programs' multiple-printing dialog is) stands again where it stood, frame and all, every time; one
// that the program moved meanwhile stands at its new place.
TEST(QtXvfb, ADialogHiddenForARunComesBackWhereItStood) {
    run_window_part("1280x1024x24", true, "GivesTheDialogBackAfterFiveRuns", kManagedVariable);
}

TEST(QtXvfbWindowChild, GivesTheDialogBackAfterFiveRuns) {
    if (!std::getenv(kManagedVariable)) GTEST_SKIP() << "runs inside the window manager test";
    qv::TestDriver d;
    qv::QtFront front(d.rt());
    qtest::Sample& app = d.start<qtest::Sample>();
    qv::Form& main = d.form("MAINFORM");
    ASSERT_TRUE(qtest::wait_until([&] { return viewable(front.window(main)); }));
    qv::Form* sub = nullptr;
    const auto to_front = [&] {
        sub->set_always_on_top(true);
        d.rt().sleep(0.02);
        sub->set_always_on_top(false);
    };
    app.hooks["LIST1_DBLCLICK"] = [&](qv::Event&) {
        sub = &d.rt().load_form("form3");
        sub->show();
        to_front();
        main.disable();
        main.hide();
    };
    QPoint moved;  // where the program puts the form while it is hidden
    app.hooks["BUTTON5_ON"] = [&](qv::Event&) {
        sub->hide();
        sub->disable();
        // The run: its print dialog and its document, events running meanwhile.
        EXPECT_TRUE(qtest::wait_until([&] { return !viewable(front.window(*sub)); }, 3000));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
        if (!moved.isNull()) sub->move(moved.x(), moved.y());
        to_front();
        sub->show();
        sub->enable();
    };
    front.act([&] { d.control("LIST1").user_double_click_row(0); });
    qv::FormWindow* dialog = front.window(*sub);
    ASSERT_TRUE(qtest::wait_until([&] { return viewable(dialog); }, 3000));
    QPoint stood;
    ASSERT_TRUE(qtest::wait_until([&] {  // where the manager has framed it, once it stays there
        const QPoint at = on_screen(dialog);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
        return std::exchange(stood, at) == at;
    }));
    const QPoint place(sub->x(), sub->y());
    for (int round = 1; round <= 5; ++round) {
        front.act([&] { d.control("FORM3.BUTTON5").user_click(); });
        ASSERT_TRUE(qtest::wait_until([&] { return viewable(dialog); }, 3000)) << "round " << round;
        qtest::settle();
        EXPECT_TRUE(qtest::wait_until([&] { return on_screen(dialog) == stood; }, 1000))
            << "round " << round << ": at " << on_screen(dialog).x() << "," << on_screen(dialog).y() << ", not "
            << stood.x() << "," << stood.y();
        EXPECT_EQ(QPoint(sub->x(), sub->y()), place) << "round " << round;
    }
    moved = place + QPoint(60, 40);
    front.act([&] { d.control("FORM3.BUTTON5").user_click(); });
    ASSERT_TRUE(qtest::wait_until([&] { return viewable(dialog); }, 3000));
    qtest::settle();
    EXPECT_TRUE(qtest::wait_until([&] { return on_screen(dialog) == stood + QPoint(60, 40); }, 1000))
        << "moved: at " << on_screen(dialog).x() << "," << on_screen(dialog).y();
    EXPECT_EQ(QPoint(sub->x(), sub->y()), moved);
}

// Under a window manager, a pop-up whose form gives it no title bar (a board laid over the list window)
// stands at the form's place and size with no title bar, so with no close box that would do nothing;
// its own raised frame is the dialog frame around the client area. A form with a title bar keeps it.
TEST(QtXvfb, APopUpWithoutATitleBarHasNoneUnderAWindowManager) {
    run_window_part("1280x1024x24", true, "ShowsAPopUpWithoutATitleBar", kManagedVariable);
}

TEST(QtXvfbWindowChild, ShowsAPopUpWithoutATitleBar) {
    if (!std::getenv(kManagedVariable)) GTEST_SKIP() << "runs inside the window manager test";
    qv::TestDriver d;
    qv::QtFront front(d.rt());
    d.start<qtest::Sample>();
    qv::FormSpec board{.resource = "board",
                       .name = "BOARD",
                       .x = 200,
                       .y = 150,
                       .width = 600,
                       .height = 250,
                       .close_box = false,
                       .title_bar = false,
                       .always_on_top = true};
    board.controls.push_back(qv::control_spec({qv::ControlKind::Button, "OK", 0, 0, 100, 40, "ＯＫ"}));
    d.rt().resources().add(board);
    qv::Form& form = d.rt().load_form("board");
    form.show();
    qv::FormWindow* window = front.window(form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(qtest::wait_until([&] { return viewable(window); }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 300);  // all that the manager does with it
    qtest::settle();
    EXPECT_TRUE(window->windowHandle()->frameMargins().isNull()) << "the manager framed it";
    EXPECT_EQ(on_screen(window), QPoint(200, 150));
    EXPECT_EQ(window->size(), QSize(600, 250));
    EXPECT_EQ(window->client()->geometry(), QRect(3, 3, 594, 244)) << "the dialog frame holds the client area";
    EXPECT_EQ(front.widget(form["OK"])->mapTo(window, QPoint(0, 0)), QPoint(3, 3));

    qv::FormWindow* main = front.window(d.form("MAINFORM"));
    ASSERT_TRUE(qtest::wait_until([&] { return viewable(main) && main->windowHandle()->frameMargins().top() > 0; }))
        << "a form with a title bar has it";
}

// A person's keys and clicks on a single- and a multi-selection list, through the X server: after each,
// the rows painted selected and the current row are the ones the program holds; the keys that move
// through a multi-selection list select nothing, and a key or click that the program gives no meaning
// (Ctrl+A, type-ahead, a right click) changes neither.
TEST(QtXvfb, AListShowsSelectedTheRowsTheProgramHolds) {
    run_window_part("1024x768x24", false, "ActsOnBothLists", kListsVariable);
}

// Whether each row of a list is painted selected on the screen: most of its pixels in the highlight.
std::vector<bool> painted_rows(QListWidget* list) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    qtest::settle();
    QWidget* area = list->viewport();
    const QPoint origin = area->mapToGlobal(QPoint(0, 0));
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, origin.x(), origin.y(), area->width(), area->height())
                            .toImage();
    // The style paints the highlight as a slight gradient around the palette's colour.
    const auto highlight = [list](const QColor& c) {
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            const QColor h = list->palette().color(group, QPalette::Highlight);
            if (std::abs(c.red() - h.red()) <= 32 && std::abs(c.green() - h.green()) <= 32 &&
                std::abs(c.blue() - h.blue()) <= 32)
                return true;
        }
        return false;
    };
    std::vector<bool> rows;
    for (int i = 0; i < list->count(); ++i) {
        const QRect r = list->visualItemRect(list->item(i)).intersected(area->rect());
        int lit = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) lit += highlight(shot.pixelColor(x, y));
        rows.push_back(!r.isEmpty() && lit * 2 > r.width() * r.height());
    }
    return rows;
}

TEST(QtXvfbWindowChild, ActsOnBothLists) {
    if (!std::getenv(kListsVariable)) GTEST_SKIP() << "runs inside the list test";
    qv::TestDriver d;
    qv::QtFront front(d.rt());
    d.start<qtest::Sample>();
    qv::FormWindow* window = front.window(d.form("MAINFORM"));
    ASSERT_TRUE(qtest::wait_until([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWindow* handle = window->windowHandle();

    constexpr int kRow = 3;  // where the clicks of the table fall
    // What a person does to the list that has the focus, its row 1 chosen by a plain click; the rows
    // held selected afterwards in the single- and the multi-selection list, and the multi's current row.
    struct Case {
        const char* what;
        std::function<void(QListWidget*)> act;
        std::vector<int> single, multi;
        int multi_current;
    };
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        return [&handle, k, mods](QListWidget*) { QTest::keyClick(handle, k, mods); };
    };
    const auto click = [&](Qt::MouseButton button, Qt::KeyboardModifiers mods) {
        return [&handle, button, mods](QListWidget* list) {
            const QPoint at = list->visualItemRect(list->item(kRow)).center();
            QTest::mouseClick(handle, button, mods, list->viewport()->mapTo(list->window(), at));
        };
    };
    // Type-ahead joins the letters typed within an interval: each letter starts afresh.
    const auto fresh = [] { QTest::qWait(QApplication::keyboardInputInterval() + 50); };
    const Case cases[] = {
        {"Ctrl+A", key(Qt::Key_A, Qt::ControlModifier), {1}, {1}, 1},
        {"a typed letter",
         [&](QListWidget*) {
             fresh();
             QTest::keyClick(handle, Qt::Key_D);
         },
         {1},
         {1},
         1},
        {"a letter from the input method",
         [&](QListWidget* list) {
             fresh();
             QInputMethodEvent typed;
             typed.setCommitString(QStringLiteral("d"));
             QCoreApplication::sendEvent(list, &typed);
         },
         {1},
         {1},
         1},
        // The keys move the current row: a single-selection list chooses it, a multi-selection list
        // keeps its selection; Space toggles the current row.
        {"Down", key(Qt::Key_Down), {2}, {1}, 2},
        {"Up", key(Qt::Key_Up), {0}, {1}, 0},
        {"Home", key(Qt::Key_Home), {0}, {1}, 0},
        {"End", key(Qt::Key_End), {4}, {1}, 4},
        {"PageDown", key(Qt::Key_PageDown), {4}, {1}, 4},
        {"PageUp", key(Qt::Key_PageUp), {0}, {1}, 0},
        {"Shift+End", key(Qt::Key_End, Qt::ShiftModifier), {4}, {1}, 4},
        {"Shift+Down", key(Qt::Key_Down, Qt::ShiftModifier), {2}, {1}, 2},
        {"Space", key(Qt::Key_Space), {1}, {}, 1},
        {"Down, Space",
         [&handle](QListWidget*) {
             QTest::keyClick(handle, Qt::Key_Down);
             QTest::keyClick(handle, Qt::Key_Space);
         },
         {2},
         {1, 2},
         2},
        {"End, Up, Space, Home",
         [&handle](QListWidget*) {
             for (const Qt::Key k : {Qt::Key_End, Qt::Key_Up, Qt::Key_Space, Qt::Key_Home}) QTest::keyClick(handle, k);
         },
         {0},
         {1, 3},
         0},
        {"Ctrl+click", click(Qt::LeftButton, Qt::ControlModifier), {kRow}, {1, kRow}, kRow},
        {"Shift+click", click(Qt::LeftButton, Qt::ShiftModifier), {kRow}, {1, kRow}, kRow},
        {"a right click", click(Qt::RightButton, Qt::NoModifier), {1}, {1}, 1},
    };
    for (const char* name : {"LIST1", "LIST2"}) {
        qv::Control& c = d.control(name);
        auto* list = qobject_cast<QListWidget*>(front.widget(c));
        ASSERT_NE(list, nullptr);
        const bool multi = c.spec().multi_select;
        for (const Case& k : cases) {
            const std::string what = std::string(name) + ", " + k.what;
            c.set_items({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}});
            QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier,
                              list->viewport()->mapTo(window, list->visualItemRect(list->item(1)).center()));
            ASSERT_EQ(c.selected_rows(), std::vector<int>{1}) << what << ": the plain click first";
            k.act(list);
            qtest::settle();
            EXPECT_EQ(c.selected_rows(), multi ? k.multi : k.single) << what;
            EXPECT_EQ(c.list_index(), multi ? k.multi_current : k.single.front()) << what;
            std::vector<bool> held;
            for (int i = 0; i < c.item_count(); ++i) held.push_back(c.is_selected(i));
            EXPECT_EQ(painted_rows(list), held) << what << ": the rows painted selected";
            EXPECT_EQ(list->currentRow(), c.list_index()) << what << ": the current row";
        }
    }
}

// Lines typed into a multi-line box with the keyboard, Enter between them, through the X server: after
// every key the box shows the caret the program holds, so each line follows the one before it, also
// where the program's handler set the box's text.
TEST(QtXvfb, AMultiLineBoxKeepsItsLinesInTheOrderTyped) {
    run_window_part("1024x768x24", false, "TypesLinesIntoAMultiLineBox", kMemoVariable);
}

TEST(QtXvfbWindowChild, TypesLinesIntoAMultiLineBox) {
    if (!std::getenv(kMemoVariable)) GTEST_SKIP() << "runs inside the multi-line box test";
    qv::TestDriver d;
    qv::QtFront front(d.rt());
    qtest::Sample& app = d.start<qtest::Sample>();
    qv::FormWindow* window = front.window(d.form("MAINFORM"));
    ASSERT_TRUE(qtest::wait_until([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWindow* handle = window->windowHandle();
    qv::Control& c = d.control("EDIT1");
    auto* memo = qobject_cast<QPlainTextEdit*>(front.widget(c));
    ASSERT_NE(memo, nullptr);
    c.move(10, 50, 300, 120);  // room for the lines

    // The keys, "\n" for Enter; the handler that runs at each change, if any.
    struct Case {
        const char* what;
        QString keys;
        std::function<void(qv::Event&)> on_change;
        std::string text;  // the program's text afterwards; the caret after its last character
    };
    const Case cases[] = {
        {"three lines", QStringLiteral("AAA\nBBB\nCCC"), {}, "AAA\r\nBBB\r\nCCC"},
        // As a search box takes its key: the line break taken out at once, the text set again.
        {"a handler that takes the line break out", QStringLiteral("AB\nC\nD"),
         [&c](qv::Event&) {
             std::string text = c.text();
             if (const std::size_t at = text.find("\r\n"); at != std::string::npos) c.set_text(text.erase(at, 2));
         },
         "ABCD"},
    };
    for (const Case& k : cases) {
        app.hooks.erase("EDIT1_CHANGE");
        c.set_text("");
        if (k.on_change) app.hooks["EDIT1_CHANGE"] = k.on_change;
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, memo->viewport()->mapTo(window, QPoint(5, 5)));
        qtest::settle();
        ASSERT_TRUE(c.has_focus()) << k.what;
        const QStringList lines = k.keys.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(handle, Qt::Key_Return);
            for (const QChar ch : lines[i]) QTest::keyClick(handle, ch.toLatin1());
        }
        qtest::settle();
        EXPECT_EQ(c.text(), k.text) << k.what;
        EXPECT_EQ(memo->toPlainText().toStdString(), qv::widget_lines(k.text).toStdString())
            << k.what << ": the box's text";
        EXPECT_EQ(c.sel_start(), qv::utf8_length(k.text)) << k.what << ": the program's caret";
        EXPECT_EQ(c.sel_length(), 0) << k.what;
        EXPECT_EQ(memo->textCursor().position(), memo->toPlainText().size()) << k.what << ": the box's caret";
        EXPECT_FALSE(memo->textCursor().hasSelection()) << k.what;
    }
}

// A list that a person scrolled down, its rows then replaced by the program, shows the top row the
// program holds (the first after the rows are replaced), in a single- and a multi-selection list.
TEST(QtXvfb, AListFilledAgainShowsTheProgramsTopRow) {
    run_window_part("1024x768x24", false, "FillsScrolledListsAgain", kRefillVariable);
}

// What a list's rows look like on the screen.
QImage shown_rows(QListWidget* list) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    qtest::settle();
    QWidget* area = list->viewport();
    const QPoint origin = area->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin.x(), origin.y(), area->width(), area->height())
        .toImage();
}

// Dots of text ink (dark) in a grab: none where the grab failed or the rows are not painted.
int ink(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += image.pixelColor(x, y).lightness() < 100;
    return dark;
}

std::vector<qv::ListItem> rows(const char* name, int count) {
    std::vector<qv::ListItem> out;
    for (int i = 0; i < count; ++i) out.push_back({std::string(name) + " " + std::to_string(i)});
    return out;
}

TEST(QtXvfbWindowChild, FillsScrolledListsAgain) {
    if (!std::getenv(kRefillVariable)) GTEST_SKIP() << "runs inside the list test";
    qv::TestDriver d;
    qv::QtFront front(d.rt());
    d.start<qtest::Sample>();
    qv::FormWindow* window = front.window(d.form("MAINFORM"));
    ASSERT_TRUE(qtest::wait_until([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));

    // What the program does to the rows of a list that shows row 80 of 100 at its top; the top row it
    // holds afterwards.
    struct Case {
        const char* what;
        std::function<void(qv::Control&)> refill;
        int top;
    };
    const Case cases[] = {
        {"fewer rows", [](qv::Control& c) { c.set_items(rows("fewer", 90)); }, 0},
        {"more rows", [](qv::Control& c) { c.set_items(rows("more", 150)); }, 0},
        {"emptied, then filled a row at a time",
         [](qv::Control& c) {
             c.clear_items();
             for (const auto& row : rows("added", 40)) c.add_item(row.text);
         },
         0},
        {"filled, its top row then set",
         [](qv::Control& c) {
             c.set_items(rows("set", 100));
             c.set_top_index(20);
         },
         20},
    };
    for (const char* name : {"LIST1", "LIST2"}) {
        qv::Control& c = d.control(name);
        auto* list = qobject_cast<QListWidget*>(front.widget(c));
        ASSERT_NE(list, nullptr);
        for (const Case& k : cases) {
            const std::string what = std::string(name) + ", " + k.what;
            c.set_items(rows("old", 100));
            qtest::settle();
            list->scrollToItem(list->item(80), QAbstractItemView::PositionAtTop);  // as a person scrolls
            qtest::settle();
            ASSERT_EQ(c.top_index(), 80) << what << ": the person's scroll reaches the program";
            front.act([&] { k.refill(c); });
            const QImage shown = shown_rows(list);
            EXPECT_EQ(c.top_index(), k.top) << what;
            // Two empty grabs are equal too: the rows must be on the screen to be compared.
            ASSERT_EQ(shown.size(), list->viewport()->size()) << what << ": the screen was not grabbed";
            ASSERT_GT(ink(shown), 100) << what << ": the grab shows no rows";
            // The same rows with the program's top row put at the top of the box.
            list->scrollToItem(list->item(c.top_index()), QAbstractItemView::PositionAtTop);
            EXPECT_TRUE(shown == shown_rows(list)) << what << ": row " << c.top_index() << " is not the first shown";
        }
    }
}

// A note box whose form gives it scroll bars (a board's five-line note, 119 dots high, holding four lines
// in sight) shows both bars and keeps each line whole: the vertical bar reaches the fifth line. A box
// without them wraps its lines and shows no bar. And a text longer than a box, set by the program while
// another control has the focus, shows from its first line, with or without bars.
TEST(QtXvfb, MultiLineBoxesShowTheScrollBarsTheirFormGivesAndATextSetFromItsFirstLine) {
    run_window_part("1024x768x24", false, "ShowsNoteBoxes", kNotesVariable);
}

TEST(QtXvfbWindowChild, ShowsNoteBoxes) {
    if (!std::getenv(kNotesVariable)) GTEST_SKIP() << "runs inside the note box test";
    qv::TestDriver d;
    qv::QtFront front(d.rt());
    d.start<qtest::Sample>();
    namespace f = qv::control_flag;
    const qv::ControlRow boxes[] = {
        {qv::ControlKind::Edit, "NOTE", 21, 49, 875, 119, "", qv::kMincho, 28, f::multi_line | f::scroll_bars},
        {qv::ControlKind::Edit, "PLAIN", 21, 200, 875, 119, "", qv::kMincho, 28, f::multi_line},
        {qv::ControlKind::Button, "OK", 910, 98, 91, 56, "ＯＫ"},
    };
    qv::FormSpec spec{.resource = "notes", .name = "NOTES", .caption = "掲示板", .width = 1020, .height = 360};
    for (const qv::ControlRow& row : boxes) spec.controls.push_back(qv::control_spec(row));
    d.rt().resources().add(spec);
    qv::Form& form = d.rt().load_form("notes");
    form.show();
    qv::FormWindow* window = front.window(form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(qtest::wait_until([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    const auto box = [&](const char* name) { return qobject_cast<QPlainTextEdit*>(front.widget(form[name])); };
    ASSERT_NE(box("NOTE"), nullptr);
    ASSERT_NE(box("PLAIN"), nullptr);

    // A line wider than the box stands first, so that a wrapped box would show a sixth line.
    const std::string wide(80, 'W');
    const std::string note = wide + "\r\n二行目\r\n三行目\r\n四行目\r\n五行目";
    for (const char* name : {"NOTE", "PLAIN"}) {
        form["OK"].set_focus();
        form[name].set_text(note);  // while another control has the focus
        qtest::settle();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QPlainTextEdit* memo = box(name);
        ASSERT_FALSE(memo->hasFocus()) << name;
        EXPECT_EQ(memo->verticalScrollBar()->value(), 0) << name << ": the first line is the first shown";
        EXPECT_EQ(memo->horizontalScrollBar()->value(), 0) << name;
        EXPECT_LT(memo->cursorRect(QTextCursor(memo->document())).top(), memo->fontMetrics().height()) << name;
    }

    QPlainTextEdit* memo = box("NOTE");
    ASSERT_LT(memo->viewport()->height(), 5 * memo->fontMetrics().height()) << "the box holds four lines in sight";
    EXPECT_TRUE(memo->verticalScrollBar()->isVisible()) << "no vertical scroll bar";
    EXPECT_TRUE(memo->horizontalScrollBar()->isVisible()) << "no horizontal scroll bar";
    EXPECT_EQ(memo->document()->documentLayout()->documentSize().height(), 5) << "lines are not wrapped";
    EXPECT_GT(memo->horizontalScrollBar()->maximum(), 0) << "the wide line reaches past the box";
    // The bar taken to its end, as a person drags it: the fifth line is in sight.
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    qtest::settle();
    QTextCursor last(memo->document()->lastBlock());
    const QRect fifth = memo->cursorRect(last);
    EXPECT_GE(fifth.top(), 0);
    EXPECT_LE(fifth.bottom(), memo->viewport()->height()) << "the fifth line is out of reach";
    EXPECT_EQ(form["NOTE"].text(), note) << "scrolling changes nothing the program holds";

    QPlainTextEdit* plain = box("PLAIN");
    EXPECT_FALSE(plain->verticalScrollBar()->isVisible()) << "a box without bars in its form shows none";
    EXPECT_FALSE(plain->horizontalScrollBar()->isVisible());
    EXPECT_GT(plain->document()->documentLayout()->documentSize().height(), 5) << "and wraps its lines";
}

// Under a window manager, a message stands over every window of its program, a window that stays on top
// included: owned by such a window that the program shows again just before the message (as the menu's
// sub-menu comes back after a failed print), or owned by another window that the stay-on-top one covers.
// Hidden under it, the message would hold the keyboard of a program that seems frozen.
TEST(QtXvfb, AMessageIsTheTopmostWindowOfItsProgram) {
    run_window_part("1280x1024x24", true, "OpensMessagesBesideAStayOnTopForm", kStackingVariable);
}

// The program's windows from the bottom up, as the window manager stacks them.
std::vector<unsigned long> stacking() {
    const std::string out = qtest::output_of("xprop -root _NET_CLIENT_LIST_STACKING");
    std::vector<unsigned long> ids;
    for (std::size_t at = out.find("0x"); at != std::string::npos; at = out.find("0x", at + 2))
        ids.push_back(std::strtoul(out.c_str() + at, nullptr, 16));
    return ids;
}

TEST(QtXvfbWindowChild, OpensMessagesBesideAStayOnTopForm) {
    if (!std::getenv(kStackingVariable)) GTEST_SKIP() << "runs inside the window manager test";
    qv::TestDriver d;
    qv::QtFront front(d.rt());
    d.start<qtest::Sample>();
    qv::QtDialogs dialogs;
    dialogs.set_owner_lookup([&front](qv::Form* form) -> QWidget* { return form ? front.window(*form) : nullptr; });
    dialogs.set_before_dialog([&front] { front.apply_visibility(); });
    qv::Form& main = d.form("MAINFORM");
    qv::Form& sub = d.rt().load_form("form3");  // stays on top, over the middle of the main window
    sub.show();
    ASSERT_TRUE(qtest::wait_until([&] { return viewable(front.window(main)) && viewable(front.window(sub)); }));

    struct Case {
        const char* name;
        bool shown_again;  // the stay-on-top form is hidden, then shown again just before the message
        qv::Form* owner;
    };
    const Case cases[] = {
        {"owned by the stay-on-top form shown again", true, &sub},
        {"owned by the window it covers", false, &main},
    };
    for (const Case& c : cases) {
        if (c.shown_again) {
            sub.hide();
            ASSERT_TRUE(qtest::wait_until([&] { return !viewable(front.window(sub)); })) << c.name;
            sub.show();  // the window follows when events run: while the message waits, unless shown first
        }
        unsigned long box = 0, topmost = 0;
        qtest::answer_next_dialog([&](QWidget* dialog) {
            box = dialog->winId();
            // Once the manager has stacked it and the form shown again is up, whatever it does with them.
            qtest::wait_until([&] { return viewable(dialog) && viewable(front.window(sub)); }, 3000);
            qtest::wait_until([&] { return !stacking().empty() && stacking().back() == box; }, 1000);
            if (const auto ids = stacking(); !ids.empty()) topmost = ids.back();
            qtest::key(dialog, Qt::Key_Escape);
        });
        dialogs.message_box({.text = "印刷できませんでした。", .title = "印刷", .owner = c.owner});
        EXPECT_NE(box, 0UL) << c.name;
        EXPECT_EQ(topmost, box) << c.name << ": the message is not the topmost window";
    }
}

}  // namespace

namespace {

// What a person presses on a window while its scan or run lets no events run (the program busy with a visit,
// or delivering its document) comes through the X server, and the program may not have read it yet when the
// work ends: the pause's end reads everything the server has sent and refuses it before the window takes input
// again. So none of it acts after the work: not a click on a button, nor one on the menu bar's title (which opens
// a menu without asking the program), nor a key typed into a box; and Esc pressed so during a run stops it at
// the run's next look between visits. What the program has not read yet by then is a matter of moments: each is
// tried a number of times.
TEST(QtXvfb, WhatIsPressedDuringAPauseActsNotAfterItAndEscStopsTheRun) {
    run_window_part("1024x768x24", false, "PressesWhileTheProgramIsBusy", kPauseVariable);
}

TEST(QtXvfbWindowChild, PressesWhileTheProgramIsBusy) {
    if (!std::getenv(kPauseVariable)) GTEST_SKIP() << "runs inside the pause test";
    qtest::ServerInput person;
    ASSERT_EQ(person.missing(), "");
    // The real clock, its events run by the front as in the programs; the other services are the tests'.
    qv::TestPlatform services;
    qv::SystemClock clock;
    qv::Runtime rt(qv::Platform{clock, services.dialogs, services.programs, services.clipboard, services.sound,
                                services.instance, services.desktop});
    qv::QtFront front(rt);
    front.drive_events_of(clock);
    qtest::Sample app(rt);
    rt.start(app);
    qv::Form& form = rt.form("MAINFORM");
    qv::FormWindow* window = front.window(form);
    ASSERT_TRUE(qtest::wait_until([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const auto point_at = [&](QWidget* widget, QPoint at) {
        const QPoint global = widget->mapToGlobal(at);
        person.move_to(global.x(), global.y());
    };
    QMenuBar* bar = window->menuBar();
    QWidget* button = front.widget(form["BUTTON1"]);
    qv::Control& box = form["EDIT2"];
    constexpr int kTries = 40;
    struct Case {
        const char* what;
        std::function<void()> aim, press;
    };
    const Case cases[] = {
        {"a click on a button", [&] { point_at(button, button->rect().center()); }, [&] { person.click(); }},
        {"a click on the menu bar's title",
         [&] { point_at(bar, bar->actionGeometry(bar->actions().front()).center()); }, [&] { person.click(); }},
        {"a key typed into a box",
         [&] {
             point_at(window, QPoint(600, 400));
             box.set_focus();
         },
         [&] { person.key("a"); }},
    };
    for (const Case& c : cases) {
        c.aim();
        QTest::qWait(50);  // the pointer's way there, the focus
        for (int n = 1; n <= kTries; ++n) {
            SCOPED_TRACE(std::string(c.what) + ", try " + std::to_string(n));
            app.take_log();
            const std::string text = box.text();
            rt.pause_input(form);            // the work begins
            c.press();                       // while the program lets no events run
            clock.process_pending_synced();  // the pause's end
            rt.resume_input(form);
            QTest::qWait(20);  // what the program had not read by then would act now
            EXPECT_EQ(app.take_log(), std::vector<std::string>{});
            QWidget* menu = QApplication::activePopupWidget();
            EXPECT_EQ(menu, nullptr) << "a menu opened";
            if (menu) menu->close();
            EXPECT_EQ(box.text(), text);
            if (::testing::Test::HasFailure()) return;
        }
    }

    // A run: a look between visits, then a visit's work, during which the person presses Esc.
    box.set_focus();
    QTest::qWait(50);
    for (int n = 1; n <= kTries; ++n) {
        rt.pause_input(form);
        const qv::StopKeys keys(rt);
        int stopped_at = 0;
        for (int visit = 1; visit <= 3; ++visit) {
            rt.do_events_synced();
            if (keys.esc()) {
                stopped_at = visit;
                break;
            }
            if (visit == 1) person.key("Escape");
        }
        clock.process_pending_synced();
        rt.resume_input(form);
        ASSERT_EQ(stopped_at, 2) << "Esc pressed during the first visit stops the run before the second, try " << n;
    }
}

}  // namespace
