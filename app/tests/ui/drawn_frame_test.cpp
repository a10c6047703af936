#include "ui/drawn_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "support/headless_imgui.h"
#include "ui/kept_geometry.h"

namespace moriv::app::drawn_frame {
namespace {

// What one frame shows: a window with a text and a picture, on a framebuffer of a size,
// cleared to a colour.
struct Scene {
    std::string text = "Black to play";
    ImVec2 corner{40, 30};
    std::uintptr_t picture = 7;
    int width = 1280;
    int height = 820;
    std::array<float, 4> clear{0.1F, 0.1F, 0.1F, 1};
    bool own_callback = false;
    std::uint64_t kept = 0;  // the kept geometry the window names, if any
};

// Runs a frame of `scene` and answers whether `drawn` finds it a repeat.
bool drawn_again(testing::HeadlessImgui& imgui, DrawnFrame& drawn, const Scene& scene) {
    imgui.frame([&]() {
        ImGui::SetNextWindowPos(scene.corner);
        ImGui::SetNextWindowSize(ImVec2(300, 200));
        ImGui::Begin("Board");
        ImGui::TextUnformatted(scene.text.c_str());
        ImGui::Image(reinterpret_cast<ImTextureID>(scene.picture), ImVec2(64, 64));
        if (scene.own_callback)
            ImGui::GetWindowDrawList()->AddCallback([](const ImDrawList*, const ImDrawCmd*) {},
                                                    nullptr);
        if (scene.kept != 0)
            ui::kept_geometry::add_command(*ImGui::GetWindowDrawList(), scene.kept);
        ImGui::End();
    });
    return drawn.repeats(*ImGui::GetDrawData(), scene.width, scene.height, scene.clear);
}

struct Change {
    const char* name;
    std::function<void(Scene&, DrawnFrame&)> make;
};

TEST(DrawnFrame, AFrameIsARepeatOnlyWhenNothingItsPixelsHangOnChanged) {
    const std::vector<Change> changes = {
        {"another text",
         [](Scene& s, DrawnFrame&) {
             s.text = "White to play";
         }},
        {"the window moved",
         [](Scene& s, DrawnFrame&) {
             s.corner.x += 1;
         }},
        {"another texture",
         [](Scene& s, DrawnFrame&) {
             s.picture = 8;
         }},
        {"the framebuffer resized",
         [](Scene& s, DrawnFrame&) {
             s.height -= 1;
         }},
        {"another clear colour",
         [](Scene& s, DrawnFrame&) {
             s.clear[2] = 0.2F;
         }},
        // The same id with new pixels: a texture freed and its id given to the next one.
        {"a texture's pixels changed",
         [](Scene&, DrawnFrame&) {
             textures_changed();
         }},
        {"the window's pixels lost",
         [](Scene&, DrawnFrame& d) {
             d.forget();
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        testing::HeadlessImgui imgui;
        DrawnFrame drawn;
        Scene scene;
        // The toolkit's first frames place the window: from the third on nothing moves.
        EXPECT_FALSE(drawn_again(imgui, drawn, scene));
        drawn_again(imgui, drawn, scene);
        ASSERT_TRUE(drawn_again(imgui, drawn, scene));
        change.make(scene, drawn);
        EXPECT_FALSE(drawn_again(imgui, drawn, scene));
        // The changed frame is now the one the window shows.
        EXPECT_TRUE(drawn_again(imgui, drawn, scene));
        EXPECT_TRUE(drawn_again(imgui, drawn, scene));
    }
}

TEST(DrawnFrame, AFrameThatDrawsThroughItsOwnCallbackIsAlwaysDrawn) {
    testing::HeadlessImgui imgui;
    DrawnFrame drawn;
    Scene scene;
    scene.own_callback = true;
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(drawn_again(imgui, drawn, scene)) << "frame " << i;
    // Without it the frame repeats again once it was drawn.
    scene.own_callback = false;
    EXPECT_FALSE(drawn_again(imgui, drawn, scene));
    EXPECT_TRUE(drawn_again(imgui, drawn, scene));
}

TEST(DrawnFrame, KeptGeometryRepeatsUntilItsTrianglesChange) {
    // A triangle the renderer keeps.
    const auto triangle = [](ImU32 colour) {
        auto g = std::make_shared<ui::KeptGeometry>();
        for (const ImVec2 p : {ImVec2(50, 50), ImVec2(90, 50), ImVec2(70, 80)})
            g->vertices.push_back(ImDrawVert{p, ImVec2(0, 0), colour});
        g->indices = {0, 1, 2};
        g->pieces.push_back(ui::KeptPiece{0, 3, 0, 3, nullptr, ImVec4(0, 0, 1280, 820)});
        return g;
    };
    testing::HeadlessImgui imgui;
    DrawnFrame drawn;
    Scene scene;
    const std::uint64_t first = ui::kept_geometry::new_id();
    scene.kept = first;
    ui::kept_geometry::publish(first, triangle(IM_COL32(200, 0, 0, 255)));
    drawn_again(imgui, drawn, scene);
    drawn_again(imgui, drawn, scene);
    EXPECT_TRUE(drawn_again(imgui, drawn, scene));
    EXPECT_TRUE(drawn_again(imgui, drawn, scene));
    // The same id naming new triangles is another frame, drawn once.
    ui::kept_geometry::publish(scene.kept, triangle(IM_COL32(0, 200, 0, 255)));
    EXPECT_FALSE(drawn_again(imgui, drawn, scene));
    EXPECT_TRUE(drawn_again(imgui, drawn, scene));
    // The same triangles made again draw the same pixels: nothing is drawn.
    ui::kept_geometry::publish(scene.kept, triangle(IM_COL32(0, 200, 0, 255)));
    EXPECT_TRUE(drawn_again(imgui, drawn, scene));
    // Another geometry in its place is drawn, and so is the frame without it.
    const std::uint64_t other = ui::kept_geometry::new_id();
    ui::kept_geometry::publish(other, triangle(IM_COL32(0, 0, 200, 255)));
    scene.kept = other;
    EXPECT_FALSE(drawn_again(imgui, drawn, scene));
    EXPECT_TRUE(drawn_again(imgui, drawn, scene));
    scene.kept = 0;
    EXPECT_FALSE(drawn_again(imgui, drawn, scene));
    ui::kept_geometry::remove(first);
    ui::kept_geometry::remove(other);
}

}  // namespace
}  // namespace moriv::app::drawn_frame

namespace moriv::app::drawn_frame {
namespace {

// A small software picture of a frame: each triangle covers the pixels whose centres lie
// inside it (or on its edges), within its command's scissor as the GL renderer sets it, and
// blends its first corner's colour, tinted by its texture's id, over what is there. Kept
// geometry's pieces are drawn the same way, clipped to the places being drawn, and there
// only the runs of their triangles that reach them, as the renderer's drawer does.
class Picture {
public:
    Picture(int width, int height, std::uint32_t clear)
        : width_(width),
          height_(height),
          pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), clear) {}

