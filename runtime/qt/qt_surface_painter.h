#pragma once
// Paints a form's drawing surface (its display list) with a QPainter.
#include "runtime/surface.h"

#include <QImage>
#include <QString>
#include <map>
#include <string>

class QPainter;

namespace qv {

class SurfacePainter {
public:
    // Bitmaps named by a relative path are looked up in `image_folder` (the program folder).
    explicit SurfacePainter(std::string image_folder = {}) : folder_(std::move(image_folder)) {}
    void paint(QPainter& painter, const Surface& surface);

private:
    const QImage& image(const std::string& name);

    std::string folder_;
    std::map<std::string, QImage> images_;  // a missing image is kept as a null one, tried once
};

}  // namespace qv
