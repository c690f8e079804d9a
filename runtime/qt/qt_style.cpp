/*
 * Turns the model's fonts into pixel-sized Qt fonts and its texts into the widget's and back; a
 * caret position is converted by converting the text before it and measuring the result.
 */
#include "runtime/qt/qt_style.h"

#include "runtime/print_fonts.h"
#include "runtime/text_metrics.h"

namespace qv {

namespace {
QFont base_font(const Font& font) {
    // The faces the forms name map to the installed IPA fonts, as the printed pages do.
    QFont f(QString::fromStdString(font_face(font.face).family));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStyleStrategy(QFont::PreferMatch);
    return f;
}
}  // namespace

QFont control_font(const Font& font) {
    QFont f = base_font(font);
    f.setPixelSize(font.size > 0 ? static_cast<int>(font.size + 0.5) : 12);
    return f;
}

QFont surface_font(const Font& font) { return control_font(font); }

QString widget_lines(const std::string& model) {
    QString s = qtext(model);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

std::string model_lines(const QString& widget) {
    QString s = widget;
    // Expects bare LFs: a CR LF already there would become CR CR LF.
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return model_text(s);
}

int widget_position(const std::string& model, int model_pos) {
    // In "a", CR, LF, "b", position 3 gives the prefix "a", CR, LF, which shrinks to 2 units.
    std::string prefix = model.substr(0, utf8_offset(model, model_pos));
    return static_cast<int>(widget_lines(prefix).size());
}

int model_position(const QString& widget, int widget_pos) { return utf8_length(model_lines(widget.left(widget_pos))); }

}  // namespace qv
