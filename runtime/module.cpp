#include "runtime/module.h"

#include "common/runtime_error.h"
#include "common/sjis_text.h"

#include <algorithm>

namespace qv {

void Module::on_error(const RuntimeError& error) { throw error; }

void Module::on_unexpected(const std::exception& error) {
    on_error(RuntimeError(err::illegal_call, error.what()));
}

const Handler* Module::find_handler(const std::string& name) const {
    auto it = handlers_.find(ascii_upper(name));
    return it == handlers_.end() ? nullptr : &it->second;
}

void Module::add_handler(const std::string& name, Handler handler) { handlers_[ascii_upper(name)] = std::move(handler); }

}  // namespace qv
