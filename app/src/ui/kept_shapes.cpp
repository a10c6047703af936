#include "ui/kept_shapes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace moriv::app::ui {

namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

std::uint64_t float_bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

// out[k] = base + in[k] for n indices, each below `reach` (out may be in). Where no sum can
// pass the 16 bits, four at a time in one 64-bit add: no lane then carries into the next.
void offset_indices(
    ImDrawIdx* out, const ImDrawIdx* in, std::size_t n, unsigned base, std::size_t reach) {
    std::size_t k = 0;
    if constexpr (sizeof(ImDrawIdx) == 2) {
        if (base + reach <= 0x10000U) {
            const std::uint64_t lanes = std::uint64_t{base} * 0x0001000100010001ULL;
            for (; k + 4 <= n; k += 4) {
                std::uint64_t four = 0;
                std::memcpy(&four, in + k, sizeof(four));
                four += lanes;
                std::memcpy(out + k, &four, sizeof(four));
            }
        }
    }
    for (; k < n; ++k)
        out[k] = static_cast<ImDrawIdx>(base + in[k]);
}

bool same_clip(const ImVec4& a, const ImVec4& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

std::uint64_t KeptShapes::toolkit_key(const ImDrawList& list) {
    const ImGuiIO& io = ImGui::GetIO();
    std::uint64_t h = std::bit_cast<std::uintptr_t>(io.Fonts->TexID);
    h = mix(h, std::bit_cast<std::uintptr_t>(io.Fonts));
    h = mix(h, float_bits(io.Fonts->TexUvWhitePixel.x));
    h = mix(h, float_bits(io.Fonts->TexUvWhitePixel.y));
    h = mix(h, static_cast<std::uint64_t>(io.Fonts->TexWidth));
    h = mix(h, static_cast<std::uint64_t>(io.Fonts->TexHeight));
    h = mix(h, static_cast<std::uint64_t>(list.Flags));
    h = mix(h, float_bits(ImGui::GetStyle().CircleTessellationMaxError));
    // The clip the drawing starts under: the parts replay their own clips, cut from it.
    for (const float f : {list._CmdHeader.ClipRect.x, list._CmdHeader.ClipRect.y,
                          list._CmdHeader.ClipRect.z, list._CmdHeader.ClipRect.w})
        h = mix(h, float_bits(f));
    return h;
}

void KeptShapes::replay(ImDrawList& list) const {
    const bool own_offsets = (list.Flags & ImDrawListFlags_AllowVtxOffset) != 0;
    // Room for all the pieces at once: a long recording would otherwise grow the list's
    // buffers, each time copying all they hold, several times over.
    make_room(list, geo_->vertices.size(), geo_->indices.size());
    for (const KeptPiece& p : geo_->pieces) {
        const bool other_texture = list._CmdHeader.TextureId != p.texture;
        const bool other_clip = !same_clip(list._CmdHeader.ClipRect, p.clip);
        if (other_clip)
            list.PushClipRect(ImVec2(p.clip.x, p.clip.y), ImVec2(p.clip.z, p.clip.w), false);
        if (other_texture)
            list.PushTextureID(p.texture);
        if (own_offsets && p.indices >= OWN_COMMAND_INDICES && list._VtxCurrentIdx != 0) {
            list._CmdHeader.VtxOffset = static_cast<unsigned>(list.VtxBuffer.Size);
            list._OnChangedVtxOffset();
        }
        list.PrimReserve(static_cast<int>(p.indices), static_cast<int>(p.vertices));
        const unsigned base = list._VtxCurrentIdx;
        std::memcpy(list._VtxWritePtr, geo_->vertices.data() + p.first_vertex,
                    p.vertices * sizeof(ImDrawVert));
        list._VtxWritePtr += p.vertices;
        list._VtxCurrentIdx += p.vertices;
        ImDrawIdx* out = list._IdxWritePtr;
        const ImDrawIdx* in = geo_->indices.data() + p.first_index;
        if (base == 0)
            std::memcpy(out, in, p.indices * sizeof(ImDrawIdx));
        else
            offset_indices(out, in, p.indices, base, p.vertices);
        list._IdxWritePtr += p.indices;
        if (other_texture)
            list.PopTextureID();
        if (other_clip)
            list.PopClipRect();
    }
}

void KeptShapes::make_room(ImDrawList& list, std::size_t vertices, std::size_t indices) {
    // A quarter more for what is drawn after them.
    const auto room = [](auto& buffer, std::size_t more) {
        const auto wanted = static_cast<int>(static_cast<std::size_t>(buffer.Size) + more);
        if (wanted > buffer.Capacity)
            buffer.reserve(buffer._grow_capacity(wanted + wanted / 4));
    };
    room(list.VtxBuffer, vertices);
    room(list.IdxBuffer, indices);
}

KeptShapes::KeptShapes() : geo_(std::make_shared<KeptGeometry>()) {}

KeptShapes::KeptShapes(const KeptShapes& other)
    : geo_(other.geo_),
      key_(other.key_),
      valid_(other.valid_),
      broken_(other.broken_),
      commands_(other.commands_),
      vertex_at_(other.vertex_at_),
      index_at_(other.index_at_) {}

KeptShapes::KeptShapes(KeptShapes&& other) noexcept
    : geo_(std::exchange(other.geo_, std::make_shared<KeptGeometry>())),
      key_(other.key_),
      valid_(std::exchange(other.valid_, false)),
      broken_(other.broken_),
      commands_(other.commands_),
      vertex_at_(other.vertex_at_),
      index_at_(other.index_at_),
      id_(std::exchange(other.id_, 0)),
      published_(std::exchange(other.published_, false)) {}

KeptShapes& KeptShapes::operator=(const KeptShapes& other) {
    if (this != &other)
        *this = KeptShapes(other);
    return *this;
}

KeptShapes& KeptShapes::operator=(KeptShapes&& other) noexcept {
    if (this != &other) {
        if (id_ != 0)
            kept_geometry::remove(id_);
        geo_ = std::exchange(other.geo_, std::make_shared<KeptGeometry>());
        key_ = other.key_;
        valid_ = std::exchange(other.valid_, false);
        broken_ = other.broken_;
        commands_ = other.commands_;
        vertex_at_ = other.vertex_at_;
        index_at_ = other.index_at_;
        id_ = std::exchange(other.id_, 0);
        published_ = std::exchange(other.published_, false);
    }
    return *this;
}

KeptShapes::~KeptShapes() {
    if (id_ != 0)
        kept_geometry::remove(id_);
}

void KeptShapes::submit(ImDrawList& list) {
    if (!kept_geometry::renderer_draws()) {
        replay(list);
        return;
    }
    if (geo_->pieces.empty())
        return;
    if (id_ == 0)
        id_ = kept_geometry::new_id();
    if (!published_) {
        kept_geometry::publish(id_, geo_);
        published_ = true;
    }
    kept_geometry::add_command(list, id_);
}

void KeptShapes::start() {
    // What the renderer was handed (or a copy shares) stays as it is: the recording goes
    // into a fresh geometry.
    if (published_) {
        kept_geometry::remove(id_);
        published_ = false;
    }
    if (geo_.use_count() > 1) {
        geo_ = std::make_shared<KeptGeometry>();
    } else {
        geo_->vertices.clear();
        geo_->indices.clear();
        geo_->pieces.clear();
    }
    valid_ = false;
    broken_ = false;
}

void KeptShapes::begin_piece(const ImDrawList& list) {
    commands_ = list.CmdBuffer.Size;
    vertex_at_ = list.VtxBuffer.Size;
    index_at_ = list.IdxBuffer.Size;
}

void KeptShapes::end_piece(const ImDrawList& list) {
    if (broken_)
        return;
    const int vertices = list.VtxBuffer.Size - vertex_at_;
    const int indices = list.IdxBuffer.Size - index_at_;
    if (vertices < 0 || indices < 0 || commands_ < 1 || list.CmdBuffer.Size < commands_) {
        broken_ = true;
        return;
    }
    // One part for each command the piece wrote into: each index counts from its command's
    // first vertex, kept here from the part's own, and the part keeps its command's clip and
    // texture (a command the toolkit began within the piece moved one of them or, at the
    // 16-bit limit, the first vertex).
    // A part that follows the last one under the same texture and clip joins it (its indices
    // then count from the joined part's first vertex), so that a replay of many small shapes
    // (a long line's marks) reserves and copies in few large steps.
    std::size_t written = 0;
    for (int c = commands_ - 1; c < list.CmdBuffer.Size; ++c) {
        const ImDrawCmd& cmd = list.CmdBuffer[c];
        if (cmd.UserCallback != nullptr) {
            broken_ = true;
            return;
        }
        const auto lo = std::max<long long>(cmd.IdxOffset, index_at_);
        const auto hi = std::min<long long>(static_cast<long long>(cmd.IdxOffset) + cmd.ElemCount,
                                            list.IdxBuffer.Size);
        if (lo >= hi)
            continue;
        // The part's indices from its lowest vertex, counted on past the vertices of the part
        // it may join (each shape's indices reach its first vertex, so the lowest is that one
        // as a rule, and they are written once).
        KeptPiece* joined = geo_->pieces.empty() ? nullptr : &geo_->pieces.back();
        if (joined != nullptr &&
            !(joined->texture == cmd.TextureId && same_clip(joined->clip, cmd.ClipRect)))
            joined = nullptr;
        const long long guess = joined != nullptr ? joined->vertices : 0;
        const std::size_t first_index = geo_->indices.size();
        geo_->indices.resize(first_index + static_cast<std::size_t>(hi - lo));
        ImDrawIdx* out = geo_->indices.data() + first_index;
        const long long shift = static_cast<long long>(cmd.VtxOffset) - vertex_at_;
        long long low = vertices;
        long long high = -1;
        for (long long k = lo; k < hi; ++k) {
            const long long at = shift + list.IdxBuffer.Data[k];
            if (at < 0 || at >= vertices) {
                broken_ = true;
                return;
            }
            low = std::min(low, at);
            high = std::max(high, at);
            *out++ = static_cast<ImDrawIdx>(at + guess);
        }
        const auto count = static_cast<std::uint32_t>(high - low + 1);
        // A joined part stays far below the 16-bit indices' reach, as each piece did.
        if (joined != nullptr && joined->vertices + count > MERGED_VERTICES)
            joined = nullptr;
        const long long offset = (joined != nullptr ? joined->vertices : 0) - low - guess;
        if (offset != 0) {
            for (std::size_t k = first_index; k < geo_->indices.size(); ++k)
                geo_->indices[k] = static_cast<ImDrawIdx>(geo_->indices[k] + offset);
        }
        if (joined != nullptr) {
            joined->vertices += count;
            joined->indices += static_cast<std::uint32_t>(hi - lo);
        } else {
            geo_->pieces.push_back(KeptPiece{static_cast<std::uint32_t>(geo_->vertices.size()),
                                             count, static_cast<std::uint32_t>(first_index),
                                             static_cast<std::uint32_t>(hi - lo), cmd.TextureId,
                                             cmd.ClipRect});
        }
        geo_->vertices.insert(geo_->vertices.end(), list.VtxBuffer.Data + vertex_at_ + low,
                              list.VtxBuffer.Data + vertex_at_ + high + 1);
        written += static_cast<std::size_t>(hi - lo);
    }
    if (written != static_cast<std::size_t>(indices))
        broken_ = true;
}

KeptShapes::Shape KeptShapes::shape_of(const ImDrawList& list,
                                       const std::function<void(ImDrawList&)>& draw) {
    ImDrawList scratch(list._Data);
    scratch._ResetForNewFrame();
    scratch.Flags = list.Flags;
    scratch._FringeScale = list._FringeScale;
    scratch.PushClipRectFullScreen();
    scratch.PushTextureID(list._CmdHeader.TextureId);
    draw(scratch);
    Shape shape;
    const ImDrawCmd& cmd = scratch.CmdBuffer[0];
    if (scratch.CmdBuffer.Size != 1 || cmd.UserCallback != nullptr || cmd.VtxOffset != 0)
        return shape;
    shape.vertices.assign(scratch.VtxBuffer.begin(), scratch.VtxBuffer.end());
    shape.indices.assign(scratch.IdxBuffer.begin(), scratch.IdxBuffer.end());
    return shape;
}

void KeptShapes::draw(ImDrawList& list, const Shape& shape, ImVec2 offset) {
    if (shape.vertices.empty())
        return;
    list.PrimReserve(static_cast<int>(shape.indices.size()),
                     static_cast<int>(shape.vertices.size()));
    const unsigned base = list._VtxCurrentIdx;
    const std::size_t count = shape.vertices.size();
    ImDrawVert* out = list._VtxWritePtr;
    std::memcpy(out, shape.vertices.data(), count * sizeof(ImDrawVert));
    for (std::size_t k = 0; k < count; ++k) {
        out[k].pos.x += offset.x;
        out[k].pos.y += offset.y;
    }
    list._VtxWritePtr += count;
    list._VtxCurrentIdx += static_cast<unsigned>(count);
    offset_indices(list._IdxWritePtr, shape.indices.data(), shape.indices.size(), base, count);
    list._IdxWritePtr += shape.indices.size();
}

void KeptShapes::reserve(std::size_t vertices, std::size_t indices) {
    geo_->vertices.reserve(geo_->vertices.size() + vertices);
    geo_->indices.reserve(geo_->indices.size() + indices);
}

float KeptShapes::opaque_radius(const Shape& fill) {
    std::vector<ImVec2> corners;
    for (const ImDrawVert& v : fill.vertices) {
        if (((v.col >> IM_COL32_A_SHIFT) & 0xFFU) == 0xFFU)
            corners.push_back(v.pos);
    }
    if (corners.size() < 3)
        return 0.0F;
    std::sort(corners.begin(), corners.end(),
              [](ImVec2 a, ImVec2 b) { return std::atan2(a.y, a.x) < std::atan2(b.y, b.x); });
    // The nearest of the polygon's edges to the origin, which must lie inside each of them.
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const ImVec2 a = corners[k];
        const ImVec2 b = corners[(k + 1) % corners.size()];
        const float cross = a.x * b.y - a.y * b.x;
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        if (!(cross > 0.0F) || !(length > 0.0F))
            return 0.0F;
        nearest = std::min(nearest, cross / length);
    }
    // Far more than the rasteriser's rounding of a corner (a 256th of a pixel or so).
    constexpr float MARGIN = 0.05F;
    return std::max(0.0F, nearest - MARGIN);
}

