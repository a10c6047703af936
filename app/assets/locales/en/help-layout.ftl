### Scenes: help
### Help › Layout: areas and panels, splitting and moving them, sizes, maximizing and Focus
### Mode, areas in windows of their own, saved layouts and themes.
###
### Placeables: $key is the reader's own key for a command, or its place in the menus where
### they have no key; a name of a command, panel, button or menu row arrives styled as a
### label, and a fixed key (Esc, Shift, Ctrl or Cmd) as a key cap.

## Areas and panels

help-layout-areas-lead = The window below the menu bar is split into areas, and each area shows one panel: the board, the tree, the chart and so on. You decide what every area shows.
help-layout-areas-choose-heading = Choosing what an area shows
help-layout-areas-choose-click = Right-click anywhere in the area, even over the panel's own buttons. Over a text box the menu starts with that box's Undo, Cut, Copy, Paste, Delete and Select All, and the area's own rows follow.
# $panel: the area menu's Panel submenu.
help-layout-areas-choose-panel = Point at { $panel }. While the pointer rests on a row, the area shows that panel until the pointer leaves the row; a click picks the panel the area keeps.
# $panels: the View menu's Panels submenu, as one path.
help-layout-areas-view-panels = { $panels } lists every panel but the blank one, ticked where some window shows it. Choosing a panel that no area shows opens it in a new area at the right edge of the main window; choosing one already shown makes its area, in the main window or a window of its own, the one the area commands act on, and brings the other areas back first when another one is maximized.
help-layout-areas-keeps = An area keeps separate settings for each kind of panel: a board's layers, what a chart plots, how a tree is drawn. Switch the area to another panel and back, and you find them as you left them.
help-layout-areas-menu-heading = The area's menu
help-layout-areas-menu = Some panels put rows of their own at the top of the menu: the board its layers and orientation, and the tree, the chart, the moves, the candidates and the Darodavuz panels theirs. Every area's menu then ends with these:
help-layout-areas-menu-panel-text = The panel the area shows.
help-layout-areas-menu-theme-text = The area's own background; on a board also the board, the stones and the margin around the board.
help-layout-areas-menu-area-text = Split, move, maximize or close the area, open it in a window of its own, or fix its size.
help-layout-areas-menu-help-text = Opens the help page about the panel the area shows.
help-layout-areas-panels-heading = The panels
help-layout-areas-twice = An area may show a panel that another area shows too. Two boards, for example, can show different layers of one position.
help-layout-areas-target-heading = Which area a command acts on
# $key: the Maximize Area key.
help-layout-areas-target = An area command, chosen in a menu or pressed as a key, acts on the current area: the one you last clicked in, or reached with { $f6 }. The pointer resting on an area does not make it current. To maximize the chart, click in the chart and press { $key }.
help-layout-areas-target-menu = While a menu is open, the commands act on the area that opened it. Until an area has been clicked or reached with { $f6 }, the area commands are grayed.
help-layout-areas-commands-heading = The area commands
# $reset: the Reset Layout command; $layout: the Layout menu.
help-layout-areas-default = { $reset } in the { $layout } menu puts every area back where the experience you chose on the welcome screen, or later in Settings › General, places it.
# $undo: the Undo command; $key: its key.
help-layout-areas-undo = { $undo } ({ $key }) takes back the latest change to the areas: a panel chosen, a split, a move, a join, a swap, an area closed or added, a gap dragged, a window of its own opened or closed, or a layout put in place. It takes back whichever came last, a change to the areas or an edit of the game, and leaves a panel's own settings and a maximized area as they are.

## Splitting and moving

