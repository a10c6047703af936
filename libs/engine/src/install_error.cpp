/*
 * Turns install errors into one line of text and checks the names that a catalogue supplies before
 * they become file names. The checks build on each other: check_safe_name holds the rules for a
 * single path part, and the engine and model checks add their own refusals on top. Each check
 * returns a copy of the accepted name or an UnsafeName error that carries the refused one.
 */
#include "moriv/engine/install_error.h"

namespace moriv::engine::install {

// std::visit needs an overload for every alternative of the error, so a new kind must get its
// wording here.
std::string fmt_install_error(const InstallError& e) {
    struct Text {
        std::string operator()(const install_error::Download& d) const {
            return engine::display(d.error);
        }

        std::string operator()(const install_error::Manifest& m) const {
            return manifest::display(m.error);
        }

        std::string operator()(const install_error::Io& io) const { return io.error.message; }

        std::string operator()(const install_error::Zip& z) const { return "zip: " + z.message; }

        std::string operator()(const install_error::NoExecutable& n) const {
            return "archive has no executable named " + n.name;
        }

        std::string operator()(const install_error::Http& h) const { return "http " + h.message; }

        std::string operator()(const install_error::UnsafeName& u) const {
            return "unsafe asset name " + u.name;
        }

        std::string operator()(const install_error::TooLarge& t) const {
            return "answer larger than " + std::to_string(t.limit) + " bytes";
        }
    };

    return std::visit(Text{}, e);
}

namespace {

Failure<InstallError> unsafe(std::string_view name) {
    return fail(InstallError(install_error::UnsafeName{std::string(name)}));
}

bool ends_with(std::string_view s, std::string_view tail) {
    // The size test comes first because the unsigned subtraction would wrap for a tail longer than
    // the text, and substr would then throw.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

Result<std::string, InstallError> check_safe_name(std::string_view name) {
    // Refusing the empty name here also makes the read of name[0] below valid.
    if (name.empty() || name == "." || name == "..")
        return unsafe(name);
    // Both separators are refused on every system. A null byte is refused because C file calls
    // would end the name there.
    for (const char c : name)
        if (c == '/' || c == '\\' || c == '\0')
            return unsafe(name);
    // A drive prefix ("C:", "C:x") would leave the folder on Windows; it is refused on every
    // system so that a catalogue means the same everywhere.
    const bool letter = (name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z');
    if (name.size() >= 2 && letter && name[1] == ':')
        return unsafe(name);
    return std::string(name);
}

Result<std::string, InstallError> check_file_name(std::string_view name) {
    MORIV_TRY(check_safe_name(name));
    for (const auto reserved : RESERVED_ENGINE_NAMES)
        if (name == reserved)
            return unsafe(name);
    return std::string(name);
}

Result<std::string, InstallError> check_model_file_name(std::string_view name) {
    MORIV_TRY(check_safe_name(name));
    if (ends_with(name, ".json") || ends_with(name, ".tmp"))
        return unsafe(name);
    return std::string(name);
}

// Adds the ending once on every platform: "tool" becomes "tool.exe", and "tool.exe" stays as it
// is.
std::string exe_name(std::string_view name) {
    if (ends_with(name, ".exe"))
        return std::string(name);
    return std::string(name) + ".exe";
}

// An address that ends in '/' gives an empty name, which check_safe_name refuses; one without a
// slash is returned whole.
std::string url_file_name(std::string_view address) {
    const auto slash = address.rfind('/');
    return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

}  // namespace moriv::engine::install
