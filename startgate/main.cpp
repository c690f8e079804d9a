// startgate's executable: the module with real windows.
#include "runtime/qt/qt_app.h"
#include "startgate/startgate_module.h"

int main(int argc, char** argv) { return qv::run_with_qt<qv::Startgate>(argc, argv); }
