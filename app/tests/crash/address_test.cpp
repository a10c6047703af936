/*
 * Checks how endpoint turns a configured report address into the URL to post to and an optional
 * auth header. Every row goes through endpoint with the same client name. A row with a key expects
 * the rebuilt store URL and the exact header text; a row without one expects its address back
 * unchanged and no header.
 */
#include "crash/address.h"

#include <gtest/gtest.h>

namespace moriv::app::crash {
namespace {

TEST(CrashAddress, AProjectAddressBecomesItsStoreAddressWithTheKeyInAHeader) {
    const std::string key = "0123456789abcdef0123456789abcdef";

    struct Case {
        std::string address;
        std::string url;
        std::optional<std::string> key;
    };

    // In the second row the path /relay/7/ splits at its last part: relay stays as a prefix, 7
    // becomes the project, and the closing slash adds no empty part.
    const Case cases[] = {
        {"https://" + key + "@o12.ingest.example.io/345",
         "https://o12.ingest.example.io/api/345/store/", key},
        {"https://" + key + "@reports.example.org/relay/7/",
         "https://reports.example.org/relay/api/7/store/", key},
        {"http://" + key + ":secret@127.0.0.1:8080/9", "http://127.0.0.1:8080/api/9/store/", key},
        // Anything else is used as it is.
        {"http://127.0.0.1:8080/api/7/store/", "http://127.0.0.1:8080/api/7/store/", std::nullopt},
        {"https://" + key + "@host/not-a-project", "https://" + key + "@host/not-a-project",
         std::nullopt},
        {"https://@host/3", "https://@host/3", std::nullopt},
        {"host/3", "host/3", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto e = endpoint(c.address, "moriv-app/0.6.2");
        EXPECT_EQ(e.url, c.url) << c.address;
        if (c.key) {
            EXPECT_EQ(e.auth,
                      "Sentry sentry_version=7, sentry_client=moriv-app/0.6.2, "
                      "sentry_key=" +
                          *c.key)
                << c.address;
        } else {
            EXPECT_FALSE(e.auth) << c.address;
        }
    }
}

}  // namespace
}  // namespace moriv::app::crash
