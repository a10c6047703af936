/*
 * Reads a model's family, size, steps and rows from its name, and its version, blocks and channels
 * from the start of its gzip file. read_model_file inflates at most HEADER_BYTES and passes them
 * to read_header, which picks the values out by line and calls read on the name inside, then on
 * the file name to fill gaps. size and cost work on the size text that read stored. A name without
 * the expected parts leaves fields empty, while a header without them is a ReadFailure.
 */
#include "moriv/engine/model_info.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include <zlib.h>

#include "moriv/base/text.h"

namespace moriv::engine::model_info {
namespace {

constexpr std::size_t HEADER_BYTES = 4096;
// Later lines are not looked at, so "trunk" and the two numbers below it must be among the first
// 64.
constexpr std::size_t HEADER_LINES = 64;
constexpr std::size_t READ_BUFFER = 32 * 1024;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

template <typename T>
std::optional<T> unsigned_number(std::string_view text) {
    auto v = text::parse_unsigned(text, std::numeric_limits<T>::max());
    if (!v)
        return std::nullopt;
    return static_cast<T>(*v);
}

// "b<digits>c<digit>…"
bool is_size_part(std::string_view part) {
    if (part.size() < 4 || part[0] != 'b' || !is_digit(part[1]))
        return false;
    std::size_t i = 1;
    while (i < part.size() && is_digit(part[i]))
        ++i;
    // Whatever follows the first channel digit is free, so "b18c384nbt" passes while "b18c" does
    // not.
    return i + 1 < part.size() && part[i] == 'c' && is_digit(part[i + 1]);
}

}  // namespace

// Splits the name at its dashes. "net-a-b18c384nbt-s100-d200" gives family "net-a", size
// "b18c384nbt", 100 steps and 200 rows.
ModelInfo read(std::string_view name) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto dash = name.find('-', start);
        parts.push_back(name.substr(start, dash == std::string_view::npos ? dash : dash - start));
        if (dash == std::string_view::npos)
            break;
        start = dash + 1;
    }
    ModelInfo info;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!is_size_part(parts[i]))
            continue;
        info.size = std::string(parts[i]);
        // A size in first place has nothing before it, so the family stays unset rather than
        // becoming an empty string.
        if (i > 0) {
            std::string family;
            for (std::size_t j = 0; j < i; ++j) {
                if (j > 0)
                    family += '-';
                family += parts[j];
            }
            info.family = std::move(family);
        }
        break;
    }
    // Takes the first part that is the letter followed by a number. A part such as "small" starts
    // with 's' but does not parse, so the search goes on.
    auto counted = [&](char letter) -> std::optional<std::uint64_t> {
        for (std::string_view p : parts) {
            if (p.size() < 2 || p.front() != letter)
                continue;
            if (auto v = unsigned_number<std::uint64_t>(p.substr(1)))
                return v;
        }
        return std::nullopt;
    };
    info.steps = counted('s');
    info.rows = counted('d');
    return info;
}

// "b18c384nbt" gives 18 and 384. The form is checked again here, so a ModelInfo whose size text
// did not come from read gives nullopt when malformed.
std::optional<std::pair<std::uint32_t, std::uint32_t>> size(const ModelInfo& info) {
    if (!info.size)
        return std::nullopt;
    std::string_view s = *info.size;
    if (s.empty() || s.front() != 'b')
        return std::nullopt;
    s.remove_prefix(1);
    const auto c = s.find('c');
    if (c == std::string_view::npos)
        return std::nullopt;
    std::string_view channels = s.substr(c + 1);
    std::size_t digits = 0;
    while (digits < channels.size() && is_digit(channels[digits]))
        ++digits;
    auto b = unsigned_number<std::uint32_t>(s.substr(0, c));
    auto ch =
        digits > 0 ? unsigned_number<std::uint32_t>(channels.substr(0, digits)) : std::nullopt;
    // s.front() is defined here, since finding a 'c' means `s` is not empty.
    if (!b || !ch || c == 0 || !is_digit(s.front()))
        return std::nullopt;
    return std::make_pair(*b, *ch);
}

