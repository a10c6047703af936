/*
 * Words the engine library's download, manifest and install errors from the catalogue. Each
 * function visits its variant and maps every alternative to one message id, passing along the
 * detail the alternative holds. An install error that wraps a download or manifest error is handed
 * to that function, and system errors are first converted by io_error_of and worded by io_error,
 * so the same cause reads alike at each level.
 */
#include "i18n/describe_install.h"

#include <system_error>

#include "moriv/base/overloaded.h"

#include "i18n/describe_io.h"
#include "i18n/i18n.h"

namespace moriv::app::i18n::describe {

namespace de = moriv::engine::download_error;
namespace me = moriv::engine::manifest::manifest_error;
namespace ie = moriv::engine::install_error;

IoError io_error_of(const moriv::engine::IoError& e) {
    // Only a system error's number means anything to the kind of an IoError; a generic
    // error condition has the same numbers.
    const bool numbered = e.code && (e.code.category() == std::system_category() ||
                                     e.code.category() == std::generic_category());
    // An error code of zero, or one from another category, becomes number 0, so the text decides
    // the wording. Otherwise a library's private code 2 would pass for ENOENT, which is 2 on
    // Linux.
    return IoError{numbered ? e.code.value() : 0, e.message};
}

std::string download_error(const moriv::engine::DownloadError& e) {
    return std::visit(
        moriv::overloaded{
            [](const de::Http& h) {
                return tr("errors-download-http", {{"message", h.message}});
            },
            [](const de::Io& io) {
                // Two steps: the inner message is worded first, then set as an argument into the
                // download sentence.
                return tr("errors-download-io", {{"message", io_error(io_error_of(io.error))}});
            },
            [](const de::Checksum&) { return tr("errors-download-checksum"); },
            [](const de::Canceled&) { return tr("errors-download-canceled"); },
            [](const de::TooLong&) { return tr("errors-download-too-long"); },
            [](const de::Stalled&) { return tr("errors-download-stalled"); },
        },
        e);
}

std::string manifest_error(const moriv::engine::manifest::ManifestError& e) {
    return std::visit(
        moriv::overloaded{
            [](const me::SignatureEncoding& s) {
                return tr("errors-manifest-signature-encoding", {{"message", s.message}});
            },
            [](const me::SignatureMismatch&) { return tr("errors-manifest-signature-mismatch"); },
            [](const me::Json& j) {
                return tr("errors-manifest-json", {{"message", j.message}});
            },
            [](const me::Version& v) {
                // The version is turned into digits here, so the message receives it as a string
                // argument.
                return tr("errors-manifest-version", {{"version", std::to_string(v.version)}});
            },
            [](const me::Url& u) {
                return tr("errors-manifest-url", {{"url", u.url}});
            },
        },
        e);
}

std::string install_error(const moriv::engine::InstallError& e) {
    // Download and manifest errors return their own sentence with no install wording around it. As
    // in the other two visits, an alternative without a handler fails to compile.
    return std::visit(
        moriv::overloaded{
            [](const ie::Download& d) { return download_error(d.error); },
            [](const ie::Manifest& m) { return manifest_error(m.error); },
            [](const ie::Io& io) {
                // Same inner wording as a download's system error, but under a different id, so
                // the surrounding sentence can name the install step.
                return tr("errors-install-io", {{"message", io_error(io_error_of(io.error))}});
            },
            [](const ie::Zip& z) {
                return tr("errors-install-zip", {{"message", z.message}});
            },
            [](const ie::NoExecutable& n) {
                return tr("errors-install-no-executable", {{"name", n.name}});
            },
            [](const ie::Http& h) {
                return tr("errors-install-http", {{"message", h.message}});
            },
            [](const ie::UnsafeName& u) {
                return tr("errors-install-unsafe-name", {{"name", u.name}});
            },
            [](const ie::TooLarge&) { return tr("errors-install-too-large"); },
        },
        e);
}

}  // namespace moriv::app::i18n::describe
