// Start-up builds the Go servers' parts the App keeps: the store of logins (asked nothing
// until a login is needed), the one client on the origins MORIV_SERVER_ORIGINS changes (and
// with the shorter wait MORIV_SERVER_TIME_LIMIT_MS asks for), and the games cache as the data
// folder holds it.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "moriv/servers/client.h"
#include "moriv/servers/games_cache.h"
#include "moriv/servers/secrets.h"

#include "app/app.h"
#include "app/startup.h"
#include "support/fresh_app.h"

namespace moriv::app::startup {
namespace {

namespace fs = std::filesystem;

TEST(ServersAtStart, TheClientTheStoreAndTheCacheOfTheDataFolder) {
    struct Case {
        const char* name;
        std::optional<std::string> origins;
        std::string zorv;
        bool screenshots = false;
        std::optional<std::string> time_limit;  // MORIV_SERVER_TIME_LIMIT_MS
        long long limit_ms = 30'000;            // what the client waits for an answer
    };

    const Case cases[] = {
        {"standard", std::nullopt, "https://kelvara.com", false, std::nullopt},
        {"changed", "zorv=http://127.0.0.1:8080 dgs=http://127.0.0.1:8081", "http://127.0.0.1:8080",
         false, std::nullopt},
        // A text that does not read changes nothing (and the log says why).
        {"refused", "zorv=ftp://127.0.0.1", "https://kelvara.com", false, std::nullopt},
        {"screenshots", std::nullopt, "https://kelvara.com", true, std::nullopt},
        // A shorter wait for a server that never answers; anything else keeps the 30 s.
        {"short_wait", std::nullopt, "https://kelvara.com", false, "1500", 1500},
        {"zero_wait", std::nullopt, "https://kelvara.com", false, "0", 30'000},
        {"longer_than_the_standard", std::nullopt, "https://kelvara.com", false, "30001", 30'000},
        {"signed", std::nullopt, "https://kelvara.com", false, "+1500", 30'000},
        {"not_a_number", std::nullopt, "https://kelvara.com", false, "2s", 30'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = testing::test_folder(std::string("moriv-servers-start-") + c.name);
        StartupOptions opts = testing::data_folder_options(dir);
        // A followed player from an earlier run.
        const fs::path servers_dir = moriv::servers::resolve::servers_dir(*opts.data_dir);
        {
            moriv::servers::GamesCache earlier = moriv::servers::cache::load(servers_dir);
            ASSERT_TRUE(moriv::servers::cache::add_source(
                earlier, moriv::servers::PlayerRef{moriv::servers::Server::Zorv, "42", "alice"}));
        }
        opts.server_origins = c.origins;
        opts.server_time_limit = c.time_limit;
        if (c.screenshots)
            opts.screenshots = dir / "shots";
        auto app = testing::build_app(std::move(opts));
        ASSERT_TRUE(app);
        ASSERT_TRUE(app->server_client);
        ASSERT_TRUE(app->secrets);
        ASSERT_TRUE(app->games_cache);
        EXPECT_EQ(app->server_client->origins.zorv, c.zorv);
        EXPECT_EQ(app->server_client->secrets, app->secrets);
        EXPECT_EQ(app->server_client->time_limit.count(), c.limit_ms);
        EXPECT_EQ(app->server_client->origins.dgs, c.origins && c.name == std::string("changed")
                                                       ? "http://127.0.0.1:8081"
                                                       : "https://www.dragongoserver.net");
        if (c.screenshots) {
            EXPECT_NE(dynamic_cast<moriv::servers::MemorySecrets*>(app->secrets.get()), nullptr);
        } else {
            auto* deferred = dynamic_cast<moriv::servers::DeferredSecrets*>(app->secrets.get());
            ASSERT_NE(deferred, nullptr);
            EXPECT_EQ(deferred->lasting(), std::nullopt) << "no store asked at start-up";
        }
        EXPECT_EQ(app->games_cache->dir, servers_dir);
        ASSERT_EQ(app->games_cache->sources.size(), 1u);
        EXPECT_EQ(app->games_cache->sources[0].player.name, "alice");
        app.reset();
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace moriv::app::startup
