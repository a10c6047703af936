// Bytes -> format detection -> import, for every record format: no crash, no stray bytes in
// the converted trees, every move value two SGF letters or a pass, and a copy of each
// converted tree equal to it, making a game that saves and reads back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "moriv/base/text.h"
#include "moriv/sgf/import.h"
#include "moriv/sgf/summary.h"

#include "tree_oracle.h"

namespace {

using moriv::sgf::RecordFormat;

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void check(const moriv::sgf::Imported& imported) {
    moriv::sgf::fuzzing::check_copies_and_games(imported.collection, 2);
    if (!imported.source)
        return;  // SGF keeps values as written
    if (imported.collection.size() != 1)
        std::abort();
    const moriv::sgf::SgfNode* node = &imported.collection.front();
    std::size_t moves = 0;
    for (const auto& p : node->properties) {
        for (std::string_view v : p.values) {
            if (!moriv::text::is_valid_utf8(v))
                std::abort();
        }
    }
    while (!node->children.empty()) {
        node = &node->children.front();
        ++moves;
        const auto* b = moriv::sgf::node_values(*node, "B");
        const auto* w = moriv::sgf::node_values(*node, "W");
        const auto* v = b != nullptr ? b : w;
        if (v == nullptr || v->size() != 1)
            std::abort();
        const std::string_view point = (*v)[0];
        if (point.size() != 2 || !is_letter(point[0]) || !is_letter(point[1]))
            std::abort();
    }
    if (moves != imported.moves.size())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RecordFormat detected = moriv::sgf::import::detect_format(bytes, std::nullopt);
    for (RecordFormat f : {detected, RecordFormat::Gib, RecordFormat::Ngf, RecordFormat::Ugf}) {
        auto imported = moriv::sgf::import::import(bytes, f);
        if (imported)
            check(*imported);
    }
    auto summary = moriv::sgf::import::summarize_bytes(bytes, std::nullopt);
    (void)summary;
    return 0;
}
