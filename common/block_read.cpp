#include "common/block_read.h"

#include "common/file_io.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#include <cerrno>

#include <atomic>
#include <chrono>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace qv {

struct BlockRead::State {
    enum class Phase { queued, reading, ended };

    int fd = -1;
    std::uint64_t at = 0;
    std::size_t bytes = 0;
    ScanBlock block;
    std::size_t capacity = 0;
    std::atomic<Phase> phase = Phase::queued;  // changed under the reader's mutex
    bool read = false;                         // set by the reading thread before the read ends
    std::size_t got = 0;
};

namespace {
using State = BlockRead::State;

// Waits for `ready` without sleeping, for a moment at most: a block handed over through a sleep and a
// wake-up can take longer to arrive than to copy.
template <class Ready>
bool spin_until(Ready ready, std::chrono::microseconds most) {
    const auto deadline = std::chrono::steady_clock::now() + most;
    for (unsigned k = 1;; ++k) {
        if (ready()) return true;
        if (k % 64 == 0 && std::chrono::steady_clock::now() >= deadline) return false;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
}

// The read itself, on the reading thread: no exception, a failure leaves `read` false.
void read_block(State& s) {
    const std::string self = "/proc/self/fd/" + std::to_string(s.fd);
    const FileDescriptor own(::open(self.c_str(), O_RDONLY | O_CLOEXEC));
    if (own.get() < 0) return;
    struct flock fl {};
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(s.at);
    fl.l_len = static_cast<off_t>(s.bytes);
    if (::fcntl(own.get(), F_OFD_SETLK, &fl) != 0) return;
    std::size_t got = 0;
    bool failed = false;
    while (got < s.bytes) {
        const ssize_t r = ::pread(own.get(), s.block.get() + got, s.bytes - got, static_cast<off_t>(s.at + got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            failed = r < 0;
            break;
        }
        got += static_cast<std::size_t>(r);
    }
    fl.l_type = F_UNLCK;
    ::fcntl(own.get(), F_OFD_SETLK, &fl);  // closing the description releases it as well
    s.got = got;
    s.read = !failed;
}

// The threads that read blocks ahead, started with the first reads and ended when the program ends. Two:
// the files that a list reads side by side are copied two at a time while the scan examines its blocks.
// A scan that needs a block not begun yet reads it itself. A forked child (a started program before its
// exec, a second workstation of a test) has none of the parent's threads: it starts its own, and the
// reads queued or under way at the fork end there unread.
class Reader {
public:
    static Reader& get() {
        static Reader* reader = [] {
            static Reader r;
            ::pthread_atfork([] { r.mutex_.lock(); }, [] { r.mutex_.unlock(); }, [] { r.after_fork(); });
            return &r;
        }();
        return *reader;
    }

    ~Reader() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        work_.notify_all();
        for (std::thread* t : threads_) {
            t->join();
            delete t;
        }
    }

    void submit(const std::shared_ptr<State>& s) {
        {
            const std::lock_guard lock(mutex_);
            if (threads_.size() < kThreads) start_thread();
            if (threads_.empty()) {
                s->phase = State::Phase::ended;  // no thread: the caller reads itself
                return;
            }
            queue_.push_back(s);
            ++queued_;
        }
        work_.notify_one();
    }

    // A read not begun yet is done here and now, beside the one the thread does.
    void wait(State& s) {
        std::unique_lock lock(mutex_);
        if (s.phase == State::Phase::queued) {
            queued_ -= std::erase_if(queue_, [&](const std::shared_ptr<State>& q) { return q.get() == &s; });
            s.phase = State::Phase::reading;
            lock.unlock();
            read_block(s);
            lock.lock();
            s.phase = State::Phase::ended;
            return;
        }
        lock.unlock();
        if (!spin_until([&] { return s.phase == State::Phase::ended; }, kMainSpin)) {
            lock.lock();
            ended_.wait(lock, [&] { return s.phase == State::Phase::ended; });
        }
    }

    // Calls a queued read off; waits for one under way.
    void call_off(State& s) {
        std::unique_lock lock(mutex_);
        if (s.phase == State::Phase::queued) {
            queued_ -= std::erase_if(queue_, [&](const std::shared_ptr<State>& q) { return q.get() == &s; });
            s.phase = State::Phase::ended;
            return;
        }
        ended_.wait(lock, [&] { return s.phase == State::Phase::ended; });
    }

private:
    static constexpr std::size_t kThreads = 2;
    static constexpr std::chrono::microseconds kMainSpin{500};  // about four blocks' copy
    static constexpr std::chrono::microseconds kThreadSpin{50};

    Reader() { threads_.reserve(kThreads); }

    // Under the mutex. A thread that cannot be started leaves the reads to the others, or to the scans.
    void start_thread() {
        // The thread takes no signal: they stay with the threads that expect them.
        sigset_t all, old;
        ::sigfillset(&all);
        ::pthread_sigmask(SIG_SETMASK, &all, &old);
        try {
            threads_.push_back(new std::thread([this] { run(); }));
        } catch (const std::system_error&) {}
        ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
    }

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (queue_.empty() && !stopping_) {
                // The scan's next block most likely follows at once.
                lock.unlock();
                spin_until([&] { return queued_ > 0 || stopping_; }, kThreadSpin);
                lock.lock();
            }
            work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            std::shared_ptr<State> s = std::move(queue_.front());
            queue_.pop_front();
            --queued_;
            s->phase = State::Phase::reading;
            reading_.push_back(s);
            lock.unlock();
            read_block(*s);
            lock.lock();
            s->phase = State::Phase::ended;
            std::erase(reading_, s);
            ended_.notify_all();
        }
    }

    void after_fork() {
        mutex_.unlock();
        threads_.clear();  // the parent's threads: not this process's to join
        for (const auto& s : queue_) s->phase = State::Phase::ended;
        queue_.clear();
        queued_ = 0;
        for (const auto& s : reading_) s->phase = State::Phase::ended;
        reading_.clear();
    }

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable ended_;
    std::deque<std::shared_ptr<State>> queue_;
    std::atomic<std::size_t> queued_ = 0;          // the queue's length, for the threads' look without the mutex
    std::atomic<bool> stopping_ = false;           // set under the mutex when the program ends
    std::vector<std::shared_ptr<State>> reading_;  // by the threads
    std::vector<std::thread*> threads_;
};

}  // namespace

BlockRead::BlockRead(int fd, std::uint64_t at, std::size_t bytes, ScanBlock block, std::size_t capacity)
    : at_(at), bytes_(bytes), state_(std::make_shared<State>()) {
    state_->fd = fd;
    state_->at = at;
    state_->bytes = bytes;
    state_->block = std::move(block);
    state_->capacity = capacity;
    Reader::get().submit(state_);
}

BlockRead::~BlockRead() {
    if (state_) Reader::get().call_off(*state_);
}

bool BlockRead::wait(std::size_t& got) {
    Reader::get().wait(*state_);
    got = state_->got;
    return state_->read;
}

ScanBlock BlockRead::release(std::size_t& capacity) {
    Reader::get().call_off(*state_);
    capacity = state_->capacity;
    return std::move(state_->block);
}

}  // namespace qv
