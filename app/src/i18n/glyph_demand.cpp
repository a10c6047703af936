#include "i18n/glyph_demand.h"

#include <cstdint>
#include <cstring>

namespace moriv::app::ui {
namespace {

// Where the first byte beyond ASCII is at or after `at`, or the text's end: eight bytes a
// step, as every formatted message passes through here.
std::size_t skip_ascii(std::string_view text, std::size_t at) {
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;
    while (at + sizeof(std::uint64_t) <= text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        if ((word & HIGH_BITS) != 0)
            break;
        at += sizeof word;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80)
        ++at;
    return at;
}

// One character of well-formed UTF-8 at `at`, or none (and how many bytes to skip).
std::uint32_t next_char(std::string_view text, std::size_t& at) {
    const auto b0 = static_cast<unsigned char>(text[at]);
    std::size_t len = 1;
    std::uint32_t c = b0;
    if (b0 >= 0xF0 && b0 < 0xF5) {
        len = 4;
        c = b0 & 0x07U;
    } else if (b0 >= 0xE0) {
        len = 3;
        c = b0 & 0x0FU;
    } else if (b0 >= 0xC2 && b0 < 0xE0) {
        len = 2;
        c = b0 & 0x1FU;
    } else if (b0 >= 0x80) {
        ++at;
        return 0;  // a stray continuation byte or an overlong lead
    }
    if (len > 1) {
        if (at + len > text.size()) {
            at = text.size();
            return 0;
        }
        for (std::size_t i = 1; i < len; ++i) {
            const auto b = static_cast<unsigned char>(text[at + i]);
            if ((b & 0xC0U) != 0x80) {
                at += i;
                return 0;
            }
            c = (c << 6) | (b & 0x3FU);
        }
    }
    at += len;
    return c;
}

}  // namespace

GlyphDemand::GlyphDemand() {
    // The help's texts carry them around chords and labels; its renderer draws those spans in
    // their own style and the four characters never.
    for (std::uint32_t c = 0xE000; c <= 0xE003; ++c)
        known_.set(c);
}

void GlyphDemand::want(std::string_view utf8) {
    std::size_t at = skip_ascii(utf8, 0);
    if (at == utf8.size())
        return;
    std::lock_guard lock(mutex_);
    while ((at = skip_ascii(utf8, at)) < utf8.size()) {
        const std::uint32_t c = next_char(utf8, at);
        if (c < 0x80 || c > 0xFFFF || known_.test(c) || extra_.size() >= MAX_EXTRA)
            continue;
        known_.set(c);
        extra_.push_back(static_cast<std::uint16_t>(c));
        pending_ = true;
    }
}

void GlyphDemand::want_char(std::uint32_t c) {
    if (c < 0x80 || c > 0xFFFF)
        return;
    std::lock_guard lock(mutex_);
    if (known_.test(c) || extra_.size() >= MAX_EXTRA)
        return;
    known_.set(c);
    extra_.push_back(static_cast<std::uint16_t>(c));
    pending_ = true;
}

bool GlyphDemand::pending() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

std::vector<std::uint16_t> GlyphDemand::extra() const {
    std::lock_guard lock(mutex_);
    return extra_;
}

void GlyphDemand::built(const std::vector<std::uint16_t>& present) {
    std::lock_guard lock(mutex_);
    for (std::uint16_t c : present)
        known_.set(c);
    pending_ = false;
}

GlyphDemand& glyph_demand() {
    static GlyphDemand demand;
    return demand;
}

}  // namespace moriv::app::ui
