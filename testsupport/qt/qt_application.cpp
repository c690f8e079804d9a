#include "testsupport/qt/qt_application.h"

#include <QApplication>

namespace qv::testsupport {

void use_qt_application() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "qv_test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
}

}  // namespace qv::testsupport
