/*
 * Maps drawing ids to shared geometry in one process-wide table and resolves draw-list commands
 * through it. A command carries only an id, so the lookup happens when the list is rendered and
 * finds whatever is published under that id by then. The drawer is set separately, and without one
 * the callback draws nothing.
 */
#include "ui/kept_geometry.h"

#include <unordered_map>
#include <utility>

namespace moriv::app::ui::kept_geometry {
namespace {

struct Entry {
    std::uint64_t generation = 0;
    std::shared_ptr<const KeptGeometry> geometry;
};

struct Registry {
    std::unordered_map<std::uint64_t, Entry> entries;
    std::uint64_t last_id = 0;
    std::uint64_t last_generation = 0;
    bool renderer_draws = true;
    Drawer drawer = nullptr;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

std::uint64_t new_id() {
    // Counting starts at 1, which leaves 0 free to mean "no drawing".
    return ++registry().last_id;
}

void publish(std::uint64_t id, std::shared_ptr<const KeptGeometry> geometry) {
    Registry& r = registry();
    // The generation counter is shared by all ids and survives removal: publishing ids 1, 2, then
    // 1 again gives generations 1, 2 and 3, so a republished id never repeats an old one.
    r.entries.insert_or_assign(id, Entry{++r.last_generation, std::move(geometry)});
}

void remove(std::uint64_t id) {
    registry().entries.erase(id);
}

Named named(std::uint64_t id) {
    const Registry& r = registry();
    const auto it = r.entries.find(id);
    if (it == r.entries.end())
        return Named{id, 0, nullptr};
    // The pointer is borrowed from the entry; publishing or removing this id may free it, so
    // longer use needs `held`.
    return Named{id, it->second.generation, it->second.geometry.get()};
}

std::shared_ptr<const KeptGeometry> held(std::uint64_t id) {
    const Registry& r = registry();
    const auto it = r.entries.find(id);
    return it == r.entries.end() ? nullptr : it->second.geometry;
}

bool renderer_draws() {
    return registry().renderer_draws;
}

void set_renderer_draws(bool draws) {
    registry().renderer_draws = draws;
}

void add_command(ImDrawList& list, std::uint64_t id) {
    // The id itself is the callback's data: nothing the frame holds can dangle.
    list.AddCallback(draw_callback, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
}

void draw_callback(const ImDrawList* list, const ImDrawCmd* cmd) {
    const Named kept = named_by(*cmd);
    const Drawer drawer = registry().drawer;
    if (drawer != nullptr && kept.geometry != nullptr)
        drawer(*list, *cmd, kept);
}

Named named_by(const ImDrawCmd& cmd) {
    // Tested before the data is read, since another callback's data is not an id.
    if (cmd.UserCallback != draw_callback)
        return Named{};
    return named(reinterpret_cast<std::uintptr_t>(cmd.UserCallbackData));
}

void set_drawer(Drawer drawer) {
    registry().drawer = drawer;
}

}  // namespace moriv::app::ui::kept_geometry

namespace moriv::app::ui {

int drawn_vertices(const ImDrawData& data) {
    int count = data.TotalVtxCount;
    for (int l = 0; l < data.CmdListsCount; ++l) {
        for (const ImDrawCmd& cmd : data.CmdLists[l]->CmdBuffer) {
            const kept_geometry::Named kept = kept_geometry::named_by(cmd);
            // Counted per command: a geometry of 300 vertices named by two commands adds 600.
            if (kept.geometry != nullptr)
                count += static_cast<int>(kept.geometry->vertices.size());
        }
    }
    return count;
}

}  // namespace moriv::app::ui
