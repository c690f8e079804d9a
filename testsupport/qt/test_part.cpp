/*
 * Starts this test program again as a child process and turns the outcome into one verdict. The
 * way the child ended is judged first, and only an exit status of 0 leads on to its JSON report,
 * which can still turn the verdict into a failure. Report and printed output lie in a scratch
 * folder that lasts for the call, so the output is copied into the failure message.
 */
#include "testsupport/qt/test_part.h"

#include "testsupport/qt/processes.h"
#include "testsupport/scratch_folder.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace qtest {

namespace {

// What the part's report tells against a pass: empty when it ran every test it names, at least one,
// each run through; else what was wrong. The report names every test the filter matched and no other.
std::string report_fault(const std::string& report) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(report), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return "left no report";
    // A missing key reads as an empty string, so a test without a status counts as not run.
    const auto text = [](const QJsonValue& v, const char* key) { return v[QLatin1String(key)].toString(); };
    std::string not_run, skipped, failed;
    int ran = 0;
    for (const QJsonValue suite : doc.object()[QLatin1String("testsuites")].toArray()) {
        for (const QJsonValue test : suite[QLatin1String("testsuite")].toArray()) {
            const std::string name = " " + (text(suite, "name") + '.' + text(test, "name")).toStdString();
            if (text(test, "status") != QLatin1String("RUN")) not_run += name;
            else if (text(test, "result") == QLatin1String("SKIPPED")) skipped += name;
            else if (!test[QLatin1String("failures")].toArray().isEmpty()) failed += name;
            else ++ran;
        }
    }
    // Only the first kind of fault found is told, in this order. Each name brings its own leading
    // space: one failed test A.b gives "failed A.b".
    if (!not_run.empty()) return "did not run tests its filter matches:" + not_run;
    if (!skipped.empty()) return "skipped" + skipped;
    if (!failed.empty()) return "failed" + failed;
    if (ran == 0) return "ran no test";
    return {};
}

}  // namespace

::testing::AssertionResult run_part(const std::string& filter, const std::vector<std::string>& extra,
                                    std::chrono::seconds bound) {
    const qv::testsupport::ScratchFolder folder("qv-test-part");
    const std::filesystem::path report = folder / "report.json", output = folder / "output.txt";
    // Declared after the folder, so destroyed before it: a part still running is stopped before
    // the folder's destructor runs.
    Child part;
    part.pid = spawn({"/proc/self/exe", "--gtest_filter=" + filter, "--gtest_output=json:" + report.string()},
                     environment_with(extra), output.c_str());
    const int status = part.wait(bound);
    // A part killed by a signal comes back as 128 plus its number, so signal 11 is told as "exited
    // with 139".
    const std::string fault = status == -1  ? "did not end within " + std::to_string(bound.count()) + " s"
                              : status != 0 ? "exited with " + std::to_string(status)
                                            : report_fault(qv::testsupport::get_bytes(report));
    if (fault.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the part " << filter << " " << fault << "; it printed:\n"
                                         << qv::testsupport::get_bytes(output);
}

}  // namespace qtest