    void clear(const PixelRect& r, std::uint32_t colour) {
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                at(x, y) = colour;
    }

    // Draws `data`; `places` limits kept geometry as the renderer's drawer does.
    void draw(const ImDrawData& data, const std::vector<PixelRect>* places = nullptr) {
        const int height = height_;
        for (int l = 0; l < data.CmdListsCount; ++l) {
            const ImDrawList& list = *data.CmdLists[l];
            for (const ImDrawCmd& cmd : list.CmdBuffer) {
                if (cmd.UserCallback != nullptr) {
                    const ui::kept_geometry::Named kept = ui::kept_geometry::named_by(cmd);
                    if (kept.geometry == nullptr)
                        continue;
                    for (const ui::KeptPiece& p : kept.geometry->pieces) {
                        const PixelRect clip = scissor_of(p.clip, data.DisplayPos, height);
                        const auto some = [&](const PixelRect& r, std::uint32_t first,
                                              std::uint32_t count) {
                            triangles(kept.geometry->vertices.data() + p.first_vertex,
                                      kept.geometry->indices.data() + first, count, r, p.texture,
                                      data.DisplayPos);
                        };
                        if (places == nullptr) {
                            some(clip, p.first_index, p.indices);
                            continue;
                        }
                        std::vector<TriangleRun> runs;
                        runs_of(*kept.geometry, p, runs);
                        for (const PixelRect& place : *places) {
                            const PixelRect r = overlap(clip, place);
                            if (r.empty())
                                continue;
                            std::vector<IndexRange> ranges;
                            ranges_reaching(runs, r, data.DisplayPos, ranges);
                            for (const IndexRange& range : ranges)
                                some(r, range.first_index, range.indices);
                        }
                    }
                    continue;
                }
                triangles(list.VtxBuffer.Data + cmd.VtxOffset, list.IdxBuffer.Data + cmd.IdxOffset,
                          cmd.ElemCount, scissor_of(cmd.ClipRect, data.DisplayPos, height),
                          cmd.TextureId, data.DisplayPos);
            }
        }
    }

    bool operator==(const Picture& o) const { return pixels_ == o.pixels_; }

    // The first pixel that differs, for a failure's message.
    std::string first_difference(const Picture& o) const {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (pixels_[index(x, y)] != o.pixels_[index(x, y)])
                    return std::to_string(x) + "," + std::to_string(y);
        return "none";
    }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    std::uint32_t& at(int x, int y) { return pixels_[index(x, y)]; }

