#include "ui/backgrounds.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <GL/gl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The image library's decoder, built here for PNG and JPEG alone (the system's build decodes
// every format it knows) and private to this file, with its buffers zeroed: on a damaged
// picture its decoders leave parts of their buffers unwritten (a JPEG whose scans miss a
// colour, a progressive one cut short), and a picture must show the same pixels every time.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MALLOC(size) std::calloc(1, size)
#define STBI_REALLOC(p, size) std::realloc(p, size)
#define STBI_FREE(p) std::free(p)
// Its code casts what these macros give in its own way; the warnings would name our macros.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"
#include "moriv/base/text.h"

#include "ui/drawn_frame.h"

namespace moriv::app::background {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LOG_TARGET = "moriv_app::background";

Failure<PictureError> unreadable(std::string text) {
    return fail(PictureError{picture_error::Unreadable{std::move(text)}});
}

Failure<PictureError> undecodable(std::string text) {
    return fail(PictureError{picture_error::Undecodable{std::move(text)}});
}

// The whole file, when it is a regular file within the limit. Opened without blocking, so a
// FIFO in the picture's place is refused instead of waiting for a writer forever.
Result<std::vector<unsigned char>, PictureError> read_regular(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return unreadable(std::strerror(errno));

    struct Closer {
        int fd;

        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat st {};

    if (::fstat(fd, &st) != 0)
        return unreadable(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return unreadable("not a regular file");
    if (static_cast<std::uint64_t>(st.st_size) > PICTURE_FILE_LIMIT)
        return unreadable("larger than " + std::to_string(PICTURE_FILE_LIMIT) + " bytes");
    std::vector<unsigned char> bytes(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return unreadable(std::strerror(errno));
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

// The picture kinds a background takes, by the first bytes of the file. Only these two are
// handed to the image library: its other decoders read palettes and headers of damaged files
// from memory they never wrote (a short BMP shows different pixels on every read), and some
// formats it would guess at have no signature at all.
enum class Kind { Png, Jpeg };

constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

std::optional<Kind> kind_of(const std::vector<unsigned char>& bytes) {
    if (bytes.size() >= sizeof PNG_SIGNATURE &&
        std::memcmp(bytes.data(), PNG_SIGNATURE, sizeof PNG_SIGNATURE) == 0)
        return Kind::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return Kind::Jpeg;
    return std::nullopt;
}

std::uint32_t big_endian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// The PNG's chunks checked before the image library sees them: each one whole within the
// file, up to IEND. An IDAT chunk holding no data is dropped (the picture's data, all IDAT
// chunks joined, stays the same): the library would copy its nothing into a buffer it has not
// made yet, which is undefined. Bytes after IEND are dropped too.
Result<std::vector<unsigned char>, PictureError> checked_png(const std::vector<unsigned char>& in) {
    std::vector<unsigned char> out(in.begin(), in.begin() + sizeof PNG_SIGNATURE);
    out.reserve(in.size());
    std::size_t at = sizeof PNG_SIGNATURE;
    while (true) {
        // Length, type, data, check.
        if (in.size() - at < 12)
            return undecodable("a PNG chunk is cut short");
        const std::uint32_t length = big_endian(in.data() + at);
        if (length > static_cast<std::uint32_t>(INT32_MAX) || in.size() - at - 12 < length)
            return undecodable("a PNG chunk is cut short");
        const unsigned char* type = in.data() + at + 4;
        const std::size_t whole = std::size_t{length} + 12;
        if (!(length == 0 && std::memcmp(type, "IDAT", 4) == 0))
            out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(at),
                       in.begin() + static_cast<std::ptrdiff_t>(at + whole));
        at += whole;
        if (std::memcmp(type, "IEND", 4) == 0)
            return out;
    }
}

std::uint32_t be16(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 8) | std::uint32_t{p[1]};
}

// A JPEG's Huffman tables checked before the image library builds them: it takes each table's
// sixteen counts as they stand, and counts that add up to more than 256 symbols write past the
// end of its tables. The walk goes from segment to segment as the library does (by their
// lengths, and past a scan's coded data to the first marker that is no restart); a table
// anywhere that names more than 256 symbols, or runs past its segment, refuses the picture.
// Coded data running to the end of the file (a picture cut short) is left to the library.
Result<void, PictureError> checked_jpeg(const std::vector<unsigned char>& in) {
    const std::size_t size = in.size();
    std::size_t at = 2;  // after the start-of-image marker
    while (true) {
        if (at >= size)
            return {};
        if (in[at] != 0xFF)
            return undecodable("a JPEG segment is damaged");
        while (at < size && in[at] == 0xFF)
            ++at;
        if (at >= size)
            return {};
        const unsigned char marker = in[at++];
        if (marker == 0xD9)  // end of image
            return {};
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;  // no length follows
        if (size - at < 2)
            return undecodable("a JPEG segment is cut short");
        const std::uint32_t length = be16(in.data() + at);
        if (length < 2 || size - at < length)
            return undecodable("a JPEG segment is cut short");
        if (marker == 0xC4) {
            std::size_t table = at + 2;
            const std::size_t end = at + length;
            while (table < end) {
                if (end - table < 17)
                    return undecodable("a JPEG Huffman table is damaged");
                std::size_t symbols = 0;
                for (std::size_t i = 1; i <= 16; ++i)
                    symbols += in[table + i];
                if (symbols > 256 || end - table - 17 < symbols)
                    return undecodable("a JPEG Huffman table is damaged");
                table += 17 + symbols;
            }
        }
        at += length;
        if (marker == 0xDA) {
            // The scan's coded data: a 0xFF in it is followed by 0 (a stuffed byte), by a
            // restart marker, or by more 0xFF before the marker that ends it.
            while (at < size) {
                if (in[at] == 0xFF && at + 1 < size && in[at + 1] != 0 && in[at + 1] != 0xFF &&
                    !(in[at + 1] >= 0xD0 && in[at + 1] <= 0xD7))
                    break;
                ++at;
            }
        }
    }
}

std::string failure_reason() {
    const char* why = stbi_failure_reason();
    return why != nullptr ? why : "unknown image format";
}

}  // namespace

std::string display(const PictureError& error, const fs::path& path) {
    return std::visit(moriv::overloaded{
                          [&](const picture_error::Unreadable& e) {
                              return "could not read background " +
                                     moriv::text::path_to_utf8(path) + ": " + e.text;
                          },
                          [&](const picture_error::Undecodable& e) {
                              return "could not decode background File(\"" +
                                     moriv::text::path_to_utf8(path) + "\"): " + e.text;
                          },
                      },
                      error);
}

Result<Picture, PictureError> read_picture(const fs::path& path, int max_side) {
    auto bytes = read_regular(path);
    if (!bytes)
        return fail(bytes.error());
    if (bytes->size() > static_cast<std::size_t>(INT32_MAX))
        return unreadable("too large");
    const std::optional<Kind> kind = kind_of(*bytes);
    if (!kind)
        return undecodable("not a PNG or JPEG picture");
    if (*kind == Kind::Png) {
        auto checked = checked_png(*bytes);
        if (!checked)
            return fail(checked.error());
        *bytes = std::move(*checked);
    } else if (auto checked = checked_jpeg(*bytes); !checked) {
        return fail(checked.error());
    }
    const int size = static_cast<int>(bytes->size());
    int w = 0;
    int h = 0;
    int channels = 0;
    // The header first: a picture the GPU cannot hold, or one that would take gigabytes once
    // decoded, is refused before a single pixel is unpacked.
    if (stbi_info_from_memory(bytes->data(), size, &w, &h, &channels) != 1)
        return undecodable(failure_reason());
    if (w <= 0 || h <= 0 || w > max_side || h > max_side)
        return undecodable(std::to_string(w) + "×" + std::to_string(h) +
                           " pixels; the largest texture is " + std::to_string(max_side) + "×" +
                           std::to_string(max_side));
    if (static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) > PICTURE_PIXEL_LIMIT)
        return undecodable(std::to_string(w) + "×" + std::to_string(h) + " pixels are too many");
    unsigned char* pixels = stbi_load_from_memory(bytes->data(), size, &w, &h, &channels, 4);
    if (pixels == nullptr)
        return undecodable(failure_reason());
    Picture out;
    out.width = w;
    out.height = h;
    out.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return out;
}

TextureHost gl_host(std::function<void(std::function<void()>)> run_blocking) {
    TextureHost host;
    host.run_blocking = std::move(run_blocking);
    GLint max_side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_side);
    host.max_side = max_side > 0 ? max_side : 2048;
    host.upload = [](const Picture& picture, bool tile) -> std::optional<Texture> {
        GLuint id = 0;
        glGenTextures(1, &id);
        if (id == 0)
            return std::nullopt;
        GLint previous = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        const GLint wrap = tile ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Straight alpha, as decoded: the toolkit's renderer blends with SRC_ALPHA,
        // ONE_MINUS_SRC_ALPHA, so premultiplied pixels would come out too dark at their edges.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, picture.rgba.data());
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
        drawn_frame::textures_changed();
        return Texture{static_cast<std::uintptr_t>(id), picture.width, picture.height};
    };
    return host;
}

