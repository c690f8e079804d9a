// The front's platform services: the clipboard file mirrored to the desktop, waits that keep the
// windows running, and the display settings made before the application starts.
#include "runtime/qt/qt_services.h"
#include "runtime/qt/qt_app.h"
#include "runtime/qt/qt_front.h"
#include "runtime/qt/tests/qt_test_support.h"
#include "runtime/tests/temp_folder.h"

#include <sys/stat.h>
#include <QClipboard>
#include <QGuiApplication>
#include <cstdlib>
#include <fstream>

namespace {

TEST(QtServices, TheClipboardFileShowsOnTheDesktopClipboard) {
    testing_support::TempFolder folder;
    std::string path = folder.str() + "/clipboard";
    qv::FileClipboard ours(path);
    qv::ClipboardMirror mirror(ours);

    ours.set_text("0012345");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0012345"));

    // Another program of the suite replaces the file: a person can paste its text from here too,
    // and the file stays what the programs read.
    qv::FileClipboard theirs(path);
    theirs.set_text("山田　花子");
    EXPECT_TRUE(qtest::wait_until([] { return QGuiApplication::clipboard()->text() == QStringLiteral("山田　花子"); }));
    EXPECT_EQ(ours.text(), "山田　花子");
}

TEST(QtServices, SleepAndWaitsForAProgramKeepTheWindowsRunning) {
    qv::QtClock clock;
    bool ran = false;
    QTimer::singleShot(1, [&] { ran = true; });
    clock.sleep(0.05);
    EXPECT_TRUE(ran);

    // A program started and waited for: the caller's events run until it has ended.
    testing_support::TempFolder folder;
    std::string program = folder.str() + "/slowone";
    std::ofstream(program) << "#!/bin/sh\nsleep 0.3\n";
    chmod(program.c_str(), 0755);
    int pending = 0;
    clock.set_pending_hook([&] {
        ++pending;
        QCoreApplication::processEvents();
    });
    qv::SystemProgramStarter starter(folder.str(), clock);
    ran = false;
    QTimer::singleShot(20, [&] { ran = true; });
    starter.start("slowone.EXE ", true, qv::ShowMode::Normal);
    EXPECT_TRUE(ran);
    EXPECT_GT(pending, 1);
}

TEST(QtServices, DisplayIsX11AtScaleOneUnlessThePlatformIsGiven) {
    std::string saved = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    unsetenv("QT_QPA_PLATFORM");
    setenv("QT_SCALE_FACTOR", "2", 1);
    qv::prepare_qt_environment();
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "xcb;wayland");
    EXPECT_STREQ(std::getenv("QT_SCALE_FACTOR"), "1");
    EXPECT_STREQ(std::getenv("QT_ENABLE_HIGHDPI_SCALING"), "0");
    EXPECT_STREQ(std::getenv("QT_FONT_DPI"), "96");

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qv::prepare_qt_environment();
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "offscreen");
    if (saved.empty()) unsetenv("QT_QPA_PLATFORM");
    else setenv("QT_QPA_PLATFORM", saved.c_str(), 1);
}

}  // namespace
