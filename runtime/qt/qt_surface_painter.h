#pragma once
// Paints a form's drawing surface (its display list) with a QPainter.
#include "runtime/surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>

class QPainter;

namespace qv {

class SurfacePainter {
public:
    // Bitmaps named by a relative path are looked up in `image_folder` (the program folder).
    explicit SurfacePainter(std::string image_folder = {}) : folder_(std::move(image_folder)) {}
    // A copy's last font would point into the fonts of the painter it was copied from.
    SurfacePainter(const SurfacePainter&) = delete;
    SurfacePainter& operator=(const SurfacePainter&) = delete;
    // Paints the entries that may reach into `exposed` (none passed over that does).
    void paint(QPainter& painter, const Surface& surface, const QRect& exposed);
    // What `op` covers when painted, within `whole` (the painted area: what a clear covers).
    QRect area(const DrawOp& op, const QRect& whole) const;

private:
    // A font of the surface as Qt draws it, with the areas of the texts drawn in it (placed at (0, 0)): a
    // form draws in a few fonts, and its notes and a scan's caption and counts again and again.
    struct FontInUse {
        Font font;
        QFont qt;
        QFontMetrics metrics;
        std::unordered_map<std::string, QRect> areas;
    };
    FontInUse& in_use(const Font& font) const;
    QRect text_area(const DrawOp& op) const;
    const QImage& image(const std::string& name);

    std::string folder_;
    std::map<std::string, QImage> images_;  // a missing image is kept as a null one, tried once
    mutable std::deque<FontInUse> fonts_;
    mutable FontInUse* last_font_ = nullptr;
};

}  // namespace qv
