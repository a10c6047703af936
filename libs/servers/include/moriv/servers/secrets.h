#pragma once
// Stored logins by account: the desktop's credential store (the Secret Service, under the
// attributes service "moriv" and the account), or, when that store does not answer the
// start-up probe, the process's memory until the program ends. A login is never written to
// a file of the program's own.
//
// Thread contract: every member is safe from any thread. `SystemSecrets` blocks while the
// credential store answers (a D-Bus round trip, or a password prompt): call it on the
// blocking pool, never on the UI thread. `MemorySecrets` holds its lock only for the lookup or
// the insertion.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "moriv/base/guarded.h"
#include "moriv/base/result.h"
#include "moriv/servers/error.h"

namespace moriv::servers {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The stored value, none when the account has none, or Keychain with the store's text.
    virtual Result<std::optional<std::string>, Error> get(std::string_view account) = 0;
    // Creates or replaces the account's value; Keychain with the store's text on failure.
    virtual Result<void, Error> set(std::string_view account, std::string_view value) = 0;
};

class MemorySecrets final : public SecretStore {
public:
    Result<std::optional<std::string>, Error> get(std::string_view account) override;
    Result<void, Error> set(std::string_view account, std::string_view value) override;

private:
    Guarded<std::map<std::string, std::string, std::less<>>> values_;
};

class SystemSecrets final : public SecretStore {
public:
    Result<std::optional<std::string>, Error> get(std::string_view account) override;
    Result<void, Error> set(std::string_view account, std::string_view value) override;
};

// The store `secrets::open` gives, opened at its first use rather than when it is made: the
// program starts without waiting on the credential store (or meeting its password prompt),
// and the first login asked for, on the blocking pool, pays for the probe.
class DeferredSecrets final : public SecretStore {
public:
    using Opener = std::function<std::shared_ptr<SecretStore>()>;
    // `open` defaults to `secrets::open`.
    explicit DeferredSecrets(Opener open = {});

    Result<std::optional<std::string>, Error> get(std::string_view account) override;
    Result<void, Error> set(std::string_view account, std::string_view value) override;

    // Whether a login outlasts the program (the credential store answered the probe): none
    // until the first use has opened the store.
    std::optional<bool> lasting() const;

private:
    SecretStore& store();

    Opener open_;
    std::once_flag once_;
    std::shared_ptr<SecretStore> store_;
    // 0 not opened yet, 1 the credential store, 2 memory only.
    std::atomic<int> kind_{0};
};

namespace secrets {

// Probes the credential store by reading the account "probe": a store that answers, with a
// value or with none, is used; one that fails gives an empty MemorySecrets. Blocks while the
// store answers.
std::shared_ptr<SecretStore> open();

}  // namespace secrets
}  // namespace moriv::servers
