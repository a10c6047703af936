/*
 * Logins are kept in an in-memory map, or in a store that is opened on first use. Every get and
 * set on the deferred store goes through store(), which opens the backing store once and records
 * its kind for lasting() to read.
 */
#include "moriv/servers/secrets.h"

#include <utility>

namespace moriv::servers {

Result<std::optional<std::string>, Error> MemorySecrets::get(std::string_view account) {
    return values_.with([&](const auto& values) -> std::optional<std::string> {
        const auto it = values.find(account);
        if (it == values.end())
            return std::nullopt;
        return it->second;
    });
}

Result<void, Error> MemorySecrets::set(std::string_view account, std::string_view value) {
    values_.with(
        [&](auto& values) { values.insert_or_assign(std::string(account), std::string(value)); });
    return {};
}

DeferredSecrets::DeferredSecrets(Opener open) : open_(std::move(open)) {
    if (!open_)
        open_ = [] {
            return secrets::open();
        };
}

SecretStore& DeferredSecrets::store() {
    // If open_ throws, call_once stays unset and the next caller tries again; a null result falls
    // back to memory.
    std::call_once(once_, [this] {
        store_ = open_();
        if (!store_)
            store_ = std::make_shared<MemorySecrets>();
        kind_ = dynamic_cast<MemorySecrets*>(store_.get()) != nullptr ? 2 : 1;
    });
    return *store_;
}

Result<std::optional<std::string>, Error> DeferredSecrets::get(std::string_view account) {
    return store().get(account);
}

Result<void, Error> DeferredSecrets::set(std::string_view account, std::string_view value) {
    return store().set(account, value);
}

// Reads only the recorded kind and opens nothing, so there is no answer until store() has run.
std::optional<bool> DeferredSecrets::lasting() const {
    const int kind = kind_.load();
    if (kind == 0)
        return std::nullopt;
    return kind == 1;
}

namespace secrets {

std::shared_ptr<SecretStore> open() {
    auto system = std::make_shared<SystemSecrets>();
    // An absent entry still counts as success; only an Error selects the memory store.
    if (!system->get("probe"))
        return std::make_shared<MemorySecrets>();
    return system;
}

}  // namespace secrets
}  // namespace moriv::servers
