#include "panels/toasts/toasts.h"

#include <algorithm>
#include <optional>
#include <string>

#include <imgui_internal.h>

#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/interface_style.h"
#include "ui/keyboard_nav.h"
#include "ui/premul_colour.h"
#include "ui/ui_state.h"

namespace moriv::app::panels::toasts {

namespace {

constexpr ui::Rgba WARNING_COLOUR{220, 150, 40, 255};
constexpr ui::Rgba ERROR_COLOUR{210, 70, 60, 255};
constexpr float BORDER = 1.5F;
constexpr float MARGIN_X = 10.0F;
constexpr float MARGIN_Y = 8.0F;

ui::Rgba level_colour(NoticeLevel level) {
    switch (level) {
        case NoticeLevel::Info:
            // The theme's accent, or the user's own, as every other accented stroke.
            return settings_sync::chrome_in_force().accent;
        case NoticeLevel::Warning:
            return WARNING_COLOUR;
        case NoticeLevel::Error:
            return ERROR_COLOUR;
    }
    return ui::ACCENT_FALLBACK;
}

bool plain(const Notice& n) {
    return n.level != NoticeLevel::Error && std::holds_alternative<NoAction>(n.action);
}

access::Bounds bounds_of(ImVec2 min, ImVec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Whether the keyboard is to go to the newest notice's first button in this frame.
ui_state::Id to_newest_id() {
    return ui_state::id("toasts keyboard to the newest");
}

// How many times the keyboard has been brought to the notices.
ui_state::Id reached_id() {
    return ui_state::id("toasts reached");
}

// The key of a notice's accessibility node: its toolkit identifier `id`, told apart by each time
// the keyboard is brought to the notices. A screen reader says nothing of a focus it holds
// already, and the areas F6 passes on its way round take none: a notice's buttons met anew each
// time are read each time, the notice's text with them (their card's name, which the screen
// reader says as the focus comes into it).
std::uint32_t reached_key(ImGuiID id) {
    const std::uint32_t reached =
        ui_state::read<std::uint32_t>(ImGui::GetCurrentContext(), reached_id()).value_or(0);
    return ImHashData(&reached, sizeof reached, id);
}

// A notice's button with its accessibility node, which says `about` (the notice's text) after
// what the button is: a screen reader coming to it from a focus that is gone (the notice
// answered before it, the notices met anew) says nothing of the card it is in. True when
// clicked. With `take_keyboard` the keyboard comes to it, with the focus mark. Its node is its
// notice's own: those of the notice after it, moved up to its place, are read as new ones.
bool button(const std::string& label,
            const char* id,
            const std::string& about = {},
            bool take_keyboard = false) {
    const bool clicked = ImGui::Button((label + "###" + id).c_str());
    if (take_keyboard) {
        ImGui::NavMoveRequestCancel();
        ImGui::FocusWindow(ImGui::GetCurrentWindow());
        keyboard_nav::focus_last_item();
        ImGui::GetCurrentContext()->NavDisableMouseHover = true;
    }
    if (access::listening()) {
        if (access::Node* n = access::node(
                access::add(access::Role::Button, label, about,
                            bounds_of(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()))))
            n->key = reached_key(ImGui::GetItemID());
    }
    return clicked;
}

struct FrameResult {
    bool remove = false;
    bool hovered = false;
};

// The label of a notice's action button, where it has one.
const std::string* action_label(const Notice& n) {
    if (const auto* cmd = std::get_if<NoticeCommand>(&n.action))
        return &cmd->label;
    if (const auto* undo = std::get_if<NoticeUndo>(&n.action))
        return &undo->label;
    return nullptr;
}

// The width of a notice's row of buttons: its action's, then Dismiss.
float buttons_width(const Notice& n) {
    const ImGuiStyle& look = ImGui::GetStyle();
    auto width_of = [&look](const std::string& text) {
        return ImGui::CalcTextSize(text.c_str(), nullptr, true).x + look.FramePadding.x * 2;
    };
    float row_width = width_of(i18n::tr("board-toast-dismiss"));
    if (const std::string* label = action_label(n))
        row_width += width_of(*label) + look.ItemSpacing.x;
    return row_width;
}

// Whether a notice's words and its buttons go on one line in a card `width` wide.
bool one_line(const Notice& n, float width) {
    return ImGui::CalcTextSize(n.text.c_str()).x + ImGui::GetStyle().ItemSpacing.x +
               buttons_width(n) <=
           width - 2 * MARGIN_X;
}

// One framed notice `width` wide: the wrapped text, Dismiss and the action's button, beside
// the words where both fit on one line, else under them; `fresh`: drawn for the first time,
// when a screen reader hears its text; `take_keyboard`: the keyboard comes to its first button.
FrameResult notice_frame(const Notice& n,
                         bool fresh,
                         bool take_keyboard,
                         float width,
                         std::vector<NoticeAction>& actions) {
    FrameResult out;
    ImGui::PushID(("toast" + std::to_string(n.id)).c_str());
    const FrameResponse frame = toast_frame(
        politeness_of(n.level), stroke_of(n.level), n.text,
        [&]() {
            const bool beside = one_line(n, width);
            ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - 2 * MARGIN_X);
            ImGui::TextUnformatted(n.text.c_str());
            ImGui::PopTextWrapPos();
            if (fresh) {
                if (access::Node* said = access::node(access::add(access::Role::Text, n.text)))
                    said->live = true;
            }
            // The buttons stand from the card's right edge leftwards: Dismiss last on the
            // right, the action's button to its left.
            const std::string* label = action_label(n);
            const float left = ImGui::GetItemRectMin().x;
            const float right = left + width - 2 * MARGIN_X;
            if (beside)
                ImGui::SameLine();
            ImGui::SetCursorScreenPos(
                {std::max(left, right - buttons_width(n)), ImGui::GetCursorScreenPos().y});
            if (label != nullptr) {
                // A command's or an undo's button; the frame carries out what was pressed.
                if (button(*label, "action", n.text, take_keyboard)) {
                    actions.push_back(n.action);
                    out.remove = true;
                }
                ImGui::SameLine();
            }
            if (button(i18n::tr("board-toast-dismiss"), "dismiss", n.text,
                       take_keyboard && label == nullptr))
                out.remove = true;
        },
        width, reached_key(ImGui::GetID("card")));
    out.hovered = frame.hovered;
    ImGui::PopID();
    return out;
}

}  // namespace

Politeness politeness_of(NoticeLevel level) {
    return level == NoticeLevel::Error ? Politeness::Assertive : Politeness::Polite;
}

ui::Rgba stroke_of(NoticeLevel level) {
    return level_colour(level);
}

FrameResponse toast_frame(Politeness politeness,
                          ui::Rgba stroke,
                          std::string_view name,
                          const std::function<void()>& content,
                          float width,
                          std::uint32_t key) {
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    // The content is drawn first, on the upper channel, so that the frame behind it can be
    // sized to it.
    dl.ChannelsSplit(2);
    dl.ChannelsSetCurrent(1);
    const ImVec2 top = ImGui::GetCursorScreenPos();
    const access::NodeId node = access::add(
        access::Role::Group, name, politeness == Politeness::Assertive ? "assertive" : "polite");
    access::Scope scope(node);
    ImGui::BeginGroup();
    ImGui::SetCursorScreenPos({top.x + MARGIN_X, top.y + MARGIN_Y});
    ImGui::BeginGroup();
    content();
    ImGui::EndGroup();
    const float bottom = ImGui::GetItemRectMax().y + MARGIN_Y;
    ImGui::SetCursorScreenPos({top.x, bottom});
    ImGui::Dummy({width, 0.0F});
    ImGui::EndGroup();
    const ImVec2 min = top;
    const ImVec2 max{top.x + width, bottom};
    dl.ChannelsSetCurrent(0);
    const ImGuiStyle& style = ImGui::GetStyle();
    dl.AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_WindowBg), style.WindowRounding);
    // The stroke lies inside the frame.
    const float half = BORDER * 0.5F;
    dl.AddRect({min.x + half, min.y + half}, {max.x - half, max.y - half}, ui::to_draw(stroke),
               style.WindowRounding, ImDrawFlags_None, BORDER);
    dl.ChannelsMerge();
    if (access::Node* a = access::node(node)) {
        a->bounds = bounds_of(min, max);
        a->key = key;
    }
    return {min, max, ImGui::IsMouseHoveringRect(min, max, false)};
}

