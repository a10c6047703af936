/*
 * Words a file-system error by the kind that kind_of assigns it, or by its own text when the kind
 * is Other.
 */
#include "i18n/describe_io.h"

#include "i18n/i18n.h"

namespace moriv::app::i18n::describe {

std::string io_error(const IoError& e) {
    const IoErrorKind kind = kind_of(e);
    switch (kind) {
        case IoErrorKind::NotFound:
        case IoErrorKind::PermissionDenied:
        case IoErrorKind::ReadOnly:
        case IoErrorKind::TimedOut:
        case IoErrorKind::StorageFull:
            return tr("errors-io", {{"kind", std::string(kind_word(kind))}});
        // Listed in place of a default, so compilers that check enum switches can point out a
        // newly added kind.
        case IoErrorKind::Other:
            break;
    }
    std::string text = e.text;
    if (!text.empty() && text.back() == ')') {
        if (auto at = text.rfind(" (os error "); at != std::string::npos)
            text.erase(at);
    }
    return text;
}

}  // namespace moriv::app::i18n::describe
