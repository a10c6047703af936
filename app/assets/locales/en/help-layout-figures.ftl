### Scenes: help
### Help › Layout: the captions of the chapter's moving examples, shown under each figure and
### searched with the pages. Each figure shows the main window in miniature.
###
### Placeables: $area, $panel and $layout are names of menus as the program shows them; $split,
### $save, $reset and $restore are names of commands or buttons; $key is the name of a key.

## Areas

# Caption of the step in which the pointer right-clicks the Comment area.
help-layout-areas-menu-open = Right-click an area to open its menu.
# Caption of the step in the Panel submenu. $panel: the Panel submenu.
help-layout-areas-menu-panel = In { $panel }, the dot marks the panel the area shows now. Point at another one.
# Caption of the step after the click.
help-layout-areas-menu-chosen = Click it, and the area shows that panel instead.

## Split and move

# Caption of the step in the Area submenu. $area: the Area submenu; $split: the Split Left/Right command.
help-layout-split-command-choose = Right-click the board and choose { $split } in its { $area } submenu.
# Caption of the step in which the lit half follows the pointer.
help-layout-split-command-follow = The line follows the pointer. The lit half, on the pointer's side of the line, is the new area.
# Caption of the step with the click.
help-layout-split-command-click = A click makes the split. The new area shows the same panel as the one split.
# Caption of the step in which the pointer rests in the chart's corner.
help-layout-corner-grip = Point at the triangle in a corner of the Chart: two short strokes appear and the pointer becomes a crosshair.
# Caption of the step that drags into the board.
help-layout-corner-dock = Drag into the board: the lit part shows where the chart would dock, beside the board on the side nearest the pointer.
# Caption of the step close to the window's top edge.
help-layout-corner-dock-edge = Closer to the top edge, the chart would span every area along that edge, and at the edge the whole window.
# Caption of the step that lets go.
help-layout-corner-dock-release = Let go: the chart moves across the top, and the room it left at the bottom closes.
# Caption of the step with the darkened strip. $key: the Shift key.
help-layout-join-band = With { $key } held, drag the Candidates' corner just over the edge into Moves: Moves' strip along that edge darkens, and an arrow points into it.
# Caption of the step that drags farther in.
help-layout-join-past = Farther into Moves, letting go would move Candidates into Moves instead, split where the pointer is.
# Caption of the step that lets go in the strip.
help-layout-join-release = Let go in the strip: Moves closes, and Candidates takes its place.

## Saved layouts

# The name typed in the figure's Layouts window.
help-layout-saved-sample-name = My review
# Caption of the first step. $layout: the Layout menu; $save: the Save Layout command.
help-layout-saved-open = Choose { $save } in the { $layout } menu: the Layouts window opens.
# Caption of the step in the Layouts window. $save: the window's save button.
help-layout-saved-name = Type a name and choose { $save }: the layout joins the window's list.
# Caption of the step that resets the layout. $layout: the Layout menu; $reset: the Reset Layout command.
help-layout-saved-reset = { $reset } in the { $layout } menu puts the standard layout back.
# Caption of the last step. $layout: the Layout menu; $restore: its Restore Layout submenu.
help-layout-saved-restore = The name in the { $layout } menu's { $restore } submenu brings the saved layout back.

## Keys held while dragging, and windows of their own

# The title of a window of its own in the figures. $panels: the names of its panels.
help-layout-popout-title = Moriv.AI — { $panels }
# Caption of the step dragging Moves onto the board. $key: the command key (Ctrl, or Cmd on a Mac).
help-layout-modifiers-swap = With { $key } held, drag Moves' corner onto the board: both areas are outlined, with an arrow each way.
# Caption of the step after letting go.
help-layout-modifiers-swapped = Let go: the two panels trade places.
# Caption of the step dragging the chart out. $key: the command key; $shift: the Shift key.
help-layout-modifiers-pop = With { $key } and { $shift } held, drag the Chart's corner: a small window follows the pointer.
# Caption of the step after letting go.
help-layout-modifiers-opened = Let go: a window of its own opens there with a copy of the chart, and the chart's area stays.

## Resizing

# Caption of the step in which the pointer comes to the gap beside the board.
help-layout-border-point = Point at the narrow gap between two areas: the pointer becomes a double arrow.
# Caption of the step that drags the gap.
help-layout-border-drag = Drag it, and the two sides share the room differently.
# Caption of the step that drags the gap above the chart.
help-layout-border-other = A gap between areas above and below each other is dragged up and down the same way.
# Caption of the step in which the window narrows.
help-layout-fixed-narrow = As the window narrows, the outlined areas keep their fixed size and the others share what is lost.
# Caption of the step in which the window gets shorter. $controls: the Move Controls panel.
help-layout-fixed-short = As it gets shorter, the rows of fixed size, such as { $controls }, keep their height.
# Caption of the step that adds a column. $layout: the Layout menu; $area: its Area submenu; $add: the Add Right Column command.
help-layout-add-column = { $add } in the { $layout } menu's { $area } submenu adds a blank column along the window's right edge.
# Caption of the step that closes it. $area: the area menu's Area submenu; $close: the Close Area command.
help-layout-close-area = Right-click it and choose { $close } in its { $area } submenu: the area closes and its neighbours take its room.

## Maximize and focus

# Caption of the step that maximizes the board's area. $key: the Maximize Area key, or its menu path.
help-layout-maximize-on = With the pointer on the board, { $key } gives its area the whole window.
# Caption of the step that brings the other areas back.
help-layout-maximize-back = The same again brings the other areas back as they were.
# Caption of the step that turns Focus Mode on. $key: the Focus Mode key, or its menu path.
help-layout-maximize-focus = { $key } does the same for the board and hides the menu bar too.
# Caption of the step that turns it off.
help-layout-maximize-focus-back = The same again brings back the menu bar and the other areas.

## Windows of their own

# Caption of the step in the menus. $area: the Area submenu; $duplicate: the Duplicate Area into New Window command.
help-layout-duplicate-choose = Right-click the Chart and choose { $duplicate } in its { $area } submenu.
# Caption of the step in which the window opens.
help-layout-duplicate-opens = A window of its own opens with a copy of the chart, and the chart's area stays where it was.
# Caption of the step that splits the new window.
help-layout-duplicate-own = The new window's areas are its own: split one, and give the new half another panel.

## Themes

# Under each window of the backgrounds figure. $window: the window background's name; $opacity: how much the panels cover it, in percent.
help-layout-themes-cell = Window: { $window }, panels at { $opacity } %
# Caption of the step in the menus. $theme: the area menu's Theme submenu; $background: its Background submenu.
help-layout-area-background-open = Right-click the Chart and open { $theme } › { $background }.
# Caption of the step that rests on the rows.
help-layout-area-background-preview = Each row under the pointer shows on the area at once.
# Caption of the step with the click.
help-layout-area-background-keep = A click keeps that background, for this area alone.