help-layout-split-lead = An area can be split in two, its panel moved to another place, two areas joined into one or two panels swapped: from the area's menu, or by dragging one of the area's corners.
help-layout-split-menu-heading = Splitting from the menu
# $area: the Area submenu; $horizontal, $vertical: the two split commands.
help-layout-split-menu-choose = Right-click the area and choose { $horizontal } or { $vertical } in its { $area } submenu.
help-layout-split-menu-aim = Move the pointer over the area. The part lit in the accent color is the new area, and the line marks where the split goes: the new area lies on the side of the line the pointer is on.
# $esc: the Esc key.
help-layout-split-menu-click = Click to make the split. { $esc }, a right click or a click outside the area cancels it.
# $panel: the area menu's Panel submenu.
help-layout-split-copy = The new area is a copy of the one you split: the same panel with the same settings. Choose another panel from the new area's { $panel } menu.
help-layout-split-corner-heading = Dragging a corner
help-layout-split-corner = Every area has a small triangle in each of its four corners. With the pointer in one, two short strokes appear there and the pointer becomes a crosshair. Drag from there to pick up the area's panel; while you drag, the window shows what letting go would do, which depends on where you let go and on the keys you hold.
help-layout-split-drop-other = Over another area
help-layout-split-drop-other-text = Docks the panel beside that area, on the side the pointer is nearest, and the area it came from closes. The panel keeps its width or height, up to half of the room it lands in.
help-layout-split-drop-edge = Close to an edge
help-layout-split-drop-edge-text = Docks the panel beside everything that shares that edge: a row or a column of areas, or the whole window where the edge is the window's own. The closer to the edge, the more the panel spans.
help-layout-split-drop-own = Over the same area
help-layout-split-drop-own-text = Nothing: the panel stays where it is.
# $key: the Shift key.
help-layout-split-drop-shift = With { $key } held
help-layout-split-drop-shift-text = Over the same area, splits it where the pointer is: side by side near a side, top and bottom near the top or the bottom. Over another area, moves the panel into it, split where the pointer is. Just past the edge it shares with its neighbour, joins the two: the neighbour closes and the dragged area takes its place.
# $key: the command key (Ctrl, or Cmd on a Mac).
help-layout-split-drop-swap = With { $key } held
help-layout-split-drop-swap-text = Swaps the two panels, each taking the other's place with its settings. The areas keep their sizes.
# $key: the command key; $shift: the Shift key.
help-layout-split-drop-pop = With { $key } and { $shift } held
help-layout-split-drop-pop-text = Opens a copy of the area in a window of its own, at the pointer. The area stays.
# $esc: the Esc key.
help-layout-split-cancel = To change your mind, press { $esc } or right-click before you let go. Letting go outside every area does nothing either.
help-layout-split-join-heading = Joining two areas
# $shift: the Shift key.
help-layout-split-join = A join takes over a neighbour that shares a whole edge with the area, the other half of the split that made the two. Hold { $shift }, drag the corner across that edge and stop in the neighbour's strip next to it. A neighbour that is itself split into more areas cannot be joined: close its areas one at a time instead.
help-layout-split-keys-heading = Swapping and popping out
# $key: the command key; $shift: the Shift key.
help-layout-split-keys = Hold { $key } to swap the panel with the one you let go over, or { $key } and { $shift } together to open a copy in a new window. The keys count as they are at the moment you let go, so you can press or release them during the drag.
help-layout-split-command-heading = Without dragging
# $move_split: the Move/Split Area command; $shift: the Shift key.
help-layout-split-command = { $move_split } in an area's Area menu does what a corner drag with { $shift } held does, without holding the button: move the pointer, and a click stands for letting go.
# $key: the command key.
help-layout-split-windows = A corner drag can reach another window of Moriv.AI: letting go over one of its areas moves the panel there, and holding { $key } swaps. Joins stay inside one window, and the main window always keeps at least one area.
# $maximize: the Maximize Area command.
help-layout-split-maximized = While an area is maximized, areas cannot be split, moved or joined. Use { $maximize } again first to bring the other areas back.

## Resizing

help-layout-resize-lead = Drag the gap between two areas to share the room between them differently. An area with a fixed size keeps that size when the window changes.
help-layout-resize-point = Point at the narrow gap between two areas, or just beside it: the pointer becomes a double arrow.
help-layout-resize-drag = Drag. Every area in the way grows or shrinks along, down to the least room its panel needs to be read: a table keeps its headings and a few rows, the chart its plot above the buttons, any other area about one row of buttons. That room grows with the interface scale, taken from areas with room to spare, such as the Board. Only a window too small for all of them makes the panels smaller still, each in proportion.
help-layout-resize-fixed-heading = Fixed Size
# $area: the Area submenu; $fixed: the Fixed Size command.
help-layout-resize-fixed = Normally an area keeps its share of the window, so widening the window widens every area. With { $area } › { $fixed } switched on in an area's menu, the area keeps its size instead, and its neighbour takes every change.
help-layout-resize-fixed-axis = The size kept is the one across the gap shared with the neighbour: the width beside a neighbour, the height above or below one.
help-layout-resize-fixed-drag = You can still drag the gap; the drag sets the size the area keeps.
help-layout-resize-fixed-sibling = Of two neighbours only one can have a fixed size; fixing one frees the other.
# $players, $controls, $tools: panel names; $advanced, $developer: the standard layouts.
help-layout-resize-fixed-default = In every standard layout the heights of { $players } and { $controls } are fixed, and in { $advanced } and { $developer } the width of { $tools } too.
help-layout-resize-fixed-grayed = The option is grayed for an area that fills the window alone, and while an area is maximized.
help-layout-resize-add-heading = Adding and closing areas
# $layout: the Layout menu; $area: its Area submenu; $blank: the Blank panel; $share: the new area's share of the window, in percent.
help-layout-resize-add = { $layout } › { $area } adds a column at the left or the right of the whole window, or a row at its top or bottom: a new { $blank } area, { $share } % of the window wide or high. Right-click it to choose its panel.
# $close: the Close Area command.
help-layout-resize-close = { $close } in an area's Area menu removes the area, and its neighbour takes the room. The last area of a window cannot be closed, except in a window of its own, which then closes with it.

