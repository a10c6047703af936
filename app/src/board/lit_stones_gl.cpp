// The GL half of the lit stones: pictures become textures of the window's GL context.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <GL/gl.h>

#include "board/lit_stones.h"
#include "ui/drawn_frame.h"

namespace moriv::app::stones {
namespace {

// The next smaller mipmap level: each texel the coverage-weighted mean of four, so the
// transparent texels outside the disc never darken the colour at its edge.
std::vector<std::uint8_t> half_level(const std::vector<std::uint8_t>& rgba, int side) {
    // `side` has to be even for the 2 x 2 blocks to cover the level; halving from 256 keeps it so
    // until side 1, where the caller stops.
    const int half = side / 2;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(half) * half * 4, 0);
    for (int y = 0; y < half; ++y) {
        for (int x = 0; x < half; ++x) {
            unsigned sum[3] = {0, 0, 0};
            unsigned alpha = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const std::uint8_t* t =
                        &rgba[(static_cast<std::size_t>(2 * y + dy) * side + (2 * x + dx)) * 4];
                    for (int c = 0; c < 3; ++c)
                        sum[c] += static_cast<unsigned>(t[c]) * t[3];
                    alpha += t[3];
                }
            }
            std::uint8_t* o = &out[(static_cast<std::size_t>(y) * half + x) * 4];
            // One opaque texel of value 200 beside three clear ones gives (51000 + 127) / 255 =
            // 200 with alpha (255 + 2) / 4 = 64, where a plain mean would darken the colour to 50.
            // The added halves round to nearest, and a block with no alpha is left at zero instead
            // of dividing by it.
            if (alpha > 0) {
                for (int c = 0; c < 3; ++c)
                    o[c] = static_cast<std::uint8_t>((sum[c] + alpha / 2) / alpha);
            }
            o[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
        }
    }
    return out;
}

}  // namespace

TextureSource gl_texture_source() {
    TextureSource source;
    source.upload = [](const StonePicture& picture) -> ImTextureID {
        GLuint id = 0;
        glGenTextures(1, &id);
        if (id == 0)
            return nullptr;
        GLint previous = 0;
        // The binding found here is put back after the upload, so a caller with another texture
        // bound does not notice the change.
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Straight alpha, as computed: the toolkit's renderer blends with SRC_ALPHA,
        // ONE_MINUS_SRC_ALPHA.
        std::vector<std::uint8_t> level = picture.rgba;
        int side = PICTURE_SIDE;
        GLint n = 0;
        // Uploads each level from 256 down to 1, nine in all, so n ends at 8. The mipmap filter
        // set above needs the whole chain.
        for (;;) {
            glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.data());
            if (side == 1)
                break;
            level = half_level(level, side);
            side /= 2;
            ++n;
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, n);
        // Shifts sampling one level finer: a rim drawn 32 pixels wide would use level 3 (256 / 8)
        // and uses level 2 instead.
        if (picture.fine)
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -1.0F);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
        drawn_frame::textures_changed();
        // The GL name itself travels in the pointer-sized id, and `release` casts it back. GL
        // never hands out 0 as a name, so null can only mean failure.
        return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(id));
    };
    source.shapes = true;
    source.release = [](ImTextureID texture) {
        const auto id = static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(texture));
        glDeleteTextures(1, &id);
    };
    return source;
}

}  // namespace moriv::app::stones