void KeptShapes::uncovered(const Shape& shape, ImVec2 offset, const Cover& cover, Shape& out) {
    out.vertices.clear();
    out.indices.clear();
    // Each vertex's place in `out` (-1: not yet written), or whether it lies under the cover.
    static thread_local std::vector<int> kept;
    static thread_local std::vector<std::uint8_t> under;
    const std::size_t count = shape.vertices.size();
    kept.assign(count, -1);
    under.resize(count);
    const float reach = cover.radius * cover.radius;
    for (std::size_t k = 0; k < count; ++k) {
        // The sum `place` and `draw` make, so that the test meets the drawn corner.
        const float x = shape.vertices[k].pos.x + offset.x;
        const float y = shape.vertices[k].pos.y + offset.y;
        const float dx = x - std::clamp(x, cover.x0, cover.x1);
        const float dy = y - cover.y;
        under[k] = dx * dx + dy * dy <= reach ? 1 : 0;
    }
    for (std::size_t t = 0; t + 2 < shape.indices.size(); t += 3) {
        const ImDrawIdx* corner = shape.indices.data() + t;
        if (under[corner[0]] != 0 && under[corner[1]] != 0 && under[corner[2]] != 0)
            continue;
        for (int c = 0; c < 3; ++c) {
            int& at = kept[corner[c]];
            if (at < 0) {
                at = static_cast<int>(out.vertices.size());
                out.vertices.push_back(shape.vertices[corner[c]]);
            }
            out.indices.push_back(static_cast<ImDrawIdx>(at));
        }
    }
}

