/*
 * Draws the help window each frame and keeps its state in `HelpWindow`: the shown page, the back
 * and forward history, the query, the highlights and the search cache. `window` opens the frame
 * and runs `show`, which draws the top bar, refreshes the search, then lays out the contents or
 * the hits beside the page. Hits change the page before it is built in that frame, while contents
 * clicks and page links wait in a slot until it is drawn. `scroll_to_top` carries a page change to
 * the contents and the page area, so it is cleared after both have read it.
 */
#include "help/window.h"

#include <algorithm>
#include <cfloat>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "moriv/base/text.h"

#include "help/render.h"
#include "i18n/coordinates.h"
#include "i18n/generation.h"
#include "i18n/i18n.h"
#include "ui/access.h"
#include "ui/icons.h"
#include "ui/interface_style.h"
#include "ui/premul_colour.h"
#include "widgets/frame.h"

namespace moriv::app::help {
namespace {

constexpr float WIDTH = 980;
constexpr float HEIGHT = 680;
// In points, before the font scale is applied: at a scale of 1.5 this minimum takes 270 pixels on
// screen.
constexpr float CONTENTS_MIN = 180;
constexpr float SPLITTER = 6;

// Records a move in the history as a browser does: the page left behind goes on the back stack and
// the forward stack is dropped. Asking for the page already shown changes nothing, so back never
// leads to the same page by way of such a request. Scrolling and highlights are left to the
// callers, which differ in what they want.
void show_page(HelpWindow& w, HelpPage page) {
    if (page != w.page) {
        w.back.push_back(w.page);
        w.forward.clear();
        w.page = page;
    }
}

// The query's words as typed: the highlights of a page opened from the search.
std::vector<std::string> words_of(const std::string& query) {
    // Uses `split_words` rather than `query_terms`, so the words keep the case they were typed in.
    std::vector<std::string> out;
    for (const std::u32string& word : search::split_words(query))
        out.push_back(search::to_utf8(word));
    return out;
}

// Answers true for a click on an enabled button. The tooltip needs AllowWhenDisabled, since ImGui
// otherwise reports a disabled item as not hovered.
bool nav_button(const char* id, ImGuiDir dir, bool enabled, const std::string& name) {
    ImGui::BeginDisabled(!enabled);
    const bool clicked = ImGui::ArrowButton(id, dir);
    ImGui::EndDisabled();
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("%s", name.c_str());
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    // The node is looked up only when `add` gives back an id that tests true.
    if (const access::NodeId node = access::add(access::Role::Button, name, {},
                                                access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y})) {
        access::node(node)->disabled = !enabled;
    }
    // The callers take `back()` of a history stack on a true answer, which is undefined on an
    // empty vector; `enabled` is their test that it is not empty.
    return clicked && enabled;
}

// Answers whether Enter was pressed in the search field.
bool top_bar(HelpWindow& w) {
    if (nav_button("back", ImGuiDir_Left, !w.back.empty(), i18n::tr("help-back"))) {
        // Moves one page between the stacks without `show_page`, which would clear the forward
        // stack. With back = [A, B] and C shown, a click gives back = [A], B shown and C on top of
        // forward. The highlights go because they belong to the page opened from the search.
        w.forward.push_back(w.page);
        w.page = w.back.back();
        w.back.pop_back();
        w.highlights.clear();
        w.scroll_to_top = true;
    }
    ImGui::SameLine();
    if (nav_button("forward", ImGuiDir_Right, !w.forward.empty(), i18n::tr("help-forward"))) {
        w.back.push_back(w.page);
        w.page = w.forward.back();
        w.forward.pop_back();
        w.highlights.clear();
        w.scroll_to_top = true;
    }
    ImGui::SameLine();
    const std::string hint = i18n::tr("help-search-hint");
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x);
    // A request for one frame, set by `toggle`. SetKeyboardFocusHere acts on the next widget, so
    // it has to come before the input field.
    if (w.focus_search) {
        w.focus_search = false;
        ImGui::SetKeyboardFocusHere();
    }
    // The left padding of 22 keeps the text clear of the icon painted over the field below, which
    // spans 4.5 to 17.5 from the left edge.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {22, 3});
    const bool enter = ImGui::InputTextWithHint("##help-search", hint.c_str(), &w.query,
                                                ImGuiInputTextFlags_EnterReturnsTrue);
    ImGui::PopStyleVar();
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    const float mid = (a.y + b.y) * 0.5F;
    ui::paint(*ImGui::GetWindowDrawList(), {a.x + 11 - 6.5F, mid - 6.5F},
              {a.x + 11 + 6.5F, mid + 6.5F}, static_cast<ui::Icon>(88),
              ui::from_style(ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled)));
    access::add(access::Role::TextInput, hint, w.query,
                access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y});
    // ImGui's text field gives up its focus on the very frame Escape is pressed, so `focused` is
    // already false then. The test below therefore relies on `search_had_focus`, the value stored
    // at the end of the previous frame. `after_open` covers the other case: a page was opened from
    // the search, the keyboard may be on it, and there is still a query to clear.
    const bool focused = ImGui::IsItemActive();
    const int escape = ImGui::GetKeyIndex(ImGuiKey_Escape);
    const bool after_open = w.escape_clears && !w.query.empty();
    if ((w.search_had_focus || after_open) && ImGui::IsKeyPressed(escape, false)) {
        // The search is over: its words no longer mark the page either.
        w.query.clear();
        w.highlights.clear();
        w.escape_clears = false;
        // With the keyboard elsewhere the press is taken here, so that the window stays open
        // until the next one.
        if (!w.search_had_focus)
            ImGui::GetIO().KeysDownDuration[escape] = FLT_MIN;
    }
    w.search_had_focus = focused;
    return enter;
}

