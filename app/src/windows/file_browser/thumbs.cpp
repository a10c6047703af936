#include "windows/file_browser/thumbs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/drawn_frame.h"
#include "ui/frame_stats.h"
#include "ui/icons.h"
#include "ui/premul_colour.h"

namespace moriv::app::windows::file_browser::grid {
namespace {

namespace fb = moriv::app::file_browser;

constexpr float TILE_EXTRA = 12.0F;  // around the picture: 6 above, 6 below the caption
constexpr float PICTURE_TOP = 6.0F;
constexpr float CAPTION_EXTRA = 8.0F;
constexpr float CORNER = 2.0F;
// Textures made in one frame: about half a millisecond each under a software renderer, with
// their first drawing.
constexpr int UPLOADS_PER_FRAME = 4;

access::Bounds bounds_of(ImVec2 min, ImVec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// The real window has a renderer that takes textures; the headless interface tests have none
// and look at the pictures themselves.
bool can_upload() {
    return ImGui::GetIO().BackendRendererName != nullptr;
}

std::uint64_t upload(const fb::Picture& picture) {
    const frame_stats::PartTimer timed(frame_stats::Part::Uploads);
    frame_stats::count_upload();
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.rgba.data());
    drawn_frame::textures_changed();
    return id;
}

void release(std::uint64_t texture) {
    const auto id = static_cast<GLuint>(texture);
    glDeleteTextures(1, &id);
}

// The spinner of the toolkit's look: a turning arc.
void spinner(ImDrawList* dl, ImVec2 min, float side, ImU32 colour) {
    const float t = static_cast<float>(ImGui::GetTime()) * 6.0F;
    const ImVec2 c(min.x + side / 2, min.y + side / 2);
    dl->PathArcTo(c, side * 0.4F, t, t + 4.5F, 16);
    dl->PathStroke(colour, 0, std::max(2.0F, side * 0.08F));
}

// The name on one line centred on `centre_x`, at most `max_width` wide, cut with "…".
void caption(ImDrawList* dl,
             float centre_x,
             float top,
             float max_width,
             const std::string& name,
             ImU32 colour) {
    std::string shown = name;
    if (ImGui::CalcTextSize(shown.c_str()).x > max_width) {
        while (!shown.empty() && ImGui::CalcTextSize((shown + "…").c_str()).x > max_width) {
            shown.pop_back();
            while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80)
                shown.pop_back();  // never cut inside a character
            if (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0xC0)
                shown.pop_back();
        }
        shown += "…";
    }
    const float width = std::min(ImGui::CalcTextSize(shown.c_str()).x, max_width);
    const ImVec2 min(centre_x - width / 2, top);
    const ImVec2 max(centre_x + width / 2, top + ImGui::GetTextLineHeight());
    dl->PushClipRect(min, max, true);
    dl->AddText(min, colour, shown.c_str());
    dl->PopClipRect();
}

}  // namespace

Layout layout(float width, float thumb_size, float line_height) {
    Layout out;
    const float minimum = thumb_size + TILE_EXTRA;
    const float n = std::isfinite(width) && width > 0 ? std::floor(width / minimum) : 0.0F;
    out.tiles_per_row = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(n));
    out.slot_width = std::max(width / static_cast<float>(out.tiles_per_row), minimum);
    out.tile_height = thumb_size + line_height + TILE_EXTRA;
    return out;
}

std::uint64_t tiles_per_page(std::uint64_t tiles_per_row, float height, float row_pitch) {
    const float rows = row_pitch > 0 && std::isfinite(height) ? std::floor(height / row_pitch) : 0;
    return std::max<std::uint64_t>(tiles_per_row, 1) *
           std::max<std::uint64_t>(1, static_cast<std::uint64_t>(std::max(rows, 0.0F)));
}

int picture_pixels(float thumb_size, float framebuffer_scale) {
    const float scale =
        std::isfinite(framebuffer_scale) && framebuffer_scale > 0 ? framebuffer_scale : 1.0F;
    const float px = std::round(thumb_size * scale);
    return std::clamp(static_cast<int>(std::isfinite(px) ? px : 0.0F), fb::MIN_THUMBNAIL_PIXELS,
                      fb::MAX_THUMBNAIL_PIXELS);
}