    void triangles(const ImDrawVert* vtx,
                   const ImDrawIdx* idx,
                   unsigned count,
                   PixelRect clip,
                   ImTextureID texture,
                   ImVec2 origin) {
        clip = overlap(clip, PixelRect{0, 0, width_, height_});
        for (unsigned t = 0; t + 2 < count; t += 3) {
            const ImDrawVert& a = vtx[idx[t]];
            const ImDrawVert& b = vtx[idx[t + 1]];
            const ImDrawVert& c = vtx[idx[t + 2]];
            const std::uint32_t tint =
                static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(texture) * 0x9E3779B1U);
            // Only the pixels about the triangle can hold a centre inside it.
            const PixelRect about{
                static_cast<int>(std::floor(std::min({a.pos.x, b.pos.x, c.pos.x}) - origin.x)) - 1,
                static_cast<int>(std::floor(std::min({a.pos.y, b.pos.y, c.pos.y}) - origin.y)) - 1,
                static_cast<int>(std::ceil(std::max({a.pos.x, b.pos.x, c.pos.x}) - origin.x)) + 1,
                static_cast<int>(std::ceil(std::max({a.pos.y, b.pos.y, c.pos.y}) - origin.y)) + 1};
            const PixelRect area = overlap(clip, about);
            for (int y = area.y0; y < area.y1; ++y) {
                for (int x = area.x0; x < area.x1; ++x) {
                    const float px = static_cast<float>(x) + 0.5F + origin.x;
                    const float py = static_cast<float>(y) + 0.5F + origin.y;
                    if (!inside(a.pos, b.pos, c.pos, ImVec2(px, py)))
                        continue;
                    std::uint32_t& p = at(x, y);
                    // Blending that depends on what is under it and on the order of drawing.
                    p = (p * 31U) ^ a.col ^ tint;
                }
            }
        }
    }

    static float edge(ImVec2 a, ImVec2 b, ImVec2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    }

    static bool inside(ImVec2 a, ImVec2 b, ImVec2 c, ImVec2 p) {
        const float e0 = edge(a, b, p);
        const float e1 = edge(b, c, p);
        const float e2 = edge(c, a, p);
        return (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0);
    }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

// A frame made by hand: lists of a few windows, each a run of triangles under clips and
// textures, that the cases below change a little at a time.
struct HandFrame {
    struct Window {
        std::string name;
        std::vector<ImDrawVert> vertices;
        std::vector<ImDrawIdx> indices;
        std::vector<ImDrawCmd> cmds;
    };

    std::vector<Window> windows;
    std::vector<std::unique_ptr<ImDrawList>> lists;
    std::vector<ImDrawList*> order;
    ImDrawData data;

