/*
 * Words a failed print for the person: an errno value selects the cause, and the exception carries
 * destination and cause both separately and joined in its message.
 */
#include "runtime/print_failure.h"

#include <cerrno>
#include <cstring>

namespace qv {

// The base class is initialised first, so the message is built before the two strings are moved
// from.
PrintFailure::PrintFailure(int code, std::string destination, std::string cause)
    : RuntimeError(code, destination + ": " + cause), destination_(std::move(destination)), cause_(std::move(cause)) {}

std::string print_folder_cause(int e) {
    switch (e) {
    case EROFS: return "読み取り専用のドライブです。";
    case EACCES:
    case EPERM: return "書き込みが許可されていません。";
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "ドライブに空きがありません。";
    case ENOENT:
    case ENOTDIR: return "フォルダがありません。";
    default: return std::string("システムエラー (") + std::strerror(e) + ")";
    }
}

PrintFailure print_folder_failure(int e, const std::filesystem::path& folder) {
    return PrintFailure(error_code_from_errno(e), folder.string(), print_folder_cause(e));
}

}  // namespace qv
