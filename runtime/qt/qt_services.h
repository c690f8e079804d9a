#pragma once
// The platform services as the Qt front runs them: waits that keep the windows painted, and the
// suite's clipboard file mirrored to the desktop clipboard.
#include "runtime/system_platform.h"

#include <QObject>
#include <functional>
#include <string>

class QFileSystemWatcher;

namespace qv {

// Local time; SLEEP waits with the windows repainting (no user input is taken meanwhile, as in a
// plain wait); "let pending events run" runs the front's events through the hook.
class QtClock : public SystemClock {
public:
    void sleep(double seconds) override;
};

// Shows the suite's clipboard text on the desktop clipboard, for a person to paste: when this
// program writes it and when another program of the suite replaces the file. The file stays the
// channel between the programs; the desktop clipboard is never read back.
class ClipboardMirror : public QObject {
public:
    explicit ClipboardMirror(FileClipboard& clipboard);
    ~ClipboardMirror() override;
    void mirror(const std::string& text);

private:
    void file_changed();

    FileClipboard& clipboard_;
    QFileSystemWatcher* watcher_;
    std::string last_;
};

}  // namespace qv