    // The toolkit's draw data for the windows as they stand now.
    ImDrawData& build(int width, int height) {
        lists.clear();
        order.clear();
        for (const Window& w : windows) {
            auto list = std::make_unique<ImDrawList>(nullptr);
            list->_OwnerName = w.name.c_str();
            for (const ImDrawVert& v : w.vertices)
                list->VtxBuffer.push_back(v);
            for (ImDrawIdx i : w.indices)
                list->IdxBuffer.push_back(i);
            for (const ImDrawCmd& c : w.cmds)
                list->CmdBuffer.push_back(c);
            order.push_back(list.get());
            lists.push_back(std::move(list));
        }
        data = ImDrawData();
        data.Valid = true;
        data.CmdLists = order.data();
        data.CmdListsCount = static_cast<int>(order.size());
        data.DisplayPos = ImVec2(0, 0);
        data.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
        data.FramebufferScale = ImVec2(1, 1);
        return data;
    }
};

// Appends a command of `triangles` random triangles near (cx, cy) to `w`.
void add_triangles(HandFrame::Window& w, std::mt19937& rng, float cx, float cy, int triangles) {
    std::uniform_real_distribution<float> spread(-12, 12);
    std::uniform_int_distribution<std::uint32_t> colour(0, 0xFFFFFF);
    ImDrawCmd cmd;
    cmd.ClipRect = ImVec4(cx - 10.5F, cy - 9.25F, cx + 11, cy + 10);
    cmd.TextureId = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(1 + rng() % 3));
    cmd.VtxOffset = 0;
    cmd.IdxOffset = static_cast<unsigned>(w.indices.size());
    cmd.ElemCount = static_cast<unsigned>(triangles * 3);
    for (int t = 0; t < triangles; ++t) {
        for (int k = 0; k < 3; ++k) {
            w.indices.push_back(static_cast<ImDrawIdx>(w.vertices.size()));
            w.vertices.push_back(
                ImDrawVert{ImVec2(cx + spread(rng), cy + spread(rng)), ImVec2(0, 0), colour(rng)});
        }
    }
    w.cmds.push_back(cmd);
}

// Kept geometry of two pieces of a few triangles each near (cx, cy), under clips of their own,
// and a long row across the window.
std::shared_ptr<ui::KeptGeometry> kept_triangles(std::mt19937& rng, float cx, float cy) {
    std::uniform_real_distribution<float> spread(-10, 10);
    std::uniform_int_distribution<std::uint32_t> colour(0, 0xFFFFFF);
    auto g = std::make_shared<ui::KeptGeometry>();
    for (int piece = 0; piece < 2; ++piece) {
        ui::KeptPiece p;
        p.first_vertex = static_cast<std::uint32_t>(g->vertices.size());
        p.first_index = static_cast<std::uint32_t>(g->indices.size());
        p.texture = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(4 + piece));
        p.clip = ImVec4(cx - 9.5F + static_cast<float>(piece) * 4, cy - 9, cx + 8, cy + 9.75F);
        for (int k = 0; k < 6; ++k) {
            g->indices.push_back(static_cast<ImDrawIdx>(k));
            g->vertices.push_back(
                ImDrawVert{ImVec2(cx + spread(rng), cy + spread(rng)), ImVec2(0, 0), colour(rng)});
        }
        p.vertices = 6;
        p.indices = 6;
        g->pieces.push_back(p);
    }
    // And a row of small triangles across the window, longer than a run: a place over part of
    // it draws only some of its runs.
    ui::KeptPiece row;
    row.first_vertex = static_cast<std::uint32_t>(g->vertices.size());
    row.first_index = static_cast<std::uint32_t>(g->indices.size());
    row.texture = reinterpret_cast<ImTextureID>(std::uintptr_t{6});
    row.clip = ImVec4(0, 0, 100, 100);
    const float y = cy + spread(rng) / 2;
    for (std::uint32_t t = 0; t < 3 * RUN_TRIANGLES; ++t) {
        const float x = 2 + static_cast<float>(t) * 96.0F / (3 * RUN_TRIANGLES);
        for (const ImVec2 at :
             {ImVec2(x, y), ImVec2(x + 2.5F, y + 0.5F), ImVec2(x + 1, y + 2.5F)}) {
            g->indices.push_back(static_cast<ImDrawIdx>(g->vertices.size() - row.first_vertex));
            g->vertices.push_back(ImDrawVert{at, ImVec2(0, 0), colour(rng)});
        }
    }
    row.vertices = static_cast<std::uint32_t>(g->vertices.size()) - row.first_vertex;
    row.indices = static_cast<std::uint32_t>(g->indices.size()) - row.first_index;
    g->pieces.push_back(row);
    return g;
}

// The command that names kept geometry `id`.
ImDrawCmd kept_command(std::uint64_t id) {
    ImDrawCmd cmd;
    cmd.ClipRect = ImVec4(0, 0, 100, 100);
    cmd.UserCallback = ui::kept_geometry::draw_callback;
    cmd.UserCallbackData = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
    return cmd;
}

// One change to a frame, as an edit of the hand-made windows; `kept` is the geometry one of
// them names.
void change(HandFrame& f, std::mt19937& rng, std::uint64_t kept) {
    std::uniform_real_distribution<float> where(8, 92);
    auto& w = f.windows[rng() % f.windows.size()];
    switch (rng() % 8) {
        case 7:  // the kept geometry is made again elsewhere
            ui::kept_geometry::publish(kept, kept_triangles(rng, where(rng), where(rng)));
            break;
        case 0:  // a vertex moves
            if (!w.vertices.empty())
                w.vertices[rng() % w.vertices.size()].pos.x += 3;
            break;
        case 1:  // a colour changes
            if (!w.vertices.empty())
                w.vertices[rng() % w.vertices.size()].col ^= 0x00FF00;
            break;
        case 2:  // a command more at the end
            add_triangles(w, rng, where(rng), where(rng), 1 + static_cast<int>(rng() % 3));
            break;
        case 3:  // the last triangle goes
            if (!w.cmds.empty() && w.cmds.back().ElemCount >= 3) {
                w.cmds.back().ElemCount -= 3;
                w.indices.resize(w.indices.size() - 3);
            }
            break;
        case 4:  // a clip moves
            if (!w.cmds.empty())
                w.cmds[rng() % w.cmds.size()].ClipRect.y += 2;
            break;
        case 5:  // a texture changes
            if (!w.cmds.empty()) {
                ImDrawCmd& c = w.cmds[rng() % w.cmds.size()];
                c.TextureId = reinterpret_cast<ImTextureID>(
                    reinterpret_cast<std::uintptr_t>(c.TextureId) + 1);
            }
            break;
        case 6:  // the windows change places in the order, or one opens or closes
            switch (rng() % 3) {
                case 0:
                    if (f.windows.size() > 1)
                        std::swap(f.windows.front(), f.windows.back());
                    break;
                case 1: {
                    HandFrame::Window fresh;
                    fresh.name = "window " + std::to_string(rng());
                    add_triangles(fresh, rng, where(rng), where(rng), 2);
                    const auto at = static_cast<std::ptrdiff_t>(rng() % (f.windows.size() + 1));
                    f.windows.insert(f.windows.begin() + at, std::move(fresh));
                    break;
                }
                default:
                    if (f.windows.size() > 1) {
                        const auto at = static_cast<std::ptrdiff_t>(rng() % f.windows.size());
                        f.windows.erase(f.windows.begin() + at);
                    }
                    break;
            }
            break;
    }
}