std::optional<Texture> TextureCache::load_texture(const fs::path& source, bool tile) {
    auto key = std::make_pair(source, tile);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        auto slot = std::make_shared<Slot>();
        it = entries_.emplace(std::move(key), Pending{slot}).first;
        host_.run_blocking([slot, source, max_side = host_.max_side]() {
            auto result = read_picture(source, max_side);
            std::lock_guard lock(slot->mutex);
            slot->result.emplace(std::move(result));
        });
    }
    Entry& entry = it->second;
    if (auto* tex = std::get_if<Texture>(&entry))
        return *tex;
    if (std::holds_alternative<Failed>(entry))
        return std::nullopt;
    std::optional<Result<Picture, PictureError>> result;
    {
        const auto& slot = std::get<Pending>(entry).slot;
        std::lock_guard lock(slot->mutex);
        result = std::move(slot->result);
    }
    if (!result)
        return std::nullopt;
    if (!*result) {
        moriv::log::warn(LOG_TARGET, display(result->error(), source));
        entry = Failed{};
        return std::nullopt;
    }
    auto texture = host_.upload(result->value(), tile);
    if (!texture) {
        moriv::log::warn(LOG_TARGET, "could not decode background File(\"" +
                                         moriv::text::path_to_utf8(source) +
                                         "\"): the GPU took no texture");
        entry = Failed{};
        return std::nullopt;
    }
    entry = *texture;
    return texture;
}

}  // namespace moriv::app::background