// Keeps two caches in step with the field: the index, rebuilt when what it was built from has
// changed, and the hits, recomputed when the trimmed query or the index changes. An unchanged
// query thus costs a comparison per frame, not a search.
void run_search(HelpWindow& w, const input::keymap::Keymap& keymap, bool apple_keys) {
    const std::string trimmed(text::trim(w.query));
    if (trimmed.empty()) {
        // No cached search is what makes `show` draw the chapters instead of hits. Forgetting the
        // told count lets the next search announce its count even if it equals the last one.
        w.cached_search.reset();
        w.count_told.clear();
        return;
    }
    const std::string language = i18n::current_langid();
    const i18n::coordinates::CoordinateStyle coordinates = i18n::coordinates::style();
    const std::uint64_t texts = i18n::catalogue_generation();
    const bool stale = !w.index || w.index->language != language ||
                       w.index->preset != keymap.preset ||
                       !search::same_bindings(w.index->bindings, keymap.bindings) ||
                       w.index->coordinates != coordinates || w.index->texts != texts ||
                       w.index->engine != w.engine;
    if (stale) {
        // The hits are keyed by the query text alone, so with the same query they would outlive
        // the index they came from unless dropped here.
        w.cached_search.reset();
        const PageContext ctx{&keymap, apple_keys, w.engine};
        // Positional initialisation: the order must follow the members of `HelpIndex`, where the
        // entries come before `texts` and `engine`.
        w.index = search::HelpIndex{language,
                                    keymap.preset,
                                    keymap.bindings,
                                    coordinates,
                                    search::build_index(all_pages(), ctx),
                                    texts,
                                    w.engine};
    }
    if (!w.cached_search || w.cached_search->first != trimmed) {
        // The hits are stored with the trimmed text, so a space typed after "ko" does not search
        // again.
        w.cached_search.emplace(trimmed, search::search(w.index->entries, trimmed));
    }
}

