#pragma once
// A document that a printer could not begin or deliver, told as the person needs it: where the document
// was going (the print folder, or the printer's queue) and why. The PDF and system printers report every
// failure of their document so; a run tells it once.
#include "common/runtime_error.h"

#include <filesystem>
#include <string>

namespace qv {

class PrintFailure : public RuntimeError {
public:
    PrintFailure(int code, std::string destination, std::string cause);
    const std::string& destination() const noexcept { return destination_; }
    const std::string& cause() const noexcept { return cause_; }

private:
    std::string destination_;
    std::string cause_;
};

// Why a file of the print folder could not be made or written, for an errno value.
std::string print_folder_cause(int errno_value);

// The failure of the print folder `folder` for an errno value.
PrintFailure print_folder_failure(int errno_value, const std::filesystem::path& folder);

// The causes of a system printer's failures.
inline constexpr const char* kPrinterMissingCause = "プリンタが見つかりません。";
inline constexpr const char* kPrinterRefusedCause = "プリンタが印刷を受け付けません。";

}  // namespace qv
