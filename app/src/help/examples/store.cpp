#include "help/examples/store.h"

#include <algorithm>

#include "i18n/i18n.h"

namespace moriv::app::help::examples {

const demo::Demo& DemoStore::demo() {
    std::string language = i18n::current_langid();
    if (!built_ || built_->language != language) {
        // The new game is built before the old one goes: the old one never serves a frame of
        // another language, and a failure to build (a programming error) leaves nothing half.
        auto fresh = std::make_unique<Built>(Built{std::move(language), demo::Demo::create()});
        built_ = std::move(fresh);
    }
    MORIV_ASSERT(built_ != nullptr && "the demo was just built");
    return built_->demo;
}

std::shared_ptr<DemoStore> new_store() {
    return std::make_shared<DemoStore>();
}

std::optional<std::string> DemoStore::built_for() const {
    if (!built_)
        return std::nullopt;
    return built_->language;
}

void DemoStore::request_repaint(double seconds) {
    repaint_ = repaint_ ? std::min(*repaint_, seconds) : seconds;
}

std::optional<double> DemoStore::take_repaint() {
    return std::exchange(repaint_, std::nullopt);
}

}  // namespace moriv::app::help::examples
