#include "key_order.h"

#include <algorithm>

#include <GLFW/glfw3.h>

namespace moriv::app::window {
namespace {

bool is_modifier(int key) {
    return key >= GLFW_KEY_LEFT_SHIFT && key <= GLFW_KEY_RIGHT_SUPER;
}

}  // namespace

bool KeyOrder::arrive(const RawEvent& event) {
    if (!waiting_.empty()) {
        waiting_.push_back(event);
        return false;
    }
    if (const auto* k = std::get_if<RawKey>(&event)) {
        if (k->action == GLFW_RELEASE &&
            std::find(fresh_.begin(), fresh_.end(), k->key) != fresh_.end()) {
            // A plain key's release changes nothing the later events are read with; a
            // modifier's does, so what follows it waits too.
            (is_modifier(k->key) ? waiting_ : held_).push_back(event);
            return false;
        }
        if (k->action == GLFW_PRESS)
            fresh_.push_back(k->key);
    }
    return true;
}

void KeyOrder::frame_started() {
    fresh_.clear();
}

std::vector<RawEvent> KeyOrder::frame_drawn() {
    std::vector<RawEvent> now;
    now.swap(held_);
    std::vector<RawEvent> queued;
    queued.swap(waiting_);
    for (const RawEvent& e : queued) {
        if (arrive(e))
            now.push_back(e);
    }
    return now;
}

}  // namespace moriv::app::window