// Needs `cached_search` to hold a value. A clicked row is remembered in `chosen` and opened after
// the loop, so that all rows of one frame are compared with the same shown page.
void hit_rows(HelpWindow& w) {
    const auto& hits = w.cached_search->second;
    const std::string count =
        i18n::tr("help-search-count", {{"count", static_cast<double>(hits.size())}});
    ImGui::TextDisabled("%s", count.c_str());
    access::add(access::Role::Text, count);
    // What the typing found is said as it changes, the keyboard staying in the field.
    if (access::listening() && count != w.count_told) {
        // The live node is added on a change of the count's wording alone; a new query with an
        // equal count is not announced again. While nobody listens `count_told` stays as it was,
        // so the count can still be told once listening starts.
        if (access::Node* n = access::node(access::add(access::Role::Text, count)))
            n->live = true;
        w.count_told = count;
    }
    std::optional<HelpPage> chosen;
    const access::NodeId list = access::add(access::Role::List, count);
    access::Scope scope(list);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const search::SearchHit& hit = hits[i];
        // The rows share the button id "hit"; the index keeps them apart.
        ImGui::PushID(static_cast<int>(i));
        const std::string title = page_title(hit.page);
        const std::string chapter_line = chapter_title(chapter(hit.page));
        const ImVec2 top = ImGui::GetCursorScreenPos();
        const float width = ImGui::GetContentRegionAvail().x;
        // The card's fill is known only once its texts are laid out, and goes under them.
        ImDrawListSplitter layers;
        layers.Split(ImGui::GetWindowDrawList(), 2);
        layers.SetCurrentChannel(ImGui::GetWindowDrawList(), 1);
        ImGui::BeginGroup();
        ImGui::Dummy({0, 4});
        ImGui::Indent(4);
        ImGui::TextUnformatted(title.c_str());
        // The cursor is already indented by 4, so subtracting 8 leaves 4 free on the right as
        // well: in a width of 200 the text runs from 4 to 196.
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - 8);
        ImGui::TextDisabled("%s", chapter_line.c_str());
        if (!hit.snippet.empty())
            ImGui::TextDisabled("%s", hit.snippet.c_str());
        ImGui::PopTextWrapPos();
        ImGui::Unindent(4);
        ImGui::Dummy({width, 4});
        ImGui::EndGroup();
        const ImVec2 bottom = ImGui::GetItemRectMax();
        // Goes back to the card's top and lays one button over the whole group, so a click
        // anywhere on the card counts. The height comes from the group's rectangle, which is why
        // the texts are laid out first.
        ImGui::SetCursorScreenPos(top);
        if (ImGui::InvisibleButton("hit", {width, bottom.y - top.y}))
            chosen = hit.page;
        // Channel 0 is drawn beneath channel 1 when the layers merge, which puts the fill under
        // the texts. The shown page gets the header colour at half its alpha, even while hovered.
        layers.SetCurrentChannel(ImGui::GetWindowDrawList(), 0);
        if (hit.page == w.page || ImGui::IsItemHovered()) {
            ImVec4 c = ImGui::GetStyleColorVec4(ImGuiCol_Header);
            if (hit.page == w.page)
                c.w *= 0.5F;
            ImGui::GetWindowDrawList()->AddRectFilled(top, {top.x + width, bottom.y},
                                                      ImGui::ColorConvertFloat4ToU32(c), 4);
        }
        layers.Merge(ImGui::GetWindowDrawList());
        if (const access::NodeId item =
                access::add(access::Role::ListItem, title, hit.snippet,
                            access::Bounds{top.x, top.y, width, bottom.y - top.y})) {
            access::node(item)->selected = hit.page == w.page;
        }
        ImGui::PopID();
    }
    if (chosen)
        open_page(w, *chosen);
}

