### Scenes: help
### Help › Moving through a game: stepping through the moves, variations and the tree, jumping
### to the findings, autoplay, and finding a move or a comment.
###
### Placeables: $key is a key already written for your platform and your own key bindings, or
### the menu that holds the command where you have no key for it. A placeable named for a
### command, panel or setting is that name as the screen shows it. All of these arrive already
### styled.

## Stepping through moves

# The lead, under the page title.
help-navigate-stepping-lead = Move through a game one move at a time, ten at a time, or straight to its first or last move: with keys, with the mouse wheel, or with the buttons of the Move Controls panel.
# Heading of the part about the keys.
help-navigate-stepping-keys-heading = The keys
# Heading of the part about the other ways.
help-navigate-stepping-other-heading = Other ways to move
# Term: the mouse wheel.
help-navigate-stepping-wheel = Mouse wheel
# Text of the Mouse wheel row.
help-navigate-stepping-wheel-text = With the pointer on the board, each notch of the wheel is one move: turning it towards you goes forward, away from you goes back.
# Text of the Move Controls row.
help-navigate-stepping-controls-text = The panel's buttons do what the keys do. The box between them shows the move number: drag on it, or click it and type a number, and the board goes to that move as the number changes.
# Text of the Tree row.
help-navigate-stepping-tree-text = Click any move to go there. Press on a move and drag along the tree, and the board follows every move the pointer passes; a drag that starts in empty space moves the tree instead.
# Text of the Chart row.
help-navigate-stepping-chart-text = Click or drag on the chart to go to the move under the pointer.
# Term: a stone.
help-navigate-stepping-stone = A stone
# Text of the A stone row. $shift: the Shift key.
help-navigate-stepping-stone-text = With the Play tool, hold { $shift } and click a stone on the board to go to the move that played it.
# Heading of the part about the remembered line.
help-navigate-stepping-line-heading = Forward follows the line you came from
# Paragraph: the remembered line.
help-navigate-stepping-line = Moriv.AI remembers the line you are exploring. Step back out of a variation and then forward again, and you go back into the variation rather than along the game's own moves.
# Paragraph: what keeps to the line. $end: Go to End; $ten: Forward 10 Moves.
help-navigate-stepping-line-new = { $end }, { $ten } and autoplay all keep to that line. Once you go to a move that is not on it, by clicking in the tree or by switching variations, the line through the new move becomes the one remembered.
# The warning: the number box counts along the line you are on.
help-navigate-stepping-box-main = The number box of Move Controls counts from the game's start along the line you are on: inside a variation that leaves the game after move 14, entering 30 goes to the variation's move 30, and entering 10 to move 10, which the variation shares with the game.
# Tip: typing in a text field.
help-navigate-stepping-typing = While a text field, such as the comment, has the keyboard, the arrow keys edit the text instead. Esc hands the keyboard back, and the arrows step through the game again.
# Tip: grayed commands. $next: Next Move; $menu: the Navigate menu.
help-navigate-stepping-grayed = A command with nowhere to go, such as { $next } at the end of a line, is grayed in the { $menu } menu.

## Variations

