/*
 * Keeps the editable copy of a record's game information in step with the record and turns the
 * user's edits into one undoable command. The form loads its fields together with a snapshot, and
 * later compares against that snapshot to learn whether it may be reloaded. Differences are worked
 * out against the record's current information, mapped to a command and applied through the
 * history, after which the form is loaded again from the game.
 */
#include "windows/game_info/form.h"

#include "moriv/base/text.h"

namespace moriv::app::windows::game_info {
namespace {

// An empty or all-space field clears a property the record has and changes nothing where it has
// none. Otherwise the trimmed text is what gets written: "Ann  " over a record of "Bob" gives Set
// with "Ann".
FieldChange text_change(const std::string& field, const std::optional<std::string>& record) {
    const std::string_view typed = moriv::text::trim(field);
    if (typed.empty())
        return record ? FieldChange{FieldChange::Kind::Cleared, {}} : FieldChange{};
    // The record's value is trimmed too: a record written with " Ann " and a field that shows
    // it unchanged must not count as an edit.
    if (record && moriv::text::trim(*record) == typed)
        return {};
    return {FieldChange::Kind::Set, std::string(typed)};
}

game::TextChange to_text_change(const FieldChange& c) {
    switch (c.kind) {
        case FieldChange::Kind::Unchanged:
            return game::TextChange::keep();
        case FieldChange::Kind::Cleared:
            return game::TextChange::remove();
        case FieldChange::Kind::Set:
            return game::TextChange::set(c.text);
    }
    return game::TextChange::keep();
}

bool same_fields(const GameInfoForm& a, const GameInfoForm& b) {
    return a.black == b.black && a.white == b.white && a.black_rank == b.black_rank &&
           a.white_rank == b.white_rank && a.game_name == b.game_name && a.event == b.event &&
           a.place == b.place && a.date == b.date && a.result == b.result && a.komi == b.komi &&
           a.rules == b.rules;
}

}  // namespace

game::command::SetGameInfo to_command(const GameInfoChanges& c) {
    game::command::SetGameInfo cmd;
    cmd.komi = c.komi;
    cmd.black_player = to_text_change(c.black);
    cmd.white_player = to_text_change(c.white);
    cmd.black_rank = to_text_change(c.black_rank);
    cmd.white_rank = to_text_change(c.white_rank);
    cmd.game_name = to_text_change(c.game_name);
    cmd.event = to_text_change(c.event);
    cmd.date = to_text_change(c.date);
    cmd.place = to_text_change(c.place);
    cmd.result = to_text_change(c.result);
    // changes() leaves comment at its default, so this becomes keep() and the game's comment
    // survives an Apply.
    cmd.game_comment = to_text_change(c.comment);
    cmd.rules = c.rules;
    return cmd;
}

Result<void, game::CommandError> apply_changes(GameInfoForm& form,
                                               game::Game& game,
                                               game::History& history,
                                               game::NodeKey cursor,
                                               const GameInfoChanges& changes) {
    auto applied = game::history::apply(history, game, cursor, to_command(changes));
    if (!applied)
        return fail(applied.error());
    // Read back from the game after the command went in, so that fields and snapshot both match
    // what was stored and the form no longer has edits.
    form.load(game::game_info(game));
    return {};
}

GameInfoForm GameInfoForm::from_info(const game::GameInfo& info) {
    GameInfoForm f;
    f.black = info.black_player.value_or("");
    f.white = info.white_player.value_or("");
    f.black_rank = info.black_rank.value_or("");
    f.white_rank = info.white_rank.value_or("");
    f.game_name = info.game_name.value_or("");
    f.event = info.event.value_or("");
    f.place = info.place.value_or("");
    f.date = info.date.value_or("");
    f.result = info.result.value_or("");
    f.komi = info.komi;
    f.rules = info.rules;
    return f;
}

// The assignment replaces the whole form, including the widget number and the game it belongs to,
// which from_info leaves at 0; both are saved and put back. The argument must not refer to this
// form's own snapshot, which the assignment empties before it is read again.
void GameInfoForm::load(const game::GameInfo& info) {
    const std::uint32_t kept = widgets;
    const std::uint64_t of = game;
    *this = from_info(info);
    snapshot = info;
    widgets = kept;
    game = of;
}

// Compares the texts untrimmed, unlike changes(): a single trailing space counts as an edit here
// and keeps sync from replacing what is being typed.
bool GameInfoForm::has_edits() const {
    return snapshot && !same_fields(*this, from_info(*snapshot));
}

void GameInfoForm::sync(const game::GameInfo& info) {
    if (!snapshot) {
        load(info);
        return;
    }
    if (*snapshot == info)
        return;
    if (!has_edits())
        load(info);
}

std::optional<GameInfoChanges> GameInfoForm::changes(const game::GameInfo& info) const {
    GameInfoChanges c;
    c.black = text_change(black, info.black_player);
    c.white = text_change(white, info.white_player);
    c.black_rank = text_change(black_rank, info.black_rank);
    c.white_rank = text_change(white_rank, info.white_rank);
    c.game_name = text_change(game_name, info.game_name);
    c.event = text_change(event, info.event);
    c.date = text_change(date, info.date);
    c.place = text_change(place, info.place);
    c.result = text_change(result, info.result);
    // An exact comparison is enough: load copies the number unaltered, so an untouched komi
    // compares equal.
    if (komi != info.komi)
        c.komi = komi;
    if (!(rules == info.rules))
        c.rules = rules;
    if (c == GameInfoChanges{})
        return std::nullopt;
    return c;
}

}  // namespace moriv::app::windows::game_info
