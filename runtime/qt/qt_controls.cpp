#include "runtime/qt/qt_controls.h"

#include "common/sjis_text.h"
#include "runtime/form.h"
#include "runtime/qt/qt_front.h"
#include "runtime/qt/qt_list.h"
#include "runtime/qt/qt_style.h"
#include "runtime/runtime.h"
#include "runtime/text_metrics.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <utility>

namespace qv {

void post_double_click(QtFront& front, Control& c) {
    if (!c.visible() || !c.enabled() || !c.form().takes_input()) return;
    front.act([&] {
        c.form().runtime().post(Event{c.handler_name(ev::dblclick), &c.form(), &c});
        c.form().runtime().run_pending();
    });
}

QStringList row_texts(const Control& c) {
    QStringList rows;
    rows.reserve(c.item_count());
    for (const auto& item : c.items()) rows << qtext(item.text);
    return rows;
}

namespace {

// A person's edit of a box (typed, pasted or deleted), which has the focus when it is typed into.
// Letters become upper case where the box says so; a text longer than the box takes is refused, as
// is one that the runtime's typing check refuses. The widget then shows what the model holds.
void take_edit(QtFront& front, ControlView& view, std::string text, int caret) {
    Control& c = view.control();
    if (c.spec().upper_case) text = ascii_upper(text);
    if (c.spec().max_length <= 0 || utf8_length(text) <= c.spec().max_length) {
        front.act([&] {
            if (!c.has_focus()) c.user_focus();
            c.user_edit(text, caret);
        });
    }
    view.refresh(ControlProperty::Text);
    view.refresh(ControlProperty::Caret);
}

// The caret and the selection that a person leaves in a box with the focus (a click, a drag, the
// arrow keys), copied into the model: Enter and the program's handlers then act on what the box
// shows. A click leaves a caret where it falls, also in a box whose text was selected as it took the
// focus. `start`/`end` are the widget's; a text not yet taken by the model waits for its edit.
void follow_selection(QtFront& front, Control& c, QWidget* box, const QString& text, const std::string& as_model,
                      int start, int end) {
    if (front.syncing() || !box->hasFocus() || as_model != c.text()) return;
    c.user_select(model_position(text, start), model_position(text, end));
}

// `box` is the widget that takes the focus: the line edit, or the combo box around it.
void follow_line_selection(QtFront& front, Control& c, QLineEdit* edit, QWidget* box) {
    const auto follow = [&front, &c, edit, box] {
        const QString text = edit->text();
        const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const int end = edit->hasSelectedText() ? edit->selectionEnd() : start;
        follow_selection(front, c, box, text, model_text(text), start, end);
    };
    QObject::connect(edit, &QLineEdit::selectionChanged, edit, follow);
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, follow);
}

// An edit box shows its selection only while it has the focus, as the Windows edit box does unless
// told otherwise: without the focus its selection is painted in the box's own colours, so that no two
// boxes look selected at once. The selection itself stays.
constexpr const char* kHidesSelection = "qv_hides_selection";

void paint_selection(QWidget* w, bool focused) {
    QPalette p = w->palette();
    const QPalette standard = QApplication::palette(w);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setBrush(group, QPalette::Highlight,
                   focused ? standard.brush(group, QPalette::Highlight) : p.brush(group, QPalette::Base));
        p.setBrush(group, QPalette::HighlightedText,
                   focused ? standard.brush(group, QPalette::HighlightedText) : p.brush(group, QPalette::Text));
    }
    w->setPalette(p);
}

class SelectionWithFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
        // A context menu that opens over the box leaves it the box's.
        if ((in || out) && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            paint_selection(static_cast<QWidget*>(watched), in);
        return false;
    }
};

void hide_selection_without_focus(QWidget* edit) {
    edit->setProperty(kHidesSelection, true);
    edit->installEventFilter(new SelectionWithFocus(edit));
    paint_selection(edit, edit->hasFocus());
}

