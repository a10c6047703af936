// Answers of the coaching service, which has no writer here: reading never crashes, reads
// the same twice, and what reads as an answer also reads the same once written back in the
// answer's own form.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "coach/request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace moriv::app::coach;
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    auto reply = read_reply(body);
    auto reply_again = read_reply(body);
    if (reply.has_value() != reply_again.has_value())
        std::abort();
    if (reply) {
        if (!(*reply == *reply_again))
            std::abort();
        nlohmann::json j = {{"advice", reply->advice}, {"model", reply->model}};
        j["sheet"] = reply->sheet ? nlohmann::json(*reply->sheet) : nlohmann::json(nullptr);
        auto back = read_reply(j.dump());
        if (!back || !(*back == *reply))
            std::abort();
    } else if (reply.error() != reply_again.error()) {
        std::abort();
    }
    auto error = read_error(body);
    auto error_again = read_error(body);
    if (error.has_value() != error_again.has_value())
        std::abort();
    if (error) {
        if (!(*error == *error_again))
            std::abort();
        const nlohmann::json j = {{"error", {{"message", error->message}}}};
        auto back = read_error(j.dump());
        if (!back || !(*back == *error))
            std::abort();
    }
    return 0;
}
