#pragma once
// The main of a benchmark that draws with Qt: an application on the offscreen platform unless one is
// chosen, then the benchmarks, then `after` (a closing summary).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QGuiApplication>
#include <functional>

namespace bench_support {

inline int run_qt_benchmarks(int argc, char** argv, const std::function<void()>& after = {}) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (after) after();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench_support
