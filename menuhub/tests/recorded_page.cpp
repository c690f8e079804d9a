#include "menuhub/tests/recorded_page.h"

#include "runtime/recording_printer.h"

#include <cmath>

namespace qv::menuhub::test {

const PageText* RecordedPage::text_at(double x, double y) const {
    for (const PageText& t : texts)
        if (std::abs(t.x - x) < 0.01 && std::abs(t.y - y) < 0.01) return &t;
    return nullptr;
}

bool RecordedPage::has_line(double x1, double y1, double x2, double y2, double width) const {
    for (const PageLine& l : lines)
        if (l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2 && l.width == width && !l.white) return true;
    return false;
}

std::shared_ptr<Printer> make_recording_printer() { return std::make_shared<RecordingPrinter>(); }

RecordedPage recorded(const Printer& printer) {
    const auto& recording = dynamic_cast<const RecordingPrinter&>(printer);
    RecordedPage page;
    page.documents = static_cast<int>(recording.documents().size());
    if (page.documents == 0) return page;
    const RecordedDocument& document = recording.document();
    page.pages = static_cast<int>(document.pages.size());
    page.ended = document.ended;
    page.name = document.setup.name;
    page.a4_portrait = document.setup.paper == Paper::A4 && document.setup.orientation == Orientation::Portrait &&
                       document.setup.unit == PageUnit::Inch100;
    if (page.pages == 0) return page;
    for (const RecordedText* t : recording.texts(1)) page.texts.push_back({t->x, t->y, t->points, t->text, t->bold});
    for (const RecordedLine* l : recording.lines(1))
        page.lines.push_back({l->x1, l->y1, l->x2, l->y2, l->width, l->colour == kWhite});
    for (const RecordedBox* b : recording.boxes(1)) {
        const Rgb fill = b->fill.value_or(kWhite);
        page.boxes.push_back({b->x1, b->y1, b->x2, b->y2, b->fill.has_value(), fill.r, fill.g, fill.b});
    }
    for (const RecordedBitmap* b : recording.bitmaps(1))
        page.bitmaps.push_back(
            {b->x, b->y, b->width, b->height, b->source.x, b->source.y, b->source.width, b->source.height});
    return page;
}

}  // namespace qv::menuhub::test
