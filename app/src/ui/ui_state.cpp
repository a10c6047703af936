/*
 * Backs the per-context store with a registry of stores keyed by toolkit context, and answers
 * input questions from the context's current input state. Named entries go through the header's
 * templates, which find the store with `store_of` and lock it for one operation. Pointer surfaces
 * collect during a frame: widgets register after they are drawn, and the first registration of a
 * new frame discards the old set. The step functions merge key presses with requests from
 * assistive technology, and the picker helpers fill the nodes that such requests refer to.
 */
#include "ui/ui_state.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <imgui_internal.h>

#include "i18n/i18n.h"

namespace moriv::app::ui_state {
namespace {

// 0 means "no identifier" to the toolkit; a text that hashes to it takes 1 instead.
Id nonzero(Id id) {
    return id == 0 ? 1 : id;
}

// An entry of the current viewport's own. This toolkit draws into one viewport, the main
// window's, so the scope is the same for every caller.
Id viewport_scoped(ImGuiContext*, std::string_view text) {
    // The entry sits one hash below the text, so a plain `id(text)` does not address it; readers
    // and writers must both come through here.
    return child(id(text), std::uint64_t{0});
}

}  // namespace

Id id(std::string_view text) {
    return nonzero(ImHashStr(text.data(), text.size(), 0));
}

Id child(Id parent, std::string_view text) {
    return nonzero(ImHashStr(text.data(), text.size(), parent));
}

Id child(Id parent, std::uint64_t number) {
    // Hashes the eight bytes of the number, so the parameter's width is part of the identifier.
    return nonzero(ImHashData(&number, sizeof number, parent));
}

namespace detail {

Store* store_of(ImGuiContext* ctx) {
    if (ctx == nullptr)
        return nullptr;
    // Guards the registry only; the values inside a store have the store's own lock.
    static std::mutex registry_lock;
    // Each store is held by pointer, so the address handed out stays valid while other contexts
    // are added or dropped.
    static std::map<const ImGuiContext*, std::unique_ptr<Store>> registry;
    const std::scoped_lock hold(registry_lock);
    auto it = registry.find(ctx);
    if (it != registry.end())
        return it->second.get();
    ImGuiContextHook hook;
    hook.Type = ImGuiContextHookType_Shutdown;
    // Shutdown drops the store, so a later context allocated at the same address starts empty. The
    // lambda can capture nothing, being a plain function pointer, but still reaches the function's
    // static variables.
    hook.Callback = [](ImGuiContext* gone, ImGuiContextHook*) {
        const std::scoped_lock drop(registry_lock);
        registry.erase(gone);
    };
    // The toolkit copies the hook, so a local one is enough. This is reached only when a context
    // has no store yet, which keeps it to one hook per store.
    ImGui::AddContextHook(ctx, &hook);
    return registry.emplace(ctx, std::make_unique<Store>()).first->second.get();
}

}  // namespace detail

std::optional<settings_sync::ThemeChrome> theme_chrome(ImGuiContext* ctx) {
    // Hashed once, on the first call. The text must match the one in `set_theme_chrome`, or the
    // reader finds nothing.
    static const Id key = id("moriv_theme_chrome");
    return read<settings_sync::ThemeChrome>(ctx, key);
}

void set_theme_chrome(ImGuiContext* ctx, settings_sync::ThemeChrome chrome) {
    static const Id key = id("moriv_theme_chrome");
    store(ctx, key, std::move(chrome));
}

bool keyboard_held(ImGuiContext* ctx) {
    if (ctx == nullptr)
        return false;
    return read<bool>(ctx, viewport_scoped(ctx, "keyboard held")).value_or(false);
}

void store_keyboard_held(ImGuiContext* ctx) {
    if (ctx == nullptr)
        return;
    // Both tests are needed: the text state keeps its ID after the field loses the keyboard, and
    // an active ID alone may belong to a button or a slider.
    const bool held = ctx->ActiveId != 0 && ctx->InputTextState.ID == ctx->ActiveId;
    store(ctx, viewport_scoped(ctx, "keyboard held"), held);
}

void frame_set_insert(ImGuiContext* ctx, Id id, Id widget) {
    if (ctx == nullptr)
        return;
    const auto now = static_cast<std::uint64_t>(ctx->FrameCount);
    update<FrameSet>(
        ctx, id, []() { return FrameSet{}; },
        [&](FrameSet& set) {
            // The first insert of a frame replaces an older set: {41, [7]} with widget 9 added in
            // frame 42 becomes {42, [9]}.
            if (set.frame != now)
                set = FrameSet{now, {}};
            if (std::find(set.ids.begin(), set.ids.end(), widget) == set.ids.end())
                set.ids.push_back(widget);
        });
}

// Hands out the set as stored, which may date from an earlier frame; the caller has to compare its
// `frame` with the current one.
std::optional<FrameSet> pointer_surfaces(ImGuiContext* ctx) {
    if (ctx == nullptr)
        return std::nullopt;
    return read<FrameSet>(ctx, viewport_scoped(ctx, "pointer_surfaces"));
}

void add_pointer_surface(ImGuiContext* ctx, Id widget) {
    if (ctx != nullptr && widget != 0)
        frame_set_insert(ctx, viewport_scoped(ctx, "pointer_surfaces"), widget);
}

// Reads the last item's ID, so it must run directly after the widget, before another item is
// submitted. An item with ID 0 is not registered.
void keep_own_cursor(ImGuiContext* ctx) {
    if (ctx != nullptr)
        add_pointer_surface(ctx, ctx->LastItemData.ID);
}

// The widget call is the argument, so it has finished by the time the body runs and the last item
// is that widget.
bool senses_drags(bool answer) {
    keep_own_cursor(ImGui::GetCurrentContext());
    return answer;
}

std::optional<std::uint64_t> exchange_backdrop_frame(ImGuiContext* ctx,
                                                     Id id,
                                                     std::uint64_t frame) {
    // Read and write share one exclusive section; an answer equal to `frame` means the backdrop
    // was already laid this frame.
    return swap<std::uint64_t>(ctx, id, frame);
}

std::vector<PopupEntry> popup_list(ImGuiContext* ctx) {
    std::vector<PopupEntry> out;
    if (ctx == nullptr)
        return out;
    for (const ImGuiPopupData& p : ctx->OpenPopupStack) {
        // A menu is a context menu (a row's, the board's); the menu bar's menus and their
        // submenus are menus of the bar, and a modal popup is a question.
        std::uint8_t kind = POPUP_MENU;
        // A popup that is open but has no window yet has no flags to test and is listed as a menu.
        if (p.Window != nullptr && (p.Window->Flags & ImGuiWindowFlags_Modal) != 0)
            kind = POPUP_MODAL;
        else if (p.Window != nullptr && (p.Window->Flags & ImGuiWindowFlags_ChildMenu) != 0)
            kind = POPUP_SUBMENU;
        out.push_back(PopupEntry{p.PopupId, kind});
    }
    return out;
}

std::optional<int> tab_pressed(ImGuiContext* ctx) {
    if (ctx == nullptr)
        return std::nullopt;
    const ImGuiIO& io = ctx->IO;
    const int key = io.KeyMap[ImGuiKey_Tab];
    // A duration of exactly zero marks the frame the key went down, so holding Tab does not
    // repeat. An unmapped key has a negative index and is refused before the arrays are read.
    if (key < 0 || key >= IM_ARRAYSIZE(io.KeysDown) || !io.KeysDown[key] ||
        io.KeysDownDuration[key] != 0.0F)
        return std::nullopt;
    if (io.KeyAlt || io.KeyCtrl || io.KeySuper)
        return std::nullopt;
    return io.KeyShift ? 0 : 1;
}

int wheel_steps(float delta, float& carry) {
    if (delta == 0.0F || !std::isfinite(delta))
        return 0;
    // A carry that is not a number would spoil every later sum, so it is dropped as well.
    if (carry != 0.0F && (std::isnan(carry) || std::signbit(carry) != std::signbit(delta)))
        carry = 0.0F;
    const float sum = delta + carry;
    const float whole = std::trunc(sum);
    // With carry 0.5, a turn of 0.4 gives 0 and keeps 0.9; another 0.4 makes 1.3, which gives 1
    // step and resets the carry to 0.
    if (whole == 0.0F) {
        carry = sum;
        return 0;
    }
    carry = 0.0F;
    // The clamp comes before the cast, because converting a float beyond the range of int is
    // undefined.
    return static_cast<int>(std::clamp(whole, -1000.0F, 1000.0F));
}

int frame_wheel_steps(ImGuiContext* ctx, float& carry) {
    if (ctx == nullptr)
        return 0;
    // The turn is read and not consumed, so two callers in one frame both get it, each with its
    // own carry.
    return wheel_steps(ctx->IO.MouseWheel, carry);
}

bool double_clicked(ImGuiContext* ctx, ImGuiMouseButton button) {
    if (ctx == nullptr || button < 0 || button >= ImGuiMouseButton_COUNT)
        return false;
    return ctx->IO.MouseDoubleClicked[button];
}

std::pair<bool, bool> slider_steps(ImGuiContext* ctx, bool focused, std::uint32_t key) {
    bool up = false;
    bool down = false;
    if (ctx != nullptr && focused) {
        const auto pressed = [&](ImGuiKey k) {
            const int index = ctx->IO.KeyMap[k];
            // The toolkit's key repeat applies here, so a held arrow keeps stepping.
            return index >= 0 && ImGui::IsKeyPressed(index);
        };
        up = pressed(ImGuiKey_RightArrow) || pressed(ImGuiKey_UpArrow);
        down = pressed(ImGuiKey_LeftArrow) || pressed(ImGuiKey_DownArrow);
    }
    // Key 0 stands for no node, so only the keyboard counts. Both answers can be true in one
    // frame; the caller settles that.
    if (key != 0) {
        up = up || access::requested(key, access::Action::Increment).has_value();
        down = down || access::requested(key, access::Action::Decrement).has_value();
    }
    return {up, down};
}

std::pair<bool, bool> number_box_steps(ImGuiContext* ctx, bool focused, std::uint32_t key) {
    bool up = false;
    bool down = false;
    if (ctx != nullptr && focused) {
        const auto pressed = [&](ImGuiKey k) {
            const int index = ctx->IO.KeyMap[k];
            return index >= 0 && ImGui::IsKeyPressed(index);
        };
        // Left and right are left out, unlike in `slider_steps`.
        up = pressed(ImGuiKey_UpArrow);
        down = pressed(ImGuiKey_DownArrow);
    }
    if (key != 0) {
        up = up || access::requested(key, access::Action::Increment).has_value();
        down = down || access::requested(key, access::Action::Decrement).has_value();
    }
    return {up, down};
}

std::optional<double> requested_value(std::uint32_t key) {
    if (key == 0)
        return std::nullopt;
    if (const auto asked = access::requested(key, access::Action::SetValue))
        return asked->number;
    return std::nullopt;
}

bool access_picker_hue(access::NodeId node, std::uint32_t key, double hue) {
    access::Node* n = access::node(node);
    if (n == nullptr)
        return false;
    // The hue arrives as a fraction of the circle: 0.25 becomes 90. Text and number both come from
    // this rounded value, so they agree.
    const double degrees = std::round(hue * 360);
    n->role = access::Role::Slider;
    n->name = i18n::tr("board-picker-hue");
    n->value = std::to_string(static_cast<int>(degrees));
    n->number = degrees;
    n->minimum = 0;
    n->maximum = 360;
    n->step = 10;
    n->key = key;
    // Increment and decrement requests come back through `slider_steps` or `number_box_steps`, and
    // a set value through `requested_value`, under the same `key`.
    n->actions = static_cast<std::uint8_t>(access::Action::Increment) |
                 static_cast<std::uint8_t>(access::Action::Decrement) |
                 static_cast<std::uint8_t>(access::Action::SetValue);
    return true;
}

bool access_picker_square(access::NodeId node, std::string_view value) {
    access::Node* n = access::node(node);
    if (n == nullptr)
        return false;
    n->role = access::Role::Image;
    n->name = i18n::tr("board-picker-square");
    // Copies the text, so the caller's view need not outlive the call.
    n->value.assign(value);
    return true;
}

}  // namespace moriv::app::ui_state