void expire(Notices& notices, double now) {
    auto& items = notices.items();
    for (Notice& n : items) {
        if (!n.shown)
            n.shown = now;
    }
    std::erase_if(
        items, [now](const Notice& n) { return plain(n) && now - *n.shown >= LIFETIME_SECONDS; });
}

void keyboard_to_newest() {
    ImGuiContext* ctx = ImGui::GetCurrentContext();
    ui_state::store(ctx, to_newest_id(), true);
    ui_state::store(ctx, reached_id(),
                    ui_state::read<std::uint32_t>(ctx, reached_id()).value_or(0) + 1);
}

float one_line_width(const Notices& notices) {
    const auto& items = notices.items();
    const std::size_t first = items.size() > DRAWN_AT_MOST ? items.size() - DRAWN_AT_MOST : 0;
    float widest = COLUMN_WIDTH;
    for (std::size_t i = first; i < items.size(); ++i)
        widest = std::max(widest, ImGui::CalcTextSize(items[i].text.c_str()).x +
                                      ImGui::GetStyle().ItemSpacing.x + buttons_width(items[i]) +
                                      2 * MARGIN_X);
    return widest;
}

float column_height(const Notices& notices, float width) {
    const auto& items = notices.items();
    if (items.empty())
        return 0.0F;
    const float button = ImGui::GetFrameHeight();
    const std::size_t first = items.size() > DRAWN_AT_MOST ? items.size() - DRAWN_AT_MOST : 0;
    float height = first > 0 ? button + GAP : 0.0F;
    for (std::size_t i = first; i < items.size(); ++i) {
        const float text =
            ImGui::CalcTextSize(items[i].text.c_str(), nullptr, false, width - 2 * MARGIN_X).y;
        const float inside =
            one_line(items[i], width) ? std::max(text, button) : text + GAP + button;
        height += 2 * MARGIN_Y + inside + (i + 1 < items.size() ? GAP : 0.0F);
    }
    return height;
}

