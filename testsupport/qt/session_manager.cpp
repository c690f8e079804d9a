#include "testsupport/qt/session_manager.h"

#ifdef QV_HAVE_XSMP
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#endif
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string_view>

namespace qtest {

std::vector<std::string> SessionManager::environment(const std::string& folder) const {
    return {"SESSION_MANAGER=" + network_id_, "ICEAUTHORITY=" + folder + "/no-ice-authority"};
}

std::vector<SessionManager::Client> SessionManager::clients() const {
    std::lock_guard lock(mutex_);
    return clients_;
}

#ifdef QV_HAVE_XSMP

namespace {

constexpr std::string_view kLocal = "local/";  // the ICE name of a local socket, and of a peer on it

IceListenObj* listen_objects(void* listeners) { return static_cast<IceListenObj*>(listeners); }

// A connection's peer: the one way to tell, from the manager's side, which program a client is.
pid_t peer_of(IceConn ice) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(IceConnectionNumber(ice), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 ? peer.pid : -1;
}

}  // namespace

struct SessionManager::Connection {
    SessionManager& manager;
    IceConn ice;
    pid_t pid;
    SmsConn sms = nullptr;                 // once the client has set up the session protocol
    std::size_t client = kNoClient;        // its entry in clients_, once registered
    bool asked = false, answered = false;  // in the save round under way
    bool closing = false;                  // it said goodbye: closed once its messages are processed

    static constexpr std::size_t kNoClient = ~std::size_t{0};

    // The library calls back for every message of the protocol: each callback must be there. Only what a
    // session's save and end need does anything; the rest is taken and freed.
    static Status new_client(SmsConn sms, SmPointer data, unsigned long* mask, SmsCallbacks* calls, char**) {
        auto& manager = *static_cast<SessionManager*>(data);
        const auto found = std::find_if(manager.connections_.begin(), manager.connections_.end(),
                                        [&](const Connection& c) { return c.ice == SmsGetIceConnection(sms); });
        if (found == manager.connections_.end()) return 0;
        found->sms = sms;
        SmPointer self = &*found;
        *calls = SmsCallbacks{
            {registered, self},
            // One client asks at a time here: the turn is given at once.
            {[](SmsConn c, SmPointer, int) { SmsInteract(c); }, self},
            {[](SmsConn, SmPointer, Bool) {}, self},
            // A save the client asks for itself is not taken up here.
            {[](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}, self},
            {[](SmsConn c, SmPointer) { SmsSaveYourselfPhase2(c); }, self},
            {[](SmsConn, SmPointer d, Bool) {
                 static_cast<Connection*>(d)->answered = true;
                 static_cast<Connection*>(d)->manager.changed();
             },
             self},
            {[](SmsConn, SmPointer d, int count, char** reasons) {
                 SmFreeReasons(count, reasons);
                 static_cast<Connection*>(d)->closing = true;
             },
             self},
            {[](SmsConn, SmPointer, int count, SmProp** properties) {
                 for (int k = 0; k < count; ++k) SmFreeProperty(properties[k]);
                 std::free(properties);
             },
             self},
            {[](SmsConn, SmPointer, int count, char** names) {
                 for (int k = 0; k < count; ++k) std::free(names[k]);
                 std::free(names);
             },
             self},
            {[](SmsConn c, SmPointer) { SmsReturnProperties(c, 0, nullptr); }, self},
        };
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
                SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
                SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
                SmsGetPropertiesProcMask;
        return 1;
    }

    // Every client gets a new id, whatever id of an earlier session it names: no session is restored here.
    static Status registered(SmsConn sms, SmPointer data, char* previous_id) {
        std::free(previous_id);
        auto& c = *static_cast<Connection*>(data);
        SessionManager& m = c.manager;
        char* generated = SmsGenerateClientID(sms);
        std::string id = generated ? generated : "qv-client-" + std::to_string(m.clients_.size() + 1);
        std::free(generated);
        SmsRegisterClientReply(sms, id.data());
        c.client = m.clients_.size();
        m.clients_.push_back({id, c.pid});
        // A session that is ending ends every client, one that comes late too.
        if (m.dying_) SmsDie(sms);
        m.changed();
        return 1;
    }
};

SessionManager::SessionManager() {
    // The library's own handlers end the process at a client's broken connection: here it is only closed.
    IceSetIOErrorHandler([](IceConn) {});
    IceSetErrorHandler([](IceConn, Bool, int, unsigned long, int, int, IcePointer) {});
    SmsSetErrorHandler([](SmsConn, Bool, int, unsigned long, int, int, SmPointer) {});
    // Clients come with no authority entry: a host-based check lets in every client on the local socket.
    const auto local_peer = [](char* host) -> Bool { return std::string_view(host).starts_with(kLocal); };
    char error[256] = "";
    if (!SmsInitialize("Quorvale tests", "1", Connection::new_client, this, local_peer, sizeof error, error)) {
        missing_ = std::string("the session protocol did not start: ") + error;
        return;
    }
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&listen_count_, &listeners, sizeof error, error)) {
        missing_ = std::string("no ICE socket to listen on: ") + error;
        return;
    }
    listeners_ = listeners;
    for (int k = 0; k < listen_count_; ++k) {
        IceSetHostBasedAuthProc(listeners[k], local_peer);
        char* name = IceGetListenConnectionString(listeners[k]);
        if (local_ < 0 && std::string_view(name).starts_with(kLocal)) {
            local_ = k;
            network_id_ = name;
        }
        std::free(name);
    }
    if (local_ < 0) {
        missing_ = "no local ICE socket";
        return;
    }
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
        missing_ = "no pipe for the session manager's thread";
        return;
    }
    thread_ = std::thread([this] { serve(); });
}

