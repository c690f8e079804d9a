#pragma once
// Names of forms, controls, handlers, resources and files of the program folder match without regard
// to the case of their ASCII letters, as on the original platform.
#include <string_view>

namespace qv {

bool same_name(std::string_view a, std::string_view b);

}  // namespace qv
