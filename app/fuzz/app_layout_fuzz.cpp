// Layouts as the program reads them (its own areas and their options, from the settings and
// from layout files): read, write back, read again; whatever reads must write the same tree
// again, and the damage check must answer the same for both readings.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "moriv/docking/tree.h"

#include "layouts/layout_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace dk = moriv::docking;
    using namespace moriv::app;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto file = layouts::parse_layout_file(text)) {
        const std::string written = layouts::layout_file_text(file->name, file->tree);
        auto again = layouts::parse_layout_file(written);
        if (!again || again->name != file->name ||
            layouts::layout_file_text(again->name, again->tree) != written)
            std::abort();
    }
    auto tree = layouts::layout_from_value(text);
    if (!tree) {
        (void)layouts::layout_error_text(tree.error());
        return 0;
    }
    const settings::LayoutNode node = layouts::node_of(*tree);
    auto again = layouts::layout_from_node(node);
    if (!again || dk::tree::to_json(*again) != dk::tree::to_json(*tree))
        std::abort();
    if (layouts::split_depth(*again) != layouts::split_depth(*tree))
        std::abort();
    if (layouts::layout_damage(node) != layouts::layout_damage(layouts::node_of(*again)))
        std::abort();
    return 0;
}