// Draws the places of `damage` over `shown`, the last frame's pixels, as the window does: each
// cleared and drawn alone.
void draw_places(const Damage& damage, ImDrawData& data, std::uint32_t clear_rgb, Picture& shown) {
    for (const PixelRect& r : damage.rects)
        shown.clear(r, clear_rgb);
    PlaceLists places;
    shown.draw(places.build(data, damage.rects), &damage.rects);
    places.give_back();
}

// Shows a frame's changes on `shown`, the last frame's pixels, as the window does: the whole
// frame, or each of its places (never overlapping) cleared and drawn alone. `whole` gets the
// whole frame's pixels, which `shown` must then hold; true when the frame was drawn in places.
bool show_changes(DrawnFrame& drawn,
                  ImDrawData& data,
                  const std::array<float, 4>& clear,
                  std::uint32_t clear_rgb,
                  Picture& shown,
                  Picture& whole) {
    const int w = static_cast<int>(data.DisplaySize.x);
    const int h = static_cast<int>(data.DisplaySize.y);
    const Damage damage = drawn.changes(data, w, h, clear);
    whole = Picture(w, h, clear_rgb);
    whole.draw(data);
    if (damage.whole) {
        shown = whole;
        return false;
    }
    for (std::size_t i = 0; i < damage.rects.size(); ++i) {
        EXPECT_FALSE(damage.rects[i].empty());
        for (std::size_t j = i + 1; j < damage.rects.size(); ++j) {
            const PixelRect &a = damage.rects[i], &b = damage.rects[j];
            EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                << "places overlap";
        }
    }
    draw_places(damage, data, clear_rgb, shown);
    return true;
}

TEST(DrawnPlaces, DrawingOnlyThePlacesThatChangedGivesThePixelsOfTheWholeFrame) {
    constexpr int W = 100;
    constexpr int H = 100;
    constexpr std::uint32_t CLEAR = 0x202020;
    const std::array<float, 4> clear{0.125F, 0.125F, 0.125F, 1};
    std::mt19937 rng(20270101);
    int drawn_in_places = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        HandFrame frame;
        for (int k = 0; k < 3; ++k) {
            HandFrame::Window w;
            w.name = "window " + std::to_string(k);
            for (int c = 0; c < 3; ++c)
                add_triangles(w, rng, 15.0F + 30.0F * static_cast<float>(c),
                              15.0F + 30.0F * static_cast<float>(k), 3);
            frame.windows.push_back(std::move(w));
        }
        const std::uint64_t kept = ui::kept_geometry::new_id();
        ui::kept_geometry::publish(kept, kept_triangles(rng, 50, 50));
        frame.windows[1].cmds.insert(frame.windows[1].cmds.begin() + 1, kept_command(kept));
        DrawnFrame drawn;
        Picture shown(W, H, CLEAR);
        ASSERT_TRUE(drawn.changes(frame.build(W, H), W, H, clear).whole);
        shown.draw(frame.data);
        for (int step = 0; step < 8; ++step) {
            const int edits = 1 + static_cast<int>(rng() % 2);
            for (int e = 0; e < edits; ++e)
                change(frame, rng, kept);
            Picture whole(W, H, CLEAR);
            if (!show_changes(drawn, frame.build(W, H), clear, CLEAR, shown, whole))
                continue;
            ++drawn_in_places;
            ASSERT_TRUE(shown == whole)
                << "step " << step << ": first wrong pixel at " << shown.first_difference(whole);
        }
        ui::kept_geometry::remove(kept);
    }
    // The cases drew most frames in places, not whole.
    EXPECT_GT(drawn_in_places, 200);
}

