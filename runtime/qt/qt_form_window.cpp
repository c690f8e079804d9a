#include "runtime/qt/qt_form_window.h"

#include "common/sjis_text.h"
#include "runtime/qt/qt_controls.h"
#include "runtime/qt/qt_front.h"
#include "runtime/qt/qt_style.h"
#include "runtime/runtime.h"

#include <qdrawutil.h>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QInputMethod>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace qv {

// --- client area --------------------------------------------------------------------------------

ClientArea::ClientArea(QtFront& front, Form& form, QWidget* parent)
    : QWidget(parent), front_(front), form_(form), painter_(front.image_folder()) {
    // A click on the form leaves the focus where it was, as on the original windows.
    setFocusPolicy(Qt::NoFocus);
    // Moves are reported only to a program that handles them.
    setMouseTracking(front.runtime().module().has_handler(form.name() + "_" + ev::mousemove));
}

void ClientArea::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    painter_.paint(p, form_.surface(), e->rect());
}

void ClientArea::mousePressEvent(QMouseEvent* e) {
    QPoint at = e->position().toPoint();
    front_.act([&] { form_.user_click(at.x(), at.y()); });
}

void ClientArea::mouseMoveEvent(QMouseEvent* e) {
    QPoint at = e->position().toPoint();
    front_.act([&] { form_.user_mouse_move(at.x(), at.y()); });
}

// --- window -------------------------------------------------------------------------------------

FormWindow::FormWindow(QtFront& front, Form& form)
    : QMainWindow(nullptr), front_(front), form_(form), client_(new ClientArea(front, form, this)) {
    QtFront::Sync sync(front_);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setCentralWidget(client_);
    setContentsMargins(own_frame());
    if (!form.menu().empty()) build_menu(nullptr, form.menu());
    for (const auto& c : form.controls()) views_[c.get()] = make_control_view(front_, *c, client_);
    setFont(control_font(form.font()));
    for (auto what : {FormProperty::Caption, FormProperty::Menu, FormProperty::Enabled, FormProperty::ImeMode})
        refresh(what);
    apply_flags();
    apply_geometry();
}

FormWindow::~FormWindow() {
    // Widgets that go now may still signal: nothing of theirs is a person's action.
    QtFront::Sync sync(front_);
    delete takeCentralWidget();
}

ControlView* FormWindow::view(const Control& control) const {
    auto it = views_.find(&control);
    return it == views_.end() ? nullptr : it->second.get();
}

QAction* FormWindow::menu_action(const std::string& item) const {
    auto it = actions_.find(ascii_upper(item));
    return it == actions_.end() ? nullptr : it->second;
}

void FormWindow::build_menu(QMenu* into, const std::vector<MenuItemSpec>& items) {
    for (const auto& item : items) {
        QAction* action;
        if (!item.children.empty()) {
            QMenu* sub = into ? into->addMenu(qtext(item.caption)) : menuBar()->addMenu(qtext(item.caption));
            build_menu(sub, item.children);
            action = sub->menuAction();
        } else {
            action = into ? into->addAction(qtext(item.caption)) : menuBar()->addAction(qtext(item.caption));
            std::string name = item.name;
            connect(action, &QAction::triggered, this, [this, name] {
                if (!front_.syncing()) front_.act([&] { form_.user_choose_menu(name); });
            });
        }
        actions_[ascii_upper(item.name)] = action;
    }
}

bool FormWindow::apply_visibility() {
    QtFront::Sync sync(front_);
    if (model_closed_ || !form_.visible()) {
        if (isVisible()) stood_ = geometry().topLeft();
        hide();
        return false;
    }
    const bool showing = !isVisible();
    if (showing && remake_) {
        // Made afresh here, the native window is made where the window stands (see apply_flags).
        destroy();
        remake_ = false;
        // While withdrawn, X told of the window's client standing where its frame stood: made there, it
        // would stand a title bar higher. Its client goes back where it stood, or where the frame at the
        // form's place has it when the program moved the form meanwhile.
        const QMargins f = frame();
        setGeometry(QRect(stood_.value_or(QPoint(form_.x() + f.left(), form_.y() + f.top())), size()));
    }
    if (showing) setWindowModality(form_.modal() ? Qt::ApplicationModal : Qt::NonModal);
    if (form_.window_state() == WindowState::Minimized) showMinimized();
    else if (form_.window_state() == WindowState::Maximized) showMaximized();
    else show();
    raise();
    // A window manager that frames it without moving or resizing it sends no event for it.
    frame_known();
    if (showing) QTimer::singleShot(250, this, [this] { frame_known(); });
    return true;
}

