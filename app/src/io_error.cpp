/*
 * Turns operating-system error numbers and failed file reads or writes into one IoError value,
 * sorts such values into a few kinds by number alone, and words them for logs. The conversions
 * take the number and build the text at once, so an IoError does not depend on the error it came
 * from.
 */
#include "io_error.h"

#include <cerrno>
#include <cstring>

namespace moriv::app {

IoErrorKind kind_of(const IoError& e) {
    switch (e.errno_value) {
        case ENOENT:
            return IoErrorKind::NotFound;
        case EACCES:
        case EPERM:
            return IoErrorKind::PermissionDenied;
        case EROFS:
            return IoErrorKind::ReadOnly;
        case ETIMEDOUT:
            return IoErrorKind::TimedOut;
        case ENOSPC:
        case EDQUOT:
            return IoErrorKind::StorageFull;
        // An errno_value of 0, which means there is no system number, also ends up here.
        default:  // errno values are an open set of ints, not an enumeration
            return IoErrorKind::Other;
    }
}

std::string_view kind_word(IoErrorKind kind) {
    switch (kind) {
        case IoErrorKind::NotFound:
            return "not-found";
        case IoErrorKind::PermissionDenied:
            return "permission-denied";
        case IoErrorKind::ReadOnly:
            return "read-only";
        case IoErrorKind::TimedOut:
            return "timed-out";
        case IoErrorKind::StorageFull:
            return "storage-full";
        case IoErrorKind::Other:
            return "other";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer; each
    // named kind returns above.
    return "other";
}

std::string display(const IoError& e) {
    return e.text;
}

IoError io_error_from_errno(int errno_value) {
    return IoError{errno_value, std::strerror(errno_value)};
}

IoError io_error_from(const moriv::files::WriteError& e) {
    return IoError{e.errno_value, moriv::files::display(e)};
}

IoError io_error_from(const moriv::files::ReadError& e) {
    return IoError{e.errno_value, moriv::files::display(e)};
}

std::string display(const TaskFailure& f) {
    return "the " + f.task + " task failed: " + f.what;
}

}  // namespace moriv::app
