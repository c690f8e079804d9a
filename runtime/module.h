#pragma once
// A program's module: its main line, its error handler and the table of its handlers. Handlers are
// member functions named as the program's design names them. A program is one context (its state and
// the services every window uses) and one handler class per window or subsystem; each class registers
// its own handlers with the module, so that a window's handlers, helpers and state stay together:
//
//   class ListWindow {
//   public:
//       ListWindow(Module& module, Context& cx) : cx_(cx) {
//           module.bind(*this, {{"BUTTON5_ON", &ListWindow::BUTTON5_ON},
//                               {"FORM4_QUERYCLOSE", &ListWindow::FORM4_QUERYCLOSE}});
//       }
//       void BUTTON5_ON();
//       void FORM4_QUERYCLOSE(qv::Event& e);   // handlers that need the event's arguments take it
//   };
//
// A small program may register members of the module itself with handlers<M>(...). A name registered
// twice is a programming fault and is refused at once (std::logic_error), whichever class registers it.
#include "runtime/event.h"

#include <exception>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace qv {

class Runtime;
class RuntimeError;

using Handler = std::function<void(Event&)>;

template <class M>
struct HandlerEntry {
    std::string name;
    std::variant<void (M::*)(), void (M::*)(Event&)> member;
    HandlerEntry(std::string n, void (M::*m)()) : name(std::move(n)), member(m) {}
    HandlerEntry(std::string n, void (M::*m)(Event&)) : name(std::move(n)), member(m) {}
};

class Module {
public:
    explicit Module(Runtime& runtime) : runtime_(runtime) {}
    virtual ~Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    Runtime& rt() const { return runtime_; }

    // The module's main line: runs once after the main form is built and before it is shown.
    virtual void main() {}

    // The module-wide error handler: gets every error that escapes a handler (or the main line) at
    // the dispatch boundary. The default rethrows, which ends the run with the error.
    virtual void on_error(const RuntimeError& error);
    // Errors that are no RuntimeError (a programming fault, a failed allocation): by default
    // reported as error 5 through on_error.
    virtual void on_unexpected(const std::exception& error);

    // The handler of this name, or nullptr: an event without a handler is not raised.
    const Handler* find_handler(const std::string& name) const;
    bool has_handler(const std::string& name) const { return find_handler(name) != nullptr; }
    // Every registered name, upper case, in order.
    std::vector<std::string> handler_names() const;

    // Registers handlers that are members of `owner`, a handler class that lives as long as the module.
    template <class W>
    void bind(W& owner, std::initializer_list<HandlerEntry<W>> entries) {
        W* self = &owner;
        for (const auto& entry : entries) {
            Handler h = std::visit(
                [self](auto member) -> Handler {
                    using Member = decltype(member);
                    if constexpr (std::is_same_v<Member, void (W::*)()>) {
                        return [self, member](Event&) { (self->*member)(); };
                    } else {
                        return [self, member](Event& e) { (self->*member)(e); };
                    }
                },
                entry.member);
            add_handler(entry.name, std::move(h));
        }
    }

protected:
    // Registers handlers that are members of the module itself.
    template <class M>
    void handlers(std::initializer_list<HandlerEntry<M>> entries) {
        bind(*static_cast<M*>(this), entries);
    }
    void add_handler(const std::string& name, Handler handler);

private:
    Runtime& runtime_;
    std::map<std::string, Handler> handlers_;  // key: upper-case name
};

}  // namespace qv
