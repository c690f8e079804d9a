#pragma once
// The one application object of a test program that shows the Qt front or prints through Qt: made at the first
// call, kept to the program's end, on the platform QT_QPA_PLATFORM names (offscreen under ctest). A widgets
// application, so that a test that prints and one that shows windows can share one program in either order.

namespace qv::testsupport {

void use_qt_application();

}  // namespace qv::testsupport
