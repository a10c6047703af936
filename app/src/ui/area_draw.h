#pragma once
// Backgrounds as they are painted: a colour, then a picture that covers its place (centred,
// what sticks out cut off) or repeats at its own size, both faded by the background's opacity.
// They fill rounded rectangles (the window behind the areas, each area's panel, the board) and
// convex polygons (the corners that round every area off on the window's background, whose
// picture is laid out over the whole window so that it runs on unbroken between areas).
//
// A picture comes from the texture cache the first time it is painted; until it has been read,
// and for good when it cannot be, only the colour shows (the cache logs the failure once).
//
// Thread contract: UI thread only (the cache and the draw lists are the UI thread's).
#include <optional>
#include <span>

#include <imgui.h>

#include "settings/values.h"
#include "ui/backgrounds.h"

namespace moriv::app::area_draw {

// The corner radius of every area's panel and outline.
inline constexpr float AREA_ROUNDING = 6.0F;

// The texture coordinates a picture of `picture_width` × `picture_height` pixels takes over a
// place of `size`: tiled, from (0, 0) to the place's size over the picture's (it repeats from
// the top-left corner at its own size); else the centred range that covers the place.
struct PictureRange {
    ImVec2 min;
    ImVec2 max;
};

PictureRange picture_range(ImVec2 size, int picture_width, int picture_height, bool tile);

// A picture's tint at its opacity (at most 1): it fades as a colour at that opacity would.
ImU32 picture_tint(float opacity);

// The toolkit's handle of a texture (its GL name).
ImTextureID texture_id(const background::Texture& texture);

// The background's colour as drawn: its colour text when it reads, else `fallback`, faded by
// the opacity (at most 1); none when the opacity is 0 or less.
std::optional<ImU32> fill_colour(const settings::Background& background, ImU32 fallback);

// Colour, then picture, into the rounded rectangle; nothing when it has no area or the opacity
// is 0 or less. Without a cache only the colour is painted.
void paint_background(ImDrawList& painter,
                      ImVec2 min,
                      ImVec2 max,
                      float rounding,
                      const settings::Background& background,
                      ImU32 fallback,
                      background::TextureCache* pictures);

// The picture alone into the rounded rectangle, faded like the colour.
void paint_background_image(ImDrawList& painter,
                            ImVec2 min,
                            ImVec2 max,
                            float rounding,
                            const background::LoadedPicture& picture);

// Colour and picture into a convex polygon (fewer than three points paint nothing), the
// picture laid out over the reference rectangle as `paint_background` would lay it there.
void paint_background_polygon(ImDrawList& painter,
                              std::span<const ImVec2> points,
                              ImVec2 reference_min,
                              ImVec2 reference_max,
                              const settings::Background& background,
                              ImU32 fallback,
                              background::TextureCache* pictures);

}  // namespace moriv::app::area_draw

namespace moriv::app::frame {

// The background's picture from the cache: none when it has no picture, the opacity is 0 or
// less, or the picture is not (yet, or ever) loaded.
std::optional<background::LoadedPicture> area_background(background::TextureCache* pictures,
                                                         const settings::Background& background);

}  // namespace moriv::app::frame
