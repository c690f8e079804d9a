/*
 * Writes each document into a hidden part file in the print folder and gives it its final name
 * only after painting, writing and syncing have succeeded. device_begin opens the file and sets a
 * QPdfWriter on it, the painter base class draws through that writer, and device_end finishes
 * painter, writer and file in that order, since each still needs the next one while it ends. An
 * empty, failed or aborted document goes through discard, which removes the part file.
 */
#include "runtime/qt/pdf_printer.h"

#include "common/file_io.h"
#include "common/runtime_error.h"
#include "runtime/print_failure.h"

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>

namespace qv {

namespace {

// A print file being written: "." + program + "_" + process + "_" + serial + ".pdf.part".
bool is_print_part(std::string_view name) { return name.starts_with(".") && name.ends_with(".pdf.part"); }

// What a program killed while printing left in the print folder.
void clear_stale_parts(const std::filesystem::path& folder) {
    const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) clear_stale_temporaries(dir.get(), is_print_part);
}

}  // namespace

qint64 PrintFile::writeData(const char* data, qint64 length) {
    errno = 0;
    const qint64 written = QFile::writeData(data, length);
    // Only the first failure is kept. A short write that set no errno is recorded as EIO, because
    // 0 would read as success.
    if (written != length && failed_errno_ == 0) failed_errno_ = errno != 0 ? errno : EIO;
    return written;
}

QPageLayout page_layout(const DocumentSetup& setup) {
    const QPageSize size(setup.paper == Paper::A4 ? QPageSize::A4 : QPageSize::JisB4);
    const auto orientation =
        setup.orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

PdfPrinter::PdfPrinter(PrintSettings settings) : settings_(std::move(settings)) {}

// Called here and not left to a base destructor, where virtual calls would no longer reach this
// class's overrides and its members would be gone.
PdfPrinter::~PdfPrinter() { abort_document(); }

DeviceGeometry PdfPrinter::device_begin(const DocumentSetup& setup) {
    std::error_code error;
    std::filesystem::create_directories(settings_.print_folder, error);
    if (error) throw print_folder_failure(error.value(), settings_.print_folder);
    clear_stale_parts(settings_.print_folder);
    // The first document of process 4711 in program reportone gets ".reportone_4711_1.pdf.part";
    // process and serial keep documents written at the same time apart, and the name's ends match
    // is_print_part.
    static std::atomic<int> serial{0};
    partial_ = settings_.print_folder / ("." + settings_.program + "_" + std::to_string(::getpid()) + "_" +
                                         std::to_string(++serial) + ".pdf.part");
    file_ = std::make_unique<PrintFile>(QString::fromStdString(partial_.string()));
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Saved before the reset, whose cleanup may change errno.
        const int e = errno;
        file_.reset();
        throw print_folder_failure(e != 0 ? e : EIO, settings_.print_folder);
    }
    hold_temporary(file_->handle());  // in use until it is published or removed
    writer_ = std::make_unique<QPdfWriter>(file_.get());
    writer_->setPageLayout(page_layout(setup));
    writer_->setResolution(static_cast<int>(kResolution));
    writer_->setTitle(QString::fromStdString(setup.name));
    writer_->setCreator(QStringLiteral("Quorvale"));
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &started_);

    DeviceGeometry geometry;
    geometry.dpi = kResolution;
    // 4.2 mm at 1200 dots per inch is 4.2 / 25.4 * 1200, about 198 dots from the left and top
    // edges.
    geometry.printable_left = geometry.printable_top = kPrintableMarginMm / 25.4 * kResolution;
    return geometry;
}

void PdfPrinter::discard() {
    writer_.reset();
    file_.reset();
    std::error_code ignored;
    std::filesystem::remove(partial_, ignored);
}

void PdfPrinter::device_end() {
    const bool painted = finish_painting();
    writer_.reset();  // writes the document's end into the file
    if (!painted) {
        discard();
        last_file_.clear();
        return;
    }
    // Published only once every byte is on the disk: a full disk is a failure the user sees, never a
    // damaged document called done.
    errno = 0;
    bool written = painter_ended_cleanly() && file_->failed_errno() == 0 && file_->error() == QFileDevice::NoError &&
                   file_->flush();
    written = written && ::fsync(file_->handle()) == 0;
    // The first failed write's errno takes precedence, since later calls may have overwritten the
    // global one; both are read before close can change them.
    const int e = file_->failed_errno() != 0 ? file_->failed_errno() : errno;
    file_->close();
    written = written && file_->error() == QFileDevice::NoError;
    if (!written) {
        discard();
        last_file_.clear();
        throw print_folder_failure(e != 0 ? e : ENOSPC, settings_.print_folder);
    }
    file_.reset();
    try {
        last_file_ = publish_pdf(partial_, settings_, started_);
    } catch (const RuntimeError& placing) {
        discard();
        last_file_.clear();
        throw PrintFailure(placing.code(), settings_.print_folder.string(),
                           std::string("文書を置けませんでした。(") + placing.what() + ")");
    }
}

PrintFailure PdfPrinter::device_refused() const { return print_folder_failure(EIO, settings_.print_folder); }

void PdfPrinter::device_abort() {
    finish_painting();
    discard();
}

}  // namespace qv
