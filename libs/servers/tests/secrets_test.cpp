#include "moriv/servers/secrets.h"

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace moriv::servers
