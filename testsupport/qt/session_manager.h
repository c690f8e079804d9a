#pragma once
// An X session manager (XSMP) of a test's own, for programs run whole on the tests' X server: it listens on a local
// ICE socket, registers every client that comes, and does what a desktop's session manager does to them: a session
// save (a checkpoint) and a log-out (the save round with shutdown, the die round, the wait for the clients to close).
// It serves its clients from a thread of its own, as a real manager answers at any moment: a Qt program blocks in its
// application's construction until its registration is answered. One at a time in a process: the library keeps the
// callbacks of one manager.
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qtest {

class SessionManager {
public:
    // A client as it registered.
    struct Client {
        std::string id;  // the client id the manager gave it
        pid_t pid = -1;  // the process at the other end of its connection
        bool connected = true;
    };
    // How a log-out went.
    struct Shutdown {
        bool answered = false;   // every client asked answered its save within the bound
        bool completed = false;  // no client left connected within the bound after the die round
    };

    SessionManager();
    ~SessionManager();
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    // Why it cannot serve here (built without its libraries, or no socket to listen on); empty when it can.
    const std::string& missing() const { return missing_; }
    // What a client's environment names it by: SESSION_MANAGER, and an ICEAUTHORITY file of no entries (under
    // `folder`), so that no cookie of the user's own session decides whether the client is let in.
    std::vector<std::string> environment(const std::string& folder) const;

    // Every client that registered, in the order they did.
    std::vector<Client> clients() const;

    // A desktop's "save session": every client saves, its program going on; the save completed once all answered.
    // Whether every client answered within `bound`.
    bool checkpoint(std::chrono::milliseconds bound);
    // A log-out: every client saves for the shutdown; once all answered (or `bound` passed) and `die_after` more, the
    // die to every client then connected, and to each that registers later; then the wait, at most `bound`, until no
    // client is connected, as a real manager waits before it ends the session.
    Shutdown shutdown(std::chrono::milliseconds die_after, std::chrono::milliseconds bound);

private:
    struct Connection;  // a client's connection, as the library's callbacks see it

    void serve();
    void close(Connection& c);
    // Runs `task` on the manager's thread (the library is used from that thread alone) and waits until it has.
    void run(std::function<void()> task);
    void save_round(bool shutdown);
    bool wait_answered(std::chrono::milliseconds bound);
    void changed() { changed_.notify_all(); }

    std::string missing_, network_id_;
    int listen_count_ = 0;
    void* listeners_ = nullptr;  // the library's listen objects
    int local_ = -1;             // the one of them on the local socket, the one clients are told of
    int wake_[2] = {-1, -1};     // tells the thread a task is waiting, or to stop
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::list<Connection> connections_;
    std::vector<Client> clients_;
    std::vector<std::function<void()>> tasks_;
    bool dying_ = false;  // the die round has begun: a client that registers now is told to die too
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace qtest
