#pragma once
// An operating-system input/output error as the application carries it: the system's error
// number (0 when there is none) and the text that names what went wrong; its kind, which the
// on-screen description selects on; and a background task that ended without its result.
//
// Thread contract: values; every function may run on any thread.
#include <cstdint>
#include <string>
#include <string_view>

#include "moriv/base/atomic_file.h"

namespace moriv::app {

struct IoError {
    int errno_value = 0;
    std::string text;  // the system's own words, possibly with a path
    bool operator==(const IoError&) const = default;
};

// The platform's standard categories that have words of their own; everything else is Other.
enum class IoErrorKind : std::uint8_t {
    NotFound,
    PermissionDenied,
    ReadOnly,
    TimedOut,
    StorageFull,
    Other,
};

inline constexpr std::size_t IO_ERROR_KIND_COUNT = 6;

IoErrorKind kind_of(const IoError& e);

// "not-found", "permission-denied", "read-only", "timed-out", "storage-full" or "other".
std::string_view kind_word(IoErrorKind kind);

// The system's text, for logs.
std::string display(const IoError& e);

// From an errno value: the text is strerror's.
IoError io_error_from_errno(int errno_value);

// A failed atomic write or whole-file read: its number and its own display text.
IoError io_error_from(const moriv::files::WriteError& e);
IoError io_error_from(const moriv::files::ReadError& e);

// A background task that ended without a result: its name ("load", "save", "settings
// save") and the runtime's words for why (the fault's message, or that it was cancelled).
struct TaskFailure {
    std::string task;
    std::string what;
    bool operator==(const TaskFailure&) const = default;
};

// "the save task failed: disk on fire", for logs.
std::string display(const TaskFailure& f);

}  // namespace moriv::app
