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
#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* kShotVariable = "QV_XVFB_SHOT";
const QColor kBoxColour(255, 0, 0);

TEST(QtXvfb, ARealWindowIsOnTheScreen) {
    const char* xvfb_path = "/usr/bin/Xvfb";
    if (access(xvfb_path, X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";

    // Xvfb picks a free display itself and writes its number when it is ready.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    qtest::Child xvfb;
    xvfb.pid = qtest::spawn(
        {xvfb_path, "-displayfd", std::to_string(ready[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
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
    if (display.empty()) GTEST_SKIP() << "Xvfb did not start";
    display = ":" + display.substr(0, display.find('\n'));

    std::filesystem::path shot = std::filesystem::current_path() / "qt_front_screenshot.png";
    std::filesystem::remove(shot);
    qtest::Child window;
    window.pid = qtest::spawn({"/proc/self/exe", "--gtest_filter=QtXvfbWindowChild.*"},
                              qtest::environment_with({"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb",
                                                       std::string(kShotVariable) + "=" + shot.string()}),
                              false);
    EXPECT_EQ(window.wait(std::chrono::seconds(60)), 0) << "the window part failed on " << display;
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

}  // namespace
