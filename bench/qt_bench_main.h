#pragma once
// The main of a benchmark that draws with Qt: an application on the offscreen platform unless one is
// chosen, then the benchmarks, then `after` (a closing summary). `App` is QGuiApplication for drawing, or
// QApplication for a program's windows, made as the programs make theirs.
#include "runtime/qt/qt_app.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <functional>
#include <type_traits>

namespace bench_support {

template <class App = QGuiApplication>
int run_qt_benchmarks(int argc, char** argv, const std::function<void()>& after = {}) {
    constexpr bool windows = std::is_same_v<App, QApplication>;
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    if constexpr (windows) qv::prepare_qt_environment();
    App app(argc, argv);
    if constexpr (windows) qv::prepare_qt_application(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (after) after();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench_support
