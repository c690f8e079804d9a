/*
 * Maps the dialog enums to fixed words and picks a dismissed box's answer, using stateless
 * switches.
 */
#include "runtime/dialogs.h"

namespace qv {

const char* answer_name(Answer a) {
    switch (a) {
    case Answer::Ok: return "OK";
    case Answer::Cancel: return "Cancel";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // when a new one lacks a case.
    return "?";
}

Answer esc_answer(Buttons b) {
    switch (b) {
    case Buttons::Ok: return Answer::Ok;
    // With no Cancel button here, dismissal still yields an answer the box offers.
    case Buttons::YesNo: return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel: return Answer::Cancel;
    }
    return Answer::Cancel;
}

const char* buttons_name(Buttons b) {
    switch (b) {
    case Buttons::Ok: return "OK";
    case Buttons::OkCancel: return "OK/Cancel";
    case Buttons::YesNo: return "Yes/No";
    case Buttons::YesNoCancel: return "Yes/No/Cancel";
    }
    return "?";
}

const char* icon_name(Icon i) {
    switch (i) {
    case Icon::None: return "none";
    case Icon::Information: return "information";
    case Icon::Exclamation: return "exclamation";
    case Icon::Question: return "question";
    case Icon::Critical: return "critical";
    }
    return "?";
}

}  // namespace qv
