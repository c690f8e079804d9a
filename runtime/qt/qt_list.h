#pragma once
// A list box's view: its rows painted from kept layouts, chosen and scrolled by the model alone.
#include "runtime/qt/qt_controls.h"

#include <memory>

namespace qv {

std::unique_ptr<ControlView> make_list_view(QtFront& front, Control& control, QWidget* parent);

}  // namespace qv
