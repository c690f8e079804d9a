// The board's note typed with the keyboard on a real X server through the Qt front: three lines with
// Enter between them, kept with ＯＫ, are the visit's memo lines in SIND2 in the order typed.
#include "sheetwork/tests/sheetwork_fixture.h"

#include "runtime/qt/qt_form_window.h"
#include "runtime/qt/qt_front.h"
#include "testsupport/qt/x_display.h"
#include "testsupport/required_environment.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTest>
#include <QWindow>

namespace sheetwork_test {
namespace {

// Types into the board's note in two steps. The outer test starts an X server and runs the child
// test on it with this variable set; the child builds the QApplication, opens the board by
// clicking a list row, types, and clicks the button that keeps the note. The text is then compared
// in three places: the runtime's control, the Qt widget and the stored record.
constexpr const char* kPartVariable = "QV_SHEETWORK_BOARD_PART";

TEST(BoardNote, LinesTypedWithEnterAreStoredInTheOrderTyped) {
    qtest::XDisplay server("1280x1024x24", false);
    // Without what the X server needs, the test is skipped rather than failed.
    if (!server.missing().empty()) QV_SKIP_MISSING_ENVIRONMENT(server.missing());
    EXPECT_TRUE(server.run("BoardNoteChild.*", {std::string(kPartVariable) + "=1"})) << "on " << server.name();
}

// A person's click at `point` of a widget, through the window system's path.
void click(QWidget* w, QPoint point) {
    // The event goes to the native window, so the widget's point is first mapped to window
    // coordinates. The loop afterwards lets the events that the click posted be handled before the
    // caller looks at the result.
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(w->window(), point));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Polled while the window is coming up, so each step may still be null: the form's window, then
// its native handle, and only then whether it is exposed.
bool shown(qv::QtFront& front, qv::Form& form) {
    qv::FormWindow* w = front.window(form);
    return w && w->windowHandle() && w->windowHandle()->isExposed();
}

TEST(BoardNoteChild, TypesThreeLinesAndKeepsThem) {
    // An ordinary run of all tests reaches this one too, without the variable, and must leave
    // before a QApplication is made.
    if (!std::getenv(kPartVariable)) GTEST_SKIP() << "runs inside the X server test";
    // QApplication keeps referring to argc and argv, so they are declared before it and outlive
    // it.
    int argc = 1;
    char program[] = "sheetwork_qt_tests";
    char* argv[] = {program, nullptr};
    QApplication app(argc, argv);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));  // as the programs run
    app.setQuitOnLastWindowClosed(false);

    Folder f;
    f.workplace({visit("2024/05/01"), visit("2024/05/02", "1", "田中花子")});
    Session s;
    // Declared after the session, so it is destroyed before the runtime it refers to.
    qv::QtFront front(s.d.rt());
    s.start(f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(front, s.d.form("MAINFORM")); }));

    auto* list = qobject_cast<QListWidget*>(front.widget(s.d.control("LIST1")));
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->count(), 1);
    click(list->viewport(), list->visualItemRect(list->item(0)).center());
    // The row's item data is its visit's record number, which finds the memo in SIND2 at the end.
    const long record = s.d.control("LIST1").item_data(0);
    qv::Form* board = s.d.rt().find_form("FORM3");
    ASSERT_TRUE(board && QTest::qWaitFor([&] { return shown(front, *board); })) << "the board is open";
    qv::FormWindow* window = front.window(*board);
    // Keys sent to the window reach the focused widget only while the window is active.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    auto* note = qobject_cast<QPlainTextEdit*>(front.widget(board->control("EDIT26")));
    ASSERT_NE(note, nullptr);
    click(note->viewport(), QPoint(5, 5));
    ASSERT_TRUE(board->control("EDIT26").has_focus());
    const char* const lines[] = {"AAA", "BBB", "CCC"};
    for (const char* line : lines) {
        // Compares pointers, not text: Enter precedes each line but the first, two in all.
        if (line != lines[0]) QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        for (const char* ch = line; *ch; ++ch) QTest::keyClick(window->windowHandle(), *ch);
    }
    EXPECT_EQ(s.d.text("FORM3.EDIT26"), "AAA\r\nBBB\r\nCCC");
    EXPECT_EQ(note->toPlainText().toStdString(), "AAA\nBBB\nCCC");

    QWidget* ok = front.widget(board->control("BUTTON16"));
    click(ok, ok->rect().center());
    ASSERT_FALSE(s.d.rt().find_form("FORM3")) << "the note kept, the board closed";
    const qv::Record memo = qv::RecordFile(f.file("SIND2"), qv::sind2::RECORD_LENGTH)
                                .read(static_cast<std::size_t>(record), qv::sind2::LAYOUT);
    for (std::size_t k = 1; k <= qv::sind2::MEMO_LINES; ++k)
        EXPECT_EQ(memo.get(qv::sind2::MEMO_LINE, k), k <= std::size(lines) ? lines[k - 1] : "") << "memo line " << k;
}

}  // namespace
}  // namespace sheetwork_test