// A box that takes typing (an edit box, a combo box) answers the input method as the mode that the
// program holds for its form says: off, the keys reach the box as typed, as the value and date boxes
// need. Qt's boxes answer from their own state alone (enabled and writable), whatever the widget's
// input-method attribute says; the form's window asks the input method again when the mode changes.
template <class Box>
class FollowsImeMode : public Box {
public:
    FollowsImeMode(const Control& c, QWidget* parent) : Box(parent), c_(c) {}

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        if (query == Qt::ImEnabled && c_.form().ime_mode() == ImeMode::Off) return false;
        return Box::inputMethodQuery(query);
    }

private:
    const Control& c_;
};

// Widgets that raise a click on release inside them and a double-click (pictures, labels).
template <class Base>
class Clickable : public Base {
public:
    Clickable(QtFront& front, Control& c, QWidget* parent) : Base(parent), front_(front), c_(c) {}

protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }  // the form under it gets nothing
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The release that ends a double-click is no further click.
        if (std::exchange(after_double_, false)) return;
        if (e->button() == Qt::LeftButton && this->rect().contains(e->position().toPoint()))
            front_.act([&] { c_.user_click(); });
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        after_double_ = true;
        post_double_click(front_, c_);
    }

private:
    QtFront& front_;
    Control& c_;
    bool after_double_ = false;
};

// --- buttons, radio buttons and check boxes ---------------------------------------------------------

// Enter on a button that has the focus presses it, as Space does.
class FormButton : public QPushButton {
public:
    explicit FormButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier)
            return click();
        QPushButton::keyPressEvent(e);
    }
};

class ButtonView : public ControlView {
public:
    ButtonView(QtFront& f, Control& c, QWidget* parent) : ControlView(f, c) {
        switch (c.kind()) {
        case ControlKind::Radio: {
            auto* radio = new QRadioButton(parent);
            radio->setAutoExclusive(false);  // the model keeps the groups
            button_ = radio;
            break;
        }
        case ControlKind::Check: {
            auto* check = new QCheckBox(parent);
            check->setTristate(c.spec().three_state);
            button_ = check;
            break;
        }
        default: button_ = new FormButton(parent); break;
        }
        button_->setAutoFillBackground(c.kind() != ControlKind::Button);
        QObject::connect(button_, &QAbstractButton::clicked, button_, [this] {
            if (front().syncing()) return;
            // The handler may close the button's form, and a wait in it may delete the window.
            const QPointer<QAbstractButton> alive(button_);
            front().act([this] { control().user_click(); });
            if (alive) refresh(ControlProperty::Value);  // the model may have refused the click
        });
    }
    QWidget* widget() const override { return button_; }

protected:
    void apply(ControlProperty what) override {
        if (what == ControlProperty::Text) button_->setText(qtext(control().caption()));
        if (what != ControlProperty::Value) return;
        if (auto* check = qobject_cast<QCheckBox*>(button_)) {
            static constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
            check->setCheckState(states[std::clamp(control().value(), 0, 2)]);
        } else if (button_->isCheckable()) {
            button_->setChecked(control().value() != 0);
        }
    }

private:
    QAbstractButton* button_;
};

// --- single-line edit boxes ---------------------------------------------------------------------

// The line edit drops its selection when the focus leaves it; the Windows box keeps it, unshown, and
// shows it again when the focus comes back.
class FormLineEdit : public FollowsImeMode<QLineEdit> {
public:
    using FollowsImeMode::FollowsImeMode;
    std::function<void()> focus_left;

protected:
    void focusOutEvent(QFocusEvent* e) override {
        FollowsImeMode::focusOutEvent(e);
        if (focus_left) focus_left();
    }
};

