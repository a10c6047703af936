/*
 * Checks Ed25519 signatures over the raw bytes of a manifest, parses those bytes only after a
 * signature has passed, and turns relative asset addresses into absolute ones. Each signed_
 * function runs verify_signature, which tries the given keys in order through verify_with_key, and
 * then hands the same bytes to a parser. A key list can come from release_keys, which holds one
 * key or none, depending on the hex text built in. resolve_model_urls needs a parsed model
 * manifest, so it comes after signed_model_manifest.
 */
#include <memory>
#include <string>

#include <curl/curl.h>
#include <openssl/evp.h>

#include "moriv/base/assert.h"
#include "moriv/base/base64.h"
#include "moriv/engine/manifest/read.h"
#include "moriv/engine/manifest/signature.h"

#include "release_key.h"

namespace moriv::engine::manifest {

namespace {

// Gives -1 for a character that is not a hex digit, so the caller tests the sign before using the
// value. Both 'b' and 'B' give 11.
int hex_digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads one UTF-8 character at `at`; its length, or 0 when the bytes are not UTF-8.
std::size_t char_at(std::string_view s, std::size_t at, char32_t& cp) {
    // The byte is read before any length check, so `at` must lie inside `s`; trim_white_space
    // tests for an empty view before each call.
    const auto b = static_cast<unsigned char>(s[at]);
    // The high bits of the first byte give the length: 0xC2 >> 5 is 6, so two bytes. A
    // continuation byte such as 0x85 fits no pattern and gives 0.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || at + n > s.size())
        return 0;
    cp = n == 1 ? b : n == 2 ? (b & 0x1f) : n == 3 ? (b & 0x0f) : (b & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[at + k]);
        if ((c >> 6) != 2)
            return 0;
        // Each continuation byte adds six bits: C2 A0 becomes (0x02 << 6) | 0x20 = 0xA0, the
        // no-break space.
        cp = (cp << 6) | (c & 0x3f);
    }
    return n;
}

// The Unicode White_Space property.
bool is_white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f ||
           c == 0x205f || c == 0x3000;
}

// Removes whole characters from both ends and returns a view into the caller's bytes, which must
// outlive it. Bytes that do not decode stop the trimming on their side and stay in the result.
std::string_view trim_white_space(std::string_view s) {
    char32_t cp = 0;
    for (;;) {
        if (s.empty())
            return s;
        const std::size_t n = char_at(s, 0, cp);
        if (n == 0 || !is_white_space(cp))
            break;
        s.remove_prefix(n);
    }
    for (;;) {
        if (s.empty())
            return s;
        // Steps back over at most three continuation bytes to where the last character may begin.
        // For a text ending in E2 80 A9, `start` moves from size - 1 to size - 3 and char_at reads
        // U+2029.
        std::size_t start = s.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(s[start]) >> 6) == 2 &&
               s.size() - start < 4)
            --start;
        const std::size_t n = char_at(s, start, cp);
        // The character has to reach exactly to the end of the text; a failed or shorter decoding
        // leaves the tail as it is.
        if (n != s.size() - start || !is_white_space(cp))
            break;
        s.remove_suffix(n);
    }
    return s;
}

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};

struct ContextFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

struct UrlFree {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

}  // namespace

// An empty key text is an ordinary result and gives no key, while text that is present but
// malformed runs into the assertions below.
std::optional<PublicKey> release_public_key() {
    const std::string_view hex = trim_white_space(detail::release_key_hex());
    if (hex.empty())
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    // Digits are taken in pairs, so with an odd length hex[k + 1] would read past the end of the
    // view.
    MORIV_ASSERT(hex.size() % 2 == 0 && "key hex");
    for (std::size_t k = 0; k < hex.size(); k += 2) {
        const int hi = hex_digit(hex[k]);
        const int lo = hex_digit(hex[k + 1]);
        MORIV_ASSERT(hi >= 0 && lo >= 0 && "key hex");
        // The high digit comes first: "3f" gives 3 * 16 + 15 = 63.
        bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    // std::copy writes as many bytes as the source holds, so the length has to be settled before
    // it runs.
    MORIV_ASSERT(bytes.size() == 32 && "32-byte key");
    PublicKey key{};
    std::copy(bytes.begin(), bytes.end(), key.begin());
    // This handle only shows whether OpenSSL accepts the bytes and is freed on return. Callers get
    // the raw bytes, from which verify_with_key builds a handle of its own.
    std::unique_ptr<EVP_PKEY, KeyFree> point(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()));
    MORIV_ASSERT(point != nullptr && "valid release public key");
    return key;
}

std::vector<PublicKey> release_keys() {
    std::vector<PublicKey> keys;
    if (auto k = release_public_key())
        keys.push_back(*k);
    return keys;
}

// Bits left over in the last character must be zero: "QQ==" spells one byte with four zero bits to
// spare, while "QR==" spells the same byte with a stray bit and is refused.
Result<std::vector<std::uint8_t>, std::string> decode_base64_strict(std::string_view text) {
    return base64::decode(text, base64::UnusedBits::MustBeZero);
}

