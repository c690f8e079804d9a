#pragma once
// Conversions between the form model's values and Qt's: colours, fonts and texts.
#include "runtime/colour.h"
#include "runtime/font.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

namespace qv {

inline QColor qcolor(Rgb c) { return QColor(c.r, c.g, c.b); }
inline QString qtext(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string model_text(const QString& text) { return text.toStdString(); }

// The font of a control or a drawing. The forms' sizes are character heights in dots: the captions
// the forms were laid out with fit their boxes only so (a 16 of eleven full-width characters in a
// 232-dot button), and the drawings measure text the same way.
QFont control_font(const Font& font);
QFont surface_font(const Font& font);

// Multi-line boxes hold CR LF in the model and a bare LF in the widget.
QString widget_lines(const std::string& model);
std::string model_lines(const QString& widget);
// Caret positions: the model counts characters (CR LF as two), the widget UTF-16 units (LF as one).
int widget_position(const std::string& model, int model_pos);
int model_position(const QString& widget, int widget_pos);

}  // namespace qv
