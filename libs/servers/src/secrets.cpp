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

namespace secrets {

std::shared_ptr<SecretStore> open() {
    auto system = std::make_shared<SystemSecrets>();
    if (!system->get("probe"))
        return std::make_shared<MemorySecrets>();
    return system;
}

}  // namespace secrets
}  // namespace moriv::servers
