// account.json from a damaged or hostile file: nothing may crash, and an account that reads
// must read back with the same name, and no password, from the form the program writes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "training/account.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto account = moriv::app::training::read_account_json(bytes);
    if (!account)
        return 0;
    auto again =
        moriv::app::training::read_account_json(moriv::app::training::account_json(account->name));
    if (!again || again->name != account->name || again->password)
        __builtin_trap();
    return 0;
}