// Reports a clicked page through `slot` and leaves `w.page` alone, so the rest of the frame still
// draws the page it began with.
void chapter_tree(HelpWindow& w, std::optional<HelpPage>& slot) {
    const access::NodeId list = access::add(access::Role::List, i18n::tr("help-window-title"));
    access::Scope scope(list);
    const ImU32 accent = ui::to_draw(ui::scaled(settings_sync::chrome_in_force().accent, 0.45F));
    for (const ContentsEntry& entry : contents()) {
        ImGui::PushID(static_cast<int>(entry.chapter));
        const bool holds_shown =
            std::find(entry.pages.begin(), entry.pages.end(), w.page) != entry.pages.end();
        // Forces the chapter open just on the frame after a page change; done on every frame, it
        // would keep the reader from folding the shown page's chapter.
        if (w.scroll_to_top && holds_shown)
            ImGui::SetNextItemOpen(true);
        const std::string title = chapter_title(entry.chapter);
        // The node's id is a fixed string under the chapter's pushed id, not the title, so its
        // open state survives a change of language.
        const bool open =
            ImGui::TreeNodeEx("help_chapter", ImGuiTreeNodeFlags_DefaultOpen, "%s", title.c_str());
        {
            const ImVec2 a = ImGui::GetItemRectMin();
            const ImVec2 b = ImGui::GetItemRectMax();
            if (const access::NodeId node = access::add(
                    access::Role::Group, title, {}, access::Bounds{a.x, a.y, b.x - a.x, b.y - a.y}))
                access::node(node)->expanded = open;
        }
        if (open) {
            for (HelpPage page : entry.pages) {
                ImGui::PushID(static_cast<int>(page));
                const std::string name = page_title(page);
                const bool shown = page == w.page;
                const float width = ImGui::GetContentRegionAvail().x;
                // The text starts 8 in, leaving 6 on the right: a width of 180 wraps at 166. The
                // floor of 1 matters because ImGui takes a wrap width of zero as no wrapping. The
                // same value must go to the measuring and the drawing, or the row's height would
                // not fit its lines.
                const float wrap = std::max(width - 14, 1.0F);
                const ImVec2 text_size = ImGui::CalcTextSize(name.c_str(), nullptr, false, wrap);
                const ImVec2 top = ImGui::GetCursorScreenPos();
                const ImVec2 size{width, text_size.y + 6};
                if (ImGui::InvisibleButton("page", size))
                    slot = page;
                const bool hovered = ImGui::IsItemHovered();
                ImDrawList& painter = *ImGui::GetWindowDrawList();
                if (shown) {
                    painter.AddRectFilled(top, {top.x + size.x, top.y + size.y}, accent, 3);
                } else if (hovered) {
                    painter.AddRectFilled(top, {top.x + size.x, top.y + size.y},
                                          ImGui::GetColorU32(ImGuiCol_HeaderHovered), 3);
                }
                painter.AddText(ImGui::GetFont(), ImGui::GetFontSize(), {top.x + 8, top.y + 3},
                                ImGui::GetColorU32(ImGuiCol_Text), name.c_str(), nullptr, wrap);
                if (shown && w.scroll_to_top)
                    ImGui::SetScrollHereY(0.5F);
                if (const access::NodeId item =
                        access::add(access::Role::ListItem, name, {},
                                    access::Bounds{top.x, top.y, size.x, size.y})) {
                    access::node(item)->selected = shown;
                }
                ImGui::PopID();
            }
            ImGui::TreePop();
        }
        ImGui::PopID();
    }
}

}  // namespace

// Opening puts the keyboard in the search field and drops the old hits; the query, page and
// history stay, so a query left in the field is searched again on the next frame.
void toggle(HelpWindow& w, bool& open) {
    open = !open;
    w.search_had_focus = false;
    w.escape_clears = false;
    if (open) {
        w.focus_search = true;
        w.cached_search.reset();
    }
}

// Opens the window on a given page from outside the search: no highlights, and with the keyboard
// outside the field Escape does not clear the query first.
void open_at(HelpWindow& w, bool& open, HelpPage page) {
    if (!open)
        w.cached_search.reset();
    open = true;
    show_page(w, page);
    w.highlights.clear();
    w.escape_clears = false;
    w.scroll_to_top = true;
}

// Opens a page found by the search. The query is kept, so the hits stay listed beside the page,
// its words become the highlights, and `escape_clears` lets the next Escape end the search even
// with the keyboard outside the field.
void open_page(HelpWindow& w, HelpPage page) {
    show_page(w, page);
    w.scroll_to_top = true;
    w.highlights = words_of(w.query);
    w.escape_clears = true;
}

void navigate(HelpWindow& w, HelpPage page) {
    show_page(w, page);
    w.highlights.clear();
    w.scroll_to_top = true;
}