TEST(DrawnPlaces, NeighbouringCommandsOfOneTextureAreOneDrawInEachPlace) {
    // Five commands across a window, as a panel's rows of text are, the fourth of another
    // texture and a callback before the last: drawn in two places, the first three are one
    // draw in each, and the others stay apart, in their order.
    constexpr int W = 200;
    constexpr int H = 100;
    constexpr std::uint32_t CLEAR = 0x101010;
    std::mt19937 rng(7);
    HandFrame frame;
    HandFrame::Window w;
    w.name = "Moves";
    for (int c = 0; c < 5; ++c) {
        add_triangles(w, rng, 100, 50, 40);
        w.cmds.back().ClipRect = ImVec4(0, 0, W, H);
        w.cmds.back().TextureId =
            reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(c == 3 ? 2 : 1));
    }
    ImDrawCmd reset;
    reset.UserCallback = ImDrawCallback_ResetRenderState;
    w.cmds.insert(w.cmds.begin() + 4, reset);
    frame.windows.push_back(std::move(w));
    ImDrawData& data = frame.build(W, H);
    Damage damage;
    damage.rects = {PixelRect{85, 40, 100, 60}, PixelRect{102, 40, 115, 60}};
    Picture whole(W, H, CLEAR);
    whole.draw(data);
    Picture shown = whole;
    for (const PixelRect& r : damage.rects)
        shown.clear(r, CLEAR);
    PlaceLists places;
    const ImDrawData& part = places.build(data, damage.rects);
    ASSERT_EQ(part.CmdListsCount, 1);
    std::vector<std::pair<int, PixelRect>> draws;  // (texture, clip) of each, or a callback
    for (const ImDrawCmd& cmd : part.CmdLists[0]->CmdBuffer) {
        const PixelRect clip{static_cast<int>(cmd.ClipRect.x), static_cast<int>(cmd.ClipRect.y),
                             static_cast<int>(cmd.ClipRect.z), static_cast<int>(cmd.ClipRect.w)};
        draws.emplace_back(cmd.UserCallback != nullptr
                               ? 0
                               : static_cast<int>(reinterpret_cast<std::uintptr_t>(cmd.TextureId)),
                           cmd.UserCallback != nullptr ? PixelRect{} : clip);
    }
    const std::vector<std::pair<int, PixelRect>> expected = {
        {1, damage.rects[0]}, {2, damage.rects[0]}, {1, damage.rects[1]}, {2, damage.rects[1]},
        {0, PixelRect{}},     {1, damage.rects[0]}, {1, damage.rects[1]}};
    EXPECT_EQ(draws, expected);
    shown.draw(part, &damage.rects);
    places.give_back();
    EXPECT_TRUE(shown == whole) << "first wrong pixel at " << shown.first_difference(whole);
}

TEST(DrawnPlaces, ATriangleInsertedIntoALongRunAndAFigureChangedAtItsEndAreDrawnAlone) {
    // A curve of 200 small triangles across the window, then a figure at its end: one
    // triangle put into the curve shifts every element after it, as a chart's new point does.
    constexpr int W = 1000;
    constexpr int H = 100;
    const std::array<float, 4> clear{0, 0, 0, 1};
    const auto triangle = [](HandFrame::Window& w, float x, ImU32 colour) {
        for (const ImVec2 p : {ImVec2(x, 40), ImVec2(x + 4, 40), ImVec2(x + 2, 44)}) {
            w.indices.push_back(static_cast<ImDrawIdx>(w.vertices.size()));
            w.vertices.push_back(ImDrawVert{p, ImVec2(0, 0), colour});
        }
    };
    const auto curve = [&](bool inserted, ImU32 figure) {
        HandFrame::Window w;
        w.name = "Chart";
        for (int k = 0; k < 200; ++k) {
            triangle(w, 5.0F * static_cast<float>(k), IM_COL32(200, 200, 255, 255));
            if (inserted && k == 50)
                triangle(w, 252, IM_COL32(255, 0, 0, 255));
        }
        triangle(w, 990, figure);
        ImDrawCmd cmd;
        cmd.ClipRect = ImVec4(0, 0, W, H);
        cmd.ElemCount = static_cast<unsigned>(w.indices.size());
        w.cmds.push_back(cmd);
        return w;
    };
    HandFrame frame;
    frame.windows.push_back(curve(false, IM_COL32(255, 255, 255, 255)));
    DrawnFrame drawn;
    ASSERT_TRUE(drawn.changes(frame.build(W, H), W, H, clear).whole);
    frame.windows[0] = curve(true, IM_COL32(0, 255, 0, 255));
    const Damage damage = drawn.changes(frame.build(W, H), W, H, clear);
    ASSERT_FALSE(damage.whole);
    ASSERT_EQ(damage.rects.size(), 2U);
    long long area = 0;
    for (const PixelRect& r : damage.rects) {
        area += r.area();
        const bool at_insert = r.x0 <= 252 && r.x1 >= 256;
        const bool at_figure = r.x0 <= 990 && r.x1 >= 994;
        EXPECT_TRUE(at_insert || at_figure) << r.x0 << ".." << r.x1;
    }
    EXPECT_LT(area, 2 * 30 * 30);
}