# The lead, under the page title.
help-navigate-variations-lead = A variation is a line that leaves the game's own moves, whether you tried it or the engine proposed it. The tree shows all of them, and keys of their own move between them.
# Heading of the part about what a variation is.
help-navigate-variations-what-heading = What a variation is
# Paragraph: how a variation starts.
help-navigate-variations-what = A move played where the game already goes on leaves the game as it is and opens a new variation beside the existing continuation, which keeps first place. Playing exactly the game's own next move simply goes there. Variations may branch again, as deep as you like.
# Paragraph: the engine's moves. $moves: the Moves panel; $best: its column.
help-navigate-variations-engine = The engine's moves become variations the same way: a click on a candidate plays it, and a click on a move's { $best } column in the { $moves } panel plays the engine's preferred move in place of that move.
# Heading of the part about the tree.
help-navigate-variations-tree-heading = The tree
# Paragraph: the tree. $tree: the Tree panel.
help-navigate-variations-tree = In the { $tree } panel each move is a dot. The game's own moves make the top row, and every variation gets a row of its own below, starting under the move it leaves. In a tall area the tree stands upright, with the game's moves in the first column. The current move is framed in yellow, and the whole line through it, from the start to where Next Move and Go to End would lead, is drawn thicker and in color.
# Bullet: the dots.
help-navigate-variations-tree-disc = Each dot is a stone of the color that played it; the first dot, the start, is gray.
# Bullet: the rings.
help-navigate-variations-tree-ring = A colored ring around a dot is the move's mistake class, in the color the board and the chart use.
# Bullet: the note dot.
help-navigate-variations-tree-note = A small blue dot at a move's upper right means it has a title or a comment.
# Bullet: the board's letters.
help-navigate-variations-tree-letters = Where the next move has variations, the board puts a letter on the first move of each. The game's own continuation gets no letter but keeps its ring and triangle, or a faint stone when the next move is not highlighted. Click a letter to enter that variation.
# Heading of the part about moving between variations.
help-navigate-variations-keys-heading = Moving between variations
# Term: Next and Previous Variation.
help-navigate-variations-sibling = Next and Previous Variation
# Text of the Next and Previous Variation row.
help-navigate-variations-sibling-text = Move among the other moves played from the same position, in tree order. They stop at the first and the last of them, and do nothing at the game's start.
# Term: Next and Previous Branch.
help-navigate-variations-rows = Next and Previous Branch
# Text of the Next and Previous Branch row.
help-navigate-variations-rows-text = Jump to the first move of the following or the preceding variation, in tree order, at the nearest fork at or before the current move. When that fork has no further variation that way, they look to the fork before it, never to a later one. Unlike Next and Previous Variation, which only switch among the moves played at the current move, they reach back to earlier forks.
# Term: Next and Previous Fork.
help-navigate-variations-forks = Next and Previous Fork
# Text of the Next and Previous Fork row.
help-navigate-variations-forks-text = A fork is a move followed by more than one move. Next Fork goes ahead along the current line to the next fork; Previous Fork goes back to the one before.
# Term: Return to Main Line.
help-navigate-variations-main = Return to Main Line
# Text of the Return to Main Line row.
help-navigate-variations-main-text = From inside a variation, goes back to the game's own move with the same move number, or to the game's last move when the game ends sooner.
# Term: Next and Previous Comment.
help-navigate-variations-comments = Next and Previous Comment
# Text of the Next and Previous Comment row.
help-navigate-variations-comments-text = Go to the nearest commented move ahead or behind. Going ahead takes the first continuation at every branch, and a move with a title but no comment is passed over.
# Tip: promoting a variation. $promote: the command; $key: its key, or its place in the menus.
help-navigate-variations-promote = To make a variation the game's own line, go to it and choose { $promote }, which right-clicking it in the tree offers too. Its key is { $key }.

## Jumping to findings

# The lead, under the page title.
help-navigate-walk-lead = Next Finding visits the review's findings one after another, the losses and the highlights alike, so that you go straight to the moves that decided the game.
# Step: the first finding. $key: the key of Next Finding, or its place in the menus.
help-navigate-walk-step-next = Use { $key }: the board goes to the first finding of the line you are on, and on to the next one each time you use it again.
# Step: reading the position.
help-navigate-walk-step-read = At each stop, study the position: the candidate markers show what the engine prefers, and the move actually played next carries a ring and a small triangle.
# Step: onto the move. $key: the key of Next Move, or its place in the menus; $moves: the Moves panel.
help-navigate-walk-step-onto = { $key } then steps onto the played move, where the { $moves } panel shows what it cost and the move the engine would have played instead.
# Step: back. $key: the key of Previous Finding, or its place in the menus.
help-navigate-walk-step-back = Use { $key } to go back to the finding before.
# Heading of the part about stopping one move early.
help-navigate-walk-why-heading = Why the board stops one move early
# Paragraph: why. $next: the Next Finding command.
help-navigate-walk-why = A move is judged in the position where it was played, so the jump stops there and shows the engine's candidates for that position beside the move that was played. Use { $next } again there to go on to the following finding instead of stepping onto this one.
# Heading of the part about the filter.
help-navigate-walk-filter-heading = Which findings count
# Paragraph: the filter. $menu: the Findings submenu; $controls: the Move Controls panel.
help-navigate-walk-filter = Both commands visit only the findings the filter keeps. The same filter is in three places: { $menu }, the filter button at the right end of { $controls }, and the right-click menu of the marks under the chart. Changing it takes the board to the position before the first move it keeps; setting it back to both players and all kinds brings the board back to where it stood before the filter first narrowed, if that move is still in the game.
# Text of the Player row. $either, $black, $white: the submenu's rows.
help-navigate-walk-filter-player = { $either } visits the findings of both players; { $black } or { $white } only that side's, to review a single player.
# Text of the Kind row. $mistakes, $highlights, $all: the submenu's rows.
help-navigate-walk-filter-kind = { $mistakes } keeps the moves that lost points, { $highlights } the moves where a player found the engine's move at a moment that counted, and { $all } keeps both.
# Text of the Class row. $best, $blunder: the names of the best and the worst class.
help-navigate-walk-filter-class = One row per class, from { $best } to { $blunder }. Choosing one walks every move of that class, however few or many, in place of the findings.
# Paragraph: what else the filter chooses.
help-navigate-walk-filter-start = The same filter also chooses the marks drawn under the chart, the findings that Verify Findings reads again and the moves the Moves panel shows in gray. It is never saved: every start of Moriv.AI begins with both players and all kinds.
# Heading of the part about the findings box.
help-navigate-walk-box-heading = The findings box
# Paragraph: the box. $controls: the Move Controls panel.
help-navigate-walk-box = The box between the two finding arrows at the right end of { $controls } shows where you are among the findings: 3/6 when the third of six is on the board, –/6 when the board is not on a finding, and a lone – while the game's findings are not known yet. Drag on the box, or click it and type a number, to jump to that finding.
# Tip: the marks under the chart. $chart: the Chart panel.
help-navigate-walk-strip = Click a mark under the { $chart } to go to that finding; the board lands one move before it, as with the keys.
# The warning: the line you are on.
help-navigate-walk-line = The findings are those of the line you are on: in a variation the commands walk that variation's findings, and back on the game's own moves they walk the game's.

