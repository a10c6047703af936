#include <future>
#include <thread>

#include <pthread.h>

#include "moriv/engine/network.h"

namespace moriv::engine::network {

Result<std::uint8_t, std::string> unmetered() {
    return fail(std::string("the connection cost is not known on this system"));
}

std::uint8_t metered_from_cost(int network_cost_type, bool roaming, bool over_data_limit) {
    if (network_cost_type == 2 || network_cost_type == 3)
        return METERED;
    if (roaming || over_data_limit)
        return METERED;
    return NOT_METERED;
}

std::uint8_t metered_probe(std::chrono::nanoseconds limit,
                           std::function<Result<std::uint8_t, std::string>()> query) {
    auto promise = std::make_shared<std::promise<std::uint8_t>>();
    auto answer = promise->get_future();
    try {
        // Detached on purpose: a system query that hangs must not hold the caller, and its
        // late answer goes into a promise nobody waits for any more.
        std::thread([promise, query = std::move(query)] {
            pthread_setname_np(pthread_self(), "metered probe");
            std::uint8_t byte = UNDETERMINED;
            try {
                auto r = query();
                byte = r ? *r : UNDETERMINED;
            } catch (...) {
                byte = UNDETERMINED;
            }
            promise->set_value(byte);
        }).detach();
    } catch (const std::system_error&) {
        return UNDETERMINED;
    }
    if (answer.wait_for(limit) != std::future_status::ready)
        return UNDETERMINED;
    return answer.get();
}

}  // namespace moriv::engine::network
