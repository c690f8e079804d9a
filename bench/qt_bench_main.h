#pragma once
// The main of a benchmark that draws with Qt: an application on the offscreen platform unless one is
// chosen, then the benchmarks.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QGuiApplication>

namespace bench_support {

inline int run_qt_benchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench_support
