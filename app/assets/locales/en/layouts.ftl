### Area kinds, experience levels, standard layouts, layout files and saved layouts.

## The names of the editors an area shows.
areas-moves = Moves
areas-candidates = Candidates
areas-comment = Comment
areas-tree = Tree
areas-chart = Chart
areas-graph-force = Darodavuz Nodes
areas-graph-layered = Darodavuz Graph
areas-graph-radial = Darodavuz Ring
areas-graph-board = Darodavuz Board
areas-coach = Coach
areas-tools = Tools
areas-summary = Summary
areas-properties = SGF Properties
areas-game-info = Game Info
areas-engine-stats = Engine Stats
areas-move-controls = Move Controls
areas-players = Players

## What a screen reader calls an area, by the id of its editor.
areas-area-label = { $editor ->
    [board] Board area
    [moves] Moves area
    [candidates] Candidates area
    [comment] Comment area
    [tree] Tree area
    [chart] Chart area
    [coach] Coach area
    [graph_force] Darodavuz Nodes area
    [graph_layered] Darodavuz Graph area
    [graph_radial] Darodavuz Ring area
    [graph_board] Darodavuz Board area
    [tools] Tools area
    [summary] Summary area
    [properties] SGF Properties area
    [game_info] Game Info area
    [engine_stats] Engine Stats area
    [move_controls] Move Controls area
    [players] Players area
   *[blank] Blank area
}

board-blank-hint = Right-click to set the panel type

## The experience levels.
welcome-simple = Simple
    .description = The board, the win rate chart, the game tree, a summary and your comments.
welcome-advanced = Advanced
    .description = Every review panel: the mistakes, the moves, the tree, the candidates and their graphs.
welcome-developer = Developer
    .description = The engine's candidates, its traffic and queue, the game information and the SGF properties.

## The question before a standard layout replaces the user's areas.
files-standard-layout-title = Replace your layout?
files-standard-layout-text = Switching to { $name } replaces your current panels and their options. Save them first to keep them under { $restore }.
files-standard-layout-name = Save as
files-standard-layout-save = Save and switch
files-standard-layout-switch = Switch without saving
files-standard-layout-cancel = Cancel
files-standard-layout-default-name = My layout
files-standard-layout-saved = Saved your layout as “{ $name }”

## The menu path the question names (the same words as the menu bar's).
## Layout files and saved layouts.
files-layouts-invalid = Invalid layout file: { $error }
files-layouts-lacks = { $file } has no “{ $field }”: a layout file holds “version”, “name” and “layout”.
# A member of a layout file that is not of its kind: $field is "version" or "name".
files-layouts-wrong-type = { $file } has a “{ $field }” that is not { $field ->
    [version] a version number
   *[name] a text
}: a layout file holds “version”, “name” and “layout”.
files-layouts-this-file = This file
files-layouts-stored-too-deep = the stored layout nests { $depth } splits, more than { $limit }; the default layout is shown in its place
files-layouts-unsupported-version = Unsupported layout version: { $version }
files-layouts-too-large = Layout files must be smaller than 1 MB.
files-layouts-write-failed = Could not write layout: { $error }
files-layouts-imported-name = Imported layout
files-layouts-numbered-name = { $name } ({ $number })
files-layouts-imported = Imported layout “{ $name }”

## Why a layout does not build.
errors-layout-json = Invalid layout: { $detail }
errors-layout-unknown-split = Invalid layout: there is no split called "{ $name }"
errors-layout-fraction = Invalid layout: a split at { $value } is not between its two sides
errors-layout-unknown-half = Invalid layout: there is no half called "{ $name }"
errors-layout-fixed-size = Invalid layout: a fixed side of { $value } is not a positive length
errors-layout-not-a-node = Invalid layout: part of it is neither an area nor a split
files-layouts-read-failed = Could not read layout: { $error }
files-layouts-filter = Layout JSON
files-layouts-default-name = Layout
files-layouts-exported = Exported layout to { $path }
