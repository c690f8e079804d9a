/*
 * Waits by running a local event loop, and carries clipboard text from the file to the desktop
 * through mirror(), whose last_ tells file_changed() a new text from one already seen.
 */
#include "runtime/qt/qt_services.h"

#include "runtime/qt/qt_style.h"

#include <QClipboard>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QTimer>

namespace qv {

void QtClock::sleep(double seconds) {
    if (seconds <= 0) return;
    if (!QCoreApplication::instance()) return SystemClock::sleep(seconds);
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000 + 0.5), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

ClipboardMirror::ClipboardMirror(FileClipboard& clipboard)
    : clipboard_(clipboard), watcher_(new QFileSystemWatcher(this)) {
    clipboard_.set_on_change([this](const std::string& text) { mirror(text); });
    // The file is replaced by a rename, so the folder is watched, not the file.
    watcher_->addPath(QFileInfo(qtext(clipboard_.path())).absolutePath());
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { file_changed(); });
    try {
        // A text present at the start counts as seen and is not mirrored.
        last_ = clipboard_.text();
    } catch (...) {}
}

// The hook captures this, so it must not outlive the mirror.
ClipboardMirror::~ClipboardMirror() { clipboard_.set_on_change({}); }

void ClipboardMirror::mirror(const std::string& text) {
    last_ = text;
    if (QClipboard* board = QGuiApplication::clipboard()) board->setText(qtext(text));
}

void ClipboardMirror::file_changed() {
    std::string text;
    try {
        text = clipboard_.text();
    } catch (...) {
        return;  // unreadable for a moment: the next change tries again
    }
    // Other files in the folder raise the signal too; an unchanged text leaves the desktop
    // clipboard alone.
    if (text != last_) mirror(text);
}

}  // namespace qv