void FormWindow::activate() {
    if (!isVisible() || !form_.spec().takes_focus) return;
    QtFront::Sync sync(front_);
    activateWindow();
    apply_focus();
}

void FormWindow::apply_flags() {
    Qt::WindowFlags flags = Qt::Window;
    if (form_.spec().title_bar) {
        flags |=
            Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
        if (form_.close_box()) flags |= Qt::WindowCloseButtonHint;
    } else {
        // Not framed by the window manager at all: a manager may keep a title bar's close button where
        // the window asks for none (openbox does).
        flags |= Qt::FramelessWindowHint;
    }
    if (form_.always_on_top()) flags |= Qt::WindowStaysOnTopHint;
    if (!form_.spec().takes_focus) flags |= Qt::WindowDoesNotAcceptFocus;
    setAttribute(Qt::WA_ShowWithoutActivating, !form_.spec().takes_focus);
    if (flags == windowFlags()) return;
    if (!windowHandle()) {
        setWindowFlags(flags);
        return;
    }
    // A window once made takes its new flags as it is, shown or hidden: setWindowFlags would unmap a
    // shown window and map it again, which can leave it withdrawn by the window manager. Qt itself
    // makes a window whose stay-on-top hint changed afresh at its next show, placed by what X last
    // told of it while it was withdrawn (the screen's corner); so the window is made afresh before it
    // is shown again, from where it stood.
    if ((flags ^ windowFlags()) & Qt::WindowStaysOnTopHint) remake_ = true;
    overrideWindowFlags(flags);
    windowHandle()->setFlags(flags);
}

namespace {

// The frame that the window manager puts around the program's windows, as last seen on one of them:
// a window not framed yet is sized by it, and again by its own frame once that is known.
QMargins& known_frame() {
    static QMargins frame;
    return frame;
}

}  // namespace

QMargins FormWindow::frame() const {
    if (!form_.spec().title_bar) return {};  // the manager frames it not at all
    if (QWindow* handle = windowHandle(); handle && isVisible()) {
        const QMargins m = handle->frameMargins();
        if (!m.isNull()) known_frame() = m;
    }
    return known_frame();
}

int FormWindow::menu_height() const { return menuWidget() ? menuWidget()->sizeHint().height() : 0; }

QMargins FormWindow::own_frame() const {
    // As wide as the dialog frame of the forms' pop-ups.
    constexpr int kDialogFrame = 3;
    if (form_.spec().title_bar) return {};
    return {kDialogFrame, kDialogFrame, kDialogFrame, kDialogFrame};
}

QMargins FormWindow::sized_frame() const {
    // A client-sized form's size holds neither its frame nor its menu bar.
    if (form_.spec().size == FormSize::Client) return {};
    const QMargins f = frame() + own_frame();
    return f + QMargins(0, menu_height(), 0, 0);
}

QSize FormWindow::outer_size() const {
    const QMargins f = sized_frame();
    return client_->size() + QSize(f.left() + f.right(), f.top() + f.bottom());
}

void FormWindow::apply_geometry() {
    // The form's position and size are the window's outer ones, frame and title bar included, as
    // the form resources give them; the client area is what the frame and the menu bar leave. Only
    // what the program changed is applied, so a window the person moved stays where it was put.
    QRect now(form_.x(), form_.y(), form_.width(), form_.height());
    const QMargins f = sized_frame();
    if (!applied_.isValid() || now.topLeft() != applied_.topLeft()) {
        move(now.topLeft());
        stood_.reset();
    }
    if (!applied_.isValid() || now.size() != applied_.size() || f != applied_frame_) {
        const QSize client(std::max(1, now.width() - f.left() - f.right()),
                           std::max(1, now.height() - f.top() - f.bottom()));
        const QMargins own = own_frame();
        resize(client.width() + own.left() + own.right(), client.height() + menu_height() + own.top() + own.bottom());
        client_->resize(client);
    }
    applied_ = now;
    applied_frame_ = f;
}

void FormWindow::frame_known() {
    if (model_closed_ || !form_.is_window() || sized_frame() == applied_frame_) return;
    QtFront::Sync sync(front_);
    apply_geometry();
}

