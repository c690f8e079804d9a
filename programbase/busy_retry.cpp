#include "programbase/busy_retry.h"

#include "common/record_file.h"

#include <optional>

namespace qv {

namespace {

// The handler's holds that the retries of this thread note into; none outside an ActionHolds.
thread_local ActionHolds* holds_of_the_action = nullptr;

// Whether the busy waits of this thread are a start's (StartWaits).
thread_local bool waits_of_a_start = false;

// A start's wait ends the start once the session is ending, while the start has not yet read what the leave stores
// (after that, the wait itself takes the session's end by the leave).
void end_the_start_if_the_session_ends(const Runtime& rt) {
    if (waits_of_a_start && rt.starting() && rt.session_ending()) throw StartCutShort{};
}

// Whether the one retry from the session's end is spent at `now`: no wait fits in it any more. From then on nothing
// that the program still writes waits for a held record, so that a log-off is over within one retry of its signal.
bool past_the_end_retry(const Runtime& rt, std::chrono::nanoseconds now) {
    const std::optional<std::chrono::nanoseconds> end = rt.session_end();
    return end && now + kBusyPause >= *end + kBusyDeadline;
}

// One step tried again while its record is held, from its first attempt on, its time counted into what the
// retries on its deadline have taken (`taken`), read on the runtime's clock (which a test drives). Only a step that
// met a held record counts, so the action's other work (a long scan, the steps that got their records at once)
// costs none of the retry's time. Once the session's end has come, the one retry counted from it bounds every step
// too, whatever deadline its own is.
class Tried {
public:
    Tried(const Runtime& rt, Clock& clock, std::chrono::nanoseconds& taken)
        : rt_(rt), clock_(clock), taken_(taken), counted_to_(clock.steady()), attempt_since_(counted_to_) {}
    // A step that was refused adds its time as it goes (so a step retried inside it counts it too), and the rest
    // when it ends, taken or refused for good.
    ~Tried() {
        if (refused_) count();
    }
    // After an attempt refused: whether a wait and another attempt as long as this one would end at or past the
    // deadline, the time of the earlier refused steps on it counted with this one's.
    bool spent() {
        refused_ = true;
        count();
        const std::chrono::nanoseconds attempt = counted_to_ - attempt_since_;
        return taken_ + kBusyPause + attempt >= kBusyDeadline || past_the_end_retry(rt_, counted_to_ + attempt);
    }
    // Whether the next attempt comes once the session's retry is spent.
    bool past_the_end() { return past_the_end_retry(rt_, clock_.steady()); }
    void wait(Runtime& rt) {
        rt.sleep(kBusyWait);
        count();
        attempt_since_ = counted_to_;
    }
    Tried(const Tried&) = delete;
    Tried& operator=(const Tried&) = delete;

private:
    void count() {
        const std::chrono::nanoseconds now = clock_.steady();
        taken_ += now - counted_to_;
        counted_to_ = now;
    }
    const Runtime& rt_;
    Clock& clock_;
    std::chrono::nanoseconds& taken_;
    std::chrono::nanoseconds counted_to_;
    std::chrono::nanoseconds attempt_since_;
    bool refused_ = false;
};

}  // namespace

// The one busy retry: `step` run again kBusyPause apart while it is refused, until the next try would end past the
// deadline whose time `taken` holds, `before_wait` run before each wait. The last refusal, a record the action has
// already given up on, and every other failure pass to the caller at once. From the session's end on, every step of
// every road (a run's marks, a leave's writes, a start's way out) shares the one retry counted from that moment; once
// it is spent a step is tried once, a file that has refused a record since then without the lock's patience.
struct BusyRetries {
    static std::optional<ActionHolds::Key> key_of(const RuntimeError& e) {
        const RecordHeld* held = dynamic_cast<const RecordHeld*>(&e);
        if (const auto* unreadable = dynamic_cast<const UnreadableRecord*>(&e); unreadable && unreadable->held())
            held = &*unreadable->held();
        if (!held) return std::nullopt;
        return ActionHolds::Key{held->file().lexically_normal(), held->record()};
    }
    // The outermost holds of the handler: one made inside it joins it and is never current itself.
    static ActionHolds* holds() { return holds_of_the_action; }
    static void retry_on(std::chrono::nanoseconds& taken, Runtime& rt, const std::function<void()>& step,
                         const std::function<void()>& before_wait) {
        Tried tried(rt, rt.clock(), taken);
        for (;;) {
            try {
                std::optional<LockPatienceSpent> no_patience;
                if (tried.past_the_end()) no_patience.emplace(rt.files_refused_past_the_end());
                step();
                return;
            } catch (const RuntimeError& e) {
                if (e.code() != err::access_refused) throw;
                ActionHolds* const noted = holds();
                if (noted && noted->met(e)) throw;
                if (tried.spent()) {
                    if (const auto key = key_of(e); noted && key) noted->given_up_.insert(*key);
                    throw;
                }
            }
            end_the_start_if_the_session_ends(rt);
            if (before_wait) before_wait();
            tried.wait(rt);
            end_the_start_if_the_session_ends(rt);
        }
    }
};

ActionHolds::ActionHolds() : joined_(holds_of_the_action) {
    if (!joined_) holds_of_the_action = this;
}

ActionHolds::~ActionHolds() {
    if (!joined_) holds_of_the_action = nullptr;
}

ActionHolds& ActionHolds::noted() { return joined_ ? *joined_ : *this; }
const ActionHolds& ActionHolds::noted() const { return joined_ ? *joined_ : *this; }

void ActionHolds::follow() { noted().following_ = true; }

bool ActionHolds::met(const RuntimeError& error) const {
    if (error.code() != err::access_refused) return false;
    const ActionHolds& holds = noted();
    if (holds.following_ && !holds.given_up_.empty()) return true;
    const auto key = BusyRetries::key_of(error);
    return key && holds.given_up_.contains(*key);
}

StartWaits::StartWaits() : outer_(waits_of_a_start) { waits_of_a_start = true; }

StartWaits::~StartWaits() { waits_of_a_start = outer_; }

BusyAction::BusyAction(InputPause& pause, std::initializer_list<Form*> windows)
    : rt_(windows.begin()[0]->runtime()), pause_(pause) {
    for (Form* window : windows) pointers_.emplace_back(window, window->pointer());
}

void BusyAction::retry(const std::function<void()>& step) {
    BusyRetries::retry_on(taken_, rt_, step, [this] { waiting(); });
}

void BusyAction::waiting() {
    if (waited_) return;
    waited_ = true;
    pause_.begin();
    for (const auto& [window, pointer] : pointers_) window->set_pointer(Pointer::Busy);
}

BusyAction::~BusyAction() {
    if (!waited_) return;
    for (const auto& [window, pointer] : pointers_)
        if (window->is_window()) window->set_pointer(pointer);
}

RunRetry::RunRetry(InputPause& pause) : rt_(pause.runtime()), visit_(&taken_[0]) { pause.begin(); }

BusyRetry RunRetry::hook() {
    return [this](const std::function<void()>& step) { BusyRetries::retry_on(*visit_, rt_, step, {}); };
}

void tell_network_busy(Runtime& rt, std::span<const std::string> files) {
    std::string text = "現在ネットワークがビジー状態です。\r\n\r\nもう一度あらためてアクセスして下さい。";
    for (const std::string& file : files) text += "\r\n" + file;
    rt.msgbox(text, "ＢＵＳＹ");
}

}  // namespace qv