Shown show(Notices& notices, double now, std::optional<ImVec2> corner, float width) {
    Shown out;
    std::vector<std::uint64_t> fresh;
    for (const Notice& n : notices.items()) {
        if (!n.shown)
            fresh.push_back(n.id);
    }
    expire(notices, now);
    auto& items = notices.items();
    if (items.empty())
        return out;
    out.repaint = true;

    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(corner.value_or(ImVec2{vp->WorkPos.x + vp->WorkSize.x - CORNER_OFFSET,
                                                   vp->WorkPos.y + vp->WorkSize.y - CORNER_OFFSET}),
                            ImGuiCond_Always, {1.0F, 1.0F});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0F, 0.0F});
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, GAP});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0F);
    std::optional<std::size_t> remove;
    std::optional<std::size_t> hovered;
    // The keyboard comes here only when it is brought (F6): the window neither takes it as it
    // appears nor is among those Ctrl+Tab goes round.
    if (ImGui::Begin(WINDOW_NAME, nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                         ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                         ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNavFocus)) {
        // Never under a window: the one the player clicked last (the Count window whose button
        // raised this notice) would otherwise stand over a notice window made before it. A menu
        // or a question keeps its place in front.
        if (ImGui::GetCurrentContext()->OpenPopupStack.empty())
            ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
        const std::size_t first = items.size() > DRAWN_AT_MOST ? items.size() - DRAWN_AT_MOST : 0;
        if (first > 0) {
            const std::string more =
                i18n::tr("board-toast-more", {{"count", static_cast<double>(first)}});
            if (button(more, "more"))
                out.actions.push_back(NoticeCommand{more, input::actions::Action::ShowLogs});
            if (ImGui::IsItemHovered())
                ImGui::SetTooltip("%s", i18n::tr("board-toast-more-tip").c_str());
        }
        ImGuiContext* ctx = ImGui::GetCurrentContext();
        const bool to_newest = ui_state::read<bool>(ctx, to_newest_id()).value_or(false);
        ui_state::store(ctx, to_newest_id(), false);
        for (std::size_t i = first; i < items.size(); ++i) {
            const bool anew = std::find(fresh.begin(), fresh.end(), items[i].id) != fresh.end();
            const FrameResult r = notice_frame(items[i], anew, to_newest && i + 1 == items.size(),
                                               width, out.actions);
            if (r.remove)
                remove = i;
            if (r.hovered)
                hovered = i;
        }
    }
    ImGui::End();
    ImGui::PopStyleVar(3);
    // A notice under the pointer starts its 8 seconds again when the pointer leaves.
    if (hovered)
        items[*hovered].shown = now;
    if (remove)
        notices.remove(*remove);
    return out;
}

}  // namespace moriv::app::panels::toasts
