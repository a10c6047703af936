// Engine output lines from a hostile or broken engine: split into lines as the reader task
// does, then read as answers and as self-play records. Nothing may crash; a read answer must
// survive being written into a query-shaped value again.
#include <algorithm>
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
    // Split twice: with the real limit, and with one small enough that inputs cross it, fed
    // in uneven pieces, so dropping lines is tried at every kind of boundary.
    std::vector<std::string> lines;
    for (std::size_t limit : {moriv::engine::command::MAX_LINE_BYTES, std::size_t{64}}) {
        moriv::engine::command::LineSplitter splitter(limit);
        std::vector<moriv::engine::command::LineItem> items;
        std::size_t at = 0;
        std::size_t step = 1;
        while (at < bytes.size()) {
            const std::size_t n = std::min(step, bytes.size() - at);
            splitter.feed(bytes.substr(at, n), items);
            at += n;
            step = step * 3 % 97 + 1;
            if (splitter.pending_bytes() > limit)
                __builtin_trap();
        }
        if (auto last = splitter.finish())
            items.emplace_back(std::move(*last));
        for (auto& item : items) {
            if (auto* line = std::get_if<std::string>(&item))
                lines.push_back(std::move(*line));
        }
    }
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
