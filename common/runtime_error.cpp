/*
 * Sorts errno values into the few numbers of err and throws them as a RuntimeError, whose text is
 * the caller's words followed by the system's own message.
 */
#include "common/runtime_error.h"

#include <cerrno>
#include <cstring>

namespace qv {

int error_code_from_errno(int e) noexcept {
    switch (e) {
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    // Compiled only where the two values differ, since a repeated case label does not compile.
    case EWOULDBLOCK:
#endif
    case EBUSY:
    case ETXTBSY:
    case EDEADLK: return err::access_refused;
    case EACCES:
    case EPERM:
    case EROFS: return err::permission_denied;
    case ENOENT: return err::file_not_found;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return err::path_not_found;
    case EISDIR:
    case EBADF:
    case EINVAL: return err::bad_file_mode;
    default: return err::system_call;  // EIO, ENETDOWN, ESTALE, EHOSTDOWN, ...: the share or the system failed
    }
}

void throw_errno(int e, const std::string& what) {
    throw RuntimeError(error_code_from_errno(e), what + ": " + std::strerror(e));
}

}  // namespace qv
