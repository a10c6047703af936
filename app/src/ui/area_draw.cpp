#include "ui/area_draw.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board_style.h"
#include "settings/settings.h"
#include "ui/premul_colour.h"

namespace moriv::app::area_draw {
namespace {

bool has_area(ImVec2 min, ImVec2 max) {
    return max.x - min.x > 0.0F && max.y - min.y > 0.0F;
}

// Where a point of the reference rectangle lands in the picture's texture range.
ImVec2 texture_at(ImVec2 p, ImVec2 min, ImVec2 max, const PictureRange& range) {
    const float w = std::max(max.x - min.x, std::numeric_limits<float>::epsilon());
    const float h = std::max(max.y - min.y, std::numeric_limits<float>::epsilon());
    return ImVec2(range.min.x + (p.x - min.x) / w * (range.max.x - range.min.x),
                  range.min.y + (p.y - min.y) / h * (range.max.y - range.min.y));
}

}  // namespace

ImU32 picture_tint(float opacity) {
    const std::uint8_t v = ui::scale_channel(255, std::min(opacity, 1.0F));
    return ui::to_draw(ui::Rgba{v, v, v, v});
}

ImTextureID texture_id(const background::Texture& texture) {
    return reinterpret_cast<ImTextureID>(texture.id);
}

PictureRange picture_range(ImVec2 size, int picture_width, int picture_height, bool tile) {
    const float pw = static_cast<float>(std::max(picture_width, 1));
    const float ph = static_cast<float>(std::max(picture_height, 1));
    if (tile)
        return {ImVec2(0, 0), ImVec2(size.x / pw, size.y / ph)};
    const float tiny = std::numeric_limits<float>::epsilon();
    const float a = std::max(size.x, tiny) / std::max(size.y, tiny);
    const float p = pw / ph;
    if (a < p) {
        const float half = a / p / 2.0F;
        return {ImVec2(0.5F - half, 0.0F), ImVec2(0.5F + half, 1.0F)};
    }
    const float half = p / a / 2.0F;
    return {ImVec2(0.0F, 0.5F - half), ImVec2(1.0F, 0.5F + half)};
}

std::optional<ImU32> fill_colour(const settings::Background& background, ImU32 fallback) {
    if (!(background.opacity > 0.0F))
        return std::nullopt;
    ImU32 colour = fallback;
    if (background.color) {
        if (const auto c = settings::parse_hex_color(*background.color))
            colour = IM_COL32(c->r, c->g, c->b, c->a);
    }
    return board::colour::at_opacity(colour, std::min(background.opacity, 1.0F));
}

void paint_background(ImDrawList& painter,
                      ImVec2 min,
                      ImVec2 max,
                      float rounding,
                      const settings::Background& background,
                      ImU32 fallback,
                      background::TextureCache* pictures) {
    if (!has_area(min, max))
        return;
    const auto fill = fill_colour(background, fallback);
    if (!fill)
        return;
    painter.AddRectFilled(min, max, *fill, rounding);
    if (const auto picture = frame::area_background(pictures, background))
        paint_background_image(painter, min, max, rounding, *picture);
}

void paint_background_image(ImDrawList& painter,
                            ImVec2 min,
                            ImVec2 max,
                            float rounding,
                            const background::LoadedPicture& picture) {
    if (!has_area(min, max) || !(picture.opacity > 0.0F))
        return;
    const PictureRange range =
        picture_range(ImVec2(max.x - min.x, max.y - min.y), picture.texture.width,
                      picture.texture.height, picture.tile);
    painter.AddImageRounded(texture_id(picture.texture), min, max, range.min, range.max,
                            picture_tint(picture.opacity), rounding);
}

void paint_background_polygon(ImDrawList& painter,
                              std::span<const ImVec2> points,
                              ImVec2 reference_min,
                              ImVec2 reference_max,
                              const settings::Background& background,
                              ImU32 fallback,
                              background::TextureCache* pictures) {
    if (points.size() < 3)
        return;
    const auto fill = fill_colour(background, fallback);
    if (!fill)
        return;
    // Seen from the first point every other lies in view (the polygon is convex), so the
    // plain fan the toolkit fills it with covers it exactly; without its soft edge, so that
    // neighbouring pieces meet without a seam.
    const ImDrawListFlags flags = painter.Flags;
    painter.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    painter.AddConvexPolyFilled(points.data(), static_cast<int>(points.size()), *fill);
    painter.Flags = flags;
    const auto picture = frame::area_background(pictures, background);
    if (!picture || !has_area(reference_min, reference_max))
        return;
    const PictureRange range =
        picture_range(ImVec2(reference_max.x - reference_min.x, reference_max.y - reference_min.y),
                      picture->texture.width, picture->texture.height, picture->tile);
    const ImU32 tint = picture_tint(picture->opacity);
    const int n = static_cast<int>(points.size());
    painter.PushTextureID(texture_id(picture->texture));
    painter.PrimReserve((n - 2) * 3, n);
    const auto first = static_cast<ImDrawIdx>(painter._VtxCurrentIdx);
    for (const ImVec2& p : points)
        painter.PrimWriteVtx(p, texture_at(p, reference_min, reference_max, range), tint);
    for (int j = 1; j + 1 < n; ++j) {
        painter.PrimWriteIdx(first);
        painter.PrimWriteIdx(static_cast<ImDrawIdx>(first + j));
        painter.PrimWriteIdx(static_cast<ImDrawIdx>(first + j + 1));
    }
    painter.PopTextureID();
}

}  // namespace moriv::app::area_draw

namespace moriv::app::frame {

std::optional<background::LoadedPicture> area_background(background::TextureCache* pictures,
                                                         const settings::Background& background) {
    if (pictures == nullptr || !background.image || background.image->file.empty() ||
        !(background.opacity > 0.0F))
        return std::nullopt;
    const auto texture = pictures->load_texture(background.image->file, background.tile);
    if (!texture)
        return std::nullopt;
    return background::LoadedPicture{*texture, std::min(background.opacity, 1.0F), background.tile};
}

}  // namespace moriv::app::frame