## Autoplay

# The lead, under the page title.
help-navigate-autoplay-lead = Autoplay replays the game by itself, one move at a time, so that you can sit back and watch.
# Step: starting. $key: the key of Autoplay; $button: the Autoplay button; $controls: the Move Controls panel.
help-navigate-autoplay-step-start = Use { $key }, or click { $button } in { $controls }. The first move comes at once.
# Step: how it goes on. $next: the Next Move command.
help-navigate-autoplay-step-steps = It goes on one move at a time along the line you are on, the same line { $next } follows.
# Step: stopping. $key: the key of Autoplay.
help-navigate-autoplay-step-stop = Autoplay ends when you use { $key } again, or when anything else moves the board: another key, a click on the board, the tree or the chart, or an edit that goes to another move, such as playing a stone. An edit that stays on the move shown, such as a mark or a comment, leaves it running.
# Step: the end of the line.
help-navigate-autoplay-step-end = At the last move of the line, it stops by itself.
# Heading of the part about the speed.
help-navigate-autoplay-speed-heading = Its speed
# Paragraph: the speed setting. $setting: the setting's name; $settings: the Settings command's place in the menus.
help-navigate-autoplay-speed = { $setting }, on the Analysis tab of { $settings }, sets how long autoplay rests on each move: from 200 to 5,000 milliseconds, 1,000 at first.
# The tip.
help-navigate-autoplay-tip = Actions that leave the position alone, such as switching a board layer, do not interrupt autoplay.

## Finding a move or comment

# The lead, under the page title.
help-navigate-find-lead = Find looks through the game for words in comments and titles, for a point or for a move number, and steps through the moves that match.
# Step: opening the bar. $key: the key of Find, or its place in the menus; $path: its place in the menus.
help-navigate-find-step-open = { $key } or { $path } opens the find bar in the window's upper right corner, ready for typing.
# Step: typing. $tree: the Tree panel.
help-navigate-find-step-type = As you type, the count beside the box shows the current match and how many moves match, and the { $tree } panel rings each match and dims every other move.
# Step: stepping. $enter: the Enter key; $shift_enter: Shift and Enter.
help-navigate-find-step-enter = { $enter } goes to the first match, then to each next one; { $shift_enter } goes back. The arrows beside the count do the same, and after the last match it starts over.
# Step: closing. $esc: the Esc key.
help-navigate-find-step-close = Press { $esc }, or click × in the bar, to close it.
# Heading of the part about what it finds.
help-navigate-find-what-heading = What it finds
# Term: a coordinate.
help-navigate-find-coordinate = A coordinate
# Text of the A coordinate row.
help-navigate-find-coordinate-text = A point such as D4, or the word pass, finds the moves played there. Type the point in full in the Q16 style (letters without I, rows numbered from the bottom), whichever style the board's edges show.
# Term: a move number.
help-navigate-find-number = A move number
# Text of the A move number row.
help-navigate-find-number-text = 57 finds move 57 on every line that reaches it: the game's own and each variation's.
# Term: any text.
help-navigate-find-text = Any text
# Text of the Any text row.
help-navigate-find-text-text = Text matches anywhere in a move's record: its comment, its title, any other value the file stores and, at the game's start, the players' names and the rest of the game information. Points and numbers are matched this way too, so D4 also finds a comment that mentions D4, and 57 may find a time left of 157. Case does not matter, and part of a word is enough.
# Paragraph: the order of the matches.
help-navigate-find-order = Matches are visited in the order the tree draws them: the game's own moves first, then those of the variations.
# Tip: the bar remembers.
help-navigate-find-reopen = The find bar remembers its last search: Find Next or Find Previous, used while the bar is closed, opens it again with that search filled in.
# The warning: collapsed branches. $tree: the Tree panel.
help-navigate-find-collapsed = Moves inside a branch collapsed in the { $tree } panel are not searched; expand the branch to include them.