Result<void, ManifestError> verify_with_key(std::string_view bytes,
                                            std::string_view signature,
                                            const PublicKey& key) {
    auto decoded = decode_base64_strict(trim_white_space(signature));
    if (!decoded)
        return fail(ManifestError(manifest_error::SignatureEncoding{decoded.error()}));
    // An Ed25519 signature is 64 bytes long. Another length counts as an encoding error, which
    // verify_signature treats as final, and not as a mismatch.
    if (decoded->size() != 64)
        return fail(ManifestError(manifest_error::SignatureEncoding{"signature error"}));
    // One value serves all the failures below, so a key that OpenSSL refuses, a failed allocation
    // and a wrong signature look the same to the caller.
    const ManifestError mismatch = manifest_error::SignatureMismatch{};
    std::unique_ptr<EVP_PKEY, KeyFree> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()));
    std::unique_ptr<EVP_MD_CTX, ContextFree> ctx(EVP_MD_CTX_new());
    if (!pkey || !ctx)
        return fail(mismatch);
    // Ed25519 does its own hashing, so no digest is named here and the whole message goes to
    // EVP_DigestVerify in a single call.
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return fail(mismatch);
    // Only 1 is a valid signature; 0 and negative returns are refusals of different kinds.
    const int rc =
        EVP_DigestVerify(ctx.get(), decoded->data(), decoded->size(),
                         reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (rc != 1)
        return fail(mismatch);
    return {};
}

// Succeeds at the first key that fits. With an empty key list the loop does not run and the
// initial mismatch is returned, so having no keys means refusal.
Result<void, ManifestError> verify_signature(std::string_view bytes,
                                             std::string_view signature,
                                             std::span<const PublicKey> keys) {
    ManifestError result = manifest_error::SignatureMismatch{};
    for (const PublicKey& key : keys) {
        auto r = verify_with_key(bytes, signature, key);
        if (r)
            return {};
        // The fault lies in the signature text and would be the same with another key, so the
        // remaining keys are not tried.
        if (std::holds_alternative<manifest_error::SignatureEncoding>(r.error()))
            return r;
        result = r.error();
    }
    return fail(result);
}

Result<EngineManifest, ManifestError> signed_engine_manifest(std::string_view bytes,
                                                             std::string_view signature,
                                                             std::span<const PublicKey> keys) {
    MORIV_TRY(verify_signature(bytes, signature, keys));
    return engine_manifest_from_slice(bytes);
}

Result<ModelManifest, ManifestError> signed_model_manifest(std::string_view bytes,
                                                           std::string_view signature,
                                                           std::span<const PublicKey> keys) {
    MORIV_TRY(verify_signature(bytes, signature, keys));
    return model_manifest_from_slice(bytes);
}

Result<LatestRelease, ManifestError> signed_latest_release(std::string_view bytes,
                                                           std::string_view signature,
                                                           std::span<const PublicKey> keys) {
    MORIV_TRY(verify_signature(bytes, signature, keys));
    auto r = latest_release_from_slice(bytes);
    // This parser's error is a JSON error, so it is wrapped in a ManifestError here; the two
    // functions above return their parser's result directly.
    if (!r)
        return fail(ManifestError(manifest_error::Json{moriv::json::display(r.error())}));
    return std::move(*r);
}

// An absolute `address` replaces the base; a relative one is read against it. With a base path of
// /a/list.json, b.bin becomes /a/b.bin on the same host.
Result<std::string, ManifestError> resolve_url(std::string_view base, std::string_view address) {
    auto refused = [&] {
        return fail(ManifestError(manifest_error::Url{std::string(address), std::string(base)}));
    };
    std::unique_ptr<CURLU, UrlFree> url(curl_url());
    if (!url)
        return refused();
    // curl refuses a URL without a scheme unless told otherwise, so a base that is not
    // absolute fails here.
    const std::string base_text(base);
    if (curl_url_set(url.get(), CURLUPART_URL, base_text.c_str(), 0) != CURLUE_OK)
        return refused();
    const std::string address_text(address);
    // With a URL already set, curl reads a relative reference against it.
    if (curl_url_set(url.get(), CURLUPART_URL, address_text.c_str(), 0) != CURLUE_OK)
        return refused();
    char* out = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &out, 0) != CURLUE_OK || out == nullptr)
        return refused();
    // curl allocated `out`, and UrlFree does not cover it, so the text is copied before curl_free.
    std::string resolved(out);
    curl_free(out);
    return resolved;
}

// Either all addresses change or none: results are gathered first and written into `m` once the
// last has succeeded. A failure at the third model leaves the first two as they were.
Result<void, ManifestError> resolve_model_urls(ModelManifest& m, std::string_view base) {
    std::vector<std::string> resolved;
    resolved.reserve(m.models.size());
    for (const ModelAsset& a : m.models) {
        auto r = resolve_url(base, a.url);
        if (!r)
            return fail(r.error());
        resolved.push_back(std::move(*r));
    }
    for (std::size_t k = 0; k < resolved.size(); ++k)
        m.models[k].url = std::move(resolved[k]);
    return {};
}

}  // namespace moriv::engine::manifest