class EditView : public ControlView {
public:
    EditView(QtFront& f, Control& c, QWidget* parent) : ControlView(f, c), edit_(new FormLineEdit(c, parent)) {
        edit_->focus_left = [this] {
            if (control().sel_length() > 0) refresh(ControlProperty::Caret);
        };
        hide_selection_without_focus(edit_);
        const ControlSpec& s = c.spec();
        if (s.max_length > 0) edit_->setMaxLength(s.max_length);
        if (s.password) edit_->setEchoMode(QLineEdit::Password);
        if (s.digits_only)
            edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit_));
        QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this](const QString& text) {
            if (!front().syncing())
                take_edit(front(), *this, model_text(text), model_position(text, edit_->cursorPosition()));
        });
        QObject::connect(edit_, &QLineEdit::returnPressed, edit_, [this] {
            if (!front().syncing()) front().act([this] { control().user_press_enter(); });
        });
        follow_line_selection(f, c, edit_, edit_);
    }
    QWidget* widget() const override { return edit_; }

protected:
    void apply(ControlProperty what) override {
        const std::string& text = control().text();
        switch (what) {
        case ControlProperty::Text:
            if (edit_->text() != qtext(text)) {
                edit_->setText(qtext(text));
                // A box without the focus shows a text wider than itself from its first character.
                if (!edit_->hasFocus()) edit_->setCursorPosition(0);
            }
            break;
        case ControlProperty::ReadOnly: edit_->setReadOnly(control().read_only()); break;
        case ControlProperty::Caret: {
            int start = widget_position(text, control().sel_start());
            int end = widget_position(text, control().sel_start() + control().sel_length());
            // What the box shows already stays as it is, a selection made leftwards included.
            const bool selected = edit_->hasSelectedText();
            if (selected ? edit_->selectionStart() == start && edit_->selectionEnd() == end
                         : end == start && edit_->cursorPosition() == start)
                break;
            if (end > start) edit_->setSelection(start, end - start);
            else edit_->setCursorPosition(start);
            break;
        }
        default: break;
        }
    }

private:
    FormLineEdit* edit_;
};

// --- multi-line edit boxes ----------------------------------------------------------------------

class MemoEdit : public FollowsImeMode<QPlainTextEdit> {
public:
    MemoEdit(QtFront& front, Control& c, QWidget* parent) : FollowsImeMode(c, parent), front_(front), c_(c) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (enter && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Enter puts CR LF into the box's text, which the program's handlers look for.
            front_.act([this] { c_.user_press_enter(); });
            return;
        }
        FollowsImeMode::keyPressEvent(e);
    }
    // The box's frame is no part of its text area, and a click on it would give the box the focus (its
    // text selected by the focus) with no caret, so that Enter would replace the whole value: the
    // click acts as one inside, at the nearest point of the text area.
    bool event(QEvent* e) override {
        const auto type = e->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
            return FollowsImeMode::event(e);
        auto* mouse = static_cast<QMouseEvent*>(e);
        QWidget* area = viewport();
        const QPoint at = mouse->position().toPoint();
        // One that the text area passed on stays passed on.
        if (area->geometry().contains(at)) return FollowsImeMode::event(e);
        const QPoint in_area = area->mapFrom(this, at);
        const QPoint nearest(std::clamp(in_area.x(), 0, area->width() - 1),
                             std::clamp(in_area.y(), 0, area->height() - 1));
        QMouseEvent inside(type, QPointF(nearest), mouse->scenePosition(), mouse->globalPosition(), mouse->button(),
                           mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
        QCoreApplication::sendEvent(area, &inside);
        e->setAccepted(inside.isAccepted());
        return true;
    }

private:
    QtFront& front_;
    Control& c_;
};

