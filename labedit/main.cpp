// labedit with real windows: the module joined to the Qt front. Started from the program folder, where
// DDRR and the sound files lie.
#include "labedit/labedit_module.h"
#include "runtime/qt/qt_app.h"

int main(int argc, char** argv) { return qv::run_with_qt<qv::labedit::Labedit>(argc, argv); }