void FormWindow::apply_focus() {
    Control* focused = form_.focused();
    ControlView* v = focused ? view(*focused) : nullptr;
    if (v && v->widget()) v->widget()->setFocus(Qt::OtherFocusReason);
    else client_->setFocus(Qt::OtherFocusReason);
}

void FormWindow::refresh(FormProperty what) {
    QtFront::Sync sync(front_);
    switch (what) {
    case FormProperty::Caption:
        // A form without a caption has an empty title bar, not the program's name.
        setWindowTitle(form_.caption().empty() ? QStringLiteral(" ") : qtext(form_.caption()));
        break;
    case FormProperty::Geometry: apply_geometry(); break;
    case FormProperty::Visible: front_.visibility_changed(*this); break;
    case FormProperty::Enabled: setEnabled(form_.enabled()); break;
    case FormProperty::AlwaysOnTop:
    case FormProperty::CloseBox: apply_flags(); break;
    case FormProperty::BackColour: client_->update(); break;
    case FormProperty::Font: setFont(control_font(form_.font())); break;
    case FormProperty::ImeMode:
        // The form's boxes answer the input method from the mode (FollowsImeMode); the one with the focus
        // is asked again now, as a handler changes the mode when its box takes the focus.
        if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
            QGuiApplication::inputMethod()->update(Qt::ImEnabled);
        break;
    case FormProperty::Pointer: break;  // the front sets the pointer for every window at once
    case FormProperty::Menu:
        for (auto& [name, action] : actions_) action->setEnabled(form_.menu_enabled(name));
        break;
    case FormProperty::Focus: apply_focus(); break;
    case FormProperty::WindowState:
        if (!isVisible()) break;
        switch (form_.window_state()) {
        case WindowState::Minimized: showMinimized(); break;
        case WindowState::Maximized: showMaximized(); break;
        case WindowState::Normal: showNormal(); break;
        }
        break;
    case FormProperty::Raised:
        raise();
        if (form_.spec().takes_focus) activateWindow();
        break;
    }
}

void FormWindow::close_by_model() {
    model_closed_ = true;
    for (auto& [control, v] : views_)
        if (control->kind() == ControlKind::Timer) v->refresh(ControlProperty::Enabled);
    front_.visibility_changed(*this);
}

void FormWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);  // the client area has its new size by now
    // A person (or the window manager, maximising) resized the window: the program learns the new
    // client size through _RESIZE. Only the window gets such an event from the window system; the
    // client area follows it by layout. The window's own resizes to the model's size change nothing.
    if (!e->spontaneous() || front_.syncing() || model_closed_ || !form_.is_window() || !isVisible()) return;
    frame_known();
    const QSize outer = outer_size();
    if (outer == QSize(form_.width(), form_.height())) return;
    applied_.setSize(outer);
    bool taken = false;
    front_.act([&] { taken = form_.user_resize(outer.width(), outer.height()); });
    if (taken || model_closed_ || !form_.is_window()) return;
    // A window that takes no input now (paused or disabled) goes back to the size it has.
    QtFront::Sync sync(front_);
    apply_geometry();
}

void FormWindow::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    // A person (or the window manager) put the window elsewhere: the program reads its new place.
    // The window's own moves to the model's place change nothing.
    const QPoint at = pos();
    if (front_.syncing() || model_closed_ || !form_.is_window() || !isVisible()) return;
    frame_known();
    if (at == QPoint(form_.x(), form_.y())) return;
    applied_.moveTopLeft(at);
    bool taken = false;
    front_.act([&] { taken = form_.user_move(at.x(), at.y()); });
    if (taken || model_closed_ || !form_.is_window()) return;
    // A window that takes no input now goes back to the place it has, as it keeps its size.
    QtFront::Sync sync(front_);
    apply_geometry();
}

void FormWindow::paintEvent(QPaintEvent* e) {
    QMainWindow::paintEvent(e);
    if (own_frame().isNull()) return;
    // The dialog frame: the window's edge raised, as a pop-up without a title bar stands out.
    QPainter p(this);
    qDrawWinPanel(&p, rect(), palette(), false);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    if (model_closed_) return e->accept();
    // The close box asks the program (_QUERYCLOSE), which may keep the form; the model closes it.
    e->ignore();
    front_.act([this] { form_.user_close(); });
}

}  // namespace qv
