#pragma once
// Signing with the end-to-end tests' own catalogue key, whose public half the test copy of the
// program (moriv_test_key) is built to trust, and no other build.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <openssl/evp.h>

#include "moriv/base/base64.h"

namespace moriv_e2e::test_key {

inline constexpr std::string_view SEED =
    "14bee375ca9c2dd824a4dd88c3ed1723882cb413ed6c32dc8c2f300ca90adb40";

inline std::vector<unsigned char> hex_bytes(std::string_view hex) {
    std::vector<unsigned char> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(
            static_cast<unsigned char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// The public half, as 64 hexadecimal digits: what a build told to trust the key is given.
inline std::string public_key_hex() {
    const auto seed = hex_bytes(SEED);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size()),
        EVP_PKEY_free);
    std::vector<unsigned char> raw(32);
    std::size_t len = raw.size();
    EVP_PKEY_get_raw_public_key(key.get(), raw.data(), &len);
    std::string hex;
    for (std::size_t i = 0; i < len; ++i) {
        constexpr char DIGITS[] = "0123456789abcdef";
        hex += DIGITS[raw[i] >> 4];
        hex += DIGITS[raw[i] & 15];
    }
    return hex;
}

// The detached signature file's text of `bytes`.
inline std::string signature_of(std::string_view bytes) {
    const auto seed = hex_bytes(SEED);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size()),
        EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::vector<std::uint8_t> sig(64);
    std::size_t len = sig.size();
    EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get());
    EVP_DigestSign(ctx.get(), sig.data(), &len,
                   reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return moriv::base64::encode(sig);
}

}  // namespace moriv_e2e::test_key
