#pragma once
// What a candidate marker's text slots show, as the settings file names it: light on purpose,
// so that the board style and the texts of its choices read it without the whole settings
// record.
//
// Thread contract: values; any thread.
#include <cstdint>

namespace moriv::app::settings {

// What one slot of a candidate marker shows.
enum class TextField : std::uint8_t {
    None,
    ScoreDelta,
    WinrateDelta,
    Score,
    Winrate,
    Visits,
    VisitShare,
    BehindBest,
    Prior,
    Rank,
    Order,
};

struct CandidateText {
    TextField line1 = TextField::ScoreDelta;
    TextField line2 = TextField::Visits;
    TextField line3 = TextField::None;
    TextField top_left = TextField::None;
    TextField top_right = TextField::None;
    TextField bottom_left = TextField::None;
    TextField bottom_right = TextField::None;
    bool operator==(const CandidateText&) const = default;
};

}  // namespace moriv::app::settings
