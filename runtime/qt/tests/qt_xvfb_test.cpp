// A real window on a real X server: the test starts Xvfb, runs the window part of this test
// program on it, and looks at the screenshot taken there. The screenshot stays in the build
// folder (qt_front_screenshot.png) for a person to look at.
#include "runtime/qt/tests/qt_sample.h"
#include "runtime/qt/tests/qt_test_support.h"
#include "testsupport/qt/x_display.h"
#include "testsupport/required_environment.h"

#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kShotVariable = "QV_XVFB_SHOT";
constexpr const char* kManagedVariable = "QV_XVFB_MANAGED";
const QColor kBoxColour(255, 0, 0);

TEST(QtXvfb, ARealWindowIsOnTheScreen) {
    qtest::XDisplay server("1024x768x24", false);
    if (!server.missing().empty()) QV_SKIP_MISSING_ENVIRONMENT(server.missing());

    std::filesystem::path shot = std::filesystem::current_path() / "qt_front_screenshot.png";
    std::filesystem::remove(shot);
    EXPECT_EQ(server.run("QtXvfbWindowChild.ShowsTheFormAndGrabsTheScreen",
                         {std::string(kShotVariable) + "=" + shot.string()}),
              0)
        << "the window part failed on " << server.name();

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
    qtest::XDisplay server("1280x1024x24", true);
    if (!server.missing().empty()) QV_SKIP_MISSING_ENVIRONMENT(server.missing());
    ASSERT_TRUE(server.managed()) << "openbox did not start";
    EXPECT_EQ(server.run("QtXvfbWindowChild.ReplacesTheFormTwentyTimes", {std::string(kManagedVariable) + "=1"}), 0)
        << "the window part failed on " << server.name();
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
    qtest::XDisplay server("1280x1024x24", true);
    if (!server.missing().empty()) QV_SKIP_MISSING_ENVIRONMENT(server.missing());
    ASSERT_TRUE(server.managed()) << "openbox did not start";
    EXPECT_EQ(server.run("QtXvfbWindowChild.GivesTheMainWindowBackFiveTimes", {std::string(kManagedVariable) + "=1"}),
              0)
        << "the window part failed on " << server.name();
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

}  // namespace
