#pragma once
// A system printer (a CUPS queue), through QPrinter. Positions from the printable area's corner
// follow the printer's own hardware margins.
#include "runtime/qt/print_painter.h"

#include <QPrinter>
#include <memory>
#include <string>

namespace qv {

class SystemPrinter : public PainterPrinter {
public:
    SystemPrinter(std::string queue, int copies);
    ~SystemPrinter() override;

protected:
    QPagedPaintDevice* paint_device() const override { return printer_.get(); }
    DeviceGeometry device_begin(const DocumentSetup& setup) override;
    void device_end() override;
    void device_abort() override;
    void device_start_page() override;
    PrintFailure device_refused() const override;

private:
    std::string queue_;
    int copies_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace qv
