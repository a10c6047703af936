#pragma once
// Interface state kept between frames, and the questions the program asks of the toolkit's
// input. The interface is drawn again every frame, yet small values must outlive a frame (a
// window's close request, the orientation a tree was last drawn in, the zoom of a chart). They
// live here, in a store of the toolkit context: one entry per (identifier, value type), so one
// identifier may hold one value of each type and a value of one type is invisible to an
// accessor of another. Nothing is saved; the store goes with its context.
//
// Identifiers are the toolkit's own hashes: `id("text")` for a fixed text, `child(parent,
// "text")` for an entry that belongs to an area, a panel or a window. Both are deterministic
// and never 0.
//
// Reads hand out copies; writes move the value in and drop the one replaced.
//
// Thread contract: UI thread only. Each accessor takes the context's lock once for its whole
// operation (shared for reads, exclusive for every other kind) and releases it before it
// returns; the lock is not re-entrant, so no accessor may be called from inside another. A
// null context (no interface yet) reads as empty and drops writes.
#include <any>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <imgui.h>

#include "ui/access.h"
#include "ui/interface_style.h"

namespace moriv::app::ui_state {

using Id = ImGuiID;

Id id(std::string_view text);
Id child(Id parent, std::string_view text);
Id child(Id parent, std::uint64_t number);

namespace detail {

struct Key {
    Id id;
    std::type_index type;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept {
        return std::hash<std::uint64_t>()((static_cast<std::uint64_t>(k.id) << 20) ^
                                          k.type.hash_code());
    }
};

struct Store {
    std::shared_mutex lock;
    std::unordered_map<Key, std::any, KeyHash> values;
};

// The store of `ctx`, made on first use and dropped when the context shuts down; null for a
// null context.
Store* store_of(ImGuiContext* ctx);

template <typename T>
T* find(Store& s, Id id) {
    auto it = s.values.find(Key{id, typeid(T)});
    return it == s.values.end() ? nullptr : std::any_cast<T>(&it->second);
}

// Runs `f` on the store of `ctx` under its lock, shared or exclusive, and answers what it
// answers; without a context, answers an empty value (none, for the optional results here).
template <bool Exclusive, typename F>
auto locked(ImGuiContext* ctx, F&& f) -> std::invoke_result_t<F&, Store&> {
    using R = std::invoke_result_t<F&, Store&>;
    Store* s = store_of(ctx);
    if (s == nullptr) {
        if constexpr (std::is_void_v<R>)
            return;
        else
            return R{};
    }
    if constexpr (Exclusive) {
        std::unique_lock hold(s->lock);
        return f(*s);
    } else {
        std::shared_lock hold(s->lock);
        return f(*s);
    }
}

}  // namespace detail

// ---- The kinds of operation, for any value type ----

// A copy of the value of type T under `id`; none when there is none.
template <typename T>
std::optional<T> read(ImGuiContext* ctx, Id id) {
    return detail::locked<false>(ctx, [&](detail::Store& s) -> std::optional<T> {
        if (const T* v = detail::find<T>(s, id))
            return *v;
        return std::nullopt;
    });
}

// Puts `value` under `id`, dropping the value of the same type it replaces.
template <typename T>
void store(ImGuiContext* ctx, Id id, T value) {
    detail::locked<true>(ctx, [&](detail::Store& s) {
        s.values.insert_or_assign(detail::Key{id, typeid(T)}, std::any(std::move(value)));
    });
}

// Removes the value and hands it over; none when there was none.
template <typename T>
std::optional<T> take(ImGuiContext* ctx, Id id) {
    return detail::locked<true>(ctx, [&](detail::Store& s) -> std::optional<T> {
        auto it = s.values.find(detail::Key{id, typeid(T)});
        if (it == s.values.end())
            return std::nullopt;
        std::optional<T> out(std::move(*std::any_cast<T>(&it->second)));
        s.values.erase(it);
        return out;
    });
}

template <typename T>
void clear(ImGuiContext* ctx, Id id) {
    detail::locked<true>(ctx, [&](detail::Store& s) {
        s.values.erase(detail::Key{id, typeid(T)});
    });
}

// Removes the old value, then stores the new one when there is one.
template <typename T>
void set_or_clear(ImGuiContext* ctx, Id id, std::optional<T> value) {
    detail::locked<true>(ctx, [&](detail::Store& s) {
        s.values.erase(detail::Key{id, typeid(T)});
        if (value)
            s.values.emplace(detail::Key{id, typeid(T)}, std::any(std::move(*value)));
    });
}

// Stores `value` and hands back the one it replaced.
template <typename T>
std::optional<T> swap(ImGuiContext* ctx, Id id, T value) {
    return detail::locked<true>(ctx, [&](detail::Store& s) -> std::optional<T> {
        std::any& slot = s.values[detail::Key{id, typeid(T)}];
        std::optional<T> old;
        if (T* v = std::any_cast<T>(&slot))
            old.emplace(std::move(*v));
        slot = std::any(std::move(value));
        return old;
    });
}

// Runs `change` on the value of type T under `id` (made from `make` when there is none) in
// one exclusive section, and answers what `change` answers. `change` must not call an
// accessor.
template <typename T, typename Make, typename Change>
auto update(ImGuiContext* ctx, Id id, Make&& make, Change&& change)
    -> std::invoke_result_t<Change&, T&> {
    if (detail::store_of(ctx) == nullptr) {
        T scratch = make();
        return change(scratch);
    }
    return detail::locked<true>(ctx, [&](detail::Store& s) {
        std::any& slot = s.values[detail::Key{id, typeid(T)}];
        T* v = std::any_cast<T>(&slot);
        if (v == nullptr) {
            slot = std::any(make());
            v = std::any_cast<T>(&slot);
        }
        return change(*v);
    });
}

// ---- Named entries ----

// The chrome colours of the interface theme in force; none until the settings were first
// applied (readers use `settings_sync::default_chrome()` meanwhile).
std::optional<settings_sync::ThemeChrome> theme_chrome(ImGuiContext* ctx);
void set_theme_chrome(ImGuiContext* ctx, settings_sync::ThemeChrome chrome);

// Whether a widget held the keyboard when the current viewport's last frame ended: a text
// field that had the keyboard before this frame's input was handled. `store_keyboard_held`
// runs last in every frame.
bool keyboard_held(ImGuiContext* ctx);
void store_keyboard_held(ImGuiContext* ctx);

// The widgets that choose their own pointer cursor in a frame of the current viewport: the
// canvases (the board, the tree, the chart, the maps, the colour square) and the widgets that
// sense drags (sliders). They never get the pointing hand. Owners register them every frame
// they are drawn; a set of an older frame counts as empty.
struct FrameSet {
    std::uint64_t frame = 0;
    std::vector<Id> ids;
    bool operator==(const FrameSet&) const = default;
};

// Adds `widget` to the set under `id` for the current frame (a set of an older frame is
// emptied first).
void frame_set_insert(ImGuiContext* ctx, Id id, Id widget);
std::optional<FrameSet> pointer_surfaces(ImGuiContext* ctx);
// Registers `widget`, or the last widget drawn, as a pointer surface of this frame.
void add_pointer_surface(ImGuiContext* ctx, Id widget);
void keep_own_cursor(ImGuiContext* ctx);
// Wraps a dragged widget's call (a slider's): registers it in the current context and hands its
// answer back.
bool senses_drags(bool answer);

// Stores `frame` as the frame the context-menu backdrop under `id` was laid in, and answers
// the frame stored before, if any.
std::optional<std::uint64_t> exchange_backdrop_frame(ImGuiContext* ctx, Id id, std::uint64_t frame);

// The toolkit's list of open popups, outermost first: identifier and kind (a context menu, a
// menu of the menu bar or a submenu, a modal question).
struct PopupEntry {
    std::uint64_t id = 0;
    std::uint8_t kind = 0;
    bool operator==(const PopupEntry&) const = default;
};

inline constexpr std::uint8_t POPUP_MENU = 2;
inline constexpr std::uint8_t POPUP_SUBMENU = 3;
inline constexpr std::uint8_t POPUP_MODAL = 4;
std::vector<PopupEntry> popup_list(ImGuiContext* ctx);

// ---- Named accessors of entries that belong to their callers ----
// Each is bound to one kind of value and one kind of operation, so that every reader and
// writer of an entry is found by its name; the records of higher layers come in as the
// template's type. They do what the generic operation above them does.

// Reads under an identifier the caller gives: a flag, a float, a text.
inline std::optional<bool> temp_bool(ImGuiContext* ctx, Id id) {
    return read<bool>(ctx, id);
}

inline std::optional<float> temp_f32(ImGuiContext* ctx, Id id) {
    return read<float>(ctx, id);
}

inline std::optional<std::string> temp_string(ImGuiContext* ctx, Id id) {
    return read<std::string>(ctx, id);
}

inline void set_temp_string(ImGuiContext* ctx, Id id, std::string text) {
    store(ctx, id, std::move(text));
}

// "settings_scale_pending": a scale chosen in the Settings window and not yet applied.
inline void clear_settings_scale_pending(ImGuiContext* ctx, Id id) {
    clear<float>(ctx, id);
}

// tree / "tree_orientation": stores the tree's orientation of this frame (1 vertical) and
// answers the one of the frame before, to notice a change.
inline std::optional<std::uint8_t> tree_write(ImGuiContext* ctx, Id id, std::uint8_t vertical) {
    return swap<std::uint8_t>(ctx, id, vertical);
}

// control / "goto_move": the move number being typed or dragged in the go-to-move field.
inline std::optional<std::int32_t> finding_read_2(ImGuiContext* ctx, Id id) {
    return read<std::int32_t>(ctx, id);
}

// area / "menu_text_box": the text menu's value for the area's last secondary click; a
// missing value counts as 0.
inline Id area_draw_read(ImGuiContext* ctx, Id id) {
    return read<Id>(ctx, id).value_or(0);
}

inline void area_draw_write(ImGuiContext* ctx, Id id, Id value) {
    store<Id>(ctx, id, value);
}

// chart / "chart_zoom": the chart's zoom.
template <typename ChartZoom>
std::optional<ChartZoom> render_read(ImGuiContext* ctx, Id id) {
    return read<ChartZoom>(ctx, id);
}

// picker / "hsv": the colour picker's working colour.
template <typename PickerHsv>
std::optional<PickerHsv> tool_shelf_read(ImGuiContext* ctx, Id id) {
    return read<PickerHsv>(ctx, id);
}

template <typename PickerHsv>
void set_picker_hsv(ImGuiContext* ctx, Id id, PickerHsv hsv) {
    store<PickerHsv>(ctx, id, std::move(hsv));
}

// "engine_log_filters": the engine log's filter.
template <typename LogFilters>
std::optional<LogFilters> engine_read(ImGuiContext* ctx, Id id) {
    return read<LogFilters>(ctx, id);
}

template <typename LogFilters>
void engine_write_4(ImGuiContext* ctx, Id id, LogFilters filters) {
    store<LogFilters>(ctx, id, std::move(filters));
}

// window / "katago_new_option": the KataGo option being added (its key and value as typed).
inline std::optional<std::pair<std::string, std::string>> katago_read(ImGuiContext* ctx, Id id) {
    return read<std::pair<std::string, std::string>>(ctx, id);
}

inline void katago_write(ImGuiContext* ctx, Id id, std::pair<std::string, std::string> typed) {
    store(ctx, id, std::move(typed));
}

// "analysis_queue_progress": the analysis queue's progress as last shown.
template <typename Progress>
std::optional<Progress> analysis_queue_progress(ImGuiContext* ctx, Id id) {
    return read<Progress>(ctx, id);
}

template <typename Progress>
void set_analysis_queue_progress(ImGuiContext* ctx, Id id, Progress progress) {
    store<Progress>(ctx, id, std::move(progress));
}

// "install_overlay" / "asking": the install job whose question the overlay asks.
template <typename Asking>
std::optional<Asking> install_overlay_asking(ImGuiContext* ctx, Id id) {
    return read<Asking>(ctx, id);
}

template <typename Asking>
void set_install_overlay_asking(ImGuiContext* ctx, Id id, Asking asking) {
    store<Asking>(ctx, id, std::move(asking));
}

// "shape-help-open": the shape whose help popup is open.
template <typename Request>
std::optional<Request> shape_help_read(ImGuiContext* ctx, Id id) {
    return read<Request>(ctx, id);
}

template <typename Request>
void clear_shape_help(ImGuiContext* ctx, Id id) {
    clear<Request>(ctx, id);
}

// "model_tab_pick", "model_tab_expanded", "model_tab_rows": the Model tab's picked entry,
// expanded row and the rows it last built.
template <typename Pick>
std::optional<Pick> model_tab_pick(ImGuiContext* ctx, Id id) {
    return read<Pick>(ctx, id);
}

template <typename Pick>
void set_model_tab_pick(ImGuiContext* ctx, Id id, Pick pick) {
    store<Pick>(ctx, id, std::move(pick));
}

inline std::optional<std::optional<std::string>> model_tab_expanded(ImGuiContext* ctx, Id id) {
    return read<std::optional<std::string>>(ctx, id);
}

inline void set_model_tab_expanded(ImGuiContext* ctx, Id id, std::optional<std::string> row) {
    store(ctx, id, std::move(row));
}

template <typename Rows>
std::optional<Rows> model_tab_rows(ImGuiContext* ctx, Id id) {
    return read<Rows>(ctx, id);
}

template <typename Rows>
void set_model_tab_rows(ImGuiContext* ctx, Id id, Rows rows) {
    store<Rows>(ctx, id, std::move(rows));
}

// ---- Input questions ----

// Tab among this frame's key presses: 1 for Tab alone, 0 for Shift+Tab (no Alt, no Ctrl or
// Super); none otherwise.
std::optional<int> tab_pressed(ImGuiContext* ctx);

// Whole wheel steps of this frame's wheel turn (in lines), with `carry` the fraction kept by
// the caller between frames: a turn that is zero, infinite or not a number gives nothing and
// leaves the carry; a turn against the carry's direction drops the carry first; once the
// sum reaches a whole step, that many steps (at most 1000 either way) are given and the rest
// of the fraction is dropped.
int wheel_steps(float delta, float& carry);
// The same over the wheel turn of this frame in `ctx` (none without a context).
int frame_wheel_steps(ImGuiContext* ctx, float& carry);

// Whether `button` was double-clicked this frame.
bool double_clicked(ImGuiContext* ctx, ImGuiMouseButton button);

// A stepped control's (increase, decrease) of this frame: with the keyboard on the control
// (`focused`), Arrow Right or Arrow Up increase and Arrow Left or Arrow Down decrease; an
// assistive technology's increment or decrement request for the node `key` counts with or
// without the keyboard.
std::pair<bool, bool> slider_steps(ImGuiContext* ctx, bool focused, std::uint32_t key);
// A number box's steps of this frame, (up, down): with the keyboard on the box (`focused`),
// Arrow Up or Arrow Down; with or without it, an assistive technology's increment or decrement
// request for the node `key`.
std::pair<bool, bool> number_box_steps(ImGuiContext* ctx, bool focused, std::uint32_t key);
// The number of the first request of this frame to set the value of the node `key`; none when
// there is none.
std::optional<double> requested_value(std::uint32_t key);

// ---- Accessibility helpers: each fills a node of this frame's record and answers whether
// it did (false while nobody listens, or for node 0) ----

// The picker's hue bar: a slider named "Hue" whose number is the hue in whole degrees, from 0
// to 360 in steps of 10, that can be stepped up or down or set.
bool access_picker_hue(access::NodeId node, std::uint32_t key, double hue);
// The picker's saturation and brightness square: an image with its value text.
bool access_picker_square(access::NodeId node, std::string_view value);

}  // namespace moriv::app::ui_state
