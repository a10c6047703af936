/*
 * Logs each message and keeps the list of pending notices, and also copies settings back for an
 * Undo. The reporting methods log first and then, except for info, go through push, which alone
 * assigns ids and replaces duplicates. A notice carries its action as a value: nothing, a command
 * or a saved state, and apply_undo writes such a state into the live settings.
 */
#include "notices.h"

#include <algorithm>

#include "moriv/base/log.h"

namespace moriv::app {
namespace {
constexpr std::string_view LOG_TARGET = "moriv_app::notices";
}

void Notices::info(std::string text) {
    moriv::log::info(LOG_TARGET, text);
}

void Notices::note(std::string text) {
    // Logging comes before the push because the push moves the text away. The methods below keep
    // the same order.
    moriv::log::info(LOG_TARGET, text);
    push(NoticeLevel::Info, std::move(text), NoAction{});
}

void Notices::warn(std::string text) {
    moriv::log::warn(LOG_TARGET, text);
    push(NoticeLevel::Warning, std::move(text), NoAction{});
}

void Notices::error(std::string text) {
    moriv::log::error(LOG_TARGET, text);
    push(NoticeLevel::Error, std::move(text), NoAction{});
}

void Notices::warn_with_action(std::string text, std::string label, input::actions::Action action) {
    moriv::log::warn(LOG_TARGET, text);
    push(NoticeLevel::Warning, std::move(text), NoticeCommand{std::move(label), action});
}

void Notices::error_with_action(std::string text,
                                std::string label,
                                input::actions::Action action) {
    moriv::log::error(LOG_TARGET, text);
    push(NoticeLevel::Error, std::move(text), NoticeCommand{std::move(label), action});
}

void Notices::warn_with_undo(std::string text, std::string label, UndoState state) {
    moriv::log::warn(LOG_TARGET, text);
    push(NoticeLevel::Warning, std::move(text), NoticeUndo{std::move(label), std::move(state)});
}

// A repeated notice is replaced rather than refreshed: the new entry goes to the end with a new id
// and an empty shown, so it counts as not yet stamped. Ids are never handed out again, even after
// a removal. Nothing is logged here.
void Notices::push(NoticeLevel level, std::string text, NoticeAction action) {
    const std::uint64_t id = next_id_++;
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        // The action counts too: two undo notices with the same text but different saved states
        // both stay.
        if (it->level == level && it->text == text && it->action == action) {
            items_.erase(it);
            // The erase invalidates the iterator, so the loop must stop here. One removal is
            // enough, as each push leaves no second equal notice behind.
            break;
        }
    }
    items_.push_back(Notice{id, level, std::move(text), std::move(action), std::nullopt});
}

void Notices::remove(std::size_t index) {
    // An index past the end is ignored, which also covers an empty list.
    if (index < items_.size())
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Notices::drop_command(input::actions::Action action) {
    // Removes each notice offering this command, whatever its level or label; plain and undo
    // notices stay.
    std::erase_if(items_, [action](const Notice& n) {
        const auto* c = std::get_if<NoticeCommand>(&n.action);
        return c != nullptr && c->action == action;
    });
}

bool Notices::dismiss_last_error() {
    // Walks from the newest end, so of several errors only the last one added goes.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->level == NoticeLevel::Error) {
            // A reverse iterator's base() is one element further on, so it is advanced first. With
            // an error at index 0 and an info at index 1, it.base() is index 1 and
            // std::next(it).base() is index 0, the error itself.
            items_.erase(std::next(it).base());
            return true;
        }
    }
    return false;
}

// Keys of the display section that no tab shows (thresholds of candidates, drawing colours)
// are never touched.
void copy_tab_fields(const settings::Settings& from, settings::Settings& to, SettingsTab tab) {
    // A field missing from its tab's list keeps its live value when an Undo is applied, so a field
    // added to a tab must be added here as well.
    switch (tab) {
        case SettingsTab::Analysis:
            to.analysis = from.analysis;
            // Engine settings are copied singly because the section holds others, such as the
            // channel, that must keep their live value.
            to.engine.fast_visits = from.engine.fast_visits;
            to.engine.max_visits = from.engine.max_visits;
            to.engine.max_time = from.engine.max_time;
            to.engine.wide_root_noise = from.engine.wide_root_noise;
            to.engine.report_every = from.engine.report_every;
            to.display.candidate_count = from.display.candidate_count;
            to.ui.autoplay_interval_ms = from.ui.autoplay_interval_ms;
            to.ui.guess_auto_advance = from.ui.guess_auto_advance;
            to.save.include_maps = from.save.include_maps;
            return;
        case SettingsTab::Theme:
            to.display.interface_theme = from.display.interface_theme;
            to.display.accent_color = from.display.accent_color;
            to.display.window_background = from.display.window_background;
            to.display.panel_background = from.display.panel_background;
            to.display.board_theme = from.display.board_theme;
            to.display.board_background = from.display.board_background;
            to.display.stone_theme = from.display.stone_theme;
            to.display.last_move_mark = from.display.last_move_mark;
            to.display.tree_line_style = from.display.tree_line_style;
            to.display.animation_style = from.display.animation_style;
            to.display.animations = from.display.animations;
            to.display.result_halos = from.display.result_halos;
            return;
        case SettingsTab::Display:
            to.display.language = from.display.language;
            to.display.coordinates = from.display.coordinates;
            to.display.label_sequence = from.display.label_sequence;
            to.display.interface_scale = from.display.interface_scale;
            to.display.shape_names = from.display.shape_names;
            to.display.shape_outlines = from.display.shape_outlines;
            to.display.separate_windows = from.display.separate_windows;
            to.display.renderer = from.display.renderer;
            return;
    }
}

void apply_undo(settings::Settings& live, const UndoState& state) {
    struct Visit {
        settings::Settings& live;

        // The snapshot holds the whole settings, but only the fields of u.tab are taken from it.
        void operator()(const undo::Settings& u) const { copy_tab_fields(u.snapshot, live, u.tab); }

        void operator()(const undo::SavedLayout& u) const {
            auto& list = live.ui.saved_layouts;
            // The list may have shrunk since the deletion, and inserting beyond its end would be
            // undefined. An old index of 5 with 2 layouts left becomes 2, the end. Applying the
            // same state twice inserts the layout twice.
            const std::size_t at = std::min(u.index, list.size());
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), u.layout);
        }
    };

    std::visit(Visit{live}, state);
}

}  // namespace moriv::app
