#include "runtime/module.h"

#include "common/runtime_error.h"
#include "common/sjis_text.h"

#include <algorithm>
#include <stdexcept>

namespace qv {

void Module::on_error(const RuntimeError& error) { throw error; }

void Module::on_unexpected(const std::exception& error) { on_error(RuntimeError(err::illegal_call, error.what())); }

const Handler* Module::find_handler(const std::string& name) const {
    auto it = handlers_.find(ascii_upper(name));
    return it == handlers_.end() ? nullptr : &it->second;
}

std::vector<std::string> Module::handler_names() const {
    std::vector<std::string> names;
    names.reserve(handlers_.size());
    for (const auto& [name, handler] : handlers_) names.push_back(name);
    return names;
}

void Module::add_handler(const std::string& name, Handler handler) {
    if (!handlers_.emplace(ascii_upper(name), std::move(handler)).second)
        throw std::logic_error("handler " + name + " is registered twice");
}

}  // namespace qv
