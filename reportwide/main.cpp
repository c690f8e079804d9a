// reportwide with real windows: the module joined to the Qt front.
#include "reportwide/reportwide_module.h"
#include "runtime/qt/qt_app.h"

int main(int argc, char** argv) { return qv::run_with_qt<qv::reportwide::Reportwide>(argc, argv); }
