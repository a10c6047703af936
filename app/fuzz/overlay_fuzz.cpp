// Translation overlay files from the translations folder: parse, write back, parse again;
// a file that parses without errors must write a file that parses without errors to the
// same entries (kinds, identifiers, comments and texts), written the same again, and one with
// errors must not crash the reader or the writer. Each message, made to start with ".", which
// the writer puts on the key's line, must read back as itself too.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "i18n/ftl.h"
#include "i18n/overlay.h"

namespace {

using namespace moriv::app::i18n;

// What a message says, told in the catalogue layout: text and literals that read as the same
// characters are written alike there, anything else differently.
std::string meaning(const overlay::Entry& e) {
    std::string out;
    ftl::write_message(out, "", e.id, e.message, ftl::Layout::Catalogue);
    return out;
}

bool same_entry(const overlay::Entry& a, const overlay::Entry& b) {
    if (a.kind != b.kind || a.comment != b.comment)
        return false;
    if (a.kind == overlay::Entry::Kind::Comment)
        return a.level == b.level;
    return a.id == b.id && meaning(a) == meaning(b);
}

// A text the writer puts on the key's line (one that starts with ".") reads back as itself,
// whatever its lines below hold: that first line shares no indentation with them, so a tab
// beginning a line below is the line's own text.
void expect_kept_on_the_key_line(const overlay::Entry& e) {
    if (e.kind != overlay::Entry::Kind::Message || !e.message.value)
        return;
    overlay::Entry dotted = e;
    auto& elements = dotted.message.value->elements;
    if (!elements.empty() && std::holds_alternative<std::string>(elements.front()))
        std::get<std::string>(elements.front()).insert(0, ".");
    else
        elements.insert(elements.begin(), std::string("."));
    const overlay::Document back = overlay::parse(serialize_message(e.id, dotted.message));
    if (!back.errors.empty() || back.entries.size() != 1 ||
        meaning(back.entries.front()) != meaning(dotted))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::app::i18n::overlay;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Document first = parse(text);
    const std::string written = serialize(first);
    if (!first.errors.empty())
        return 0;
    const Document second = parse(written);
    if (!second.errors.empty() || second.entries.size() != first.entries.size())
        std::abort();
    for (std::size_t i = 0; i < first.entries.size(); ++i) {
        if (!same_entry(first.entries[i], second.entries[i]))
            std::abort();
    }
    if (serialize(second) != written)
        std::abort();
    // Every message of the file is an overlay entry the catalogue can take.
    for (const Entry& e : second.entries) {
        if (e.kind == Entry::Kind::Message)
            (void)entry_from_message(e);
        expect_kept_on_the_key_line(e);
    }
    return 0;
}
