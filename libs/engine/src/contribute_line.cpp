#include "moriv/engine/contribute_line.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "moriv/base/text.h"
#include "moriv/base/white_space.h"

namespace moriv::engine::contribute::line {
namespace {

constexpr std::string_view UNSUPPORTED = "NOT compiled with support for distributed training";
constexpr std::string_view SERVER_ERROR = "Server returned error ";
constexpr std::string_view UNCAUGHT = "terminating due to uncaught exception of type ";
constexpr std::string_view KATAGO_ERROR = "ERROR: ";
constexpr std::string_view DOWNLOAD_BEGIN = "Beginning download of model ";
constexpr std::string_view DOWNLOAD_PART = "Downloaded ";
constexpr std::string_view DOWNLOAD_DONE = "Done downloading ";
constexpr std::string_view FOR_MODEL = " bytes for model: ";

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The text without its trailing Unicode white space (line endings included).
std::string_view trim_end(std::string_view text) {
    const std::string_view kept = text::trim_unicode(text);
    if (kept.empty())
        return {};
    return text.substr(0, static_cast<std::size_t>(kept.data() - text.data()) + kept.size());
}

// After the first occurrence of `part`, or none.
std::optional<std::string_view> after(std::string_view text, std::string_view part) {
    const auto at = text.find(part);
    if (at == std::string_view::npos)
        return std::nullopt;
    return text.substr(at + part.size());
}

// A decimal unsigned number: digits only after one optional leading "+", within the type.
template <typename T>
std::optional<T> read_unsigned(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A decimal floating-point number with an optional sign, or inf, infinity or nan in any case.
std::optional<double> read_float(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    double value = 0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

ContributeLine failed(TrainingFailure f) {
    return Failure{std::move(f)};
}

std::optional<ContributeLine> server_error(std::string_view rest) {
    const auto colon = rest.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const auto status = read_unsigned<std::uint16_t>(text::trim_unicode(rest.substr(0, colon)));
    if (!status)
        return std::nullopt;
    const std::string_view message = rest.substr(colon + 1);
    const std::string lower = text::to_ascii_lower(message);
    if (contains(lower, "verify your email"))
        return failed(failure::EmailNotVerified{});
    if (*status == 401 || contains(lower, "invalid username") || contains(lower, "credentials"))
        return failed(failure::LoginRefused{});
    const std::string_view detail = message.substr(0, message.find("Did you verify"));
    return failed(failure::ServerError{*status, std::string(text::trim_unicode(detail))});
}

// The file stem of a path's last component, "/" and "\" both separating; none when the path
// has no last component.
std::optional<std::string> file_stem(std::string_view path) {
    while (!path.empty() && (path.back() == '/' || path.back() == '\\'))
        path.remove_suffix(1);
    const auto cut = path.find_last_of("/\\");
    const std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
    if (name.empty() || name == "." || name == "..")
        return std::nullopt;
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return std::string(name);
    return std::string(name.substr(0, dot));
}

ContributeLine finished_game(std::string_view t) {
    auto rest = after(t, "uploaded sgf ");
    if (!rest)
        rest = after(t, "uploading sgf ");
    if (!rest)
        return Unrecognized{};
    const std::string_view path = rest->substr(0, rest->find(' '));
    auto stem = file_stem(path);
    if (!stem)
        return Unrecognized{};
    return GameFinished{std::move(*stem), std::filesystem::path(std::string(path)),
                        contains(t, "(rating)")};
}

ContributeLine download_progress(std::string_view rest, bool done) {
    const auto sep = rest.find(FOR_MODEL);
    if (sep == std::string_view::npos)
        return Unrecognized{};
    const std::string_view counts = rest.substr(0, sep);
    auto model = model_name(rest.substr(sep + FOR_MODEL.size()));
    if (!model)
        return Unrecognized{};
    if (done) {
        const auto all = read_unsigned<std::uint64_t>(text::trim_unicode(counts));
        if (!all)
            return Unrecognized{};
        return Download{std::move(*model), *all, *all};
    }
    const auto slash = counts.find(" / ");
    if (slash == std::string_view::npos)
        return Unrecognized{};
    const auto received = read_unsigned<std::uint64_t>(text::trim_unicode(counts.substr(0, slash)));
    const auto total = read_unsigned<std::uint64_t>(text::trim_unicode(counts.substr(slash + 3)));
    if (!received || !total)
        return Unrecognized{};
    return Download{std::move(*model), *received, *total};
}

ContributeLine rate(std::string_view t) {
    auto rest = after(t, " nn evals (");
    if (!rest)
        return Unrecognized{};
    const auto end = rest->find("/sec");
    if (end == std::string_view::npos)
        return Unrecognized{};
    const auto value = read_float(text::trim_unicode(rest->substr(0, end)));
    if (!value)
        return Unrecognized{};
    return Rate{*value};
}

ContributeLine status_line(std::string_view line) {
    const auto stripped = strip_timestamp(line);
    if (!stripped)
        return Unrecognized{};
    const std::string_view t = *stripped;
    if (t == "Testing loaded net")
        return Phase{ContributePhase::TestingModel};
    if (t == "Attempting to connect to server")
        return Phase{ContributePhase::Connecting};
    if (t.starts_with("Running tiny net"))
        return Phase{ContributePhase::CheckingGpu};
    if (t.starts_with("Signal to stop"))
        return Phase{ContributePhase::Stopping};
    if (t.starts_with("Starting game"))
        return GameStarted{contains(t, "(rating)")};
    if (t.starts_with("Finished game"))
        return finished_game(t);
    if (t.starts_with(DOWNLOAD_BEGIN))
        return Download{std::string(text::trim_unicode(t.substr(DOWNLOAD_BEGIN.size()))), 0, 0};
    if (t.starts_with(DOWNLOAD_PART))
        return download_progress(t.substr(DOWNLOAD_PART.size()), false);
    if (t.starts_with(DOWNLOAD_DONE))
        return download_progress(t.substr(DOWNLOAD_DONE.size()), true);
    if (t.starts_with("Performance:"))
        return rate(t);
    return Unrecognized{};
}

}  // namespace

std::optional<std::string_view> strip_timestamp(std::string_view text) {
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    return after(text, ": ");
}

std::optional<std::string> model_name(std::string_view address) {
    std::string_view name = text::trim_unicode(address);
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    if (name.ends_with(".bin.gz"))
        name.remove_suffix(7);
    else if (name.ends_with(".txt.gz"))
        name.remove_suffix(7);
    if (name.empty())
        return std::nullopt;
    return std::string(name);
}

ContributeLine parse(std::string_view text) {
    const std::string_view line = trim_end(text);
    if (!line.empty() && line.front() == '{') {
        auto record = protocol::read_selfplay_move(line);
        if (!record)
            return Unrecognized{};
        return MoveRecord{std::make_unique<SelfplayMove>(std::move(*record))};
    }
    if (contains(line, UNSUPPORTED))
        return failed(failure::Unsupported{});
    if (auto rest = after(line, SERVER_ERROR)) {
        if (auto result = server_error(*rest))
            return std::move(*result);
        return status_line(line);
    }
    if (auto rest = after(line, UNCAUGHT)) {
        std::string_view message = *rest;
        if (auto tail = after(message, ": "))
            message = *tail;
        return failed(failure::Other{std::string(text::trim_unicode(message))});
    }
    if (auto t = strip_timestamp(line); t && t->starts_with(KATAGO_ERROR))
        return failed(
            failure::Other{std::string(text::trim_unicode(t->substr(KATAGO_ERROR.size())))});
    return status_line(line);
}

}  // namespace moriv::engine::contribute::line
