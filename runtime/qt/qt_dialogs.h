#pragma once
// The real dialogs: message boxes, the input box, the file-open dialog and the print dialog.
#include "runtime/dialogs.h"

#include <functional>

class QWidget;

namespace qv {

class QtDialogs : public Dialogs {
public:
    // The window a dialog belongs to: the owner form's window when the front knows it, else the
    // active window.
    void set_owner_lookup(std::function<QWidget*(Form*)> lookup) { owner_lookup_ = std::move(lookup); }
    // Runs before a dialog is made: the program's windows shown and hidden as the model holds them, so
    // that a window the program showed just before is not mapped over the dialog while it waits.
    void set_before_dialog(std::function<void()> hook) { before_dialog_ = std::move(hook); }

    Answer message_box(const MessageRequest& request) override;
    std::string input_box(const InputRequest& request) override;
    std::string open_file(const FileOpenRequest& request) override;
    std::string save_file(const FileSaveRequest& request) override;
    PrintDialogAnswer print_dialog(const PrintDialogRequest& request) override;

private:
    // The window a dialog belongs to, once the program's windows stand as the model holds them.
    QWidget* parent(Form* owner) const;

    std::function<QWidget*(Form*)> owner_lookup_;
    std::function<void()> before_dialog_;
};

}  // namespace qv