TileResponse tile(fb::BrowserKind kind,
                  const fb::BrowserEntry& entry,
                  const fb::Details* details,
                  bool selected,
                  float thumb_size,
                  float slot_width,
                  float tile_height,
                  const BoardData& board) {
    TileResponse r;
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 max(min.x + slot_width, min.y + tile_height);
    ImGui::InvisibleButton("tile", ImVec2(slot_width, tile_height));
    r.hovered = ImGui::IsItemHovered();
    r.clicked = ImGui::IsItemClicked(ImGuiMouseButton_Left);
    r.double_clicked = r.hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
    r.node = access::add(access::Role::ListItem, entry.name, {}, bounds_of(min, max));
    if (access::Node* n = access::node(r.node))
        n->selected = selected;
    if (!ImGui::IsRectVisible(min, max))
        return r;

    ImDrawList* dl = ImGui::GetWindowDrawList();
    if (selected || r.hovered)
        dl->AddRectFilled(min, max,
                          ImGui::GetColorU32(selected ? ImGuiCol_Header : ImGuiCol_HeaderHovered),
                          CORNER);
    const float s = thumb_size;
    const ImVec2 pic(min.x + (slot_width - s) / 2, min.y + PICTURE_TOP);
    const ImU32 text = ImGui::GetColorU32(ImGuiCol_Text);
    const ImVec2 icon_at(pic.x + s * 0.15F, pic.y + s * 0.15F);
    const ImVec2 icon_to(icon_at.x + s * 0.7F, icon_at.y + s * 0.7F);
    const ui::Rgba icon_colour = ui::from_straight(text);
    const ui::Icon file_icon = kind == fb::BrowserKind::Executable ? ui::Icon::ExecutableFile
                               : kind == fb::BrowserKind::Model    ? ui::Icon::ModelFile
                                                                   : ui::Icon::RecordFile;
    const auto* record = details == nullptr ? nullptr : std::get_if<fb::RecordDetails>(details);
    if (entry.is_folder) {
        ui::paint(*dl, icon_at, icon_to, ui::Icon::Folder, icon_colour);
    } else if (details == nullptr && kind == fb::BrowserKind::Executable) {
        ui::paint(*dl, icon_at, icon_to, file_icon, icon_colour);
    } else if (details == nullptr) {
        spinner(dl, ImVec2(pic.x + s * 0.35F, pic.y + s * 0.35F), s * 0.3F, text);
    } else if (record != nullptr && record->position) {
        const ImVec2 pic_max(pic.x + s, pic.y + s);
        const access::NodeId picture_node = access::add(
            access::Role::Image, i18n::tr("files-browser-thumbnail", {{"name", entry.name}}), {},
            bounds_of(pic, pic_max));
        const int pixels = picture_pixels(s, ImGui::GetIO().DisplayFramebufferScale.x);
        const fb::ThumbnailKey key{entry.path, entry.size, entry.modified, pixels,
                                   fb::style_key(board.style)};
        fb::ThumbnailCache::Entry* e = board.pictures.find(key, *record->position, board.style);
        if (e != nullptr && board.pictures.upload(*e)) {
            dl->AddImage(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(e->texture)),
                         pic, pic_max);
        } else if (access::Node* n = access::node(picture_node)) {
            // Still being painted off the interface's thread: the place holds no picture yet.
            n->busy = true;
        }
    } else {
        ui::paint(*dl, icon_at, icon_to, file_icon, icon_colour);
    }
    caption(dl, min.x + slot_width / 2, pic.y + s, s + CAPTION_EXTRA, entry.name,
            entry.is_folder ? ImGui::GetColorU32(ImGuiCol_Text) : text);
    return r;
}

