// Which record format a file holds: the extension when it names one, else signs in the text.
#include "moriv/sgf/encoding.h"
#include "moriv/sgf/import.h"

namespace moriv::sgf::import {

namespace {

std::optional<RecordFormat> format_of_extension(std::string_view extension) {
    if (extension.size() != 3)
        return std::nullopt;
    std::string lower(extension);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    if (lower == "sgf")
        return RecordFormat::Sgf;
    if (lower == "gib")
        return RecordFormat::Gib;
    if (lower == "ngf")
        return RecordFormat::Ngf;
    if (lower == "ugf" || lower == "ugi")
        return RecordFormat::Ugf;
    return std::nullopt;
}

}  // namespace

RecordFormat detect_format(std::string_view bytes, std::optional<std::string_view> extension) {
    if (extension && !extension->empty()) {
        if (auto f = format_of_extension(*extension))
            return *f;
    }
    const std::string text = encoding::decode(bytes);
    const std::string_view view(text);

    const std::string_view start = trim_space(view);
    if (start.substr(0, 2) == "(;")
        return RecordFormat::Sgf;

    // GIB headers are lines of the form \[KEY=value\] between \HS and \HE.
    if (view.find("\\HS") != std::string_view::npos ||
        view.find("\\[GIBOKIND") != std::string_view::npos ||
        view.find("\\[GAMEINFOMAIN") != std::string_view::npos) {
        return RecordFormat::Gib;
    }
    if (view.find("[Header]") != std::string_view::npos &&
        view.find("[Data]") != std::string_view::npos) {
        return RecordFormat::Ugf;
    }
    // A move line of NGF: "PM", two bytes, the colour and two letters at least.
    for (std::string_view line : split_lines(view)) {
        const std::string_view trimmed = trim_space(line);
        if (trimmed.substr(0, 2) == "PM" && trimmed.size() >= 7)
            return RecordFormat::Ngf;
    }
    return RecordFormat::Sgf;
}

}  // namespace moriv::sgf::import
