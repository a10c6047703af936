#pragma once
// Background pictures as GPU textures: a picture file named by the settings or by an imported
// layout becomes a texture the first time it is painted, and the same texture afterwards.
//
// The path comes from outside (a settings file, a shared layout), so reading it must never
// stall the interface: it is read and decoded on the blocking pool, only regular files are
// read, the file and the picture have size limits, and the picture's size is checked against
// the GPU's largest texture before anything is decoded. Every refusal is remembered like a
// decode failure: one warning per key, no texture, never tried again while the cache lives.
//
// Thread contract: a TextureCache belongs to the UI thread; the reads it starts run on the
// blocking pool and touch only their own result slot.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "moriv/base/result.h"

namespace moriv::app::background {

// The largest picture file read: photographs are a few MB; this leaves room for big ones.
inline constexpr std::uint64_t PICTURE_FILE_LIMIT = 64ull << 20;
// The most pixels decoded (128 MiB as RGBA), whatever the GPU would take.
inline constexpr std::uint64_t PICTURE_PIXEL_LIMIT = 32ull << 20;

// A decoded picture: 8-bit RGBA with straight (not premultiplied) alpha, row by row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

// Why a picture is not shown.
namespace picture_error {
// The file could not be read, or is no regular file, or is too large.
struct Unreadable {
    std::string text;
};

// The bytes are no PNG or JPEG picture (no other kind is taken), or one the image library
// cannot decode, or the picture is too large to use.
struct Undecodable {
    std::string text;
};
}  // namespace picture_error

using PictureError = std::variant<picture_error::Unreadable, picture_error::Undecodable>;

// The log line's words: "could not read background …: …" or "could not decode background …".
std::string display(const PictureError& error, const std::filesystem::path& path);

// Reads and decodes a PNG or JPEG picture file, known by its first bytes whatever its name (a
// PNG's chunks are checked before decoding); `max_side` is the largest width or height the
// GPU takes. Blocking: call off the UI thread.
Result<Picture, PictureError> read_picture(const std::filesystem::path& path, int max_side);

// A texture made from a picture: the toolkit's handle and the picture's size.
struct Texture {
    std::uintptr_t id = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Texture&) const = default;
};

// A background's picture as it is painted: its texture with the background's opacity (at
// most 1) and whether it repeats at its own size.
struct LoadedPicture {
    Texture texture;
    float opacity = 1.0F;
    bool tile = false;
};

// What the cache needs from its surroundings: running a job off the UI thread, turning a
// picture into a texture (on the UI thread, with repeat or clamp wrapping), and the GPU's
// largest texture side.
struct TextureHost {
    std::function<void(std::function<void()>)> run_blocking;
    std::function<std::optional<Texture>(const Picture&, bool tile)> upload;
    int max_side = 0;
};

// The GL host: uploads with linear filtering, no mipmaps, straight alpha (the toolkit's GL
// renderer blends straight alpha), and GL_MAX_TEXTURE_SIZE. Needs a current GL context.
TextureHost gl_host(std::function<void(std::function<void()>)> run_blocking);

// Textures keyed by (picture file, tile flag). Entries are never evicted.
class TextureCache {
public:
    explicit TextureCache(TextureHost host) : host_(std::move(host)) {}

    // The texture for the key; none while the picture is still being read, and for good once
    // it failed (its one warning is logged when the failure comes in).
    std::optional<Texture> load_texture(const std::filesystem::path& source, bool tile);

private:
    struct Slot {
        std::mutex mutex;
        std::optional<Result<Picture, PictureError>> result;
    };

    struct Pending {
        std::shared_ptr<Slot> slot;
    };

    struct Failed {};

    using Entry = std::variant<Pending, Texture, Failed>;

    TextureHost host_;
    std::map<std::pair<std::filesystem::path, bool>, Entry> entries_;
};

}  // namespace moriv::app::background