std::optional<fb::BrowserAction> show(fb::FileBrowser& b,
                                      const fb::DetailsCache& cache,
                                      const std::vector<fb::BrowserEntry>& visible,
                                      const BoardData& board) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float s = b.prefs.thumb_size;
    const float width = ImGui::GetContentRegionAvail().x - style.ScrollbarSize;
    const Layout l = layout(width, s, ImGui::GetTextLineHeight());
    const float pitch = l.tile_height + style.ItemSpacing.y;
    b.tiles_per_row = l.tiles_per_row;
    b.rows_per_page = tiles_per_page(l.tiles_per_row, ImGui::GetContentRegionAvail().y, pitch);
    const fb::ScrollTarget target = b.scroll_target(visible);
    if (can_upload() && !board.pictures.can_upload()) {
        board.pictures.set_upload(upload);
        board.pictures.set_release(release);
    }
    board.pictures.begin_frame(UPLOADS_PER_FRAME);

    fb::RowClicks clicks;
    const access::NodeId list_node = access::add(access::Role::List, "file_browser_tiles");
    // No Tab stop: the toolkit would stop at the grid's pane as a whole, which says nothing.
    ImGui::PushItemFlag(ImGuiItemFlags_NoTabStop, true);
    ImGui::BeginChild("file_browser_tiles", ImVec2(0, 0), false);
    const std::size_t n = l.tiles_per_row;
    const std::size_t rows = (visible.size() + n - 1) / n;
    const float content = rows == 0 ? 0 : static_cast<float>(rows) * pitch - style.ItemSpacing.y;
    const ImVec2 top = ImGui::GetCursorScreenPos();
    const float row_width = static_cast<float>(n) * l.slot_width;
    ImGui::Dummy(ImVec2(row_width, content));
    if (const auto* index = std::get_if<std::size_t>(&target)) {
        const std::size_t row = *index / n;  // the tile's row of the grid
        const float row_mid = static_cast<float>(row) * pitch + l.tile_height / 2;
        ImGui::SetScrollY(std::max(0.0F, row_mid - ImGui::GetWindowHeight() / 2));
    }
    const float scroll = ImGui::GetScrollY();
    const float view = ImGui::GetWindowHeight();
    const std::size_t first_row =
        std::min(rows, static_cast<std::size_t>(std::max(0.0F, std::floor(scroll / pitch))));
    const std::size_t last_row = std::min(
        rows, static_cast<std::size_t>(std::max(0.0F, std::ceil((scroll + view) / pitch))) + 1);
    const std::size_t first = std::min(visible.size(), first_row * n);
    const std::size_t last = std::min(visible.size(), std::max(first, last_row * n));
    std::vector<fb::BrowserEntry> shown(visible.begin() + static_cast<std::ptrdiff_t>(first),
                                        visible.begin() + static_cast<std::ptrdiff_t>(last));
    b.request_probes(cache, shown);
    {
        access::Scope in_list(list_node);
        if (access::Node* list = access::node(list_node))
            list->rows = static_cast<std::int32_t>(rows);
        for (std::size_t i = first; i < last; ++i) {
            const fb::BrowserEntry& e = visible[i];
            const std::size_t row = i / n;
            const std::size_t column = i % n;
            ImGui::SetCursorScreenPos(ImVec2(top.x + static_cast<float>(column) * l.slot_width,
                                             top.y + static_cast<float>(row) * pitch));
            const bool selected = b.selected && *b.selected == e.path;
            const fb::Details* d = e.is_folder ? nullptr : cache.get(e);
            ImGui::PushID(static_cast<int>(i));
            const TileResponse r =
                tile(b.kind(), e, d, selected, s, l.slot_width, l.tile_height, board);
            ImGui::PopID();
            if (access::Node* node = access::node(r.node)) {
                node->row = static_cast<std::int32_t>(row);
                node->column = static_cast<std::int32_t>(column);
            }
            fb::FileBrowser::entry_clicks(clicks, e, r.clicked, r.double_clicked);
        }
    }
    ImGui::EndChild();
    ImGui::PopItemFlag();
    b.scroll_to_selection = false;
    return b.apply_clicks(std::move(clicks), cache);
}

}  // namespace moriv::app::windows::file_browser::grid