SessionManager::~SessionManager() {
    if (thread_.joinable()) {
        run([this] { stop_ = true; });
        thread_.join();
    }
    while (!connections_.empty()) close(connections_.front());
    if (listeners_) IceFreeListenObjs(listen_count_, listen_objects(listeners_));
    for (int fd : wake_)
        if (fd >= 0) ::close(fd);
}

void SessionManager::run(std::function<void()> task) {
    std::unique_lock lock(mutex_);
    bool done = false;
    tasks_.push_back([&] {
        task();
        done = true;
    });
    (void)!write(wake_[1], "", 1);
    changed_.wait(lock, [&] { return done; });
}

void SessionManager::serve() {
    // A client gone while a message is written to it is a broken connection, not the end of the test program.
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
    std::unique_lock lock(mutex_);
    for (;;) {
        for (auto& task : tasks_) task();
        if (!tasks_.empty()) changed();
        tasks_.clear();
        if (stop_) return;
        // What to wait on: the wake, the local socket, every connection.
        IceListenObj local = listen_objects(listeners_)[local_];
        std::vector<pollfd> watched{{wake_[0], POLLIN, 0}, {IceGetListenConnectionNumber(local), POLLIN, 0}};
        std::vector<Connection*> serving;
        for (Connection& c : connections_) {
            watched.push_back({IceConnectionNumber(c.ice), POLLIN, 0});
            serving.push_back(&c);
        }
        lock.unlock();
        poll(watched.data(), watched.size(), -1);
        lock.lock();
        for (char drained[64]; read(wake_[0], drained, sizeof drained) > 0;) {}
        if (watched[1].revents) {
            IceAcceptStatus status;
            if (IceConn ice = IceAcceptConnection(local, &status))
                connections_.push_back(Connection{*this, ice, peer_of(ice)});
        }
        // Only this thread adds or removes connections: those polled are all still there.
        for (std::size_t k = 0; k < serving.size(); ++k) {
            if (!watched[2 + k].revents) continue;
            Connection& c = *serving[k];
            const bool broken = IceProcessMessages(c.ice, nullptr, nullptr) != IceProcessMessagesSuccess;
            const IceConnectStatus status = IceConnectionStatus(c.ice);
            if (broken || c.closing || status == IceConnectRejected || status == IceConnectIOError) close(c);
        }
    }
}

void SessionManager::close(Connection& c) {
    if (c.client != Connection::kNoClient) clients_[c.client].connected = false;
    if (c.sms) SmsCleanUp(c.sms);
    IceSetShutdownNegotiation(c.ice, False);
    IceCloseConnection(c.ice);
    connections_.remove_if([&](const Connection& other) { return &other == &c; });
    changed();
}

void SessionManager::save_round(bool shutdown) {
    run([&] {
        for (Connection& c : connections_) {
            if (c.client == Connection::kNoClient) continue;
            c.asked = true;
            c.answered = false;
            // A log-out lets a program ask its person (a desktop's does); a save in passing does not.
            SmsSaveYourself(c.sms, SmSaveBoth, shutdown ? True : False,
                            shutdown ? SmInteractStyleAny : SmInteractStyleNone, False);
        }
    });
}

bool SessionManager::wait_answered(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, bound, [&] {
        return std::all_of(connections_.begin(), connections_.end(),
                           [](const Connection& c) { return !c.asked || c.answered; });
    });
}

bool SessionManager::checkpoint(std::chrono::milliseconds bound) {
    if (!missing_.empty()) return false;
    save_round(false);
    const bool answered = wait_answered(bound);
    run([&] {
        for (Connection& c : connections_) {
            if (c.asked && c.answered) SmsSaveComplete(c.sms);
            c.asked = false;
        }
    });
    return answered;
}

SessionManager::Shutdown SessionManager::shutdown(std::chrono::milliseconds die_after,
                                                  std::chrono::milliseconds bound) {
    Shutdown out;
    if (!missing_.empty()) return out;
    save_round(true);
    out.answered = wait_answered(bound);
    // Meanwhile the manager serves on: a client that registers now is told to die with the others.
    std::this_thread::sleep_for(die_after);
    run([&] {
        dying_ = true;
        for (Connection& c : connections_) {
            if (c.client != Connection::kNoClient) SmsDie(c.sms);
        }
    });
    std::unique_lock lock(mutex_);
    out.completed = changed_.wait_for(lock, bound, [&] { return connections_.empty(); });
    return out;
}

#else

// Built without the session-management libraries: the test that needs a session manager says so.
struct SessionManager::Connection {};

SessionManager::SessionManager()
    : missing_(
          "the X session-management libraries (libSM and libICE, with their development files) are not "
          "installed") {}
SessionManager::~SessionManager() = default;
bool SessionManager::checkpoint(std::chrono::milliseconds) { return false; }
SessionManager::Shutdown SessionManager::shutdown(std::chrono::milliseconds, std::chrono::milliseconds) { return {}; }

#endif

}  // namespace qtest
