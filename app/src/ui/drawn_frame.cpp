#include "ui/drawn_frame.h"

#include <cstring>
#include <type_traits>

#include <imgui.h>

#include "ui/kept_geometry.h"

namespace moriv::app::drawn_frame {
namespace {

std::uint64_t generation = 0;

template <typename T>
void append(std::vector<unsigned char>& out, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

void append_bytes(std::vector<unsigned char>& out, const void* data, std::size_t size) {
    if (size == 0)
        return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

}  // namespace

void textures_changed() {
    ++generation;
}

std::uint64_t texture_generation() {
    return generation;
}

bool DrawnFrame::repeats(const ImDrawData& data,
                         int width,
                         int height,
                         const std::array<float, 4>& clear) {
    next_.clear();
    next_.reserve(last_.size());
    append(next_, width);
    append(next_, height);
    append(next_, clear);
    append(next_, generation);
    append(next_, data.DisplayPos);
    append(next_, data.DisplaySize);
    append(next_, data.FramebufferScale);
    bool own_callback = false;
    for (int i = 0; i < data.CmdListsCount; ++i) {
        const ImDrawList& list = *data.CmdLists[i];
        append(next_, list.VtxBuffer.Size);
        append_bytes(next_, list.VtxBuffer.Data, list.VtxBuffer.size_in_bytes());
        append(next_, list.IdxBuffer.Size);
        append_bytes(next_, list.IdxBuffer.Data, list.IdxBuffer.size_in_bytes());
        append(next_, list.CmdBuffer.Size);
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            // Kept geometry draws what its id and generation name: those stand for its
            // triangles.
            const ui::kept_geometry::Named kept = ui::kept_geometry::named_by(cmd);
            if (kept.id != 0) {
                append(next_, kept.id);
                append(next_, kept.generation);
            } else if (cmd.UserCallback != nullptr &&
                       cmd.UserCallback != ImDrawCallback_ResetRenderState) {
                own_callback = true;
            }
            append(next_, cmd.ClipRect);
            append(next_, cmd.TextureId);
            append(next_, cmd.VtxOffset);
            append(next_, cmd.IdxOffset);
            append(next_, cmd.ElemCount);
            append(next_, cmd.UserCallback);
        }
    }
    const bool same = valid_ && !own_callback && next_.size() == last_.size() &&
                      std::memcmp(next_.data(), last_.data(), next_.size()) == 0;
    if (!same) {
        last_.swap(next_);
        valid_ = !own_callback;
    }
    return same;
}

}  // namespace moriv::app::drawn_frame
