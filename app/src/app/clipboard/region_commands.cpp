#include "app/clipboard/region_commands.h"

#include <algorithm>
#include <string>

#include "app/app.h"
#include "app/board/edits.h"
#include "i18n/i18n.h"

namespace moriv::app::clipboard {
namespace {

using board_edits::PointEdit;

std::uint8_t u8(int v) {
    return static_cast<std::uint8_t>(v);
}

bool selected(std::span<const game::Region> regions,
              std::span<const game::Region> exclusions,
              game::Point p) {
    return game::region::allowed(regions, exclusions, p);
}

// Where (dx, dy) of a w × h box goes under the transform, relative to the new corner.
std::pair<int, int> mapped(int dx, int dy, int w, int h, RegionCommand transform) {
    switch (transform) {
        case RegionCommand::Rotate:
            return {h - 1 - dy, dx};
        case RegionCommand::FlipHorizontal:
            return {w - 1 - dx, dy};
        case RegionCommand::FlipVertical:
            return {dx, h - 1 - dy};
        case RegionCommand::FlipDiagonal:
            return {dy, dx};
        case RegionCommand::InvertColors:
        case RegionCommand::Copy:
        case RegionCommand::Cut:
        case RegionCommand::Delete:
        case RegionCommand::Paste:
            break;
    }
    return {dx, dy};
}

bool turns(RegionCommand transform) {
    return transform == RegionCommand::Rotate || transform == RegionCommand::FlipDiagonal;
}

}  // namespace

game::Region bounding_box(const game::Board& board, std::span<const game::Region> regions) {
    if (regions.empty())
        return {0, 0, u8(board.width() - 1), u8(board.height() - 1)};
    game::Region box = regions.front();
    for (const game::Region& r : regions) {
        box.x0 = std::min(box.x0, r.x0);
        box.y0 = std::min(box.y0, r.y0);
        box.x1 = std::max(box.x1, r.x1);
        box.y1 = std::max(box.y1, r.y1);
    }
    return box;
}

Result<board_edits::RegionEdit, FitFailure> fit_region(const game::Board& board,
                                                       std::span<const game::Region> regions,
                                                       std::span<const game::Region> exclusions,
                                                       RegionCommand transform) {
    const game::Region box = bounding_box(board, regions);
    const int w = box.x1 - box.x0 + 1;
    const int h = box.y1 - box.y0 + 1;
    const int nw = turns(transform) ? h : w;
    const int nh = turns(transform) ? w : h;
    if (nw > board.width() || nh > board.height())
        return fail(FitFailure{false});
    const int nx0 = std::min<int>(box.x0, board.width() - nw);
    const int ny0 = std::min<int>(box.y0, board.height() - nh);
    const auto place = [&](int x, int y) {
        const auto [mx, my] = mapped(x - box.x0, y - box.y0, w, h, transform);
        return game::Point{u8(nx0 + mx), u8(ny0 + my)};
    };
    const bool everything = regions.empty() && exclusions.empty();
    board_edits::RegionEdit edit;
    std::vector<PointEdit> placed;
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int x = box.x0; x <= box.x1; ++x) {
            const game::Point p{u8(x), u8(y)};
            const std::uint8_t stone = board.at(p);
            if (stone == 0 || (!everything && !selected(regions, exclusions, p)))
                continue;
            const game::Point to = place(x, y);
            for (const game::Region& e : exclusions) {
                if (game::region::contains(e, to))
                    return fail(FitFailure{true});
            }
            std::uint8_t value = stone;
            if (transform == RegionCommand::InvertColors)
                value = stone == 1 ? 2 : 1;
            edit.points.push_back({p.x, p.y, 0});
            placed.push_back({to.x, to.y, value});
        }
    }
    edit.points.insert(edit.points.end(), placed.begin(), placed.end());
    std::vector<game::Region> moved;
    for (const game::Region& r : regions)
        moved.push_back(game::region::spanning(place(r.x0, r.y0), place(r.x1, r.y1)));
    edit.regions = std::move(moved);
    edit.exclusions.assign(exclusions.begin(), exclusions.end());
    return edit;
}

std::optional<StoneClip> copy_region(const game::Board& board,
                                     std::span<const game::Region> regions,
                                     std::span<const game::Region> exclusions) {
    if (regions.empty() && exclusions.empty())
        return std::nullopt;
    const game::Region box = bounding_box(board, regions);
    StoneClip clip;
    clip.x0 = box.x0;
    clip.y0 = box.y0;
    clip.width = u8(box.x1 - box.x0 + 1);
    clip.height = u8(box.y1 - box.y0 + 1);
    for (int y = box.y0; y <= box.y1; ++y) {
        for (int x = box.x0; x <= box.x1; ++x) {
            const game::Point p{u8(x), u8(y)};
            const std::uint8_t stone = board.at(p);
            if (stone != 0 && selected(regions, exclusions, p))
                clip.stones.push_back({u8(x - box.x0), u8(y - box.y0), u8(stone - 1)});
        }
    }
    return clip;
}

