#include "testsupport/qt/qt_application.h"

#include <QApplication>
#include <QPointingDevice>

namespace qv::testsupport {

void use_qt_application() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "qv_test";
    static char* argv[] = {name, nullptr};
    // The pointer the application falls back to where the platform names none (offscreen), made before the
    // application: made later, at a window's first enter event, Qt's list of devices would be made after this
    // static application and gone before it at the program's exit, where the application deletes the device.
    QPointingDevice::primaryPointingDevice();
    static QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
}

}  // namespace qv::testsupport
