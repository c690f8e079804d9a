/*
 * Turns SIGTERM into a callback run by the Qt event loop. The handler writes a byte to a pipe, the
 * notifier sees it, and received() drains the pipe and calls the request. The write descriptor and
 * the earlier disposition are file-wide, so the code serves one instance at a time.
 */
#include "runtime/qt/qt_termination.h"

#include "common/runtime_error.h"
#include "runtime/session_signal.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace qv {

namespace {

std::atomic<int> write_end{-1};
struct sigaction earlier_action {};

extern "C" void on_sigterm(int) {
    const int saved = errno;
    session_signal::came();
    const int fd = write_end.load();
    if (fd >= 0) {
        const char byte = 't';
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    // The interrupted code may not yet have read the errno of its own failed call.
    errno = saved;
}

}  // namespace

TerminationSignal::TerminationSignal(Clock& clock, std::function<void()> on_terminate)
    : on_terminate_(std::move(on_terminate)) {
    // Non-blocking, so a full pipe cannot stall the handler and the read loop ends once the pipe
    // is empty.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) throw_errno(errno, "pipe");
    session_signal::arm(clock);
    write_end.store(pipe_[1]);
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { received(); });
    struct sigaction action {};
    action.sa_handler = on_sigterm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &earlier_action);
}

// The handler goes first, so that no later signal writes to a closed descriptor.
TerminationSignal::~TerminationSignal() {
    ::sigaction(SIGTERM, &earlier_action, nullptr);
    write_end.store(-1);
    session_signal::disarm();
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void TerminationSignal::received() {
    char bytes[16];
    bool any = false;
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) any = true;
    if (any && on_terminate_) on_terminate_();
}

}  // namespace qv
