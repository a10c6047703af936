#include "key_order.h"

#include <algorithm>
#include <cfloat>

#include <GLFW/glfw3.h>
#include <imgui.h>

namespace moriv::app::window {
namespace {

bool is_modifier(int key) {
    return key >= GLFW_KEY_LEFT_SHIFT && key <= GLFW_KEY_RIGHT_SUPER;
}

// A key that types a character (alone or with Shift) rather than acting by itself.
bool types(int key) {
    return (key >= GLFW_KEY_SPACE && key <= GLFW_KEY_GRAVE_ACCENT) || key == GLFW_KEY_WORLD_1 ||
           key == GLFW_KEY_WORLD_2 || (key >= GLFW_KEY_KP_0 && key <= GLFW_KEY_KP_ADD) ||
           key == GLFW_KEY_KP_EQUAL;
}

// A press the toolkit's widgets act on: a key that types nothing, or any key with Ctrl, Alt
// or Super held.
bool acts(const RawKey& k) {
    return !is_modifier(k.key) &&
           (!types(k.key) || (k.mods & (GLFW_MOD_CONTROL | GLFW_MOD_ALT | GLFW_MOD_SUPER)) != 0);
}

}  // namespace

bool KeyOrder::key_may_pass(const RawKey& k) const {
    // A modifier's repeat changes nothing the toolkit reads.
    if (k.action == GLFW_REPEAT)
        return true;
    const auto key = static_cast<std::size_t>(k.key);
    if (is_modifier(k.key) && (typed_ || changed_.any()))
        return false;
    if (k.action != GLFW_PRESS)
        return true;
    if (down_[key] != seen_down_[key])
        return false;
    return !(acting_ && acts(k));
}

bool KeyOrder::button_may_pass(const RawButton& b) const {
    const auto button = static_cast<std::size_t>(b.button);
    if (changed_[button])
        return false;
    // A press is seen where the pointer rests, as the widgets under it saw it a frame before;
    // a release where the button was dragged to.
    return !(moved_ && (b.action == GLFW_PRESS || seen_buttons_[button]));
}

bool KeyOrder::arrive(const RawEvent& event) {
    if (const auto* k = std::get_if<RawKey>(&event); k != nullptr && k->action == GLFW_REPEAT &&
                                                     !is_modifier(k->key) && k->key >= 0 &&
                                                     k->key < KEYS) {
        // The toolkit reads a press as a change of its key table, and takes a repeat for
        // nothing: each repeat becomes the key going up and down again, each in a frame.
        RawKey up = *k;
        up.action = GLFW_RELEASE;
        RawKey again = *k;
        again.action = GLFW_PRESS;
        // Behind waiting events the key's press may be among them: the release goes in line.
        if (!waiting_.empty()) {
            waiting_.push_back(up);
        } else if (down_[static_cast<std::size_t>(k->key)]) {
            held_.push_back(up);
        }
        waiting_.push_back(again);
        return false;
    }
    bool pass = waiting_.empty();
    if (pass) {
        if (const auto* k = std::get_if<RawKey>(&event)) {
            // Keys the toolkit's table has no place for change nothing it reads.
            if (k->key >= 0 && k->key < KEYS) {
                if (k->action == GLFW_RELEASE && fresh_[static_cast<std::size_t>(k->key)]) {
                    // A plain key's release changes nothing the later events are read with; a
                    // modifier's does, so what follows it waits too.
                    if (is_modifier(k->key)) {
                        waiting_.push_back(event);
                    } else {
                        held_.push_back(event);
                    }
                    return false;
                }
                pass = key_may_pass(*k);
            }
        } else if (std::holds_alternative<RawChar>(event)) {
            pass = !acting_;
        } else if (const auto* b = std::get_if<RawButton>(&event)) {
            pass = b->button < 0 || b->button >= BUTTONS || button_may_pass(*b);
        } else if (std::holds_alternative<RawScroll>(event)) {
            // The toolkit reads a frame's wheel where the pointer is when the frame starts,
            // which is where the frame's last delivered move left it.
            pass = true;
        } else {
            pass = changed_.none() && !scrolled_;
        }
    }
    if (!pass) {
        // Only the last of the moves that wait in a row counts.
        if (std::holds_alternative<RawMove>(event) && !waiting_.empty() &&
            std::holds_alternative<RawMove>(waiting_.back())) {
            waiting_.back() = event;
        } else {
            waiting_.push_back(event);
        }
        return false;
    }
    delivered(event);
    return true;
}

void KeyOrder::delivered(const RawEvent& event) {
    if (const auto* k = std::get_if<RawKey>(&event)) {
        if (k->key < 0 || k->key >= KEYS)
            return;
        const auto key = static_cast<std::size_t>(k->key);
        if (k->action == GLFW_PRESS) {
            down_[key] = true;
            fresh_[key] = true;
            if (!is_modifier(k->key))
                typed_ = true;
            acting_ = acting_ || acts(*k);
        } else if (k->action == GLFW_RELEASE) {
            down_[key] = false;
        }
    } else if (std::holds_alternative<RawChar>(event)) {
        typed_ = true;
    } else if (const auto* b = std::get_if<RawButton>(&event)) {
        if (b->button < 0 || b->button >= BUTTONS)
            return;
        const auto button = static_cast<std::size_t>(b->button);
        buttons_[button] = b->action == GLFW_PRESS;
        changed_[button] = true;
    } else if (const auto* m = std::get_if<RawMove>(&event)) {
        place_ = *m;
        moved_ = true;
    } else {
        scrolled_ = true;
    }
}

void KeyOrder::frame_started() {
    fresh_.reset();
    acting_ = false;
    typed_ = false;
    changed_.reset();
    moved_ = false;
    scrolled_ = false;
    seen_down_ = down_;
    seen_buttons_ = buttons_;
}

std::vector<RawEvent> KeyOrder::frame_drawn() {
    std::vector<RawEvent> now;
    now.swap(held_);
    for (const RawEvent& e : now)
        delivered(e);
    std::vector<RawEvent> queued;
    queued.swap(waiting_);
    replayed_button_ = false;
    for (const RawEvent& e : queued) {
        if (arrive(e)) {
            now.push_back(e);
            replayed_button_ = replayed_button_ || std::holds_alternative<RawButton>(e);
        }
    }
    return now;
}

void KeyOrder::show_pointer(ImGuiIO& io) const {
    if (replayed_button_)
        io.DeltaTime = std::min(io.DeltaTime, 0.001F);
    for (int b = 0; b < BUTTONS; ++b)
        io.MouseDown[b] = buttons_[static_cast<std::size_t>(b)];
    if (!place_ || io.MousePos.x == -FLT_MAX)
        return;
    // The backend asks the window system where the pointer is now, which may be ahead of the
    // delivered events: ahead of those that wait, or of motion not yet read when a button
    // changed.
    bool behind = changed_.any();
    for (const RawEvent& e : waiting_) {
        behind =
            behind || std::holds_alternative<RawButton>(e) || std::holds_alternative<RawMove>(e);
    }
    if (behind)
        io.MousePos = ImVec2(static_cast<float>(place_->x), static_cast<float>(place_->y));
}

}  // namespace moriv::app::window
