#pragma once
// The real window of a form: a top-level window at the form's position, its menu bar, a client area
// of the form's size that paints the drawing surface, and the controls' widgets on it at the
// resource's positions.
#include "runtime/form.h"
#include "runtime/qt/qt_surface_painter.h"

#include <QMainWindow>
#include <QRect>
#include <QWidget>
#include <map>
#include <memory>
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

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    QtFront& front_;
    Form& form_;
    SurfacePainter painter_;
};

class FormWindow : public QMainWindow {
public:
    FormWindow(QtFront& front, Form& form);
    ~FormWindow() override;

    Form& form() const { return form_; }
    ClientArea* client() const { return client_; }
    ControlView* view(const Control& control) const;
    QAction* menu_action(const std::string& item) const;  // nullptr when absent

    void refresh(FormProperty what);
    // The model closed the form: the window goes without asking anyone.
    void close_by_model();

protected:
    void closeEvent(QCloseEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void build_menu(QMenu* into, const std::vector<MenuItemSpec>& items);
    void apply_flags();
    void apply_geometry();
    void apply_focus();

    QtFront& front_;
    Form& form_;
    ClientArea* client_;
    std::map<const Control*, std::unique_ptr<ControlView>> views_;
    std::map<std::string, QAction*> actions_;  // key: upper-case item name
    bool model_closed_ = false;
    QRect applied_;  // the form's geometry as last given to the window
};

}  // namespace qv