class MemoView : public ControlView {
public:
    MemoView(QtFront& f, Control& c, QWidget* parent) : ControlView(f, c), edit_(new MemoEdit(f, c, parent)) {
        hide_selection_without_focus(edit_);
        edit_->setTabChangesFocus(true);
        // A box whose form gives it scroll bars shows both, greyed while there is nothing to scroll, and
        // keeps each line whole; any other box wraps its lines at its width and shows no bars. Its lines
        // follow one another at the font's own height, with no margin but the frame's, as the Windows
        // edit box sets them: the boxes were sized to hold so many lines of their font.
        const bool bars = c.spec().scroll_bars;
        edit_->setLineWrapMode(bars ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        edit_->setVerticalScrollBarPolicy(bars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit_->setHorizontalScrollBarPolicy(bars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit_->document()->setDocumentMargin(0);
        QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] {
            if (front().syncing()) return;
            QString text = edit_->toPlainText();
            take_edit(front(), *this, model_lines(text), model_position(text, edit_->textCursor().position()));
        });
        const auto follow = [this] {
            const QString text = edit_->toPlainText();
            const QTextCursor cursor = edit_->textCursor();
            follow_selection(front(), control(), edit_, text, model_lines(text), cursor.selectionStart(),
                             cursor.selectionEnd());
        };
        // A click where the selected text ends clears the selection without moving the caret.
        QObject::connect(edit_, &QPlainTextEdit::selectionChanged, edit_, follow);
        QObject::connect(edit_, &QPlainTextEdit::cursorPositionChanged, edit_, follow);
    }
    QWidget* widget() const override { return edit_; }

protected:
    void apply(ControlProperty what) override {
        const std::string& text = control().text();
        switch (what) {
        case ControlProperty::Text: {
            // Every change of the text moves the model's caret (Enter leaves it after the line break, a
            // program's text at its end): the box shows it there, not where setPlainText leaves its own.
            const bool replaced = model_lines(edit_->toPlainText()) != text;
            if (replaced) edit_->setPlainText(widget_lines(text));
            show_caret();
            // A box without the focus shows a text set into it from its first line.
            if (replaced && !edit_->hasFocus()) {
                edit_->verticalScrollBar()->setValue(0);
                edit_->horizontalScrollBar()->setValue(0);
            }
            break;
        }
        case ControlProperty::ReadOnly: edit_->setReadOnly(control().read_only()); break;
        case ControlProperty::Caret: show_caret(); break;
        default: break;
        }
    }

private:
    void show_caret() {
        const std::string& text = control().text();
        const int start = widget_position(text, control().sel_start());
        const int end = widget_position(text, control().sel_start() + control().sel_length());
        QTextCursor cursor = edit_->textCursor();
        if (cursor.selectionStart() == start && cursor.selectionEnd() == end) return;  // as shown
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        edit_->setTextCursor(cursor);
    }

    MemoEdit* edit_;
};

// --- combo boxes --------------------------------------------------------------------------------

class ComboView : public ControlView {
public:
    ComboView(QtFront& f, Control& c, QWidget* parent)
        : ControlView(f, c), combo_(new FollowsImeMode<QComboBox>(c, parent)) {
        combo_->setEditable(!c.spec().list_only);
        combo_->setInsertPolicy(QComboBox::NoInsert);  // rows are the program's alone
        QObject::connect(combo_, &QComboBox::activated, combo_, [this](int row) {
            if (front().syncing()) return;
            const QPointer<QComboBox> alive(combo_);
            front().act([&] { control().user_choose(row); });
            if (alive) refresh(ControlProperty::ListIndex);
        });
        if (QLineEdit* edit = combo_->lineEdit()) {
            hide_selection_without_focus(edit);
            follow_line_selection(f, c, edit, combo_);
            QObject::connect(edit, &QLineEdit::textEdited, combo_, [this, edit](const QString& text) {
                if (!front().syncing())
                    take_edit(front(), *this, model_text(text), model_position(text, edit->cursorPosition()));
            });
        }
    }
    QWidget* widget() const override { return combo_; }

protected:
    void apply(ControlProperty what) override {
        switch (what) {
        case ControlProperty::Geometry: {
            // The resource's height includes the dropped-down list.
            int box = combo_->sizeHint().height();
            combo_->setGeometry(control().x(), control().y(), control().width(), box);
            int row = std::max(1, combo_->fontMetrics().height());
            combo_->setMaxVisibleItems(std::max(1, (control().height() - box) / row));
            break;
        }
        case ControlProperty::Items: {
            // A window refills its choice lists from the same names at every rebuild: rows that are there
            // already stay.
            const QStringList rows = row_texts(control());
            if (!holds_rows(rows)) {
                combo_->clear();
                combo_->addItems(rows);
            }
            apply(ControlProperty::ListIndex);
            break;
        }
        case ControlProperty::ListIndex:
            combo_->setCurrentIndex(control().list_index());
            if (combo_->isEditable()) apply(ControlProperty::Text);
            break;
        case ControlProperty::Text:
            if (combo_->isEditable() && combo_->currentText() != qtext(control().text()))
                combo_->setEditText(qtext(control().text()));
            break;
        default: break;
        }
    }

private:
    bool holds_rows(const QStringList& rows) const {
        if (combo_->count() != rows.size()) return false;
        for (int i = 0; i < combo_->count(); ++i)
            if (combo_->itemText(i) != rows[i]) return false;
        return true;
    }

