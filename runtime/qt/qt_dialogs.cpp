#include "runtime/qt/qt_dialogs.h"

#include "common/sjis_text.h"
#include "runtime/print_settings.h"
#include "runtime/qt/qt_style.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValidator>
#include <array>

namespace qv {

namespace {

// A window of the program that stays on top, shown: a dialog of the program belongs to it, or the window
// would cover the dialog that holds the program's keyboard.
QWidget* shown_on_top() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) return w;
    return nullptr;
}

// Runs a dialog with the ordinary pointer over it, even while the program's busy pointer shows: the
// person answers the dialog, so the pointer must not say "wait".
template <class D>
int exec_with_arrow(D& dialog) {
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = dialog.exec();
    QApplication::restoreOverrideCursor();
    return result;
}

// What a title bar takes besides its text: the icon and the close button, with their spacing.
constexpr int kTitleBarButtonsRoom = 120;

struct ButtonRow {
    QMessageBox::StandardButton button;
    Answer answer;
    const char* label;
};

constexpr ButtonRow kOk{QMessageBox::Ok, Answer::Ok, "OK"};
constexpr ButtonRow kCancel{QMessageBox::Cancel, Answer::Cancel, "キャンセル"};
constexpr ButtonRow kYes{QMessageBox::Yes, Answer::Yes, "はい(&Y)"};
constexpr ButtonRow kNo{QMessageBox::No, Answer::No, "いいえ(&N)"};

std::vector<ButtonRow> button_rows(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok: return {kOk};
    case Buttons::OkCancel: return {kOk, kCancel};
    case Buttons::YesNo: return {kYes, kNo};
    case Buttons::YesNoCancel: return {kYes, kNo, kCancel};
    }
    return {kOk};
}

QMessageBox::Icon message_icon(Icon icon) {
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The form runtime's input box writes its Cancel in half-width kana, unlike the message boxes.
constexpr const char* kInputBoxCancel = "ｷｬﾝｾﾙ";

void label_buttons(QDialogButtonBox* box, const char* cancel = kCancel.label) {
    if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) ok->setText(QString::fromUtf8(kOk.label));
    if (QPushButton* button = box->button(QDialogButtonBox::Cancel)) button->setText(QString::fromUtf8(cancel));
}

// The input box takes as many bytes as the stored field has (a full-width character is two).
class ByteLimit : public QValidator {
public:
    ByteLimit(int max_bytes, QObject* parent) : QValidator(parent), max_(max_bytes) {}
    State validate(QString& input, int&) const override {
        return max_ <= 0 || sjis_width(model_text(input)) <= max_ ? Acceptable : Invalid;
    }

private:
    int max_;
};

// A message box breaks its lines where the text breaks them, as the Windows message box did; only a
// line wider than the screen is wrapped. Qt's own box wraps at half the screen, anywhere within a
// Japanese sentence, which has no blanks to wrap at; it sizes itself to at least its text label's
// minimum width, so the label asks for its longest line.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override {
        ask_for_whole_lines();
        QMessageBox::showEvent(e);  // Qt sizes the box here ...
        widen();
    }
    bool event(QEvent* e) override {
        const bool taken = QMessageBox::event(e);  // ... and again on every layout request
        if (e->type() == QEvent::LayoutRequest) widen();
        return taken;
    }

private:
    QLabel* text_label() const { return findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); }

    void ask_for_whole_lines() {
        QLabel* label = text_label();
        if (!label) return;
        const QScreen* shown_on = screen();
        const int room = (shown_on ? shown_on->availableGeometry().width() : 1024) - kMessageBoxChrome;
        const QRect lines =
            label->fontMetrics().boundingRect(QRect(0, 0, kUnbounded, kUnbounded), Qt::TextExpandTabs, label->text());
        label->setMinimumWidth(lines.width() <= room ? lines.width() : 0);
    }

    // Qt caps a box at 1000 dots on a wide screen; a line up to the screen's width still stays whole.
    void widen() {
        QLabel* label = text_label();
        if (!label || label->width() >= label->minimumWidth()) return;
        const int width = this->width() + label->minimumWidth() - label->width();
        layout()->activate();
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : this->height();
        setFixedSize(width, height);
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);  // as Qt's own sizing does
    }

    static constexpr int kMessageBoxChrome = 120;  // icon, margins and the window frame
    static constexpr int kUnbounded = 1 << 20;
};

}  // namespace

QWidget* QtDialogs::parent(Form* owner) const {
    if (before_dialog_) before_dialog_();
    QWidget* w = owner && owner_lookup_ ? owner_lookup_(owner) : nullptr;
    if (!w) w = QApplication::activeWindow();
    if (w && (w->windowFlags() & Qt::WindowStaysOnTopHint)) return w;
    QWidget* on_top = shown_on_top();
    return on_top ? on_top : w;
}

