/*
 * Generates an Ed25519 key pair in memory and signs bytes with it, as raw bytes or as base64 text.
 * The constructor makes the pair and copies out its public half, which a test can hand to the code
 * that verifies. Signing uses the private half, which stays inside the object, so a signature
 * matches only the public key of the same object.
 */
#pragma once
// A throwaway Ed25519 key made for the test run, to sign catalogues with; no private key
// lives in the tree.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "moriv/engine/manifest/signature.h"

namespace moriv_test {

using moriv::engine::manifest::PublicKey;

class TestKey {
public:
    TestKey() {
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
            EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), EVP_PKEY_CTX_free);
        EVP_PKEY* made = nullptr;
        EXPECT_EQ(EVP_PKEY_keygen_init(ctx.get()), 1);
        EXPECT_EQ(EVP_PKEY_keygen(ctx.get(), &made), 1);
        key_.reset(made);
        // In and out: the call reads the buffer's size from it and writes back the key's length.
        std::size_t len = public_.size();
        EXPECT_EQ(EVP_PKEY_get_raw_public_key(key_.get(), public_.data(), &len), 1);
    }

    const PublicKey& public_key() const { return public_; }

    std::vector<std::uint8_t> sign(std::string_view bytes) const {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(),
                                                                    EVP_MD_CTX_free);
        // The digest is null because Ed25519 hashes the message itself; it also allows only the
        // one-shot EVP_DigestSign, not update calls.
        EXPECT_EQ(EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key_.get()), 1);
        std::vector<std::uint8_t> sig(64);
        std::size_t len = sig.size();
        EXPECT_EQ(
            EVP_DigestSign(ctx.get(), sig.data(), &len,
                           reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
            1);
        return sig;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{nullptr, EVP_PKEY_free};
    PublicKey public_{};
};

inline std::string base64(const std::vector<std::uint8_t>& bytes) {
    // Four characters for every started group of three bytes, plus the NUL that EVP_EncodeBlock
    // appends. A 64-byte signature gets 4 * 22 + 1 = 89 bytes; the call returns 88, and the resize
    // drops the NUL.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// The detached signature file's text for `bytes`.
inline std::string signature_text(const TestKey& key, std::string_view bytes) {
    return base64(key.sign(bytes));
}

}  // namespace moriv_test