    QComboBox* combo_;
};

// --- scroll bars --------------------------------------------------------------------------------

class ScrollView : public ControlView {
public:
    ScrollView(QtFront& f, Control& c, QWidget* parent)
        : ControlView(f, c), bar_(new QScrollBar(Qt::Vertical, parent)) {
        QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [this](int value) {
            if (front().syncing()) return;
            const QPointer<QScrollBar> alive(bar_);
            front().act([&] { control().user_scroll_to(value); });
            if (alive) refresh(ControlProperty::Value);
        });
    }
    QWidget* widget() const override { return bar_; }

protected:
    void apply(ControlProperty what) override {
        const Control& c = control();
        switch (what) {
        case ControlProperty::Range:
            // A bar whose minimum is above its maximum runs the other way.
            bar_->setRange(std::min(c.min(), c.max()), std::max(c.min(), c.max()));
            bar_->setInvertedAppearance(c.min() > c.max());
            bar_->setInvertedControls(c.min() > c.max());
            bar_->setSingleStep(c.small_change());
            bar_->setPageStep(std::max(1, c.large_change()));
            apply(ControlProperty::Value);
            break;
        case ControlProperty::Value: bar_->setValue(c.value()); break;
        default: break;
        }
    }

private:
    QScrollBar* bar_;
};

// --- pictures and labels ------------------------------------------------------------------------

class PictureView : public ControlView {
public:
    PictureView(QtFront& f, Control& c, QWidget* parent)
        : ControlView(f, c), widget_(new Clickable<QWidget>(f, c, parent)) {
        widget_->setAutoFillBackground(true);
    }
    QWidget* widget() const override { return widget_; }

protected:
    void apply(ControlProperty) override {}

private:
    QWidget* widget_;
};

class LabelView : public ControlView {
public:
    LabelView(QtFront& f, Control& c, QWidget* parent)
        : ControlView(f, c), label_(new Clickable<QLabel>(f, c, parent)) {
        label_->setAutoFillBackground(true);
        label_->setTextFormat(Qt::PlainText);
        label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A label breaks its caption into lines at its box's width, at blanks where it has them, as
        // the forms' labels always did: their captions are laid out for it.
        label_->setWordWrap(true);
    }
    QWidget* widget() const override { return label_; }

protected:
    void apply(ControlProperty what) override {
        if (what == ControlProperty::Text) label_->setText(widget_lines(control().caption()));
    }

private:
    QLabel* label_;
};

// --- timers -------------------------------------------------------------------------------------

