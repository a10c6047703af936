#include "ui/kept_shapes.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace moriv::app::ui {

namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

std::uint64_t float_bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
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
    return h;
}

void KeptShapes::replay(ImDrawList& list) const {
    for (const Piece& p : pieces_) {
        list.PrimReserve(static_cast<int>(p.indices), static_cast<int>(p.vertices));
        const unsigned base = list._VtxCurrentIdx;
        std::memcpy(list._VtxWritePtr, vertices_.data() + p.first_vertex,
                    p.vertices * sizeof(ImDrawVert));
        list._VtxWritePtr += p.vertices;
        list._VtxCurrentIdx += p.vertices;
        for (std::uint32_t k = 0; k < p.indices; ++k)
            list.PrimWriteIdx(static_cast<ImDrawIdx>(base + indices_[p.first_index + k]));
    }
}

void KeptShapes::start() {
    vertices_.clear();
    indices_.clear();
    pieces_.clear();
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
    // Each index counts from its command's first vertex; kept from the piece's own. A
    // command the toolkit began within the piece must only have moved that first vertex (the
    // 16-bit limit), not the clip or the texture.
    Piece p{static_cast<std::uint32_t>(vertices_.size()), static_cast<std::uint32_t>(vertices),
            static_cast<std::uint32_t>(indices_.size()), 0};
    const ImDrawCmd& first = list.CmdBuffer[commands_ - 1];
    for (int c = commands_ - 1; c < list.CmdBuffer.Size; ++c) {
        const ImDrawCmd& cmd = list.CmdBuffer[c];
        if (cmd.UserCallback != nullptr || cmd.TextureId != first.TextureId ||
            std::memcmp(&cmd.ClipRect, &first.ClipRect, sizeof cmd.ClipRect) != 0) {
            broken_ = true;
            return;
        }
        const auto lo = std::max<long long>(cmd.IdxOffset, index_at_);
        const auto hi = std::min<long long>(static_cast<long long>(cmd.IdxOffset) + cmd.ElemCount,
                                            list.IdxBuffer.Size);
        for (long long k = lo; k < hi; ++k) {
            const long long at =
                static_cast<long long>(cmd.VtxOffset) + list.IdxBuffer.Data[k] - vertex_at_;
            if (at < 0 || at >= vertices) {
                broken_ = true;
                return;
            }
            indices_.push_back(static_cast<std::uint32_t>(at));
        }
    }
    p.indices = static_cast<std::uint32_t>(indices_.size() - p.first_index);
    if (p.indices != static_cast<std::uint32_t>(indices)) {
        broken_ = true;
        return;
    }
    vertices_.insert(vertices_.end(), list.VtxBuffer.Data + vertex_at_,
                     list.VtxBuffer.Data + vertex_at_ + vertices);
    pieces_.push_back(p);
}

void KeptShapes::finish(std::uint64_t key) {
    key_ = key;
    valid_ = !broken_;
    if (broken_) {
        vertices_.clear();
        indices_.clear();
        pieces_.clear();
    }
}

}  // namespace moriv::app::ui
