#pragma once
// Shaded stones: a stone drawn as one picture of a lit sphere, worn or glossy, in the stone's
// colour. Each (look, stone, colour) picture is computed once (a quarter of a million samples;
// the last few are kept for the textures of windows opened later), made a texture once and
// kept for as long as the window lives, so a frame only places images.
//
// Where textures come from is a seam: the window hands its GL upload in, headless tests a
// counting one. The textures of a window hang on its toolkit context (the context's user data
// slot), so every painter drawing in that context finds them; a context without any draws its
// stones flat.
//
// Thread contract: UI thread only (the toolkit context and the GL context are the UI
// thread's). `lit_stone_picture` is a pure function, callable from any thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include <imgui.h>

#include "board_style.h"

namespace moriv::app::stones {

// The picture's side in texels.
inline constexpr int PICTURE_SIDE = 256;

// A lit stone's picture: PICTURE_SIDE × PICTURE_SIDE texels of 8-bit RGBA with straight (not
// premultiplied) alpha, row by row from the top.
struct StonePicture {
    std::vector<std::uint8_t> rgba;
    // A thin shape (a rim): sampled from a level finer than its size on screen asks, so that
    // the mean of the coarser levels does not spread it into a fainter, wider ring.
    bool fine = false;
};

// The picture of a stone of the look (Worn or Glossy; Flat has none and gives the worn one)
// in the colour's RGB, lit from the upper left; transparent outside the stone's disc.
StonePicture lit_stone_picture(board::StoneLook look, bool white, ImU32 colour);

// What the textures are made with: `upload` turns a picture into a texture (0 when it cannot),
// `release` frees one it made. With `shapes`, the source is asked for the shadows' and rims'
// pictures too (the window's is); without, those are drawn as shapes.
struct TextureSource {
    std::function<ImTextureID(const StonePicture&)> upload;
    std::function<void(ImTextureID)> release;
    bool shapes = false;
};

// The steps of a shape picture's inner radius: a 128th of its outer one (a tenth of a pixel
// on a stone of 13 pixels' radius).
inline constexpr int SHAPE_STEPS = 128;

// What a shape picture shows, in white with straight alpha, the picture's half side its outer
// radius: a stone's shadow (a faint disc of alpha 20 out to the edge under a darker one of
// alpha 60 out to the inner radius, as the one composed over the other blends), or a stone's
// rim (a ring between the inner radius and the edge). Drawn tinted: black, the rim's colour.
enum class ShapeKind : std::uint8_t { Shadow, Rim };

// The picture of the shape with an inner radius of `inner_steps` / SHAPE_STEPS of the outer.
StonePicture shape_picture(ShapeKind kind, int inner_steps);

// The lit-stone textures of one toolkit context, each made the first time it is asked for.
// While it lives it is attached to the context that was current when it was made; it frees
// its textures and lets go of the context when destroyed (with that context's GL context
// current, for the GL source).
class StoneTextures {
public:
    explicit StoneTextures(TextureSource source);
    ~StoneTextures();
    StoneTextures(const StoneTextures&) = delete;
    StoneTextures& operator=(const StoneTextures&) = delete;

    // The texture of the look, stone and colour; 0 when the source could make none (asked
    // once: the stone is then drawn flat).
    ImTextureID texture(board::StoneLook look, bool white, ImU32 colour);

    // The texture of the shape whose inner radius is the fraction `inner` of its outer one,
    // rounded to a step; 0 when the source makes no shapes or could not make this one. A board's
    // stones have a few such fractions (under thirty over every size of the board), each made
    // once and kept.
    ImTextureID shape_texture(ShapeKind kind, float inner);

    // How many stone textures the source was asked to make.
    std::size_t uploads() const { return uploads_; }

    // How many shape textures the source was asked to make.
    std::size_t shape_uploads() const { return shapes_made_.size(); }

private:
    using Key = std::tuple<board::StoneLook, bool, ImU32>;

    TextureSource source_;
    ImGuiContext* context_ = nullptr;
    std::map<Key, ImTextureID> made_;
    std::map<std::pair<ShapeKind, int>, ImTextureID> shapes_made_;
    std::size_t uploads_ = 0;
};

// The textures attached to the current toolkit context, or none.
StoneTextures* current_textures();

// One shaded stone at `centre`: its picture over the square of the stone's radius, then, with
// an outline width above 0, a ring inside its edge in the outline colour at 0.4 opacity. False
// (and nothing drawn) when the current context has no texture for it.
bool lit_stone_texture(ImDrawList& painter,
                       ImVec2 centre,
                       float radius,
                       board::StoneLook look,
                       bool white,
                       ImU32 colour,
                       float outline_width,
                       ImU32 outline_colour);

// The GL source: linear filtering over mipmap levels averaged by coverage (so a small stone's
// edge stays smooth and never darkens), straight alpha as the toolkit's GL renderer blends it.
// Needs the window's GL context current.
TextureSource gl_texture_source();

}  // namespace moriv::app::stones
