// The real dialogs, answered as a person would: the texts as the program gave them, the buttons'
// answers, Esc and Cancel, the input box's limits, the file and print dialogs.
#include "runtime/qt/qt_dialogs.h"
#include "runtime/qt/tests/qt_test_support.h"
#include "testsupport/scratch_folder.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <filesystem>
#include <fstream>

namespace {

// The whole text must match, mnemonic included, as in "いいえ(&N)". The first match in child order
// wins, and nullptr means that no button has the text.
QAbstractButton* button_with_text(QWidget* dialog, const QString& text) {
    for (auto* b : dialog->findChildren<QAbstractButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

// message_box() returns only after the answer, so the callback is set up before the call and looks
// at the cursor while the box is open. The two checks after the call compare the pointer over the
// box with the one left behind it.
TEST(QtDialogs, ADialogShowsTheOrdinaryPointerWhileTheProgramIsBusy) {
    qv::QtDialogs dialogs;
    QApplication::setOverrideCursor(Qt::WaitCursor);  // a handler's busy pointer
    // Starts as the busy shape, so a callback that never ran would fail the check for the arrow.
    Qt::CursorShape over_dialog = Qt::WaitCursor;
    qtest::answer_next_dialog([&](QWidget* w) {
        over_dialog = QApplication::overrideCursor()->shape();
        qtest::key(w, Qt::Key_Escape);
    });
    dialogs.message_box({.text = "x", .title = "t"});
    EXPECT_EQ(over_dialog, Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor)
        << "the busy pointer comes back after the answer";
    // Override cursors form an application-wide stack. This pops the one pushed above, which would
    // otherwise stay for the tests that follow.
    QApplication::restoreOverrideCursor();
}

// The callback copies what the open box shows into locals, and the checks on them run after the
// box has been answered.
TEST(QtDialogs, MessageBoxShowsTheTextAsWrittenAndAnswersByButton) {
    qv::QtDialogs dialogs;
    QString shown_text, title, default_text;
    QMessageBox::Icon icon{};
    qtest::answer_next_dialog([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        shown_text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        default_text = box->defaultButton()->text();
        button_with_text(box, QStringLiteral("いいえ(&N)"))->click();
    });
    // The CR LF is expected on the box as a single "\n", with the two blanks after it kept.
    // default_button counts from 1: of Yes, No and Cancel, 2 is No.
    qv::MessageRequest request{.text = "登録します。\r\n  よろしいですか？",
                               .title = "確認",
                               .buttons = qv::Buttons::YesNoCancel,
                               .icon = qv::Icon::Question,
                               .default_button = 2};
    EXPECT_EQ(dialogs.message_box(request), qv::Answer::No);
    EXPECT_EQ(shown_text, QStringLiteral("登録します。\n  よろしいですか？"));
    EXPECT_EQ(title, QStringLiteral("確認"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(default_text, QStringLiteral("いいえ(&N)"));

    // Esc answers Cancel where there is one, OK on a box with OK alone.
    struct Row {
        qv::Buttons buttons;
        qv::Answer on_esc;
    };
    // YesNoCancel stands beside OkCancel to show that Esc finds Cancel as the third button as well
    // as the second.
    for (Row row : {Row{qv::Buttons::OkCancel, qv::Answer::Cancel}, Row{qv::Buttons::Ok, qv::Answer::Ok},
                    Row{qv::Buttons::YesNoCancel, qv::Answer::Cancel}}) {
        qtest::answer_next_dialog([](QWidget* w) { qtest::key(w, Qt::Key_Escape); });
        EXPECT_EQ(dialogs.message_box({.text = "x", .title = "t", .buttons = row.buttons}), row.on_esc);
    }
    // Enter takes the default button.
    qtest::answer_next_dialog([](QWidget* w) { qtest::key(w, Qt::Key_Return, QStringLiteral("\r")); });
    // The default is the second button here, so Enter must give Cancel. An Enter that took the
    // first button would give OK and fail.
    EXPECT_EQ(dialogs.message_box({.text = "x", .title = "t", .buttons = qv::Buttons::OkCancel, .default_button = 2}),
              qv::Answer::Cancel);
}

// Covers the three kinds of result: a typed text cut to the limit, the cancel text, and an empty
// text that was accepted.
TEST(QtDialogs, InputBoxReturnsTheTextOrEscAndKeepsItsByteLimit) {
    qv::QtDialogs dialogs;
    QString prompt;
    QStringList buttons;
    qtest::answer_next_dialog([&](QWidget* w) {
        prompt = w->findChild<QLabel*>()->text();
        for (QAbstractButton* b : w->findChild<QDialogButtonBox*>()->buttons()) buttons << b->text();
        auto* edit = w->findChild<QLineEdit*>(QStringLiteral("qv_input_edit"));
        EXPECT_EQ(edit->text(), QStringLiteral("山田"));    // the proposal, selected
        // Each of these characters counts as 2 bytes against max_length, although it takes 3 in
        // UTF-8. A limit of 8 therefore keeps four of the six, "あいうえ". The typing must also
        // replace the selected "山田", whose 4 bytes would otherwise leave room for only two more
        // characters.
        qtest::type(edit, QStringLiteral("あいうえおか"));  // 12 bytes into a box of 8
        qtest::enter(edit);
    });
    EXPECT_EQ(dialogs.input_box({.prompt = "氏名を入力", .title = "入力", .default_text = "山田", .max_length = 8}),
              "あいうえ");
    EXPECT_EQ(prompt, QStringLiteral("氏名を入力"));
    // The order of the buttons in a QDialogButtonBox follows the platform's style, so the texts
    // are sorted before they are compared.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")})) << "the runtime's input box";

    // Esc, the Cancel button and the close box all give the single character ESC.
    using Answer = std::function<void(QWidget*)>;
    // The proposal "abc" is left in the edit each time, so a cancel that returned the edit's text
    // would be noticed.
    for (const Answer& cancel :
         {Answer([](QWidget* w) { qtest::key(w->findChild<QLineEdit*>(), Qt::Key_Escape); }),
          Answer([](QWidget* w) { w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); }),
          Answer([](QWidget* w) { w->close(); })}) {
        qtest::answer_next_dialog(cancel);
        EXPECT_EQ(dialogs.input_box({.prompt = "p", .title = "t", .default_text = "abc"}), qv::cancelled_text);
    }

    // A password box shows no typed characters; an empty answer is no cancel.
    QLineEdit::EchoMode echo{};
    qtest::answer_next_dialog([&](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        echo = edit->echoMode();
        // Cleared and then entered: the result must be "", which a caller can tell apart from
        // cancelled_text.
        edit->clear();
        qtest::enter(edit);
    });
    EXPECT_EQ(dialogs.input_box({.prompt = "p", .title = "t", .password = true}), "");
    EXPECT_EQ(echo, QLineEdit::Password);
}

// Runs the same request twice, accepted and then rejected, in a scratch folder that holds the
// proposed file.
TEST(QtDialogs, FileDialogReturnsThePathOrEsc) {
    namespace fs = std::filesystem;
    const qv::testsupport::ScratchFolder tmp("qt-dialogs");
    const fs::path& folder = tmp.path;
    std::ofstream(folder / "DATA") << "x";
    // A second file that the pattern "DATA" does not match, so the folder offers more than the
    // expected answer.
    std::ofstream(folder / "OTHER") << "x";

    qv::QtDialogs dialogs;
    qv::FileOpenRequest request{.title = "データファイルの選択",
                                .folder = folder.string(),
                                .file_name = "DATA",
                                .filter_description = "(DATA)",
                                .filter_pattern = "DATA"};
    QStringList filters;
    QString title;
    qtest::answer_next_dialog([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        title = dialog->windowTitle();
        // QFileDialog declares accept() protected while QDialog has it public, hence the cast. The
        // call is virtual and still runs the file dialog's own accept().
        static_cast<QDialog*>(dialog)->accept();  // Open on the proposed file
    });
    EXPECT_EQ(dialogs.open_file(request), (folder / "DATA").string());
    // The filter is the description, a blank and the pattern in parentheses: "(DATA)" and "DATA"
    // give "(DATA) (DATA)".
    EXPECT_EQ(filters, QStringList{QStringLiteral("(DATA) (DATA)")});
    EXPECT_EQ(title, QStringLiteral("データファイルの選択"));

    qtest::answer_next_dialog([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(dialogs.open_file(request), qv::cancelled_text);
}

// Choosing PDF and two copies must come back in the answer, and Esc must leave it not accepted.
TEST(QtDialogs, PrintDialogOffersThePdfPrinter) {
    qv::QtDialogs dialogs;
    QStringList offered;
    qtest::answer_next_dialog([&](QWidget* w) {
        auto* printers = w->findChild<QComboBox*>(QStringLiteral("qv_print_printer"));
        for (int i = 0; i < printers->count(); ++i) offered << printers->itemText(i);
        // Chosen by its text, because its place in the list may depend on the other printers
        // offered.
        printers->setCurrentIndex(printers->findText(QStringLiteral("PDF")));
        w->findChild<QSpinBox*>(QStringLiteral("qv_print_copies"))->setValue(2);
        button_with_text(w, QStringLiteral("OK"))->click();
    });
    qv::PrintDialogAnswer answer = dialogs.print_dialog({.title = "印刷"});
    EXPECT_TRUE(offered.contains(QStringLiteral("PDF")));
    EXPECT_TRUE(answer.accepted);
    EXPECT_EQ(answer.printer, "PDF");
    EXPECT_EQ(answer.copies, 2);

    qtest::answer_next_dialog([](QWidget* w) { qtest::key(w, Qt::Key_Escape); });
    EXPECT_FALSE(dialogs.print_dialog({.title = "印刷"}).accepted);
}

// Measures the label inside the open box for two texts, one that fits the screen and one that does
// not, and compares its width with that of the text's first line.
TEST(QtDialogs, AMessageBoxBreaksLinesOnlyWhereTheTextDoesUnlessALineIsWiderThanTheScreen) {
    qv::QtDialogs dialogs;
    struct Seen {
        int label_width = 0, line_width = 0, lines_shown = 0, box_width = 0;
    };
    // The returned callback keeps a reference to the caller's Seen, which must therefore outlive
    // the message_box() call that runs it.
    const auto look = [](Seen& seen) {
        return [&seen](QWidget* w) {
            qtest::settle();
            // The object name that Qt itself gives to the text label of a QMessageBox.
            auto* label = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            seen.label_width = label->width();
            // The width the first written line needs unwrapped, up to the first "\n". For a text
            // without a line end this is the whole text.
            seen.line_width = label->fontMetrics().horizontalAdvance(label->text().section(QLatin1Char('\n'), 0, 0));
            // Whole lines only: the integer division drops any height left over that is less than
            // a line.
            seen.lines_shown = label->height() / label->fontMetrics().lineSpacing();
            seen.box_width = w->width();
            qtest::key(w, Qt::Key_Escape);
        };
    };
    // A line well over half the screen (where Qt's own box wraps) stays whole: two lines as written.
    Seen one;
    qtest::answer_next_dialog(look(one));
    dialogs.message_box(
        {.text = "データベースを消去しました。バックアップのないデータは元に戻せません。消去されません。\r\n次へ",
         .title = "消去"});
    // A label at least as wide as the first line has no need to break it, so the two lines counted
    // next come from the text's own line end.
    EXPECT_GE(one.label_width, one.line_width);
    EXPECT_EQ(one.lines_shown, 2);
    // A line wider than the screen is wrapped to fit it.
    Seen wide;
    qtest::answer_next_dialog(look(wide));
    std::string over_the_screen;
    // A hundred times two full-width characters gives one line of 200 with no line end, so any
    // second line comes from wrapping.
    for (int i = 0; i < 100; ++i) over_the_screen += "消去";
    dialogs.message_box({.text = over_the_screen, .title = "長い行"});
    EXPECT_LT(wide.label_width, wide.line_width);
    EXPECT_GT(wide.lines_shown, 1);
    EXPECT_LE(wide.box_width, QApplication::primaryScreen()->availableGeometry().width());
}

// The prompt is much shorter than the title, so a box sized by its prompt alone would fail. The
// title is measured in the dialog's own font.
TEST(QtDialogs, TheInputBoxIsWideEnoughForItsTitle) {
    qv::QtDialogs dialogs;
    const std::string title = "パスワードを入力してください（マスタ・ファイルのコピーとデータベースの消去）";
    int width = 0, title_width = 0;
    qtest::answer_next_dialog([&](QWidget* w) {
        width = w->width();
        title_width = w->fontMetrics().horizontalAdvance(w->windowTitle());
        qtest::key(w->findChild<QLineEdit*>(), Qt::Key_Escape);
    });
    dialogs.input_box({.prompt = "パスワード", .title = title, .password = true});
    EXPECT_GT(width, title_width);
}

// The test puts no file into the folder, so accepting the proposed name meets nothing to
// overwrite.
TEST(QtDialogs, TheSaveDialogProposesFolderAndNameAndReturnsThePathOrEsc) {
    namespace fs = std::filesystem;
    const qv::testsupport::ScratchFolder tmp("qt-dialogs");
    const fs::path& folder = tmp.path;
    qv::QtDialogs dialogs;
    const qv::FileSaveRequest request{.title = "名前を付けて保存",
                                      .folder = folder.string(),
                                      .file_name = "menuhub_20240513_093005.pdf",
                                      .filter_description = "PDF",
                                      .filter_pattern = "*.pdf",
                                      .suffix = "pdf"};
    QString proposed;
    qtest::answer_next_dialog([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // The object name of the name field in Qt's own file dialog. A native dialog of the
        // platform would have no such child.
        proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        static_cast<QDialog*>(dialog)->accept();  // Save under the proposed name
    });
    // The proposed name already ends in ".pdf", so the suffix "pdf" must not be added a second
    // time.
    EXPECT_EQ(dialogs.save_file(request), (folder / "menuhub_20240513_093005.pdf").string());
    EXPECT_EQ(proposed, QStringLiteral("menuhub_20240513_093005.pdf"));

    qtest::answer_next_dialog([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(dialogs.save_file(request), qv::cancelled_text);
}

}  // namespace
