// The Qt front on the offscreen platform: widgets where the form resource puts them, a person's
// clicks and keys reaching the program's handlers, and the program's writes showing at once.
#include "common/cp932.h"
#include "common/runtime_error.h"
#include "runtime/qt/qt_termination.h"
#include "runtime/qt/tests/qt_sample.h"
#include "runtime/qt/tests/qt_test_support.h"

#include <gtest/gtest-spi.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScrollBar>
#include <QTextCursor>
#include <QWindow>

#include <chrono>
#include <csignal>
#include <functional>

namespace {

using Log = std::vector<std::string>;

class QtFrontTest : public ::testing::Test {
protected:
    void SetUp() override {
        front = std::make_unique<qv::QtFront>(d.rt());
        app = &d.start<qtest::Sample>();
        main = front->window(d.form("MAINFORM"));
        ASSERT_NE(main, nullptr);
        qtest::activate(main);
        app->take_log();
    }

    QWidget* widget(const char* name) { return front->widget(d.control(name)); }
    template <class W>
    W* as(const char* name) {
        auto* w = qobject_cast<W*>(widget(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    qv::TestDriver d;
    std::unique_ptr<qv::QtFront> front;
    qtest::Sample* app = nullptr;
    qv::FormWindow* main = nullptr;
    std::vector<std::pair<int, int>> resized_to;  // the form's size as each _RESIZE saw it
};

TEST_F(QtFrontTest, WidgetsStandWhereTheFormPutsThem) {
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("検査結果"));
    EXPECT_EQ(main->pos(), QPoint(40, 30));
    // The form's size is the window's outer one: the frame, the title and the menu bar are inside it.
    EXPECT_EQ(main->frameGeometry().size(), QSize(640, 480));
    const QMargins frame = main->windowHandle()->frameMargins();
    EXPECT_EQ(main->client()->size(), QSize(640 - frame.left() - frame.right(),
                                            480 - frame.top() - frame.bottom() - main->menuBar()->sizeHint().height()));
    EXPECT_EQ(main->menuBar()->actions().first()->text(), QStringLiteral("初期設定"));

    struct Row {
        const char* control;
        QRect geometry;
        const char* meta_class;
    };
    const Row rows[] = {
        {"BUTTON1", {10, 10, 80, 30}, "QPushButton"},   {"EDIT1", {10, 50, 160, 29}, "QPlainTextEdit"},
        {"EDIT2", {10, 90, 160, 24}, "QLineEdit"},      {"LIST1", {200, 50, 200, 120}, "QListWidget"},
        {"RADIO1", {10, 160, 80, 20}, "QRadioButton"},  {"CHECK1", {10, 190, 120, 20}, "QCheckBox"},
        {"VSCROLL1", {600, 10, 17, 200}, "QScrollBar"}, {"PICTURE1", {200, 200, 64, 48}, "QWidget"},
        {"LABEL1", {10, 220, 160, 20}, "QLabel"},
    };
    for (const Row& row : rows) {
        QWidget* w = widget(row.control);
        ASSERT_NE(w, nullptr) << row.control;
        EXPECT_EQ(w->geometry(), row.geometry) << row.control;
        EXPECT_TRUE(w->inherits(row.meta_class)) << row.control;
        EXPECT_EQ(w->parentWidget(), main->client()) << row.control;
    }
    // A combo box keeps its position and width; its height is the closed box's.
    EXPECT_EQ(widget("COMBO1")->geometry().topLeft(), QPoint(200, 10));
    EXPECT_EQ(widget("COMBO1")->width(), 160);
    EXPECT_EQ(widget("TIMER1"), nullptr);
    EXPECT_FALSE(widget("BUTTON9")->isVisible());

    EXPECT_EQ(as<QPushButton>("BUTTON1")->text(), QStringLiteral("登録"));
    EXPECT_EQ(as<QLineEdit>("EDIT2")->text(), QStringLiteral("12345"));
    EXPECT_EQ(as<QLineEdit>("EDIT3")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(as<QLabel>("LABEL1")->text(), QStringLiteral("氏名"));
    EXPECT_EQ(as<QComboBox>("COMBO1")->itemText(1), QStringLiteral("女"));
    EXPECT_EQ(as<QListWidget>("LIST1")->count(), 3);
    EXPECT_EQ(as<QScrollBar>("VSCROLL1")->maximum(), 11);
    EXPECT_TRUE(as<QCheckBox>("CHECK1")->isTristate());
    // The faces the forms name are the IPA fonts.
    EXPECT_EQ(QFontInfo(widget("EDIT2")->font()).family(), QStringLiteral("IPAMincho"));
    EXPECT_EQ(QFontInfo(widget("BUTTON1")->font()).family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(widget("PICTURE1")->palette().color(QPalette::Window), QColor(0, 0, 128));
}

TEST_F(QtFrontTest, ProgramMovesShowAndAPersonsMoveIsKeptAndReported) {
    d.control("BUTTON1").move(30, 40, 100, 24);
    EXPECT_EQ(widget("BUTTON1")->geometry(), QRect(30, 40, 100, 24));
    main->move(200, 150);  // the person moves the window
    qtest::settle();
    qv::Form& form = d.form("MAINFORM");
    EXPECT_EQ((std::pair{form.x(), form.y()}), (std::pair{200, 150})) << "the program reads where it was put";
    form.move(form.x(), form.y(), 700, 500);  // the program changes the size only
    EXPECT_EQ(main->pos(), QPoint(200, 150));
    EXPECT_EQ(main->frameGeometry().size(), QSize(700, 500));
    d.form("MAINFORM").move(10, 20);
    EXPECT_EQ(main->pos(), QPoint(10, 20));
}

TEST_F(QtFrontTest, AClickRunsTheHandlerAndItsWritesShowAtOnce) {
    app->hooks["BUTTON1_ON"] = [this](qv::Event&) {
        d.control("EDIT2").set_text("済");
        d.control("LIST1").add_item("四");
        d.control("BUTTON9").set_visible(true);
        d.control("EDIT3").set_enabled(false);
        d.control("CHECK1").set_value(2);
        d.control("VSCROLL1").set_value(5);
        d.control("LABEL1").set_caption("山田");
        d.form("MAINFORM").set_caption("結果");
    };
    qtest::click(widget("BUTTON1"));
    EXPECT_EQ(app->take_log(), (Log{"BUTTON1_SETFOCUS", "BUTTON1_ON"}));
    EXPECT_EQ(as<QLineEdit>("EDIT2")->text(), QStringLiteral("済"));
    EXPECT_EQ(as<QLineEdit>("EDIT2")->cursorPosition(), 0) << "a box without the focus shows its text from the start";
    EXPECT_EQ(as<QListWidget>("LIST1")->item(3)->text(), QStringLiteral("四"));
    EXPECT_TRUE(widget("BUTTON9")->isVisible());
    EXPECT_FALSE(widget("EDIT3")->isEnabled());
    EXPECT_EQ(as<QCheckBox>("CHECK1")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(as<QScrollBar>("VSCROLL1")->value(), 5);
    EXPECT_EQ(as<QLabel>("LABEL1")->text(), QStringLiteral("山田"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("結果"));
    // The program's writes raised nothing.
    EXPECT_TRUE(app->log.empty());

    // Enter on the button that has the focus presses it.
    qtest::enter(widget("BUTTON1"));
    EXPECT_EQ(app->take_log(), (Log{"BUTTON1_ON"}));
}

TEST_F(QtFrontTest, TypingAndEnterReachTheModelAsAPersonsEdits) {
    QWidget* memo = widget("EDIT1");
    qtest::click(memo);
    qtest::type(memo, QStringLiteral("ab"));
    qtest::enter(memo);
    EXPECT_EQ(app->take_log(), (Log{"EDIT1_SETFOCUS", "EDIT1_CHANGE", "EDIT1_CHANGE", "EDIT1_CHANGE"}));
    // The handlers see CR LF; the box shows a line break.
    EXPECT_EQ(d.text("EDIT1"), "ab\r\n");
    EXPECT_EQ(as<QPlainTextEdit>("EDIT1")->toPlainText(), QStringLiteral("ab\n"));

    // A handler that clears the box on Enter leaves it empty on screen too.
    app->hooks["EDIT1_CHANGE"] = [this](qv::Event&) {
        if (d.text("EDIT1").find("\r\n") != std::string::npos) d.control("EDIT1").set_text("");
    };
    qtest::enter(memo);
    EXPECT_EQ(as<QPlainTextEdit>("EDIT1")->toPlainText(), QString());

    // Moving on: _KILLFOCUS of the box, then _SETFOCUS of the next. The click leaves its caret where it
    // falls (right of the text), over the selection that select-on-focus made.
    app->take_log();
    qtest::click(widget("EDIT2"));
    EXPECT_EQ(app->take_log(), (Log{"EDIT1_KILLFOCUS", "EDIT2_SETFOCUS"}));
    qtest::settle();
    EXPECT_FALSE(as<QLineEdit>("EDIT2")->hasSelectedText());
    qtest::type(widget("EDIT2"), QStringLiteral("9"));
    EXPECT_EQ(d.text("EDIT2"), "123459");
    EXPECT_EQ(app->take_log(), (Log{"EDIT2_CHANGE"}));
}

// A click into a box whose text was selected as it took the focus (by the program's focus handler or
// by select-on-focus) leaves a caret where it falls, and the model holds that caret: Enter then puts
// its line break there and keeps the text. A click on the box's frame acts as one inside, at the
// nearest point. Tab still selects the whole text.
TEST_F(QtFrontTest, AClickLeavesItsCaretInTheModelOverTheSelectionTheFocusMade) {
    app->hooks["EDIT1_SETFOCUS"] = [this](qv::Event&) { d.control("EDIT1").select(0, -1); };
    auto* memo = as<QPlainTextEdit>("EDIT1");
    auto* line = as<QLineEdit>("EDIT2");
    enum class Edge { none, top, left, right, bottom };
    // The point of a box (its own coordinates) at which a click puts the caret before character k, -1
    // being right of the text; on an edge of the frame, the point of the edge nearest to it.
    const auto on_edge = [](QWidget* box, QPoint p, Edge edge) {
        switch (edge) {
        case Edge::none: return p;
        case Edge::top: return QPoint(p.x(), 0);
        case Edge::left: return QPoint(0, p.y());
        case Edge::right: return QPoint(box->width() - 1, p.y());
        case Edge::bottom: return QPoint(p.x(), box->height() - 1);
        }
        return p;
    };
    const auto memo_point = [&](int k, Edge edge) {
        QPoint p(memo->viewport()->width() - 3, memo->viewport()->height() / 2);
        if (k >= 0) {
            QTextCursor at(memo->document());
            at.setPosition(k);
            p = memo->cursorRect(at).center();
        }
        return on_edge(memo, memo->viewport()->mapTo(memo, p), edge);
    };
    const auto line_point = [&](int k, Edge edge) {
        QPoint p(line->width() - 3, line->height() / 2);
        for (int x = 1; x < line->width(); ++x)
            if (k >= 0 ? line->cursorPositionAt(QPoint(x, line->height() / 2)) == k
                       : line->cursorPositionAt(QPoint(x, line->height() / 2)) == line->text().size() && x > 100) {
                p = QPoint(x, line->height() / 2);
                break;
            }
        return on_edge(line, p, edge);
    };
    struct Case {
        const char* where;
        int at;  // caret before character `at`; -1: right of the text
        Edge edge;
        int caret, memo_caret;  // a click below a memo's last line leaves the caret at its end, as inside
    };
    const Case cases[] = {
        {"right of the text", -1, Edge::none, 5, 5},   {"in the middle", 2, Edge::none, 2, 2},
        {"at the left", 0, Edge::none, 0, 0},          {"on the top edge", 2, Edge::top, 2, 2},
        {"on the left edge", 0, Edge::left, 0, 0},     {"on the right edge", -1, Edge::right, 5, 5},
        {"on the bottom edge", 2, Edge::bottom, 2, 5},
    };
    for (const Case& c : cases) {
        d.control("EDIT1").set_text("12345");
        d.control("EDIT2").set_text("12345");
        d.form("MAINFORM").set_focus();
        const QPoint at = memo_point(c.at, c.edge);
        if (c.edge != Edge::none) {
            ASSERT_EQ(memo->childAt(at), nullptr) << c.where << ": on the frame";
        }
        qtest::click_on(memo, at);
        qtest::settle();
        EXPECT_EQ(d.control("EDIT1").sel_start(), c.memo_caret) << c.where;
        EXPECT_EQ(d.control("EDIT1").sel_length(), 0) << c.where;
        EXPECT_FALSE(memo->textCursor().hasSelection()) << c.where;
        qtest::enter(memo);
        EXPECT_EQ(d.text("EDIT1"), std::string("12345").insert(static_cast<std::size_t>(c.memo_caret), "\r\n"))
            << c.where;

        qtest::click_on(line, line_point(c.at, c.edge));
        qtest::settle();
        EXPECT_EQ(d.control("EDIT2").sel_start(), c.caret) << c.where;
        EXPECT_EQ(d.control("EDIT2").sel_length(), 0) << c.where;
        EXPECT_FALSE(line->hasSelectedText()) << c.where;
    }
    // Moving in by Tab selects the whole text, as the program and the box's flag ask.
    d.control("EDIT1").set_text("12345");
    d.control("EDIT1").set_focus();
    qtest::key(memo, Qt::Key_Tab);
    qtest::settle();
    EXPECT_EQ(line->selectedText(), QStringLiteral("12345"));
    EXPECT_EQ(d.control("EDIT2").sel_length(), 5);
}

TEST_F(QtFrontTest, TypedTextKeepsTheBoxsLimits) {
    QWidget* password = widget("EDIT3");
    qtest::click(password);
    qtest::type(password, QStringLiteral("abcdefghij"));
    EXPECT_EQ(d.text("EDIT3"), "abcdefgh");
    // With the typing check on, text that the files cannot hold is refused where it is typed.
    d.rt().set_typing_check([](const std::string& text) { return qv::has_cp932_form(text); });
    auto* edit = as<QLineEdit>("EDIT2");
    qtest::click(edit);
    qtest::type(edit, QString::fromUtf8("\xF0\x9F\x98\x80"));  // an emoji has no Shift-JIS form
    EXPECT_EQ(d.text("EDIT2"), "12345");
    EXPECT_EQ(edit->text(), QStringLiteral("12345"));

    // Letters typed into an upper-case box, and into an editable combo box.
    qtest::click(widget("EDIT4"));
    qtest::type(widget("EDIT4"), QStringLiteral("ab1"));
    EXPECT_EQ(d.text("EDIT4"), "AB1");
    EXPECT_EQ(as<QLineEdit>("EDIT4")->text(), QStringLiteral("AB1"));
    auto* combo = as<QComboBox>("COMBO2");
    qtest::click(combo);
    app->take_log();
    qtest::type(combo->lineEdit(), QStringLiteral("C"));
    qtest::enter(combo->lineEdit());
    EXPECT_EQ(d.text("COMBO2"), "C");
    EXPECT_EQ(app->take_log(), (Log{"COMBO2_CHANGE"}));
    EXPECT_EQ(combo->count(), 2);  // Enter adds no row of its own
}

TEST_F(QtFrontTest, ListRowsComboChoicesRadiosChecksAndScrolling) {
    auto* list = as<QListWidget>("LIST1");
    qtest::click(list, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(d.control("LIST1").list_index(), 1);
    EXPECT_EQ(list->selectedItems().value(0), list->item(1));
    qtest::double_click(list, list->visualItemRect(list->item(2)).center());
    // A double-click: the first click's events, then _DBLCLICK.
    EXPECT_EQ(app->take_log(), (Log{"LIST1_CLICK", "LIST1_CLICK", "LIST1_DBLCLICK"}));
    EXPECT_EQ(d.control("LIST1").list_index(), 2);

    auto* multi = as<QListWidget>("LIST2");
    qtest::click(multi, multi->visualItemRect(multi->item(0)).center());
    qtest::click(multi, multi->visualItemRect(multi->item(2)).center());
    qtest::click(multi, multi->visualItemRect(multi->item(0)).center());
    EXPECT_EQ(d.control("LIST2").selected_rows(), (std::vector<int>{2}));
    EXPECT_FALSE(multi->item(0)->isSelected());
    EXPECT_TRUE(multi->item(2)->isSelected());

    // The program reads the top row after the person scrolled the list.
    for (int i = 0; i < 40; ++i) d.control("LIST1").add_item(std::to_string(i));
    list->verticalScrollBar()->setValue(10);
    EXPECT_EQ(d.control("LIST1").top_index(), 10);
    d.control("LIST1").set_top_index(20);
    EXPECT_EQ(list->indexAt(QPoint(1, 1)).row(), 20);

    auto* combo = as<QComboBox>("COMBO1");
    app->take_log();
    emit combo->activated(1);  // the person's choice in the dropped list
    EXPECT_EQ(d.text("COMBO1"), "女");
    EXPECT_EQ(app->take_log(), (Log{"COMBO1_CHANGE"}));
    // Choice rows filled again, the same or others: the box holds the program's rows and choice.
    const auto shown_rows = [&] {
        std::vector<std::string> rows;
        for (int i = 0; i < combo->count(); ++i) rows.push_back(combo->itemText(i).toStdString());
        return rows;
    };
    for (const std::vector<std::string>& rows :
         {std::vector<std::string>{"男", "女"}, std::vector<std::string>{"男", "女"}, std::vector<std::string>{"男"},
          std::vector<std::string>{"男", "女", "不明"}}) {
        std::vector<qv::ListItem> items;
        for (const std::string& row : rows) items.push_back({row});
        d.control("COMBO1").set_items(items);
        EXPECT_EQ(shown_rows(), rows);
        EXPECT_EQ(combo->currentIndex(), d.control("COMBO1").list_index());
        d.control("COMBO1").set_list_index(static_cast<int>(rows.size()) - 1);
        EXPECT_EQ(combo->currentIndex(), static_cast<int>(rows.size()) - 1);
    }

    qtest::click(widget("RADIO2"), {6, 10});  // on the round mark
    qtest::click(widget("RADIO1"), {6, 10});
    EXPECT_EQ(d.control("RADIO1").value(), 1);
    EXPECT_FALSE(as<QRadioButton>("RADIO2")->isChecked());
    EXPECT_TRUE(as<QRadioButton>("RADIO1")->isChecked());
    qtest::click(widget("CHECK1"), {6, 10});
    qtest::click(widget("CHECK1"), {6, 10});
    EXPECT_EQ(d.control("CHECK1").value(), 2);
    EXPECT_EQ(as<QCheckBox>("CHECK1")->checkState(), Qt::PartiallyChecked);

    app->take_log();
    as<QScrollBar>("VSCROLL1")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(d.control("VSCROLL1").value(), 1);
    EXPECT_EQ(app->take_log(), (Log{"VSCROLL1_CHANGE"}));

    qtest::double_click(widget("PICTURE1"));
    EXPECT_EQ(app->take_log(), (Log{"PICTURE1_CLICK", "PICTURE1_DBLCLICK"}));
}

TEST_F(QtFrontTest, MenuSurfaceClicksAndTimers) {
    main->menu_action("KENSUU")->trigger();
    EXPECT_EQ(app->take_log(), (Log{"KENSUU_ON"}));
    d.form("MAINFORM").set_menu_enabled("KENSUU", false);
    EXPECT_FALSE(main->menu_action("KENSUU")->isEnabled());

    qtest::click(main->client(), {300, 400});
    EXPECT_EQ(app->take_log(), (Log{"MAINFORM_MOUSEDOWN", "MAINFORM_CLICK"}));

    d.control("TIMER1").set_enabled(true);
    EXPECT_TRUE(qtest::wait_until([&] { return !app->log.empty(); }));
    EXPECT_EQ(app->log.front(), "TIMER1_TIMER");
    d.control("TIMER1").set_enabled(false);
    qtest::settle();
    app->take_log();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(app->log.empty());
}

TEST_F(QtFrontTest, TheCloseBoxAsksTheProgramWhichMayCancel) {
    bool cancel = true;
    app->hooks["MAINFORM_QUERYCLOSE"] = [&](qv::Event& e) { e.cancel = cancel; };
    int ended = -1;
    front->set_on_end([&](int code) { ended = code; });
    qv::Form& form = d.form("MAINFORM");
    main->close();
    qtest::settle();
    EXPECT_EQ(app->take_log(), (Log{"MAINFORM_QUERYCLOSE"}));
    EXPECT_TRUE(d.form("MAINFORM").is_window());
    EXPECT_TRUE(main->isVisible());

    cancel = false;
    main->close();
    EXPECT_FALSE(form.is_window());
    EXPECT_EQ(front->window(form), nullptr);
    EXPECT_EQ(ended, 0);
}

TEST_F(QtFrontTest, SubFormWithoutCloseBoxOnTopAndModal) {
    qv::Form* sub = nullptr;
    app->hooks["BUTTON1_ON"] = [&](qv::Event&) {
        sub = &d.rt().load_form("form3");
        sub->show_modal();
    };
    qtest::click(widget("BUTTON1"));
    qtest::settle();
    ASSERT_NE(sub, nullptr);
    qv::FormWindow* w = front->window(*sub);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    // The close box is not there: a close request changes nothing.
    w->close();
    qtest::settle();
    EXPECT_TRUE(sub->is_window());
    // The main form takes no input behind the modal one.
    app->take_log();
    qtest::click(widget("BUTTON1"));
    EXPECT_TRUE(app->log.empty());
    sub->set_always_on_top(false);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->isVisible());
    sub->close();
    qtest::settle();
    EXPECT_EQ(front->window(*sub), nullptr);
}

// A pop-up beside the window in use: shown and kept on top, it asks the window system not to take the
// keys from the window in use (the offscreen platform activates every window shown, so the asking is
// what this test sees).
TEST_F(QtFrontTest, APopupThatTakesNoFocusLeavesTheKeysWithTheWindowInUse) {
    qv::FormSpec spec = qtest::sample_sub_form();
    spec.resource = "popup";
    spec.name = "POPUP";
    spec.always_on_top = false;
    spec.takes_focus = false;
    d.rt().resources().add(spec);
    qv::Form& popup = d.rt().load_form("popup");
    popup.show();
    popup.set_always_on_top(true);
    popup.bring_to_front();
    qtest::settle();
    qv::FormWindow* w = front->window(popup);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(w->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_FALSE(main->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_FALSE(main->testAttribute(Qt::WA_ShowWithoutActivating));
    popup.close();
    qtest::settle();
}

TEST_F(QtFrontTest, TheDrawingSurfaceIsPaintedUnderTheControls) {
    qv::Surface& s = d.form("MAINFORM").surface();
    s.filled_box(420, 300, 479, 339, qv::rgb(255, 0, 0));
    s.set_font(qv::Font{.face = "ＭＳ ゴシック", .size = 24});
    s.set_text_colour(qv::rgb(0, 0, 0));
    s.print_at(420, 360, "検査");
    s.disc(600, 400, 10, qv::rgb(0, 128, 0));
    qtest::settle();
    QImage shot = main->client()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(450, 320), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(481, 320), QColor(236, 233, 216));  // the box ends at its corner
    EXPECT_EQ(shot.pixelColor(600, 400), QColor(0, 128, 0));
    int dark = 0;
    for (int y = 360; y < 384; ++y)
        for (int x = 420; x < 468; ++x) dark += shot.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 30);  // the text is there, inside its cells
    // A control covers the surface under it.
    EXPECT_EQ(shot.pixelColor(230, 220), QColor(0, 0, 128));

    s.clear();
    qtest::settle();
    EXPECT_EQ(main->client()->grab().toImage().pixelColor(450, 320), QColor(236, 233, 216));
}

// A drawing repaints only what it covers, as a scan's progress strip does hundreds of times: what the
// window shows after each drawing, repainted in that part alone, is what a whole repaint shows.
TEST_F(QtFrontTest, ADrawingRepaintsWhatItCoversAndNothingIsLostThere) {
    qv::Surface& s = d.form("MAINFORM").surface();
    s.set_font(qv::Font{.face = "ＭＳ ゴシック", .size = 13});
    s.set_text_colour(qv::rgb(0, 0, 0));
    s.print_at(200, 300, "SEARCH RECORDS ： ");    // a caption that the count's eraser does not cover
    s.print_at(360, 280, "次回、空腹で採血予定");  // a text just above the count
    qv::ClientArea* client = main->client();
    QImage shown = client->grab().toImage();
    const auto draw = [&](const std::function<void()>& drawing) {
        const std::size_t before = s.ops().size();
        drawing();
        QRegion changed;
        // The entries drawn (a box that hides earlier ones leaves a shorter list, itself last).
        for (std::size_t k = std::min(before, s.ops().size() - 1); k < s.ops().size(); ++k)
            changed += client->area(s.ops()[k]);
        client->render(&shown, changed.boundingRect().topLeft(), changed);  // where the region lies
    };
    // The first pixel of the drawings' part that differs from a whole repaint (the controls elsewhere
    // change by themselves: a caret blinks).
    const auto differs = [&]() -> std::string {
        const QImage whole = client->grab().toImage().convertToFormat(shown.format());
        for (int y = 260; y < 340; ++y)
            for (int x = 180; x < 580; ++x)
                if (whole.pixel(x, y) != shown.pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
        return {};
    };
    for (long k = 888; k <= 2000; k += 888) {
        draw([&] { s.filled_box(365, 300, 541, 312, qv::rgb(236, 233, 216)); });
        draw([&] { s.print_at(365, 300, " " + std::to_string(k) + "/2000"); });
        draw([&] { s.filled_box(251, 318, 251 + static_cast<int>(239 * k / 2000), 326, qv::rgb(0, 0, 255)); });
        EXPECT_EQ(differs(), "") << "after the count " << k;
    }
    draw([&] { s.clear(); });
    EXPECT_EQ(differs(), "") << "after a clear";
}

// A scan draws its count before every record and lets the events run every millisecond: the window paints
// the strip once a frame while the scan runs, and what the scan drew last as soon as it ends.
TEST_F(QtFrontTest, AScanIsPaintedOnceAFrameAndWhollyWhenItEnds) {
    struct PaintLog : QObject {
        std::vector<QRegion> painted;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) painted.push_back(static_cast<QPaintEvent*>(e)->region());
            return false;
        }
    } log;
    qv::ClientArea* client = main->client();
    qtest::settle();
    client->installEventFilter(&log);
    qv::Surface& s = d.form("MAINFORM").surface();
    s.set_font(qv::Font{.face = "ＭＳ ゴシック", .size = 13});
    using Clock = std::chrono::steady_clock;
    long drawn = 0;
    std::size_t painted_while_scanning = 0;
    Clock::duration scanned{};
    QRect last;
    front->act([&] {
        const auto start = Clock::now();
        while (Clock::now() - start < 5 * qv::QtFront::kSurfaceFrame) {
            s.filled_box(365, 300, 541, 312, qv::rgb(236, 233, 216));
            s.print_at(365, 300, std::to_string(++drawn));
            front->let_scan_events_run();
        }
        scanned = Clock::now() - start;
        painted_while_scanning = log.painted.size();
        s.filled_box(250, 330, 300, 340, qv::rgb(0, 0, 255));  // the end of the scan
        last = client->area(s.ops().back());
    });
    EXPECT_GE(painted_while_scanning, 1u) << "the strip moves while the scan runs";
    EXPECT_LE(painted_while_scanning, static_cast<std::size_t>(scanned / qv::QtFront::kSurfaceFrame) + 1)
        << drawn << " drawings";
    QCoreApplication::processEvents();  // as the event loop goes on after the action
    client->removeEventFilter(&log);
    ASSERT_GT(log.painted.size(), painted_while_scanning);
    EXPECT_TRUE(log.painted.back().contains(last));
}

// "Let pending events run" runs them each time a program says so (a lone call, a wait for another program);
// a scan, which asks before every record, lets them run at most once a millisecond.
TEST_F(QtFrontTest, EventsRunAtEveryCallAndInAScanOnceAMillisecondAtMost) {
    qv::SystemClock clock;
    front->drive_events_of(clock);
    bool posted = false;
    const auto post = [&] {
        posted = true;
        QMetaObject::invokeMethod(
            qApp, [&] { posted = false; }, Qt::QueuedConnection);
    };
    for (int round = 0; round < 3; ++round) {
        post();
        clock.process_pending();
        EXPECT_FALSE(posted) << "round " << round;
    }

    using Clock = std::chrono::steady_clock;
    long calls = 0, runs = 0;
    const auto start = Clock::now();
    while (Clock::now() - start < std::chrono::milliseconds(20)) {
        if (!posted) post();
        clock.process_pending_in_scan();
        ++calls;
        runs += !posted;
    }
    const auto scanned = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    EXPECT_GE(runs, 1) << "a scan lets the events run";
    EXPECT_LE(runs, scanned.count() + 1) << calls << " calls in " << scanned.count() << " ms";
}

// A list window gives the focus to its form after every rebuild: the form shows no focus, and only the
// box that lost it is painted again, not the whole window with every control on it.
TEST_F(QtFrontTest, TheFormTakingTheFocusRepaintsOnlyTheBoxThatLostIt) {
    d.control("EDIT2").set_focus();
    qtest::settle();
    struct PaintLog : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } log;
    main->client()->installEventFilter(&log);
    d.form("MAINFORM").set_focus();
    qtest::settle();
    main->client()->removeEventFilter(&log);
    ASSERT_EQ(QApplication::focusWidget(), main->client());
    EXPECT_TRUE(widget("EDIT2")->geometry().contains(log.painted.boundingRect()) || log.painted.isEmpty())
        << "painted again: " << log.painted.boundingRect().width() << "x" << log.painted.boundingRect().height();
}

TEST_F(QtFrontTest, FocusPointerAndEscKeyFollowTheModelAndTheKeyboard) {
    d.control("EDIT2").set_focus();
    EXPECT_EQ(main->focusWidget(), widget("EDIT2"));
    EXPECT_EQ(app->take_log(), (Log{"EDIT2_SETFOCUS"}));

    // The pointer shows what the program holds when the events run: a handler busy and done again
    // before then sends nothing.
    d.form("MAINFORM").set_pointer(qv::Pointer::Busy);
    front->process_events();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    d.form("MAINFORM").set_pointer(qv::Pointer::Arrow);
    front->process_events();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(widget("EDIT2"), &press);
    EXPECT_TRUE(d.rt().esc_held());
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(widget("EDIT2"), &release);
    EXPECT_FALSE(d.rt().esc_held());

    // Esc is the key as it is when the program looks: a press that is over (a dialog cancelled, a
    // search stopped) leaves nothing for a later look, one still held is seen.
    const auto esc = [&](QEvent::Type type, bool repeat = false) {
        QCoreApplication::postEvent(widget("EDIT2"), new QKeyEvent(type, Qt::Key_Escape, Qt::NoModifier, {}, repeat));
    };
    const qv::StopKeys before_the_tap(d.rt());
    esc(QEvent::KeyPress);
    esc(QEvent::KeyRelease);
    front->process_events();
    EXPECT_FALSE(d.rt().esc_held());
    EXPECT_TRUE(before_the_tap.esc()) << "work that ran meanwhile is stopped by the press, released or not";
    esc(QEvent::KeyPress);
    front->process_events();
    EXPECT_TRUE(d.rt().esc_held());
    // Work that begins while the key is down is stopped only by a press made after it began; the key's
    // repeats are none.
    const qv::StopKeys while_held(d.rt());
    esc(QEvent::KeyPress, true);
    front->process_events();
    EXPECT_FALSE(while_held.esc());
    esc(QEvent::KeyRelease);
    esc(QEvent::KeyPress);
    front->process_events();
    EXPECT_TRUE(while_held.esc());
    EXPECT_FALSE(qv::StopKeys(d.rt()).esc());
    // A release that went to another program is not waited for.
    QApplicationStateChangeEvent away(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(qApp, &away);
    EXPECT_FALSE(d.rt().esc_held());
}

TEST_F(QtFrontTest, OnlyTheBoxWithTheFocusShowsItsSelection) {
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const auto highlighted = [&](const char* box) {
        const QImage image = widget(box)->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == highlight;
        return n;
    };
    d.control("EDIT2").set_focus();  // selects its text on focus
    qtest::settle();
    ASSERT_TRUE(as<QLineEdit>("EDIT2")->hasSelectedText());
    EXPECT_GT(highlighted("EDIT2"), 20);
    d.control("EDIT4").set_text("ABC");
    d.control("EDIT4").set_focus();
    d.control("EDIT4").select(0, 3);
    qtest::settle();
    EXPECT_GT(highlighted("EDIT4"), 20);
    EXPECT_EQ(highlighted("EDIT2"), 0) << "the box the focus left shows no selection";
    EXPECT_TRUE(as<QLineEdit>("EDIT2")->hasSelectedText()) << "but keeps it";
    d.control("EDIT2").set_focus();
    qtest::settle();
    EXPECT_GT(highlighted("EDIT2"), 20);
    EXPECT_EQ(highlighted("EDIT4"), 0);
}

TEST_F(QtFrontTest, AnErrorNoHandlerTakesEndsTheProgram) {
    app->hooks["BUTTON1_ON"] = [](qv::Event&) { throw qv::RuntimeError(53, "DATA missing"); };
    qv::Form& form = d.form("MAINFORM");
    std::string reported;
    int ended = -1;
    front->set_on_fatal([&](const std::string& message) { reported = message; });
    front->set_on_end([&](int code) { ended = code; });
    qtest::click(widget("BUTTON1"));
    EXPECT_NE(reported.find("53"), std::string::npos);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(front->window(form), nullptr);
}

// A log-off is never cancelled: a form its handler keeps goes with the program all the same.
TEST_F(QtFrontTest, TheSessionsEndAsksEveryFormAndEndsTheProgramWhateverItAnswers) {
    std::vector<qv::CloseReason> reasons;
    app->hooks["MAINFORM_QUERYCLOSE"] = [&](qv::Event& e) {
        reasons.push_back(e.reason);
        e.cancel = true;
    };
    qv::Form& form = d.form("MAINFORM");
    front->session_ending();
    EXPECT_EQ(reasons, std::vector<qv::CloseReason>{qv::CloseReason::LogOff});
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(front->window(form), nullptr);
}

TEST_F(QtFrontTest, SigtermEndsTheSessionAsALogOffDoes) {
    std::vector<qv::CloseReason> reasons;
    app->hooks["MAINFORM_QUERYCLOSE"] = [&](qv::Event& e) { reasons.push_back(e.reason); };
    {
        qv::TerminationSignal termination(d.platform().clock, [this] { front->session_ending(); });
        ASSERT_EQ(std::raise(SIGTERM), 0);  // the handler only writes to its pipe: the process lives on
        EXPECT_TRUE(reasons.empty()) << "the forms are asked from the event loop, not from the handler";
        for (int i = 0; i < 200 && !d.ended(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(reasons, std::vector<qv::CloseReason>{qv::CloseReason::LogOff});
    EXPECT_TRUE(d.ended());
}

TEST_F(QtFrontTest, TabFollowsTheFormsOrderNotQts) {
    // Resource order: ... EDIT4, COMBO2 (editable), COMBO1, LIST1, LIST2, RADIO1, RADIO2, CHECK1,
    // VSCROLL1, PICTURE1 (a picture takes the focus, as in the model), then round to BUTTON1.
    d.control("EDIT4").set_focus();
    app->take_log();
    const char* forward[] = {"COMBO2", "COMBO1", "LIST1",    "LIST2",    "RADIO1",
                             "RADIO2", "CHECK1", "VSCROLL1", "PICTURE1", "BUTTON1"};
    for (const char* name : forward) {
        qtest::key(QApplication::focusWidget() ? QApplication::focusWidget() : main, Qt::Key_Tab);
        EXPECT_EQ(d.form("MAINFORM").focused(), &d.control(name)) << name;
        EXPECT_TRUE(widget(name)->isAncestorOf(main->focusWidget()) || widget(name) == main->focusWidget()) << name;
    }
    qtest::key(main->focusWidget(), Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(d.form("MAINFORM").focused(), &d.control("PICTURE1"));
    // The one from a multi-line box moves on too, with its _KILLFOCUS first.
    d.control("EDIT1").set_focus();
    app->take_log();
    qtest::key(widget("EDIT1"), Qt::Key_Tab);
    EXPECT_EQ(app->take_log(), (Log{"EDIT1_KILLFOCUS", "EDIT2_SETFOCUS"}));
    EXPECT_EQ(d.text("EDIT1"), "") << "no tab character typed";
    qtest::settle();
    EXPECT_EQ(as<QLineEdit>("EDIT2")->selectedText(), QStringLiteral("12345")) << "select-on-focus";
}

TEST_F(QtFrontTest, APersonsResizeOrMaximiseReachesTheResizeHandler) {
    app->hooks["MAINFORM_RESIZE"] = [this](qv::Event&) {
        qv::Form& form = d.form("MAINFORM");
        resized_to.emplace_back(form.width(), form.height());
    };
    const int menu = main->height() - main->client()->height();
    const QMargins frame = main->windowHandle()->frameMargins();
    const int across = frame.left() + frame.right(), down = frame.top() + frame.bottom();
    // The window system resizes the window; its client area follows by layout. The program reads
    // the outer size.
    main->windowHandle()->resize(700 - across, 500 - down);
    ASSERT_TRUE(qtest::wait_until([&] { return !resized_to.empty(); }));
    EXPECT_EQ(resized_to.back(), (std::pair{700, 500}));
    EXPECT_EQ(main->client()->size(), QSize(700 - across, 500 - down - menu));

    // A handler that puts the form back to its size is obeyed (the menu snaps back so).
    app->hooks["MAINFORM_RESIZE"] = [this](qv::Event&) {
        qv::Form& form = d.form("MAINFORM");
        resized_to.emplace_back(form.width(), form.height());
        form.move(form.x(), form.y(), 640, 480);
    };
    resized_to.clear();
    main->showMaximized();
    ASSERT_TRUE(qtest::wait_until([&] { return !resized_to.empty(); }));
    EXPECT_NE(resized_to.front(), (std::pair{640, 480})) << "the maximised size reached the handler";
    qtest::settle();
    EXPECT_EQ(main->frameGeometry().size(), QSize(640, 480));

    // The program's own size changes raise nothing.
    app->take_log();
    resized_to.clear();
    d.form("MAINFORM").move(40, 30, 600, 400);
    qtest::settle();
    EXPECT_TRUE(resized_to.empty());
}

// A window that takes no input now, because its scan or run lets events run or because it is disabled (a
// board's note being typed), takes no resize and no move: no _RESIZE, and the window goes back to the size
// and place the program holds.
TEST_F(QtFrontTest, AWindowThatTakesNoInputRefusesAPersonsResizeOrMoveAndKeepsItsSize) {
    app->hooks["MAINFORM_RESIZE"] = [this](qv::Event&) {
        qv::Form& form = d.form("MAINFORM");
        resized_to.emplace_back(form.width(), form.height());
    };
    const QMargins frame = main->windowHandle()->frameMargins();
    const int across = frame.left() + frame.right(), down = frame.top() + frame.bottom();
    qv::Form& form = d.form("MAINFORM");
    struct Case {
        const char* why;
        std::function<void()> take, give_back;
    };
    const Case cases[] = {
        {"paused", [&] { d.rt().pause_input(form); }, [&] { d.rt().resume_input(form); }},
        {"disabled", [&] { form.disable(); }, [&] { form.enable(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const QPoint place = main->pos();
        c.take();
        main->windowHandle()->resize(700 - across, 500 - down);
        qtest::settle();
        main->move(place + QPoint(60, 40));
        qtest::settle();
        c.give_back();
        EXPECT_EQ(main->frameGeometry().size(), QSize(640, 480));
        EXPECT_EQ(main->pos(), place);
        EXPECT_TRUE(resized_to.empty());
        EXPECT_EQ(std::pair(form.width(), form.height()), (std::pair{640, 480}));
        EXPECT_EQ(QPoint(form.x(), form.y()), place);
    }
}

// While its scan or run lets events run, no part of a window answers a click: its menu bar, which opens a menu
// without asking the program, opens none (a menu left open would stay open after the work); given back, it does.
TEST_F(QtFrontTest, APausedWindowsMenuBarOpensNoMenu) {
    QMenuBar* bar = main->menuBar();
    const QPoint title = bar->actionGeometry(bar->actions().front()).center();
    qv::Form& form = d.form("MAINFORM");
    const auto menu_opened_by_a_click = [&] {
        qtest::click(bar, title);
        qtest::settle();
        QWidget* menu = QApplication::activePopupWidget();
        if (menu) menu->close();
        qtest::settle();
        return menu != nullptr;
    };
    d.rt().pause_input(form);
    EXPECT_FALSE(menu_opened_by_a_click());
    d.rt().resume_input(form);
    EXPECT_TRUE(menu_opened_by_a_click());
    EXPECT_TRUE(app->take_log().empty());
}

// A paused window takes no key either: not its press, nor its repeats while it is held down (no new presses, but
// they act all the same). F4 on a combo box opens its list without asking the program: none opens, and no handler
// runs. Given back, the window takes the same key, press or repeat, and the list opens.
TEST_F(QtFrontTest, APausedWindowTakesNoKeyNorItsRepeats) {
    auto* combo = as<QComboBox>("COMBO1");
    d.control("COMBO1").set_focus();
    qtest::settle();
    app->take_log();
    qv::Form& form = d.form("MAINFORM");
    // Whether F4 (or its repeat) opened the combo's list; the list is closed again.
    const auto f4_opens_the_list = [&](bool repeat) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier, QString(), repeat);
        QCoreApplication::sendEvent(combo, &press);
        qtest::settle();
        QWidget* opened = QApplication::activePopupWidget();
        if (opened) opened->close();
        qtest::settle();
        return opened != nullptr;
    };
    for (const bool repeat : {false, true}) {
        SCOPED_TRACE(repeat ? "a repeat" : "a press");
        d.rt().pause_input(form);
        const bool opened_while_paused = f4_opens_the_list(repeat);
        d.rt().resume_input(form);
        EXPECT_FALSE(opened_while_paused) << "the combo's list opened";
        EXPECT_TRUE(app->take_log().empty());
        EXPECT_TRUE(f4_opens_the_list(repeat)) << "given back, the window takes the key";
    }
}

// A menu the person opened before the work began is a window of its own, and belongs to the window of its bar:
// while that window is paused, a click on one of its items runs nothing; given back, the same click runs it.
TEST_F(QtFrontTest, AMenuOpenWhenThePauseBeginsTakesNoClick) {
    QMenuBar* bar = main->menuBar();
    qtest::click(bar, bar->actionGeometry(bar->actions().front()).center());
    qtest::settle();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* item = menu->actions().front();
    bool triggered = false;
    QObject::connect(item, &QAction::triggered, menu, [&triggered] { triggered = true; });
    app->take_log();
    qv::Form& form = d.form("MAINFORM");
    d.rt().pause_input(form);
    qtest::click(menu, menu->actionGeometry(item).center());
    qtest::settle();
    d.rt().resume_input(form);
    EXPECT_FALSE(triggered);
    EXPECT_TRUE(app->take_log().empty());
    if (QApplication::activePopupWidget() != menu) {
        qtest::click(bar, bar->actionGeometry(bar->actions().front()).center());
        qtest::settle();
    }
    ASSERT_EQ(QApplication::activePopupWidget(), menu) << "the menu open again";
    qtest::click(menu, menu->actionGeometry(item).center());
    qtest::settle();
    EXPECT_TRUE(triggered) << "given back, the menu takes the click";
    EXPECT_FALSE(app->take_log().empty()) << "and its item's handler runs";
    if (QWidget* open = QApplication::activePopupWidget()) open->close();
    qtest::settle();
}

// A list's rows are painted as Qt's own list paints them, cut at the box's edge: latin, kana and kanji
// rows, the selected one too.
TEST_F(QtFrontTest, ListRowsAreCutAtTheBoxsEdgeNotShortened) {
    const std::vector<std::string> rows{std::string(60, 'W'), "   12 | 前田　大輔     | ﾏｴﾀﾞ ﾀﾞｲｽｹ | 2024/03/23 | 外来",
                                        "検査結果　ｹﾝｻｹｯｶ　ABC-123"};
    std::vector<qv::ListItem> items;
    for (const std::string& row : rows) items.push_back({row});
    d.control("LIST1").set_items(items);
    d.control("LIST1").set_list_index(2);
    qtest::settle();
    auto* list = as<QListWidget>("LIST1");
    // The same rows in Qt's own list, wide enough to show them whole: the narrow list must show their
    // start as is.
    QListWidget wide;
    wide.setFont(list->font());
    wide.setFrameStyle(list->frameStyle());
    wide.resize(2000, list->height());
    for (const std::string& row : rows) wide.addItem(QString::fromStdString(row));
    wide.setCurrentRow(2);
    wide.show();
    qtest::activate(main);
    qtest::settle();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QRect shown = list->visualItemRect(list->item(r)).intersected(list->viewport()->rect());
        const QImage narrow_row = list->viewport()->grab(shown).toImage();
        QRect wide_rect = wide.visualItemRect(wide.item(r));
        wide_rect.setWidth(narrow_row.width());
        const QImage wide_row = wide.viewport()->grab(wide_rect).toImage();
        ASSERT_EQ(narrow_row.size(), wide_row.size());
        EXPECT_EQ(narrow_row, wide_row) << "row " << r << " is cut at the edge, with no \"…\" in place of its end";
    }
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

TEST_F(QtFrontTest, AMultiLineBoxSizedForItsLinesShowsItsWholeText) {
    auto* memo = as<QPlainTextEdit>("EDIT1");
    const int lines = 5;
    // A box the form sized for five lines of its font: the lines and the frame's edges.
    const int height = lines * memo->fontMetrics().height() + 2 * memo->frameWidth();
    d.control("EDIT1").move(10, 50, 300, height);
    d.control("EDIT1").set_text("一行目\r\n二行目\r\n三行目\r\n四行目\r\n五行目");
    qtest::settle();
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    EXPECT_LT(memo->cursorRect(end).bottom(), memo->viewport()->height()) << "the fifth line is cut";
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0) << "the first line is in sight";
}

TEST_F(QtFrontTest, ALabelBreaksItsCaptionAtItsBlanksIntoItsBox) {
    // A board's hint, two lines of its font high: its blanks carry the rest to the second line.
    const QString hint =
        QStringLiteral("* 左記のチェックを変更した場合、または掲示板に   入力した場合は、ＯＫボタンをどうぞ。");
    d.control("LABEL1").set_font(qv::Font{"ＭＳ ゴシック", 13});
    d.control("LABEL1").move(10, 220, 326, 28);
    d.control("LABEL1").set_caption(hint.toStdString());
    qtest::settle();
    auto* label = as<QLabel>("LABEL1");
    const QFontMetrics metrics(label->font());
    ASSERT_GT(metrics.horizontalAdvance(hint), label->width()) << "one line would be cut";
    ASSERT_LE(2 * metrics.height(), label->height() + metrics.leading() + 1) << "two lines fit the box";
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "the second line is cut";
    // The second line shows: ink below the first.
    const QImage shown = label->grab().toImage();
    int ink = 0;
    for (int y = metrics.height(); y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) ink += shown.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(ink, 50) << "nothing on the second line";
    const QRect first_line = metrics.boundingRect(QRect(0, 0, label->width(), label->height()), Qt::TextWordWrap,
                                                  hint.left(hint.indexOf(QStringLiteral("入力"))));
    EXPECT_EQ(first_line.height(), metrics.height()) << "all before the blanks stands on the first line";
}

TEST_F(QtFrontTest, WhatIsCommittedIntoAHalfWidthKatakanaFieldIsTakenAsThatMode) {
    d.form("MAINFORM").set_ime_mode(qv::ImeMode::HalfKatakana);
    auto* edit = as<QLineEdit>("EDIT4");
    qtest::click(edit);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("やまだ"));
    QCoreApplication::sendEvent(edit, &commit);
    EXPECT_EQ(d.text("EDIT4"), "ﾔﾏﾀﾞ");
    EXPECT_EQ(edit->text(), QStringLiteral("ﾔﾏﾀﾞ"));
    EXPECT_EQ(edit->cursorPosition(), 4);
}

// The input method follows the mode the program holds for the box with the focus: off, the keys reach
// the box as typed; on, the box takes what the input method commits. What the input method is told is
// the focused object's answer, asked through the application as the platform asks it.
TEST_F(QtFrontTest, TheInputMethodFollowsTheFormsModeInEveryKindOfBox) {
    // Counts the input method's questions whether a box takes it.
    struct Asks : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::InputMethodQuery &&
                (static_cast<QInputMethodQueryEvent*>(e)->queries() & Qt::ImEnabled))
                ++count;
            return false;
        }
    };
    const auto takes_input_method = [](QWidget* box) {
        const bool asked_directly = box->inputMethodQuery(Qt::ImEnabled).toBool();
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
        const bool asked_as_the_platform = query.value(Qt::ImEnabled).toBool();
        EXPECT_EQ(asked_directly, asked_as_the_platform);
        return asked_as_the_platform;
    };
    qv::Form& form = d.form("MAINFORM");
    for (const char* name : {"EDIT1", "EDIT2", "COMBO2"}) {
        SCOPED_TRACE(name);
        QWidget* box = widget(name);
        form.set_ime_mode(qv::ImeMode::Off);
        d.control(name).set_focus();
        qtest::settle();
        ASSERT_EQ(QGuiApplication::focusObject(), box);
        EXPECT_FALSE(takes_input_method(box)) << "off: the keys go to the box as typed";
        // A box made read-only and writable again by the program keeps to the mode.
        d.control(name).set_read_only(true);
        d.control(name).set_read_only(false);
        qtest::settle();
        EXPECT_FALSE(takes_input_method(box)) << "off after the box was made writable again";
        // The mode changed while the box has the focus: the input method asks again.
        Asks asks;
        box->installEventFilter(&asks);
        form.set_ime_mode(qv::ImeMode::Hiragana);
        box->removeEventFilter(&asks);
        EXPECT_GT(asks.count, 0) << "the input method is not asked again";
        EXPECT_TRUE(takes_input_method(box)) << "on: names and notes are typed through the input method";
        form.set_ime_mode(qv::ImeMode::Off);
        EXPECT_FALSE(takes_input_method(box));
        form.set_ime_mode(qv::ImeMode::NoControl);
        EXPECT_TRUE(takes_input_method(box)) << "no mode given: the input method works as it stands";
        d.control("BUTTON1").set_focus();
    }
    // A handler that sets the mode as its box takes the focus (a person's click on a value row).
    form.set_ime_mode(qv::ImeMode::Hiragana);
    app->hooks["EDIT1_SETFOCUS"] = [&](qv::Event&) { form.set_ime_mode(qv::ImeMode::Off); };
    qtest::click(widget("EDIT1"));
    ASSERT_EQ(QGuiApplication::focusObject(), widget("EDIT1"));
    EXPECT_FALSE(takes_input_method(widget("EDIT1")));
}

TEST_F(QtFrontTest, EveryWindowHasTheProgramsIconAndQtsDialogsSpeakJapanese) {
    EXPECT_FALSE(main->windowIcon().isNull());
    EXPECT_FALSE(main->windowIcon().pixmap(32).toImage().isNull());
    EXPECT_EQ(main->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    d.rt().load_form("form3");
    qv::FormWindow* sub = front->window(d.form("FORM3"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->windowIcon().cacheKey(), main->windowIcon().cacheKey());
    // Qt's own texts, as its file and print dialogs show them.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Print"));
}

// A dialog the script does not expect, shown from a handler that a real widget ran, fails the test
// and ends the program; it does not end the test process by crossing Qt's event loop.
void click_into_an_unexpected_dialog() {
    qv::TestDriver d;
    qv::QtFront front(d.rt());
    auto& app = d.start<qtest::Sample>();
    app.hooks["BUTTON1_ON"] = [&d](qv::Event&) { d.rt().msgbox("データがありません", "NO DATA"); };
    qtest::activate(front.window(d.form("MAINFORM")));
    qtest::click(front.widget(d.control("BUTTON1")));
    EXPECT_TRUE(d.ended());
}

TEST(QtFrontScriptTest, AnUnexpectedDialogFailsTheTestNotTheProcess) {
    EXPECT_NONFATAL_FAILURE(click_into_an_unexpected_dialog(), "unexpected message box titled \"NO DATA\"");
}

}  // namespace
