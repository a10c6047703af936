// Output lines of a contribute run from a broken or hostile engine. Each line of the input is
// classified; nothing may crash, the line ending never changes the meaning, a move record
// reads back equal from the compact writing of its JSON, and the fields a kind promises are
// there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "moriv/engine/contribute_line.h"
#include "moriv/engine/json.h"

namespace {

void check(std::string_view line) {
    using namespace moriv::engine;
    using namespace moriv::engine::contribute;
    const ContributeLine meaning = line::parse(line);
    if (!(line::parse(std::string(line) + " \r\n") == meaning))
        __builtin_trap();
    if (const auto* move = std::get_if<line::MoveRecord>(&meaning)) {
        if (!move->record)
            __builtin_trap();
        auto value = json::parse(line);
        if (!value)
            __builtin_trap();
        auto again = protocol::read_selfplay_move(json::to_string(*value));
        if (!again || !(*again == *move->record))
            __builtin_trap();
    } else if (const auto* finished = std::get_if<line::GameFinished>(&meaning)) {
        if (finished->game_id.empty() || finished->sgf_path.empty())
            __builtin_trap();
    } else if (const auto* download = std::get_if<line::Download>(&meaning)) {
        if (download->model.empty())
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    std::size_t start = 0;
    while (start < bytes.size()) {
        auto end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        check(bytes.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}
