#pragma once
// A control's widget and the two directions between it and the model: model changes are copied
// into the widget (under QtFront::Sync, so the widget's signals are not taken for the user's), and
// the user's actions on the widget become the control's user calls.
#include "runtime/control.h"

#include <QStringList>
#include <memory>

class QWidget;

namespace qv {

class QtFront;

class ControlView {
public:
    ControlView(QtFront& front, Control& control) : front_(front), control_(control) {}
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    Control& control() const { return control_; }
    virtual QWidget* widget() const = 0;  // nullptr for controls without one (timers)

    // Copies one property (or all) from the model into the widget.
    void refresh(ControlProperty what);
    void refresh_all();

protected:
    // The kind's own properties; geometry, visibility, enabling, font and colours are common.
    virtual void apply(ControlProperty what) = 0;
    QtFront& front() const { return front_; }

private:
    QtFront& front_;
    Control& control_;
};

// The view for a control of any kind, its widget a child of `parent`.
std::unique_ptr<ControlView> make_control_view(QtFront& front, Control& control, QWidget* parent);

// Shared by the kinds' views.
// The second click of a double-click: only _DBLCLICK, since the first click has raised its own events.
void post_double_click(QtFront& front, Control& c);
// A list's or a combo box's rows as the widget shows them.
QStringList row_texts(const Control& c);

}  // namespace qv