std::vector<PointEdit> stones_in_selection(const game::Board& board,
                                           std::span<const game::Region> regions,
                                           std::span<const game::Region> exclusions) {
    std::vector<PointEdit> out;
    if (regions.empty() && exclusions.empty())
        return out;
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            const game::Point p{u8(x), u8(y)};
            if (board.at(p) != 0 && selected(regions, exclusions, p))
                out.push_back({p.x, p.y, 0});
        }
    }
    return out;
}

std::optional<Placement> place_region(const game::Board& board,
                                      const StoneClip& clip,
                                      std::uint8_t x,
                                      std::uint8_t y) {
    if (clip.width == 0 || clip.height == 0 || clip.width > board.width() ||
        clip.height > board.height()) {
        return std::nullopt;
    }
    const int cx = std::min<int>(x, board.width() - clip.width);
    const int cy = std::min<int>(y, board.height() - clip.height);
    Placement out;
    out.rect = {u8(cx), u8(cy), u8(cx + clip.width - 1), u8(cy + clip.height - 1)};
    for (int py = out.rect.y0; py <= out.rect.y1; ++py) {
        for (int px = out.rect.x0; px <= out.rect.x1; ++px) {
            if (board.at(game::Point{u8(px), u8(py)}) != 0)
                out.points.push_back({u8(px), u8(py), 0});
        }
    }
    for (const ClipStone& s : clip.stones)
        out.points.push_back({u8(cx + s.dx), u8(cy + s.dy), u8(s.colour + 1)});
    return out;
}

void apply_region_command(App& app, RegionCommand command, std::optional<game::Point> target) {
    const game::Game& game = app.doc.game();
    const auto board = game.position(app.doc.current);
    const std::vector<game::Region> regions = game.analysis_regions();
    const std::vector<game::Region> exclusions = game.analysis_exclusions();
    Notices& notices = app.shell.notices;
    switch (command) {
        case RegionCommand::Rotate:
        case RegionCommand::FlipHorizontal:
        case RegionCommand::FlipVertical:
        case RegionCommand::FlipDiagonal:
        case RegionCommand::InvertColors: {
            auto edit = fit_region(*board, regions, exclusions, command);
            if (!edit) {
                if (edit.error().exclusion)
                    notices.warn(i18n::tr("board-notice-transform-into-exclusion"));
                else if (!regions.empty())
                    notices.warn(i18n::tr("board-notice-transform-does-not-fit"));
                else
                    notices.warn(i18n::tr("board-notice-transform-square"));
                return;
            }
            if (edit->points.empty() && edit->regions && *edit->regions == regions)
                return;  // nothing to turn: no undo step
            board_edits::apply_region(app, app.doc.current, *edit);
            return;
        }
        case RegionCommand::Copy:
        case RegionCommand::Cut: {
            app.clipboard.stones = copy_region(*board, regions, exclusions);
            if (!app.clipboard.stones)
                return;
            const bool cut = command == RegionCommand::Cut;
            notices.info(
                i18n::tr("board-notice-stones-clipped",
                         {{"verb", std::string(cut ? "cut" : "copied")},
                          {"count", static_cast<double>(app.clipboard.stones->stones.size())}}));
            if (!cut)
                return;
            board_edits::RegionEdit edit;
            edit.points = stones_in_selection(*board, regions, exclusions);
            if (!edit.points.empty())
                board_edits::apply_region(app, app.doc.current, edit);
            return;
        }
        case RegionCommand::Delete: {
            board_edits::RegionEdit edit;
            edit.points = stones_in_selection(*board, regions, exclusions);
            if (!edit.points.empty())
                board_edits::apply_region(app, app.doc.current, edit);
            return;
        }
        case RegionCommand::Paste: {
            if (!app.clipboard.stones)
                return;
            const StoneClip& clip = *app.clipboard.stones;
            game::Point corner{clip.x0, clip.y0};
            if (target)
                corner = *target;
            else if (!regions.empty())
                corner = game::Point{regions.front().x0, regions.front().y0};
            auto placed = place_region(*board, clip, corner.x, corner.y);
            if (!placed) {
                notices.warn(i18n::tr("board-notice-paste-does-not-fit"));
                return;
            }
            board_edits::RegionEdit edit;
            edit.points = std::move(placed->points);
            edit.regions = std::vector<game::Region>{placed->rect};
            board_edits::apply_region(app, app.doc.current, edit);
            return;
        }
    }
}

}  // namespace moriv::app::clipboard
