#pragma once
// A program's module: its state, its main line and its handlers. Handlers are member functions named
// as the program's design names them, registered once in one table from name to member:
//
//   class Menu : public qv::Module {
//   public:
//       explicit Menu(qv::Runtime& rt) : Module(rt) {
//           handlers<Menu>({{"BUTTON5_ON", &Menu::BUTTON5_ON}, {"FORM4_QUERYCLOSE", &Menu::FORM4_QUERYCLOSE}});
//       }
//       void BUTTON5_ON();
//       void FORM4_QUERYCLOSE(qv::Event& e);   // handlers that need the event's arguments take it
//   };
#include "runtime/event.h"

#include <exception>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <variant>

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

protected:
    template <class M>
    void handlers(std::initializer_list<HandlerEntry<M>> entries) {
        M* self = static_cast<M*>(this);
        for (const auto& entry : entries) {
            Handler h = std::visit(
                [self](auto member) -> Handler {
                    using Member = decltype(member);
                    if constexpr (std::is_same_v<Member, void (M::*)()>) {
                        return [self, member](Event&) { (self->*member)(); };
                    } else {
                        return [self, member](Event& e) { (self->*member)(e); };
                    }
                },
                entry.member);
            add_handler(entry.name, std::move(h));
        }
    }
    void add_handler(const std::string& name, Handler handler);

private:
    Runtime& runtime_;
    std::map<std::string, Handler> handlers_;  // key: upper-case name
};

}  // namespace qv
