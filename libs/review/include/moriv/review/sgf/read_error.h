#pragma once
// AnalysisReadError: why stored analysis of one node could not be read.
#include <cstdint>
#include <string>
#include <string_view>

namespace moriv::review::sgf {

enum class AnalysisReadErrorKind : std::uint8_t {
    Version,  // `text` holds the version as found: a format this build does not read
    Message,  // `text` is the complete message
};

struct AnalysisReadError {
    AnalysisReadErrorKind kind = AnalysisReadErrorKind::Message;
    std::string text;

    bool operator==(const AnalysisReadError&) const = default;

    static AnalysisReadError version(std::string v) {
        return {AnalysisReadErrorKind::Version, std::move(v)};
    }

    static AnalysisReadError message(std::string m) {
        return {AnalysisReadErrorKind::Message, std::move(m)};
    }
};

// "analysis format version 3 is not one this build reads", or the message.
std::string display(const AnalysisReadError& e);

// "version" or "message": what localisation matches on.
std::string_view kind_word(const AnalysisReadError& e);

}  // namespace moriv::review::sgf
