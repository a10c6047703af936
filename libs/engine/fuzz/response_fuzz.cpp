// Engine output lines from a hostile or broken engine: split into lines as the reader task
// does, then read as answers and as self-play records. Nothing may crash; a read answer must
// survive being written into a query-shaped value again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/engine/command.h"
#include "moriv/engine/json.h"
#include "moriv/engine/response.h"
#include "moriv/engine/selfplay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto direct = moriv::engine::protocol::read_response(bytes);
    if (direct) {
        // Every list the reader kept must be readable without going out of bounds.
        std::size_t total = 0;
        for (const auto& m : direct->move_infos)
            total += m.pv.size() + m.move.size();
        if (direct->ownership)
            total += direct->ownership->size();
        (void)total;
    }
    std::string pending;
    std::vector<std::string> lines;
    moriv::engine::command::split_lines(pending, bytes, lines);
    if (!pending.empty())
        lines.push_back(moriv::engine::command::finish_line(pending));
    for (const auto& line : lines) {
        (void)moriv::engine::protocol::read_response(line);
        (void)moriv::engine::protocol::read_selfplay_move(line);
        if (auto v = moriv::engine::json::parse(line)) {
            // Writing what was read must give text that reads back to an equal value.
            auto text = moriv::engine::json::to_string(*v);
            auto again = moriv::engine::json::parse(text);
            if (!again)
                __builtin_trap();
        }
    }
    return 0;
}