std::optional<double> cost(const ModelInfo& info) {
    auto s = size(info);
    if (!s)
        return std::nullopt;
    // Blocks times channels squared: 18 and 384 give 18 * 384 * 384 = 2654208. Widening each
    // factor to double first keeps large values from wrapping in 32 bits.
    return static_cast<double>(s->first) * static_cast<double>(s->second) *
           static_cast<double>(s->second);
}

Result<ModelFileInfo, ReadFailure> read_header(std::string_view decompressed,
                                               std::string_view file_name) {
    if (decompressed.size() > HEADER_BYTES)
        decompressed = decompressed.substr(0, HEADER_BYTES);
    // The cut above can split a character, so the bytes are made valid UTF-8 first. The views in
    // `lines` point into `text`, which has to stay alive and unchanged while they are used.
    const std::string text = text::sanitize_utf8(decompressed);
    std::vector<std::string_view> lines;
    std::string_view rest = text;
    while (!rest.empty() && lines.size() < HEADER_LINES) {
        const auto nl = rest.find('\n');
        lines.push_back(text::trim(rest.substr(0, nl)));
        if (nl == std::string_view::npos)
            break;
        rest.remove_prefix(nl + 1);
    }
    if (lines.size() < 2 || lines[0].empty())
        return fail(ReadFailure{});
    auto version = unsigned_number<std::uint32_t>(lines[1]);
    if (!version)
        return fail(ReadFailure{});
    std::size_t trunk = 0;
    while (trunk < lines.size() && lines[trunk] != "trunk")
        ++trunk;
    // Also catches a missing "trunk", where the search stops at lines.size(). With ten lines,
    // "trunk" may stand at index 7 at the latest.
    if (trunk + 2 >= lines.size())
        return fail(ReadFailure{});
    auto blocks = unsigned_number<std::uint32_t>(lines[trunk + 1]);
    auto channels = unsigned_number<std::uint32_t>(lines[trunk + 2]);
    if (!blocks || !channels)
        return fail(ReadFailure{});
    ModelFileInfo out;
    out.name = std::string(lines[0]);
    out.version = *version;
    out.blocks = *blocks;
    out.channels = *channels;
    out.info = read(out.name);
    // The name in the header wins and the file name only fills empty fields. It is cut at its
    // first dot, so "b18c384.bin.gz" is read as "b18c384".
    if (text::is_valid_utf8(file_name)) {
        const ModelInfo from_file = read(file_name.substr(0, file_name.find('.')));
        if (!out.info.family)
            out.info.family = from_file.family;
        if (!out.info.size)
            out.info.size = from_file.size;
        if (!out.info.steps)
            out.info.steps = from_file.steps;
        if (!out.info.rows)
            out.info.rows = from_file.rows;
    }
    return out;
}

Result<ModelFileInfo, ReadFailure> read_model_file(const std::filesystem::path& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file)
        return fail(ReadFailure{std::string(std::strerror(errno))});
    z_stream z{};
    // 16 + MAX_WBITS: gzip only; an uncompressed file is refused rather than read through.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return fail(ReadFailure{});
    // Created only after inflateInit2 has succeeded, so inflateEnd never runs on a stream that was
    // not set up.
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&z, &inflateEnd);
    std::vector<unsigned char> in(READ_BUFFER);
    std::string out(HEADER_BYTES, '\0');
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    while (z.avail_out > 0) {
        if (z.avail_in == 0) {
            const std::size_t n = std::fread(in.data(), 1, in.size(), file.get());
            if (n == 0) {
                // End of the file before the header was whole: a truncated stream, unless the
                // stream itself ended.
                return fail(ReadFailure{});
            }
            z.next_in = in.data();
            z.avail_in = static_cast<uInt>(n);
        }
        const int rc = inflate(&z, Z_NO_FLUSH);
        if (rc == Z_STREAM_END)
            break;
        if (rc != Z_OK)
            return fail(ReadFailure{});
    }
    // avail_out counts the unused room: with 1000 left of 4096, 3096 bytes are kept. Without this
    // the zero filler would reach read_header as text.
    out.resize(out.size() - z.avail_out);
    return read_header(out, path.filename().string());
}

}  // namespace moriv::engine::model_info
