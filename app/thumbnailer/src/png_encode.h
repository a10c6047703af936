#pragma once
// A picture as the bytes of an RGBA PNG (colour type 6), written by stb_image_write with
// zlib's deflate in place of its own, several times slower, compressor.
//
// Thread contract: pure; callable from any thread.
#include <vector>

#include "moriv/thumbnail/render.h"

namespace moriv::thumbnailer {

// Empty when the PNG cannot be made (no memory).
std::vector<unsigned char> encode_png(const thumbnail_shell::provider::Picture& picture);

}  // namespace moriv::thumbnailer
