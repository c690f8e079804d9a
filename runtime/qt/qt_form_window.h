#pragma once
// The real window of a form: a top-level window at the form's position, its menu bar, a client area
// of the form's size that paints the drawing surface, and the controls' widgets on it at the
// resource's positions.
#include "runtime/form.h"
#include "runtime/qt/qt_surface_painter.h"

#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QMenu;

namespace qv {

class QtFront;
class ControlView;

// The client area: the surface under the controls; clicks and moves on it go to the form.
class ClientArea : public QWidget {
public:
    ClientArea(QtFront& front, Form& form, QWidget* parent);
    // What an entry of the display list covers when painted.
    QRect area(const DrawOp& op) const { return painter_.area(op, rect()); }
    // An area to paint again when release_update comes.
    void hold_update(const QRect& area) { held_ |= area; }
    void release_update() {
        if (held_.isEmpty()) return;
        update(held_);
        held_ = {};
    }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    // The surface shows no focus: the form taking or leaving the focus paints nothing again (Qt's
    // default repaints the whole window and every control on it).
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    QtFront& front_;
    Form& form_;
    SurfacePainter painter_;
    QRegion held_;
};

class FormWindow : public QMainWindow {
public:
    FormWindow(QtFront& front, Form& form);
    ~FormWindow() override;

    Form& form() const { return form_; }
    bool closed() const { return model_closed_; }  // the form is gone: form() is no longer to be used
    ClientArea* client() const { return client_; }
    ControlView* view(const Control& control) const;
    QAction* menu_action(const std::string& item) const;  // nullptr when absent

    void refresh(FormProperty what);
    // Shows or hides the window as the model has it now (the front calls it when events run, the
    // windows being shown before those being hidden); true when it was shown now.
    bool apply_visibility();
    // Gives the keyboard to a window the front has just shown.
    void activate();
    // The model closed the form: the window goes without asking anyone, once the windows that
    // replace it are shown.
    void close_by_model();

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void build_menu(QMenu* into, const std::vector<MenuItemSpec>& items);
    void apply_flags();
    void apply_geometry();
    QMargins frame() const;
    QMargins own_frame() const;    // the dialog frame that a window without a title bar draws itself
    QMargins sized_frame() const;  // what the form's size holds around the client area
    int menu_height() const;
    QSize outer_size() const;
    // The window manager has framed the window: its size is made good to the frame it got.
    void frame_known();
    void apply_focus();

    QtFront& front_;
    Form& form_;
    ClientArea* client_;
    std::map<const Control*, std::unique_ptr<ControlView>> views_;
    std::map<std::string, QAction*> actions_;  // key: upper-case item name
    bool model_closed_ = false;
    QRect applied_;                // the form's geometry as last given to the window
    QMargins applied_frame_;       // the frame it was sized for
    bool remake_ = false;          // its native window is made afresh before it is shown again
    std::optional<QPoint> stood_;  // where its client stood when it was hidden, unless the program moved it since
};

}  // namespace qv
