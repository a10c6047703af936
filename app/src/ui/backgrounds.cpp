#include "ui/backgrounds.h"

#include <cerrno>
#include <cstring>

#include <GL/gl.h>
#include <fcntl.h>
#include <stb/stb_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include "moriv/base/log.h"
#include "moriv/base/overloaded.h"
#include "moriv/base/text.h"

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
