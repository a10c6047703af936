/*
 * Checks where logins are kept: in memory, in the system's credential store, or in a store that is
 * opened only when first used. The plain run cuts itself off from the session bus, so that opening
 * a store has to fall back to memory. Only the last test needs a real keyring, and it spreads over
 * two processes to show that a login outlasts the one that stored it.
 */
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
    // A second set of the same account replaces the value instead of failing or adding one.
    ASSERT_TRUE(store.set("kgs:login", "joe\nsecond"));
    EXPECT_EQ(store.get("kgs:login").value(), "joe\nsecond");
    EXPECT_EQ(store.get("other").value(), std::nullopt);
}

TEST(Secrets, WithoutASecretServiceTheStoreIsMemory) {
    // No session bus to reach: the probe fails and the logins live in memory only.
    ASSERT_EQ(setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/moriv-test-bus", 1), 0);
    // Neither change of the environment is undone, so later tests in this process find no bus
    // either.
    ASSERT_EQ(unsetenv("DISPLAY"), 0);
    SystemSecrets system;
    const auto probe = system.get("probe");
    ASSERT_FALSE(probe);
    EXPECT_TRUE(std::holds_alternative<error::Keychain>(probe.error()));
    EXPECT_FALSE(message_text(probe.error()).empty());
    const auto store = secrets::open();
    // Opening succeeds even though the system store does not answer. The type tells which store
    // was chosen.
    ASSERT_NE(dynamic_cast<MemorySecrets*>(store.get()), nullptr);
    ASSERT_TRUE(store->set("kgs:login", "joe\npw"));
    EXPECT_EQ(store->get("kgs:login").value(), "joe\npw");
}

TEST(Secrets, ADeferredStoreOpensAtItsFirstUseOnce) {
    int opened = 0;
    auto memory = std::make_shared<MemorySecrets>();
    // Captures by reference, so the counter and the store must outlive `deferred`. Handing out the
    // shared `memory` lets the test look into the store behind it.
    DeferredSecrets deferred([&] {
        ++opened;
        return memory;
    });
    EXPECT_EQ(opened, 0) << "made without asking the credential store";
    // No answer yet, because whether logins last depends on a store that is not open.
    EXPECT_EQ(deferred.lasting(), std::nullopt);
    ASSERT_TRUE(deferred.set("kgs:login", "joe\npw"));
    EXPECT_EQ(deferred.get("kgs:login").value(), "joe\npw");
    EXPECT_EQ(memory->get("kgs:login").value(), "joe\npw");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(deferred.lasting(), false) << "a memory store is gone with the program";

    // A store that is no memory store keeps logins across runs; none opened is memory.
    struct Lasting final : SecretStore {
        // Holds nothing: only its type counts, as it is not a MemorySecrets.
        Result<std::optional<std::string>, Error> get(std::string_view) override {
            return std::optional<std::string>();
        }

        Result<void, Error> set(std::string_view, std::string_view) override { return {}; }
    };

    DeferredSecrets system([] { return std::make_shared<Lasting>(); });
    // This use opens the store. Before it, lasting() would have no answer.
    ASSERT_TRUE(system.get("x"));
    EXPECT_EQ(system.lasting(), true);
    // An opener that gives null must not lead to a null access: a memory store takes its place and
    // keeps the value.
    DeferredSecrets none([] { return std::shared_ptr<SecretStore>(); });
    ASSERT_TRUE(none.set("a", "b"));
    EXPECT_EQ(none.get("a").value(), "b");
    EXPECT_EQ(none.lasting(), false);
}

// Run twice by tests/keyring_check.sh, each time in a new process under one private session
// bus with an unlocked gnome-keyring: first to store, then to read. Skipped in the plain run.
TEST(Keyring, ALoginStoredByOneProcessIsReadByTheNext) {
    const char* step = std::getenv("MORIV_KEYRING_STEP");
    if (step == nullptr)
        GTEST_SKIP() << "needs the keyring check's session";
    const auto store = secrets::open();
    // A memory store would let the "store" step pass and lose the login with the process.
    ASSERT_NE(dynamic_cast<SystemSecrets*>(store.get()), nullptr) << "the keyring answers";
    if (std::string_view(step) == "store") {
        // The password has a line break of its own, so reading must not cut it there.
        ASSERT_TRUE(kgs::store_login(*store, "joe", "pass word\nwith a line"));
        return;
    }
    const auto login = kgs::stored_login(*store);
    ASSERT_TRUE(login) << message_text(login.error());
    // A login never stored is a success without a value, so both layers are checked before the
    // login is read.
    ASSERT_TRUE(login->has_value());
    EXPECT_EQ((*login)->name, "joe");
    EXPECT_EQ((*login)->password, "pass word\nwith a line");
}

}  // namespace
}  // namespace moriv::servers
