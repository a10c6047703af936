### Scenes: main
### An area's right-click menu: a board's layer switches, the Panel, Theme and Area submenus,
### the background choices and Help on This Panel.

## A board's switches besides its layers

board-menu-preview-playout = Show Playout on Hover
board-menu-next-move = Highlight Next Move
board-menu-board-buttons = Show Board Buttons

## The submenus

board-menu-panel = Panel
board-menu-theme = Theme
board-menu-area = Area
board-menu-background = Background
board-menu-board = Board
board-menu-stones = Stones
# A quiet heading above the last-move marks in the Stones submenu.
board-menu-last-move = Last move
board-menu-margin = Margin
    .tooltip = How much of the panel is left empty around the board

## The background choices

board-menu-panel-default = Panel Default
board-menu-custom-color = Custom…
board-menu-choose-file = Choose File…
# The titles of the picture dialogs that Choose File… opens, and their one file type.
board-pick-background-image = Choose a background image
board-pick-board-image = Choose a board image
settings-image-filter = Images
board-menu-tile = Tile
board-menu-opacity = Opacity
# $over: window (an area's background) or panel (a board's).
board-menu-opacity-tooltip = { $over ->
    [panel] How much of the panel under the board it covers
   *[window] How much of the window background it covers
}
# The sign after a percentage on a slider.
settings-unit-percent = %

## The last row

areas-menu-help = Help on This Panel
    .tooltip = Open the help at the page about this panel

## The board's own controls: which figures a candidate marker writes, how much every board
## marks, how many moves this one numbers

# Its submenus are the marker's seven text slots.
board-menu-candidate-text = Candidate Text

board-menu-candidate-count = Candidates shown
    .tooltip = How many of the engine's candidates each board marks, best first
# The last stop of a slider: no limit.
board-menu-candidate-count-all = ∞
board-menu-candidate-threshold = Candidate threshold
    .tooltip = The most points a candidate may lose and still be marked on each board
board-menu-candidate-min-visits = Minimum visits
    .tooltip = The smallest share of the engine's visits a candidate must get to be marked on each board
board-menu-numbers = Move numbers
    .tooltip = How many of the last moves are numbered on this board: 0 for none, ∞ for every move