// A long curve of small triangles along a wave across a window `width` wide, as a chart's plot
// is: `colour` gives each its colour, and a triangle is put in after each index `put_after`.
HandFrame::Window wave(int count,
                       int width,
                       const std::function<ImU32(int)>& colour,
                       const std::vector<int>& put_after) {
    HandFrame::Window w;
    w.name = "Chart";
    const auto triangle = [&w](float x, float y, ImU32 c) {
        for (const ImVec2 p : {ImVec2(x, y), ImVec2(x + 2, y), ImVec2(x + 1, y + 2)}) {
            w.indices.push_back(static_cast<ImDrawIdx>(w.vertices.size()));
            w.vertices.push_back(ImDrawVert{p, ImVec2(0, 0), c});
        }
    };
    const float step = static_cast<float>(width - 4) / static_cast<float>(count);
    for (int k = 0; k < count; ++k) {
        const float x = 1 + step * static_cast<float>(k);
        const float y = 45 + 30 * std::sin(static_cast<float>(k) / 97.0F);
        triangle(x, y, colour(k));
        if (std::find(put_after.begin(), put_after.end(), k) != put_after.end())
            triangle(x + step / 2, y + 3, IM_COL32(255, 0, 0, 255));
    }
    ImDrawCmd cmd;
    cmd.ClipRect = ImVec4(0, 0, static_cast<float>(width), 100);
    cmd.ElemCount = static_cast<unsigned>(w.indices.size());
    w.cmds.push_back(cmd);
    return w;
}

TEST(DrawnPlaces, AWashOverALongCurveAndTwoPointsPutInAreDrawnEachWhereItIs) {
    // Too many edits for the shortest-edit search, in a middle longer than it searches: an
    // animated wash recolours 200 triangles of the curve while two points go in, far apart.
    constexpr int W = 1000;
    constexpr int H = 100;
    constexpr int COUNT = 2000;
    const std::array<float, 4> clear{0, 0, 0, 1};
    const auto plain = [](int) {
        return IM_COL32(200, 200, 255, 255);
    };
    const auto washed = [](int k) {
        return k >= 1200 && k < 1400 ? IM_COL32(90, 90, 255, 255) : IM_COL32(200, 200, 255, 255);
    };
    HandFrame frame;
    frame.windows.push_back(wave(COUNT, W, plain, {}));
    DrawnFrame drawn;
    ASSERT_TRUE(drawn.changes(frame.build(W, H), W, H, clear).whole);
    Picture shown(W, H, 0);
    shown.draw(frame.data);
    frame.windows[0] = wave(COUNT, W, washed, {100, 1900});
    ImDrawData& data = frame.build(W, H);
    const Damage damage = drawn.changes(data, W, H, clear);
    ASSERT_FALSE(damage.whole);
    // Where the three changes stand: about x = 50, 598..698 and 948.
    const std::array<std::pair<int, int>, 3> spans{{{40, 60}, {590, 710}, {940, 960}}};
    std::array<bool, 3> met{};
    long long area = 0;
    for (const PixelRect& r : damage.rects) {
        area += r.area();
        bool within = false;
        for (std::size_t k = 0; k < spans.size(); ++k) {
            if (r.x0 >= spans[k].first - 8 && r.x1 <= spans[k].second + 8) {
                within = true;
                met[k] = met[k] || (r.x0 <= spans[k].second && r.x1 >= spans[k].first);
            }
        }
        EXPECT_TRUE(within) << r.x0 << ".." << r.x1;
    }
    EXPECT_TRUE(met[0] && met[1] && met[2]);
    EXPECT_LT(area, 140 * 70);
    // And those places drawn over the last picture give the new one.
    Picture whole(W, H, 0);
    whole.draw(data);
    draw_places(damage, data, 0, shown);
    EXPECT_TRUE(shown == whole) << "first wrong pixel at " << shown.first_difference(whole);
}

