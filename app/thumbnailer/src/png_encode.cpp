// stb_image_write's PNG writer compiled here, private to this file, so that its deflate step
// can be zlib's: the writer's own compressor took as long as the whole drawing of a
// thumbnail. This file is built without our warnings (the writer is not our code).
#include "png_encode.h"

#include <cstdlib>

#include <zlib.h>

namespace {

// The writer's compression hook: a zlib stream of `data` in memory from malloc, or null.
unsigned char* deflate_with_zlib(const unsigned char* data, int size, int* out_size, int) {
    uLongf bound = compressBound(static_cast<uLong>(size));
    auto* out = static_cast<unsigned char*>(std::malloc(bound));
    if (out == nullptr)
        return nullptr;
    if (compress2(out, &bound, data, static_cast<uLong>(size), Z_BEST_SPEED) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *out_size = static_cast<int>(bound);
    return out;
}

}  // namespace

#define STBIW_ZLIB_COMPRESS(data, size, out_size, quality) \
    deflate_with_zlib(data, size, out_size, quality)
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace moriv::thumbnailer {

std::vector<unsigned char> encode_png(const thumbnail_shell::provider::Picture& picture) {
    const auto edge = static_cast<int>(picture.edge);
    // Every row with the Sub filter: the writer's trial of all five per row cost a fifth of the
    // encoding, for 3 % smaller files of a thumbnail's flat colours.
    // Set once, before the first use, so that calls on several threads never write it.
    [[maybe_unused]] static const bool sub_filter = (stbi_write_force_png_filter = 1, true);
    int size = 0;
    unsigned char* png = stbi_write_png_to_mem(picture.rgba.data(), edge * 4, edge, edge, 4, &size);
    if (png == nullptr)
        return {};
    std::vector<unsigned char> out(png, png + size);
    STBIW_FREE(png);
    return out;
}

}  // namespace moriv::thumbnailer