class TimerView : public ControlView {
public:
    TimerView(QtFront& f, Control& c, QWidget* parent) : ControlView(f, c), timer_(new QTimer(parent)) {
        QObject::connect(timer_, &QTimer::timeout, timer_,
                         [this] { front().act([this] { control().form().runtime().timer_tick(control()); }); });
    }
    QWidget* widget() const override { return nullptr; }

protected:
    void apply(ControlProperty what) override {
        if (what != ControlProperty::Enabled && what != ControlProperty::Interval) return;
        if (!control().timer_running() || !control().form().is_window()) timer_->stop();
        else if (!timer_->isActive() || timer_->interval() != control().interval()) timer_->start(control().interval());
    }

private:
    QTimer* timer_;
};

void set_colours(QWidget* w, Rgb fore, Rgb back) {
    QPalette p = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(group, role, qcolor(back));
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(group, role, qcolor(fore));
    }
    w->setPalette(p);
    // A hidden selection takes the box's new colours (a combo box's edit part too).
    QList<QWidget*> boxes = w->findChildren<QWidget*>();
    boxes.prepend(w);
    for (QWidget* box : boxes)
        if (box->property(kHidesSelection).toBool() && !box->hasFocus()) paint_selection(box, false);
}

}  // namespace

// --- common properties --------------------------------------------------------------------------

void ControlView::refresh(ControlProperty what) {
    QtFront::Sync sync(front_);
    if (QWidget* w = widget()) {
        switch (what) {
        case ControlProperty::Geometry:
            w->setGeometry(control_.x(), control_.y(), control_.width(), control_.height());
            break;
        case ControlProperty::Visible: w->setVisible(control_.visible()); break;
        case ControlProperty::Enabled: w->setEnabled(control_.enabled()); break;
        case ControlProperty::Font: w->setFont(control_font(control_.font())); break;
        case ControlProperty::Colours: set_colours(w, control_.fore_colour(), control_.back_colour()); break;
        default: break;
        }
    }
    apply(what);
}

void ControlView::refresh_all() {
    // Font before geometry: a combo box's height follows its font.
    for (auto what : {ControlProperty::Font, ControlProperty::Colours, ControlProperty::Geometry, ControlProperty::Text,
                      ControlProperty::ReadOnly, ControlProperty::Items, ControlProperty::Range, ControlProperty::Value,
                      ControlProperty::Selection, ControlProperty::TopIndex, ControlProperty::Interval,
                      ControlProperty::Enabled, ControlProperty::Visible})
        refresh(what);
}

std::unique_ptr<ControlView> make_control_view(QtFront& front, Control& c, QWidget* parent) {
    std::unique_ptr<ControlView> view;
    switch (c.kind()) {
    case ControlKind::Button:
    case ControlKind::Radio:
    case ControlKind::Check: view = std::make_unique<ButtonView>(front, c, parent); break;
    case ControlKind::Edit:
        if (c.multi_line()) view = std::make_unique<MemoView>(front, c, parent);
        else view = std::make_unique<EditView>(front, c, parent);
        break;
    case ControlKind::Combo: view = std::make_unique<ComboView>(front, c, parent); break;
    case ControlKind::List: view = make_list_view(front, c, parent); break;
    case ControlKind::VScroll: view = std::make_unique<ScrollView>(front, c, parent); break;
    case ControlKind::Picture: view = std::make_unique<PictureView>(front, c, parent); break;
    case ControlKind::Label: view = std::make_unique<LabelView>(front, c, parent); break;
    case ControlKind::Timer: view = std::make_unique<TimerView>(front, c, parent); break;
    }
    if (QWidget* w = view->widget()) {
        // The front finds the control of a widget that gets the focus by this mark.
        w->setProperty("qv_control", QVariant::fromValue(static_cast<void*>(&c)));
        bool focusable = c.kind() != ControlKind::Picture && c.kind() != ControlKind::Label;
        w->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    }
    view->refresh_all();
    return view;
}

}  // namespace qv
