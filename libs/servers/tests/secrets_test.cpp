#include "moriv/servers/secrets.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "moriv/servers/kgs.h"

namespace moriv::servers {
namespace {

TEST(Secrets, MemoryStoreKeepsOneValuePerAccount) {
    MemorySecrets store;
    EXPECT_EQ(store.get("kgs:login").value(), std::nullopt) << "never written: no value";
    ASSERT_TRUE(store.set("kgs:login", "joe\nfirst"));
    ASSERT_TRUE(store.set("kgs:login", "joe\nsecond"));
    EXPECT_EQ(store.get("kgs:login").value(), "joe\nsecond");
    EXPECT_EQ(store.get("other").value(), std::nullopt);
}

TEST(Secrets, WithoutASecretServiceTheStoreIsMemory) {
    // No session bus to reach: the probe fails and the logins live in memory only.
    ASSERT_EQ(setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/moriv-test-bus", 1), 0);
    ASSERT_EQ(unsetenv("DISPLAY"), 0);
    SystemSecrets system;
    const auto probe = system.get("probe");
    ASSERT_FALSE(probe);
    EXPECT_TRUE(std::holds_alternative<error::Keychain>(probe.error()));
    EXPECT_FALSE(message_text(probe.error()).empty());
    const auto store = secrets::open();
    ASSERT_NE(dynamic_cast<MemorySecrets*>(store.get()), nullptr);
    ASSERT_TRUE(store->set("kgs:login", "joe\npw"));
    EXPECT_EQ(store->get("kgs:login").value(), "joe\npw");
}

// Run twice by tests/keyring_check.sh, each time in a new process under one private session
// bus with an unlocked gnome-keyring: first to store, then to read. Skipped in the plain run.
TEST(Keyring, ALoginStoredByOneProcessIsReadByTheNext) {
    const char* step = std::getenv("MORIV_KEYRING_STEP");
    if (step == nullptr)
        GTEST_SKIP() << "needs the keyring check's session";
    const auto store = secrets::open();
    ASSERT_NE(dynamic_cast<SystemSecrets*>(store.get()), nullptr) << "the keyring answers";
    if (std::string_view(step) == "store") {
        ASSERT_TRUE(kgs::store_login(*store, "joe", "pass word\nwith a line"));
        return;
    }
    const auto login = kgs::stored_login(*store);
    ASSERT_TRUE(login) << message_text(login.error());
    ASSERT_TRUE(login->has_value());
    EXPECT_EQ((*login)->name, "joe");
    EXPECT_EQ((*login)->password, "pass word\nwith a line");
}

}  // namespace
}  // namespace moriv::servers
