#include "runtime/qt/qt_list.h"

#include "runtime/qt/qt_front.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace qv {

namespace {

// A row painted as the style paints it, its text from a kept layout: the rows of a list that is painted
// again and again (rebuilt, scrolled, its selection moved) are laid out once each, not at every paint.
class RowPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QString text = std::exchange(row.text, QString());
        const QWidget* widget = row.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);  // the background, selection, focus
        if (text.isEmpty()) return;
        const QPalette::ColorGroup group = !(row.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (row.state & QStyle::State_Active) ? QPalette::Active
                                                                                : QPalette::Inactive;
        const bool selected = row.state & QStyle::State_Selected;
        // Where the style puts a row's text: inside the focus frame's margin, centred in the row's height.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QStaticText& laid_out = layout(text, row.font);
        const qreal top = row.rect.top() + (row.rect.height() - QFontMetricsF(row.font).height()) / 2;
        painter->save();
        painter->setFont(row.font);
        painter->setPen(row.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setClipRect(row.rect, Qt::IntersectClip);
        painter->drawStaticText(QPointF(row.rect.left() + margin, std::floor(top)), laid_out);
        painter->restore();
    }

private:
    const QStaticText& layout(const QString& text, const QFont& font) const {
        if (font != font_) {
            laid_out_.clear();
            font_ = font;
        }
        auto it = laid_out_.find(text);
        if (it != laid_out_.end()) return it->second;
        // Kept for the rows shown lately: a long list scrolled from end to end lets them go now and then.
        constexpr std::size_t kKept = 1024;
        if (laid_out_.size() >= kKept) laid_out_.clear();
        QStaticText row(text);
        row.setTextFormat(Qt::PlainText);
        row.setPerformanceHint(QStaticText::AggressiveCaching);
        row.prepare(QTransform(), font);
        return laid_out_.emplace(text, std::move(row)).first->second;
    }

    mutable QFont font_;
    mutable std::unordered_map<QString, QStaticText> laid_out_;
};

// Rows are chosen by the model alone: a click on a row chooses (in a multi-selection list, toggles)
// it, whatever modifier is held; the arrows, Home, End and the page keys move the current row (choosing
// it in a single-selection list, selecting nothing in a multi-selection one), Space toggles the current
// row of a multi-selection list, and the widget then shows what the model holds. Qt's own selection
// never acts (Ctrl+A, type-ahead, a right click, Shift or Ctrl ranges): a key or click that the model
// gives no meaning changes neither the rows shown selected nor the current row, so that what is
// printed is what was shown.
class ListBox : public QListWidget {
public:
    ListBox(QtFront& front, Control& c, QWidget* parent) : QListWidget(parent), front_(front), c_(c) {
        setSelectionMode(QAbstractItemView::NoSelection);  // the model paints through show_model()
        setItemDelegate(new RowPainter(this));
    }

    // The model's selected rows and current row, as they are shown.
    void show_model() {
        QItemSelection held;
        const int n = std::min(count(), c_.item_count());
        for (int first = 0; first < n; ++first) {
            if (!c_.is_selected(first)) continue;
            int last = first;
            while (last + 1 < n && c_.is_selected(last + 1)) ++last;
            held.select(model()->index(first, 0), model()->index(last, 0));
            first = last;
        }
        selectionModel()->select(held, QItemSelectionModel::ClearAndSelect);
        show_current_row();
        if (QListWidgetItem* current = item(c_.list_index())) scrollToItem(current);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        e->accept();
        const int row = indexAt(e->position().toPoint()).row();
        if (e->button() != Qt::LeftButton || row < 0) return;
        setFocus(Qt::MouseFocusReason);
        front_.act([&] { c_.user_choose(row); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent*) override {}  // no drag-selection
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        int row = indexAt(e->position().toPoint()).row();
        if (e->button() == Qt::LeftButton && row >= 0) post_double_click(front_, c_);
    }
    void keyPressEvent(QKeyEvent* e) override {
        const int row = c_.list_index();
        const int rows = c_.item_count();
        const int page = std::max(1, viewport()->height() / std::max(1, sizeHintForRow(0)));
        int to = -1;
        switch (e->key()) {
        case Qt::Key_Up: to = row - 1; break;
        case Qt::Key_Down: to = row + 1; break;
        case Qt::Key_PageUp: to = row - page; break;
        case Qt::Key_PageDown: to = row + page; break;
        case Qt::Key_Home: to = 0; break;
        case Qt::Key_End: to = rows - 1; break;
        case Qt::Key_Space:
            if (c_.spec().multi_select) {
                if (rows > 0) front_.act([&] { c_.user_choose(std::max(row, 0)); });
                return;
            }
            [[fallthrough]];
        default: e->ignore(); return;  // the form's window may want it
        }
        if (rows == 0) return;
        to = std::clamp(to, 0, rows - 1);
        if (to != row) front_.act([&] { c_.user_move_to(to); });
    }
    void inputMethodEvent(QInputMethodEvent* e) override { e->ignore(); }  // no type-ahead
    void focusInEvent(QFocusEvent* e) override {
        QListWidget::focusInEvent(e);
        show_current_row();  // Qt makes the first row current when none is
    }

private:
    void show_current_row() {
        const int row = c_.list_index();
        if (currentRow() != row)
            selectionModel()->setCurrentIndex(row >= 0 ? model()->index(row, 0) : QModelIndex(),
                                              QItemSelectionModel::NoUpdate);
    }

    QtFront& front_;
    Control& c_;
};

class ListView : public ControlView {
public:
    ListView(QtFront& f, Control& c, QWidget* parent) : ControlView(f, c), list_(new ListBox(f, c, parent)) {
        list_->setUniformItemSizes(true);
        // Rows longer than the box are cut at its edge, as the Windows list box shows them: no "…"
        // and no sideways scrolling.
        list_->setTextElideMode(Qt::ElideNone);
        list_->setWordWrap(false);
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The program reads the top row after the person scrolled; it is no event.
        QObject::connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, list_, [this] {
            if (front().syncing()) return;
            int top = list_->indexAt(QPoint(1, 1)).row();
            if (top >= 0 && top != control().top_index()) control().set_top_index(top);
        });
    }
    QWidget* widget() const override { return list_; }

protected:
    void apply(ControlProperty what) override {
        switch (what) {
        case ControlProperty::Items:
            list_->clear();
            list_->addItems(row_texts(control()));
            // New rows are laid out when the events next run, and until then the scroll bar keeps the
            // place it had among the old ones: laid out now, the box shows the program's top row.
            list_->doItemsLayout();
            show_top_row();
            list_->show_model();
            break;
        case ControlProperty::ListIndex:
        case ControlProperty::Selection: list_->show_model(); break;
        case ControlProperty::TopIndex: show_top_row(); break;
        default: break;
        }
    }

private:
    void show_top_row() {
        if (QListWidgetItem* item = list_->item(control().top_index()))
            list_->scrollToItem(item, QAbstractItemView::PositionAtTop);
        else list_->scrollToTop();
    }

    ListBox* list_;
};

}  // namespace

std::unique_ptr<ControlView> make_list_view(QtFront& front, Control& control, QWidget* parent) {
    return std::make_unique<ListView>(front, control, parent);
}

}  // namespace qv
