#pragma once
// The message catalogue: every text the interface shows, looked up by message identifier
// (optionally "id.attribute") with Fluent arguments, from a chain of language bundles that
// English always ends.
//
// Thread contract: every function may be called from any thread. Lookups hold the
// catalogue's read lock while they format; set_locales and set_overlays hold its write lock
// for the whole rebuild.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/ftl.h"

namespace moriv::app::i18n {

// The formatted text of the first bundle that has the message (and the attribute when one is
// named), or none.
std::optional<std::string> lookup(std::string_view key, const FluentArgs& args = {});

// lookup, or "[" + key + "]" when no bundle has the message.
std::string tr(std::string_view key, const FluentArgs& args = {});

// The language of the first bundle of the chain, as a BCP 47 tag ("en").
std::string current_langid();

// The requested languages in order: the explicit locale, the settings language, the
// system's language; tags that do not parse are skipped.
std::vector<std::string> requested_locales(const std::optional<std::string>& explicit_locale,
                                           std::string_view setting);

// Stores the requested list and rebuilds the chain when it changed (the same list leaves the
// chain and the catalogue's generation as they were).
void set_locales(const std::vector<std::string>& requested);

// Replaces the translator overlays (tag → FTL source) and rebuilds the chain when they changed
// (the same overlays leave the chain and the catalogue's generation as they were).
void set_overlays(const std::vector<std::pair<std::string, std::string>>& overlays);

// The tags of the translator overlays, in byte order of their canonical text.
std::vector<std::string> overlay_languages();

// The text of a drag-value field in the active language: the fewest decimals from
// `min_decimals` up to `max_decimals` (at most 16) whose text reads back as the same
// single-precision value, without grouping ("0.5", "1234,25" in German).
std::string format_decimal(double x, std::uint32_t min_decimals, std::uint32_t max_decimals);

// Every message identifier of the English bundle (for catalogue checks).
std::vector<std::string> english_message_ids();

// Whether the English bundle has a message of that identifier: the program shows no other.
bool english_has(std::string_view id);

// A BCP 47 tag in its canonical form, or none when the text is not a tag.
std::optional<std::string> canonical_tag(std::string_view text);

}  // namespace moriv::app::i18n
