#pragma once
// The dialogs a program shows. The front shows real ones; tests answer them from a script.
#include <string>

namespace qv {

class Form;

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Exclamation, Question, Critical };
enum class Answer { Ok, Cancel, Yes, No };

const char* answer_name(Answer answer);
// What Esc (or the close box) answers for these buttons: OK, No, or Cancel.
Answer esc_answer(Buttons buttons);
const char* buttons_name(Buttons buttons);
const char* icon_name(Icon icon);

// What an input box or file dialog returns when it is cancelled (Cancel, Esc, the close box).
inline const std::string cancelled_text = "\x1b";
inline bool is_cancelled(const std::string& answer) { return answer == cancelled_text; }

struct MessageRequest {
    std::string text;  // lines joined by CR LF; blanks are significant
    std::string title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::Information;
    int default_button = 1;  // 1 = the first button
    Form* owner = nullptr;
};

struct InputRequest {
    std::string prompt;
    std::string title;
    std::string default_text;
    int max_length = 64;    // bytes the box takes (a full-width character is two)
    bool password = false;  // shows no typed characters
    Form* owner = nullptr;
};

struct FileOpenRequest {
    std::string title;
    std::string folder;              // initial folder
    std::string file_name;           // proposed name
    std::string filter_description;  // "(DATA)"
    std::string filter_pattern;      // "DATA", "*.DA"
    Form* owner = nullptr;
};

struct FileSaveRequest {
    std::string title;
    std::string folder;              // initial folder
    std::string file_name;           // proposed name
    std::string filter_description;  // "PDF"
    std::string filter_pattern;      // "*.pdf"
    std::string suffix;              // added to a name typed without one ("pdf")
    Form* owner = nullptr;
};

struct PrintDialogRequest {
    std::string title;
    int copies = 1;
};

struct PrintDialogAnswer {
    bool accepted = false;
    std::string printer;  // "" the default printer setting, "PDF" the PDF printer, else a queue name
    int copies = 1;
    std::string pdf_file;  // the PDF choice's file, chosen in a save dialog; "" = a name in the print folder
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer message_box(const MessageRequest& request) = 0;
    // The text typed, or cancelled_text.
    virtual std::string input_box(const InputRequest& request) = 0;
    // The chosen file's full path, or cancelled_text.
    virtual std::string open_file(const FileOpenRequest& request) = 0;
    // The file to write, or cancelled_text. Replacing an existing file is confirmed in the dialog.
    virtual std::string save_file(const FileSaveRequest& request) = 0;
    virtual PrintDialogAnswer print_dialog(const PrintDialogRequest& request) = 0;
};

}  // namespace qv
