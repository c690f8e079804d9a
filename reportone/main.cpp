// reportone with real windows: the module joined to the Qt front.
#include "reportone/reportone_module.h"
#include "runtime/qt/qt_app.h"

int main(int argc, char** argv) { return qv::run_with_qt<qv::reportone::Reportone>(argc, argv); }