## Maximize and Focus Mode

# $maximize: the Maximize Area command; $focus: the Focus Mode command.
help-layout-maximize-lead = { $maximize } gives one area the whole window for a while. { $focus } does the same for a board and hides the menu bar too, leaving only the game.
help-layout-maximize-heading = Maximizing an area
# $key: the Maximize Area key; $area: the Area submenu; $maximize: the command.
help-layout-maximize-step-press = Rest the pointer on the area and press { $key }, or right-click the area and choose { $maximize } in its { $area } submenu.
# $restore: the text of the small button above a maximized area.
help-layout-maximize-step-back = Do the same again, or click "{ $restore }" at the top right, above the area, to bring the other areas back.
help-layout-maximize-hidden = The other areas are hidden, not closed, and come back as they were. While an area is maximized no area can be split, moved, closed or given a fixed size; adding a column or a row first brings the others back. With a single area in the window there is nothing to maximize: the key does nothing, and neither does Focus Mode.
help-layout-focus-heading = Focus Mode
# $key: the Focus Mode key; $board: the Board panel.
help-layout-focus = Point at a { $board } area and press { $key }, or choose Focus Mode in the View menu. The board fills the window, and the menu bar and the analysis progress strip under it are hidden (on a Mac the system's own menu bar stays at the top of the screen). A line at the top says how to leave, then fades. The keys keep working: step through the game, jump to findings and run the analysis as with the menus in view. Focus Mode is for boards only: with the pointer last over another panel it takes the main window's first board, and that panel's Area menu has no Focus Mode row.
# $key: the Focus Mode key; $area: the Area submenu; $focus: the command; $esc: the Esc key.
help-layout-focus-leave = With the menu bar gone, leave Focus Mode with { $esc } or { $key }, or right-click the board and choose { $focus } in the { $area } submenu. { $esc } leaves Focus Mode before it stops the analysis: press it again to stop the analysis.
# $maximize: the Maximize Area command.
help-layout-maximize-fixed = An area with a fixed size, such as the tool strip, is maximized with { $maximize } like any other, and keeps its size when the other areas come back.
help-layout-fullscreen-heading = Full screen
# $fullscreen: the Full Screen command; $key: its key.
help-layout-fullscreen = { $fullscreen } ({ $key }) makes the window under the pointer fill the screen, a window of its own as well as the main window; press it again to bring the window back. Unlike Focus Mode, the menu bar and every area stay. On a Mac the Window menu's Enter Full Screen does the same.

## Areas in their own windows

help-layout-popouts-lead = A copy of any area can open in a window of its own, to place beside the main window or on another screen, and to lay out as freely as the main window.
# $area: the Area submenu; $duplicate: the Duplicate Area into New Window command.
help-layout-popouts-step-choose = Right-click the area, then choose { $area } › { $duplicate }.
help-layout-popouts-step-place = A window opens where the system puts it, holding a copy of the area with the same panel and settings. Move it and size it like any window.
# $key: the command key; $shift: the Shift key.
help-layout-popouts-shift = To choose where the window opens, drag a corner of the area while holding { $key } and { $shift }, and let go at the place you want. On Wayland the system picks the place.
help-layout-popouts-inside-heading = In the new window
help-layout-popouts-inside-areas = Its areas behave as the main window's do: right-click menus, splits, corner drags, sizes, maximizing and the keys.
# $key: the command key.
help-layout-popouts-inside-drag = Dragging an area's corner from one window onto an area of another moves the panel there; holding { $key } swaps the two instead.
help-layout-popouts-inside-title = Its title names the panels it shows.
help-layout-popouts-inside-kept = The window remembers its size and position and comes back at the next start of Moriv.AI. When its screen is gone, or on Wayland, the system places it.
help-layout-popouts-close-heading = Closing it
# $close: the Close Area command; $key: the Close Window key.
help-layout-popouts-close = Close the window like any other, with { $key } while it is in front, or by choosing { $close } on its last area. Moving its last panel out by a corner drag closes it as well. { $key } never closes the main window.
# $reset: the Reset Layout command.
help-layout-popouts-main = { $reset } and the saving, restoring, importing and exporting of layouts act on the main window only. Windows of their own are not part of a saved layout, and they stay open through a reset.

## Saved layouts

help-layout-saved-lead = Keep a layout under a name to come back to later, share it with another player as a file, or put the areas back as they were at first.
help-layout-saved-save-heading = Saving a layout
# $layout: the Layout menu; $save: the Save Layout command.
help-layout-saved-step-open = Arrange the areas as you want them, then choose { $save } in the { $layout } menu.
# $save, $replace: the two texts of the window's save button.
help-layout-saved-step-name = Type a name and choose { $save }. When a layout of that name is saved already, the button reads { $replace }, and the new layout takes the old one's place.
# $layout: the Layout menu; $restore: its Restore Layout submenu; $using: the window's button.
help-layout-saved-restore-para = Bring a saved layout back by choosing it in the { $layout } menu's { $restore } submenu, or with { $using } beside it in the Layouts window.
help-layout-saved-window-heading = The Layouts window
help-layout-saved-window-name = The name the current layout is saved under. It is also the name an export writes into the file.
help-layout-saved-window-import = Reads a layout file, adds it to the list and puts it in place.
help-layout-saved-window-export = Writes the layout on screen to a file.
help-layout-saved-window-use = Puts that layout in place.
help-layout-saved-window-export-one = Writes that layout to a file.
help-layout-saved-window-delete = Removes the layout from the list. The notice that says so has an Undo button that puts it back.
help-layout-saved-holds-heading = What a layout holds
help-layout-saved-holds = The areas and their sizes, which of them have a fixed size, the panel each shows with its settings (a board's layers, a chart's measure) and any background an area has of its own.
help-layout-saved-holds-not = Not the theme, which is a setting; not the windows of their own; not which area is maximized. A layout always comes back with every area in view.
help-layout-saved-files-heading = Layout files
help-layout-saved-export-text = Writes the layout on screen to a file, to keep or to give to someone.
# $megabytes: the largest layout file read, in megabytes.
help-layout-saved-import-text = Reads a layout file, keeps it among the saved layouts and puts it in place. A name already taken gets a number after it. The file must be a layout exported by Moriv.AI, no larger than { $megabytes } MB.
help-layout-saved-reset-heading = Starting over
# $reset: the Reset Layout command.
help-layout-saved-reset-para = { $reset } puts the main window's areas back the way the experience chosen in Settings › General lays them out.
# $layout: the Layout menu; $standard: its Standard Layout submenu; $simple, $advanced, $developer: the layouts; $reset: the Reset Layout command.
help-layout-saved-experiences-para = To try another experience, choose { $simple }, { $advanced } or { $developer } under { $layout } › { $standard }. Its panels replace the current ones, and it becomes the experience that { $reset } puts back. Where you arranged the panels and did not save them, you are asked first: save them under a name, switch without saving, or cancel.
# $reset: the Reset Layout command; $undo: the Undo command.
help-layout-saved-reset-caution = { $reset } asks nothing first, but { $undo } brings the old layout back. Save a layout you want later before you reset.

## Themes and backgrounds

help-layout-themes-lead = An interface theme sets the colors of everything around the board. Behind it, the window and each panel can have a color or a picture of their own.
# $tab: the Settings window's tab; $window: the Settings window; $settings: the menu row that opens it; $key: its key.
help-layout-themes-where = Themes are chosen on the { $tab } tab of { $window }, opened with { $settings } or { $key }. Resting the pointer on a choice in a list shows it on the whole window at once; nothing changes until you click, and each change is kept the moment you make it.
help-layout-themes-interface-heading = Interface
# $custom: the Accent's Custom switch.
help-layout-themes-accent = The color of lit buttons, of the menu row under the pointer and of the previews shown while an area is split or moved. Switch on { $custom } to put a color of your own in place of the theme's.
help-layout-themes-backgrounds-heading = Backgrounds
help-layout-themes-window-text = What lies behind every area, and shows in the gaps between areas.
help-layout-themes-panels-text = What every panel is drawn on, unless it has a background of its own.
help-layout-themes-opacity-text = How much of the window's background each panel covers. A lower value lets a picture behind the window show through the panels.
# $tile: the Tile switch.
help-layout-themes-choices = Each background is a color (the theme's own shade, one of five other colors, or one you pick) or a picture from a file of yours. A picture covers the area, or repeats at its own size when { $tile } is on.
help-layout-themes-area-heading = One panel's background
# $theme: the area menu's Theme submenu; $background: its Background submenu.
help-layout-themes-area-open = Right-click the area, then choose { $theme } › { $background }.
help-layout-themes-area-rest = Rest the pointer on the rows: each shows on the area as the pointer passes.
# $tile: the Tile switch; $opacity: the Opacity slider.
help-layout-themes-area-click = Click the row you want. { $tile } and { $opacity } at the foot of the menu adjust it further.
# $default: the Panel Default row.
help-layout-themes-area-default = { $default } returns the area to the background all panels share. An area's own background is kept in saved layouts.
# $board, $stones, $margin: rows of a board's Theme menu.
help-layout-themes-board = On a board, { $board } and { $stones } in that same Theme menu change every board, not only this one: they are the same settings as on the Theme tab. { $margin } below them belongs to this board alone.