Answer QtDialogs::message_box(const MessageRequest& request) {
    MessageBox box(parent(request.owner));
    box.setWindowTitle(qtext(request.title));
    box.setTextFormat(Qt::PlainText);  // blanks and line breaks as the program wrote them
    box.setText(widget_lines(request.text));
    box.setIcon(message_icon(request.icon));
    auto rows = button_rows(request.buttons);
    std::vector<QAbstractButton*> buttons;
    for (const auto& row : rows) {
        QPushButton* b = box.addButton(row.button);
        b->setText(QString::fromUtf8(row.label));
        buttons.push_back(b);
    }
    int index = std::clamp(request.default_button, 1, static_cast<int>(rows.size())) - 1;
    box.setDefaultButton(static_cast<QPushButton*>(buttons[index]));
    exec_with_arrow(box);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (box.clickedButton() == buttons[i]) return rows[i].answer;
    return esc_answer(request.buttons);  // closed without a button
}

std::string QtDialogs::input_box(const InputRequest& request) {
    QDialog dialog(parent(request.owner));
    dialog.setWindowTitle(qtext(request.title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* prompt = new QLabel(widget_lines(request.prompt), &dialog);
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(QStringLiteral("qv_input_edit"));
    if (request.password) edit->setEchoMode(QLineEdit::Password);
    edit->setValidator(new ByteLimit(request.max_length, edit));
    std::string proposal =
        request.max_length > 0 ? sjis_left(request.default_text, request.max_length) : request.default_text;
    edit->setText(qtext(proposal));
    edit->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    label_buttons(buttons, kInputBoxCancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(prompt);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    // Wide enough for its title, which the window manager would otherwise cut ("パスワードの入…").
    const int title_room = dialog.fontMetrics().horizontalAdvance(qtext(request.title)) + kTitleBarButtonsRoom;
    dialog.setMinimumWidth(std::max(360, title_room));
    // Cancel, Esc and the close box all reject.
    if (exec_with_arrow(dialog) != QDialog::Accepted) return cancelled_text;
    return model_text(edit->text());
}

std::string QtDialogs::open_file(const FileOpenRequest& request) {
    QFileDialog dialog(parent(request.owner), qtext(request.title), qtext(request.folder));
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // the filter and folder as given, on every desktop
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.filter_pattern.empty())
        dialog.setNameFilter(qtext(request.filter_description + " (" + request.filter_pattern + ")"));
    if (!request.file_name.empty()) dialog.selectFile(qtext(request.file_name));
    if (exec_with_arrow(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return cancelled_text;
    return model_text(dialog.selectedFiles().first());
}

std::string QtDialogs::save_file(const FileSaveRequest& request) {
    QFileDialog dialog(parent(request.owner), qtext(request.title), qtext(request.folder));
    dialog.setObjectName(QStringLiteral("qv_save_dialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);  // asks before replacing a file
    if (!request.filter_pattern.empty())
        dialog.setNameFilter(qtext(request.filter_description + " (" + request.filter_pattern + ")"));
    if (!request.suffix.empty()) dialog.setDefaultSuffix(qtext(request.suffix));
    if (!request.file_name.empty()) dialog.selectFile(qtext(request.file_name));
    if (exec_with_arrow(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return cancelled_text;
    return model_text(dialog.selectedFiles().first());
}

PrintDialogAnswer QtDialogs::print_dialog(const PrintDialogRequest& request) {
    QDialog dialog(parent(nullptr));
    dialog.setWindowTitle(request.title.empty() ? QStringLiteral("印刷") : qtext(request.title));
    auto* form = new QFormLayout(&dialog);
    auto* printers = new QComboBox(&dialog);
    printers->setObjectName(QStringLiteral("qv_print_printer"));
    // The system's queues, and the PDF printer that writes into the print folder.
    for (const QString& name : QPrinterInfo::availablePrinterNames()) printers->addItem(name, name);
    printers->addItem(QStringLiteral("PDF"), QString::fromUtf8(kPdfPrinterName.data(), kPdfPrinterName.size()));
    int preferred = printers->findData(QPrinterInfo::defaultPrinterName());
    printers->setCurrentIndex(preferred >= 0 ? preferred : printers->count() - 1);
    auto* copies = new QSpinBox(&dialog);
    copies->setObjectName(QStringLiteral("qv_print_copies"));
    copies->setRange(1, 99);
    copies->setValue(std::clamp(request.copies, 1, 99));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    label_buttons(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(QStringLiteral("プリンタ名"), printers);
    form->addRow(QStringLiteral("部数"), copies);
    form->addRow(buttons);
    PrintDialogAnswer answer;
    answer.copies = request.copies;
    if (exec_with_arrow(dialog) != QDialog::Accepted) return answer;
    answer.accepted = true;
    answer.printer = model_text(printers->currentData().toString());
    answer.copies = copies->value();
    return answer;
}

}  // namespace qv