std::vector<input::actions::Action> show(HelpWindow& w,
                                         const input::keymap::Keymap& keymap,
                                         bool apple_keys,
                                         const examples::FigureEnv* figures) {
    const PageContext ctx{&keymap, apple_keys, w.engine};
    const bool enter = top_bar(w);
    ImGui::Dummy({0, 2});
    // Enter opens the first hit of the text the field holds now: characters typed in the same
    // frame as Enter are searched first, not the hits of the text before them.
    run_search(w, keymap, apple_keys);
    if (enter && w.cached_search && !w.cached_search->second.empty()) {
        open_page(w, w.cached_search->second.front().page);
        w.focus_page = true;
    }

    // Filled by a click in the contents or a link in the page. A link is assigned later and so
    // wins if both occur in one frame.
    std::optional<HelpPage> slot;
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    const float height = std::max(avail.y, 1.0F);
    // The contents' width is kept in points, so that its titles keep their room at any scale.
    const float zoom = std::max(ImGui::GetIO().FontGlobalScale, 0.01F);
    w.contents_width = std::max(w.contents_width, CONTENTS_MIN);
    // The contents and the page share the window's one Tab order, after the search field.
    if (ImGui::BeginChild("help_contents", {w.contents_width * zoom, height}, false,
                          ImGuiWindowFlags_NavFlattened)) {
        if (w.cached_search)
            hit_rows(w);
        else
            chapter_tree(w, slot);
    }
    ImGui::EndChild();
    ImGui::SameLine(0, 0);
    // The splitter between the contents and the page: drag to resize, at least 180 wide.
    ImGui::PushItemFlag(ImGuiItemFlags_NoTabStop, true);
    ImGui::InvisibleButton("help_splitter", {SPLITTER * zoom, height});
    ImGui::PopItemFlag();
    // Mouse movement is in pixels and the width in points: at a zoom of 2, dragging by 10 pixels
    // adds 5 points, which are drawn as 10 pixels, so the splitter follows the pointer.
    if (ImGui::IsItemActive())
        w.contents_width =
            std::max(w.contents_width + ImGui::GetIO().MouseDelta.x / zoom, CONTENTS_MIN);
    if (ImGui::IsItemHovered() || ImGui::IsItemActive())
        ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
    ImGui::SameLine(0, 0);

    // Built after the top bar and the hits have run, since either may have changed `w.page` in
    // this frame.
    const HelpDoc doc = build_page(w.page, ctx);
    // `std::exchange` hands the focus request to the renderer once and clears it for the following
    // frames.
    render::RenderContext rctx{&keymap, w.highlights,  apple_keys,
                               figures, w.store.get(), std::exchange(w.focus_page, false)};
    render::PageOutput out;
    // Each page keeps its own scroll offset: the area's identity holds the page.
    ImGui::PushID("help_page");
    ImGui::PushID(static_cast<int>(w.page));
    if (ImGui::BeginChild("page", {0, height}, false, ImGuiWindowFlags_NavFlattened)) {
        if (w.scroll_to_top)
            ImGui::SetScrollY(0);
        render::page_column(w.page, doc, rctx, out);
    }
    ImGui::EndChild();
    ImGui::PopID();
    ImGui::PopID();
    // Has to come before `navigate`, which sets the flag again for the page the next frame will
    // draw; cleared afterwards, the new page would not start at its top.
    w.scroll_to_top = false;
    if (out.navigate)
        slot = out.navigate;
    if (slot)
        navigate(w, *slot);
    // A member of a local is not moved implicitly on return, so without the move the commands
    // would be copied.
    return std::move(out.commands);
}

// Answers nothing when the window is closed, and otherwise what `show` returned if the frame ran
// its body. An empty list is therefore distinct from no value.
std::optional<std::vector<input::actions::Action>> window(HelpWindow& w,
                                                          bool& open,
                                                          const input::keymap::Keymap& keymap,
                                                          bool apple_keys,
                                                          const examples::FigureEnv* figures) {
    if (!open)
        return std::nullopt;
    const std::string title = i18n::tr("help-window-title");
    const access::NodeId win = access::add(access::Role::Window, title);
    access::Scope scope(win);
    std::optional<std::vector<input::actions::Action>> commands;
    windows::frame::show_window("help", title, open, WIDTH, HEIGHT,
                                windows::frame::WindowPlacement::centred(),
                                [&]() { commands = show(w, keymap, apple_keys, figures); });
    // `show_window` may clear `open`, in which case no later frame would update the remembered
    // focus while the window is closed.
    if (!open)
        w.search_had_focus = false;
    return commands;
}

}  // namespace moriv::app::help
