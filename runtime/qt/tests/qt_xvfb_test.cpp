// A real window on a real X server: the test starts Xvfb, runs the window part of this test
// program on it, and looks at the screenshot taken there. The screenshot stays in the build
// folder (qt_front_screenshot.png) for a person to look at.
#include "runtime/qt/tests/qt_process_support.h"
#include "runtime/qt/tests/qt_sample.h"
#include "runtime/qt/tests/qt_test_support.h"

#include <poll.h>
#include <unistd.h>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr const char* kOpenbox = "/usr/bin/openbox";
constexpr const char* kShotVariable = "QV_XVFB_SHOT";
constexpr const char* kManagedVariable = "QV_XVFB_MANAGED";
const QColor kBoxColour(255, 0, 0);

// What an X tool prints (its complaints left out).
std::string output_of(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, pipe)) out += buf;
        pclose(pipe);
    }
    return out;
}

// Starts Xvfb on a display it picks itself; the display's name, or empty when it did not start.
std::string start_xvfb(qtest::Child& xvfb, const char* screen) {
    // Xvfb writes its display number when it is ready.
    int ready[2];
    if (pipe(ready) != 0) return {};
    xvfb.pid = qtest::spawn({kXvfb, "-displayfd", std::to_string(ready[1]), "-screen", "0", screen, "-nolisten", "tcp"},
                            qtest::environment_with({}), true);
    close(ready[1]);
    std::string display;
    pollfd p{ready[0], POLLIN, 0};
    char buf[16];
    while (display.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
        ssize_t n = read(ready[0], buf, sizeof buf);
        if (n <= 0) break;
        display.append(buf, static_cast<std::size_t>(n));
    }
    close(ready[0]);
    if (display.empty()) return {};
    return ":" + display.substr(0, display.find('\n'));
}

// Runs the tests named by `filter` of this program on `display`, with `extra` in the environment.
int run_on(const std::string& display, const std::string& filter, const std::vector<std::string>& extra) {
    std::vector<std::string> env = {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"};
    env.insert(env.end(), extra.begin(), extra.end());
    qtest::Child window;
    window.pid = qtest::spawn({"/proc/self/exe", "--gtest_filter=" + filter}, qtest::environment_with(env), false);
    return window.wait(std::chrono::seconds(120));
}

TEST(QtXvfb, ARealWindowIsOnTheScreen) {
    if (access(kXvfb, X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
    qtest::Child xvfb;
    const std::string display = start_xvfb(xvfb, "1024x768x24");
    if (display.empty()) GTEST_SKIP() << "Xvfb did not start";

    std::filesystem::path shot = std::filesystem::current_path() / "qt_front_screenshot.png";
    std::filesystem::remove(shot);
    EXPECT_EQ(run_on(display, "QtXvfbWindowChild.ShowsTheFormAndGrabsTheScreen",
                     {std::string(kShotVariable) + "=" + shot.string()}),
              0)
        << "the window part failed on " << display;
    xvfb.stop();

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
    if (access(kXvfb, X_OK) != 0 || access(kOpenbox, X_OK) != 0) GTEST_SKIP() << "Xvfb or openbox is not installed";
    qtest::Child xvfb;
    const std::string display = start_xvfb(xvfb, "1280x1024x24");
    if (display.empty()) GTEST_SKIP() << "Xvfb did not start";
    qtest::Child manager;
    manager.pid = qtest::spawn({kOpenbox}, qtest::environment_with({"DISPLAY=" + display}), true);
    const auto managed = [&] {
        return output_of("xprop -display " + display + " -root _NET_SUPPORTING_WM_CHECK").find("window id") !=
               std::string::npos;
    };
    for (int i = 0; i < 200 && !managed(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(managed()) << "openbox did not start";
    EXPECT_EQ(run_on(display, "QtXvfbWindowChild.ReplacesTheFormTwentyTimes", {std::string(kManagedVariable) + "=1"}),
              0)
        << "the window part failed on " << display;
}

// Whether the X server has the window mapped and viewable, as another client sees it.
bool viewable(const QWidget* window) {
    return output_of("xwininfo -id " + std::to_string(window->winId())).find("IsViewable") != std::string::npos;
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

}  // namespace
