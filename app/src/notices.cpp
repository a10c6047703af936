#include "notices.h"

#include "moriv/base/log.h"

namespace moriv::app {
namespace {
constexpr std::string_view LOG_TARGET = "moriv_app::notices";
}

void Notices::info(std::string text) {
    moriv::log::info(LOG_TARGET, text);
}

void Notices::note(std::string text) {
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

std::uint64_t Notices::warn_with_undo(std::string text, std::string label) {
    moriv::log::warn(LOG_TARGET, text);
    const std::uint64_t token = next_token_++;
    push(NoticeLevel::Warning, std::move(text), NoticeUndo{std::move(label), token});
    return token;
}

void Notices::press_undo(std::uint64_t token) {
    undone_.push_back(token);
}

bool Notices::take_undo(std::uint64_t token) {
    return std::erase(undone_, token) > 0;
}

bool Notices::offers_undo(std::uint64_t token) const {
    for (const Notice& n : items_) {
        const auto* undo = std::get_if<NoticeUndo>(&n.action);
        if (undo != nullptr && undo->token == token)
            return true;
    }
    return false;
}

void Notices::push(NoticeLevel level, std::string text, NoticeAction action) {
    const std::uint64_t id = next_id_++;
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (it->level == level && it->text == text && it->action == action) {
            items_.erase(it);
            break;
        }
    }
    items_.push_back(Notice{id, level, std::move(text), std::move(action), std::nullopt});
}

void Notices::remove(std::size_t index) {
    if (index < items_.size())
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Notices::drop_command(input::actions::Action action) {
    std::erase_if(items_, [action](const Notice& n) {
        const auto* c = std::get_if<NoticeCommand>(&n.action);
        return c != nullptr && c->action == action;
    });
}

bool Notices::dismiss_last_error() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->level == NoticeLevel::Error) {
            items_.erase(std::next(it).base());
            return true;
        }
    }
    return false;
}

}  // namespace moriv::app
