#pragma once
// Glyphs on demand. The toolkit draws text from a prebuilt atlas, which holds the characters
// of the interface's language; texts from outside (players' names, comments, file names, what
// the user types) can bring any character. Those texts are offered here as they are met; a
// character the atlas lacks is noted, and the window rebuilds the atlas with it before the
// next frame. A character no installed font has is asked for once, not on every frame. The
// help's inline markup (U+E000 to U+E003, which its renderer takes out) is never asked for.
//
// Thread contract: every member may be called from any thread (one mutex; a text of ASCII
// only returns before taking it). The atlas itself is only rebuilt on the UI thread, between
// frames.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

namespace moriv::app::ui {

class GlyphDemand {
public:
    GlyphDemand();

    // At most this many characters beyond the language's own are ever added: the atlas's
    // texture grows with every glyph, and a hostile record could name tens of thousands.
    static constexpr std::size_t MAX_EXTRA = 24'000;

    // Notes every character of the UTF-8 text that is neither in the atlas nor asked for
    // already (characters beyond the Basic Multilingual Plane are left out: the toolkit's
    // characters are 16 bits wide). Invalid bytes are skipped.
    void want(std::string_view utf8);
    void want_char(std::uint32_t c);

    // Whether characters were noted since the atlas was last built.
    bool pending() const;

    // Every character asked for so far, in the order met; the atlas builder adds them.
    std::vector<std::uint16_t> extra() const;

    // After the atlas was built with `extra()`: `present` are the characters the built
    // atlas has. Nothing is pending afterwards; a character asked for and still missing is not
    // asked for again.
    void built(const std::vector<std::uint16_t>& present);

private:
    mutable std::mutex mutex_;
    std::bitset<0x10000> known_;  // in the atlas, or asked for already
    std::vector<std::uint16_t> extra_;
    bool pending_ = false;
};

// The process's one demand, shared by every text source and the window.
GlyphDemand& glyph_demand();

}  // namespace moriv::app::ui