TEST(DrawnPlaces, ALongCurveChangedInManyPlacesAtOnceIsDrawnInPlacesWithThePixelsOfTheWhole) {
    // Edits at random over a long curve, many at a time, with another window over it: frames
    // drawn in places must give the pixels of the whole frame.
    constexpr int W = 300;
    constexpr int H = 100;
    constexpr std::uint32_t CLEAR = 0x101010;
    const std::array<float, 4> clear{0.0625F, 0.0625F, 0.0625F, 1};
    std::mt19937 rng(20270102);
    std::uniform_int_distribution<std::uint32_t> colour(0, 0xFFFFFF);
    int drawn_in_places = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        HandFrame frame;
        frame.windows.push_back(wave(1500, W, [&](int) { return colour(rng); }, {}));
        HandFrame::Window over;
        over.name = "Card";
        add_triangles(over, rng, 150, 50, 4);
        frame.windows.push_back(std::move(over));
        DrawnFrame drawn;
        Picture shown(W, H, CLEAR);
        ASSERT_TRUE(drawn.changes(frame.build(W, H), W, H, clear).whole);
        shown.draw(frame.data);
        for (int step = 0; step < 8; ++step) {
            HandFrame::Window& curve = frame.windows[0];
            const auto triangles = [&]() {
                return curve.indices.size() / 3;
            };
            const int edits = 1 + static_cast<int>(rng() % 4);
            for (int e = 0; e < edits; ++e) {
                const std::size_t at = rng() % triangles();
                switch (rng() % 4) {
                    case 0: {  // a run recoloured, as a wash moving over the curve
                        const std::size_t end = std::min(triangles(), at + 40 + rng() % 160);
                        const std::uint32_t c = colour(rng);
                        for (std::size_t t = at; t < end; ++t)
                            for (int q = 0; q < 3; ++q)
                                curve.vertices[curve.indices[t * 3 + q]].col = c;
                        break;
                    }
                    case 1: {  // a few triangles put in
                        const int n = 1 + static_cast<int>(rng() % 3);
                        for (int k = 0; k < n; ++k) {
                            const ImVec2 p = curve.vertices[curve.indices[at * 3]].pos;
                            const auto first = static_cast<std::ptrdiff_t>(at * 3);
                            const std::array<ImVec2, 3> corners{ImVec2(p.x, p.y + 4),
                                                                ImVec2(p.x + 3, p.y + 4),
                                                                ImVec2(p.x + 1, p.y + 7)};
                            for (int q = 0; q < 3; ++q) {
                                curve.indices.insert(curve.indices.begin() + first + q,
                                                     static_cast<ImDrawIdx>(curve.vertices.size()));
                                curve.vertices.push_back(
                                    ImDrawVert{corners[static_cast<std::size_t>(q)], ImVec2(0, 0),
                                               colour(rng)});
                            }
                        }
                        break;
                    }
                    case 2: {  // a few taken away
                        const std::size_t end = std::min(triangles(), at + 1 + rng() % 5);
                        curve.indices.erase(
                            curve.indices.begin() + static_cast<std::ptrdiff_t>(at * 3),
                            curve.indices.begin() + static_cast<std::ptrdiff_t>(end * 3));
                        break;
                    }
                    default:  // points moved here and there
                        for (int k = 0; k < 6; ++k)
                            curve.vertices[curve.indices[(rng() % triangles()) * 3]].pos.y += 2;
                        break;
                }
            }
            curve.cmds[0].ElemCount = static_cast<unsigned>(curve.indices.size());
            Picture whole(W, H, CLEAR);
            if (!show_changes(drawn, frame.build(W, H), clear, CLEAR, shown, whole))
                continue;
            ++drawn_in_places;
            ASSERT_TRUE(shown == whole)
                << "step " << step << ": first wrong pixel at " << shown.first_difference(whole);
        }
    }
    EXPECT_GT(drawn_in_places, 16);
}

TEST(DrawnPlaces, AChangedTextIsRedrawnWhereItStandsAndAClosedWindowWhereItWas) {
    testing::HeadlessImgui imgui;
    DrawnFrame drawn;
    const std::array<float, 4> clear{0, 0, 0, 1};
    bool second = true;
    std::string count = "12 visits";
    const auto frame = [&]() {
        imgui.frame([&]() {
            ImGui::SetNextWindowPos(ImVec2(20, 20));
            ImGui::SetNextWindowSize(ImVec2(300, 200));
            ImGui::Begin("Candidates");
            ImGui::TextUnformatted("C19");
            ImGui::TextUnformatted(count.c_str());
            ImGui::End();
            if (second) {
                ImGui::SetNextWindowPos(ImVec2(600, 400));
                ImGui::SetNextWindowSize(ImVec2(200, 100));
                ImGui::Begin("Comment");
                ImGui::TextUnformatted("A fine move");
                ImGui::End();
            }
        });
        return drawn.changes(*ImGui::GetDrawData(), 1280, 820, clear);
    };
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_TRUE(frame().repeat());
    count = "13 visits";
    const Damage text = frame();
    ASSERT_FALSE(text.whole);
    ASSERT_EQ(text.rects.size(), 1U);
    // The changed figure lies in the first window, under its title and first line.
    const PixelRect r = text.rects[0];
    EXPECT_GE(r.x0, 20);
    EXPECT_LE(r.x1, 320);
    EXPECT_GE(r.y0, 45);
    EXPECT_LE(r.y1, 220);
    EXPECT_LT(r.area(), 300 * 40);
    EXPECT_TRUE(frame().repeat());
    second = false;
    const Damage closed = frame();
    ASSERT_FALSE(closed.whole);
    ASSERT_EQ(closed.rects.size(), 1U);
    // Where the window stood, its border and a pixel's margin.
    const PixelRect gone = closed.rects[0];
    EXPECT_TRUE(gone.x0 <= 600 && gone.y0 <= 400 && gone.x1 >= 800 && gone.y1 >= 500);
    EXPECT_TRUE(gone.x0 >= 594 && gone.y0 >= 394 && gone.x1 <= 806 && gone.y1 <= 506);
}

}  // namespace
}  // namespace moriv::app::drawn_frame
