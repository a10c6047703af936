#pragma once
// The Game Info form: an editable copy of the open record's game information (players, ranks,
// result, date, event, place, game name, komi, rules), which fields differ from the record,
// and the differences as one game-information edit, written through an undo history.
//
// Thread contract: UI thread only (plain values).
#include <cstdint>
#include <optional>
#include <string>

#include "moriv/base/result.h"
#include "moriv/game/command.h"
#include "moriv/game/game.h"
#include "moriv/game/history.h"
#include "moriv/game/node_properties.h"
#include "moriv/game/rules.h"

namespace moriv::app::windows::game_info {

// One property's change: untouched, removed, or written with a text.
struct FieldChange {
    enum class Kind : std::uint8_t { Unchanged, Cleared, Set };
    Kind kind = Kind::Unchanged;
    std::string text;  // for Set

    bool operator==(const FieldChange&) const = default;
};

// What Apply hands over: one entry per property.
struct GameInfoChanges {
    FieldChange black;       // PB
    FieldChange white;       // PW
    FieldChange black_rank;  // BR
    FieldChange white_rank;  // WR
    FieldChange game_name;   // GN
    FieldChange event;       // EV
    FieldChange date;        // DT
    FieldChange place;       // PC
    FieldChange result;      // RE
    FieldChange comment;     // GC: always Unchanged
    std::optional<double> komi;
    std::optional<game::Rules> rules;

    bool operator==(const GameInfoChanges&) const = default;
};

// The edit command of the game model that writes the changes into the root.
game::command::SetGameInfo to_command(const GameInfoChanges& changes);

struct GameInfoForm;

// Writes an Apply's changes into the game's root as one step of the history, taken at
// `cursor`, and loads the form from the new information. The board stays on `cursor`: the
// step edits only the root's information, which the board does not show, so it names no node
// to go to. A command the game refuses changes neither the game nor the form.
Result<void, game::CommandError> apply_changes(GameInfoForm& form,
                                               game::Game& game,
                                               game::History& history,
                                               game::NodeKey cursor,
                                               const GameInfoChanges& changes);

struct GameInfoForm {
    std::string black;
    std::string white;
    std::string black_rank;
    std::string white_rank;
    std::string game_name;
    std::string event;
    std::string place;
    std::string date;
    std::string result;
    double komi = 0;
    game::Rules rules;
    // What the form was last loaded from; none until the first load.
    std::optional<game::GameInfo> snapshot;
    // Part of the widgets' identifiers. A text box being typed into keeps its own text and
    // writes it back every frame, so a form started again for another record takes new
    // identifiers, which ends any typing left from the old one.
    std::uint32_t widgets = 0;
    // Which game the form was loaded for (the open document's review generation): node keys
    // and information of one game say nothing of the next, so a form is never written into
    // a game it was not made for.
    std::uint64_t game = 0;

    // The form's fields for the information (no snapshot).
    static GameInfoForm from_info(const game::GameInfo& info);
    // Fills the fields from the information and keeps it as the snapshot.
    void load(const game::GameInfo& info);
    // Before drawing: loads on first use, and again when the record changed under a form that
    // holds no edits; a form with edits is left alone.
    void sync(const game::GameInfo& info);
    // Whether any field differs from the snapshot's.
    bool has_edits() const;
    // The differences from the record's information, or none when nothing changed. Texts are
    // compared trimmed on both sides, so surrounding spaces alone are no change.
    std::optional<GameInfoChanges> changes(const game::GameInfo& info) const;
};

}  // namespace moriv::app::windows::game_info
