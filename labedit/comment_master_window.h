#pragma once
// The comment master window (FORM3): lists the lines of KOME.DA, adds a line, changes the line picked
// with a click and deletes the one picked with a double click. It works on the file itself; closing it
// reloads COMMENT_MASTER, from which the report-comment window offers its phrases.
#include "labedit/labedit_context.h"
#include "runtime/module.h"

#include <filesystem>
#include <string>

namespace qv::labedit {

class CommentMasterWindow {
public:
    CommentMasterWindow(Module& module, LabeditContext& cx);

    void FORM3_START();
    void LIST2_CLICK();
    void LIST2_DBLCLICK();
    void BUTTON4_ON();
    void BUTTON5_ON();
    void EDIT16_SETFOCUS();

private:
    Runtime& rt() const { return cx_.rt(); }
    Form& window() const { return rt().form("FORM3"); }
    Control& ctl(const std::string& name) const { return window().control(name); }
    std::filesystem::path file() const;
    // LIST2 and COMMENT_MASTER from the file, in the list's format; nothing when the file is missing.
    void load_list();
    void add_line();
    void change_line();
    // A refused registration: the sound, then the message.
    void refuse(const std::string& text, const std::string& title);
    void end_registration();

    LabeditContext& cx_;
    int COMMENT_PICK_LINE = 0;
    int COMMENT_CHANGE_FLAG = 0;
};

}  // namespace qv::labedit
