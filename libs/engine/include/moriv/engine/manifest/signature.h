#pragma once
// Trust in a fetched catalogue: its detached Ed25519 signature checked against the release
// keys built into the program, before a byte of it is read; and the download addresses a
// catalogue names, made absolute against the catalogue's own address.
//
// Pure functions; safe on any thread at once.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "moriv/base/result.h"
#include "moriv/engine/manifest/records.h"

namespace moriv::engine::manifest {

// An Ed25519 public key: the 32-byte encoded point of RFC 8032.
using PublicKey = std::array<std::uint8_t, 32>;

// The key built in with the MORIV_RELEASE_KEY build option (64 hexadecimal digits), or
// none when the build was made without one. A malformed option stops the program.
std::optional<PublicKey> release_public_key();
// A new list holding the built-in key; empty without one, so that every catalogue is
// refused as a mismatch.
std::vector<PublicKey> release_keys();

// Standard base64 (RFC 4648 alphabet, "=" padding present and canonical, unused bits zero).
// Fails with the decoder's message.
Result<std::vector<std::uint8_t>, std::string> decode_base64_strict(std::string_view text);

// The signature text, trimmed of Unicode white space at both ends, must decode to 64 bytes
// (else SignatureEncoding) that verify over `bytes` exactly as received with `key` (else
// SignatureMismatch).
Result<void, ManifestError> verify_with_key(std::string_view bytes,
                                            std::string_view signature,
                                            const PublicKey& key);
// Tries each key in order: the first success passes, an encoding error stops at once, and
// an empty list is a mismatch.
Result<void, ManifestError> verify_signature(std::string_view bytes,
                                             std::string_view signature,
                                             std::span<const PublicKey> keys);

// A fetched catalogue with its signature text: verified first, and read only when a key
// verifies it; a refused one is never read.
Result<EngineManifest, ManifestError> signed_engine_manifest(std::string_view bytes,
                                                             std::string_view signature,
                                                             std::span<const PublicKey> keys);
Result<ModelManifest, ManifestError> signed_model_manifest(std::string_view bytes,
                                                           std::string_view signature,
                                                           std::span<const PublicKey> keys);
// A release document's reading error is the Json case; its version is the caller's.
Result<LatestRelease, ManifestError> signed_latest_release(std::string_view bytes,
                                                           std::string_view signature,
                                                           std::span<const PublicKey> keys);

// `address` as an absolute URL: itself when absolute, else resolved against `base` (the
// catalogue's own absolute address). Either one unreadable is the Url case with both texts.
Result<std::string, ManifestError> resolve_url(std::string_view base, std::string_view address);
// Every model's url resolved in document order; the first failure discards the whole list.
Result<void, ManifestError> resolve_model_urls(ModelManifest& m, std::string_view base);

}  // namespace moriv::engine::manifest
