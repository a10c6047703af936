// Bytes -> format detection -> import, for every record format: no crash, the decoder's
// warnings first and well formed, no stray bytes in the converted trees, every move value two
// SGF letters or a pass, and a copy of each converted tree equal to it, making a game that
// saves and reads back. NUL characters are never kept: none stands in any value of any tree,
// and a decoding that dropped some says so once, right after the decoder's other warnings,
// naming at most eight distinct SGF identifiers (none for a converted record).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "moriv/base/text.h"
#include "moriv/sgf/import.h"
#include "moriv/sgf/summary.h"

#include "tree_oracle.h"

namespace {

using moriv::sgf::RecordFormat;

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The decoder's warnings come first, each once, of the whole text (offset 0): a shown label
// of valid UTF-8 cut to 64 bytes and its ellipsis, at most eight distinct SGF identifiers; a
// count of moves off the board only from the GIB reader, at least one.
void check_warnings(const moriv::sgf::Imported& imported, RecordFormat format) {
    namespace warning = moriv::sgf::warning;
    bool past_decoder = false;
    for (const moriv::sgf::Warning& w : imported.warnings) {
        const auto* charset = std::get_if<warning::UnknownCharset>(&w.kind);
        const auto* bytes = std::get_if<warning::NotUtf8>(&w.kind);
        if (const auto* nuls = std::get_if<warning::NulDropped>(&w.kind)) {
            if (past_decoder || nuls->count == 0 || nuls->keys.size() > 8 ||
                (format != RecordFormat::Sgf && !nuls->keys.empty()))
                std::abort();
            past_decoder = true;
            continue;
        }
        if (charset == nullptr && bytes == nullptr) {
            past_decoder = true;
            if (const auto* off = std::get_if<warning::MovesOffBoard>(&w.kind)) {
                if (format != RecordFormat::Gib || off->count == 0)
                    std::abort();
            }
            continue;
        }
        if (past_decoder || w.offset != 0)
            std::abort();
        if (charset != nullptr &&
            (!moriv::text::is_valid_utf8(charset->label) || charset->label.size() > 67))
            std::abort();
        if (bytes != nullptr) {
            if (bytes->keys.size() > 8 || (format != RecordFormat::Sgf && !bytes->keys.empty()))
                std::abort();
            for (std::size_t i = 0; i < bytes->keys.size(); ++i) {
                const std::string& key = bytes->keys[i];
                if (key.empty() || !std::all_of(key.begin(), key.end(),
                                                [](char c) { return c >= 'A' && c <= 'Z'; }))
                    std::abort();
                if (std::find(bytes->keys.begin(),
                              bytes->keys.begin() + static_cast<std::ptrdiff_t>(i),
                              key) != bytes->keys.begin() + static_cast<std::ptrdiff_t>(i))
                    std::abort();
            }
        }
    }
}

// No value of any node of any tree holds a NUL (a work list: trees may be deep).
void check_no_nul(const std::vector<moriv::sgf::SgfNode>& collection) {
    std::vector<const moriv::sgf::SgfNode*> work;
    work.reserve(collection.size());
    for (const auto& tree : collection)
        work.push_back(&tree);
    while (!work.empty()) {
        const moriv::sgf::SgfNode* node = work.back();
        work.pop_back();
        for (const auto& p : node->properties) {
            for (std::string_view v : p.values) {
                if (v.find('\0') != std::string_view::npos)
                    std::abort();
            }
        }
        for (const auto& child : node->children)
            work.push_back(&child);
    }
}

void check(const moriv::sgf::Imported& imported) {
    check_no_nul(imported.collection);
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
        if (imported) {
            check_warnings(*imported, f);
            check(*imported);
        }
    }
    auto summary = moriv::sgf::import::summarize_bytes(bytes, std::nullopt);
    (void)summary;
    return 0;
}