void KeptShapes::place(const ImDrawList& list, const Shape& shape, ImVec2 offset) {
    if (broken_ || shape.vertices.empty())
        return;
    const auto count = static_cast<std::uint32_t>(shape.vertices.size());
    ImTextureID texture = list._CmdHeader.TextureId;
    const ImVec4& clip = list._CmdHeader.ClipRect;
    KeptPiece* joined = geo_->pieces.empty() ? nullptr : &geo_->pieces.back();
    if (joined != nullptr && !(joined->texture == texture && same_clip(joined->clip, clip) &&
                               joined->vertices + count <= MERGED_VERTICES))
        joined = nullptr;
    if (joined == nullptr) {
        geo_->pieces.push_back(KeptPiece{static_cast<std::uint32_t>(geo_->vertices.size()), 0,
                                         static_cast<std::uint32_t>(geo_->indices.size()), 0,
                                         texture, clip});
        joined = &geo_->pieces.back();
    }
    const std::uint32_t base = joined->vertices;
    const std::size_t at = geo_->vertices.size();
    geo_->vertices.insert(geo_->vertices.end(), shape.vertices.begin(), shape.vertices.end());
    for (std::size_t k = at; k < geo_->vertices.size(); ++k) {
        geo_->vertices[k].pos.x += offset.x;
        geo_->vertices[k].pos.y += offset.y;
    }
    const std::size_t first = geo_->indices.size();
    geo_->indices.insert(geo_->indices.end(), shape.indices.begin(), shape.indices.end());
    offset_indices(geo_->indices.data() + first, geo_->indices.data() + first, shape.indices.size(),
                   base, count);
    joined->vertices += count;
    joined->indices += static_cast<std::uint32_t>(shape.indices.size());
}

void KeptShapes::finish(std::uint64_t key) {
    key_ = key;
    valid_ = !broken_;
    if (broken_) {
        geo_->vertices.clear();
        geo_->indices.clear();
        geo_->pieces.clear();
    }
}

}  // namespace moriv::app::ui
