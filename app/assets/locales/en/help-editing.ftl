### Scenes: help
### Help › Editing a game: playing moves, setup stones, marks, drawings, the Move tool,
### counting, editing the tree, comments, game information, and undo and redo.
###
### Placeables: $key is a key already written for your platform and your own key bindings, or
### the menu that holds the command where you have no key for it. A placeable named for a
### command, control, menu or panel is that name as the screen shows it. All of these arrive
### already styled.

## Playing moves

# The lead, under the page title.
help-editing-playing-lead = With the Play tool, a click on the board plays a move for the side to play. A move that differs from the game's own is kept as a variation, so you can try ideas without ever losing the game.
# Heading of how to play a move.
help-editing-playing-how-heading = Play a move
# Step 1. $tool: the Play tool's name; $tools: the Tools panel's name.
help-editing-playing-step-tool = Choose { $tool } in the { $tools } panel. It is the tool you start with, and while Esc is the key of Stop, as it is unless you change it, Esc puts any other tool down and gives you Play back (the Count tool gives back the tool you held before it).
# Step 2.
help-editing-playing-step-go = Go to the position you want to play from.
# Step 3.
help-editing-playing-step-click = Click an empty point. The side to play puts a stone there, the stones it captures come off, and the engine starts reading the new position.
# Heading of how variations are made.
help-editing-playing-variations-heading = How variations are made
# Bullet: a new move.
help-editing-playing-variations-new = A move other than the one the game goes on with starts a new variation, after the variations already there. The game's own moves stay the main line.
# Bullet: the end of a line.
help-editing-playing-variations-end = At the end of a line, the move continues it.
# Bullet: a move the tree already has.
help-editing-playing-variations-existing = Clicking a move the tree already has only goes to it: nothing is added, and the game is not marked as changed.
# Bullet: promoting. $promote: the label of Promote to Main Line.
help-editing-playing-variations-promote = To make your variation the game's own line, use { $promote }.
# Heading of passing.
help-editing-playing-pass-heading = Passing
# Paragraph: passing. $key: the key of Pass, or its menu; $pass: the menu path of Pass.
help-editing-playing-pass = Press { $key } or choose { $pass } to pass for the side to play. A pass goes into the tree as a move does: it follows a pass already there or starts a variation. While a pass is the current move, a notice in the middle of the board says who passed; click it to put it away.
# Heading of illegal moves.
help-editing-playing-illegal-heading = Moves the rules forbid
# Paragraph: illegal moves.
help-editing-playing-illegal = Some moves are refused: suicide where the game's rules forbid it, taking a ko straight back, and, under rules that forbid it such as AGA and Tromp-Taylor, a move that repeats an earlier position. A notice at the lower right gives the reason. A click on a stone does nothing.
# Heading of other ways to add moves.
help-editing-playing-other-heading = Other ways to add moves
# Bullet: the candidates table. $candidates: the Candidates panel's name.
help-editing-playing-other-table = Double-clicking a row of the { $candidates } panel plays that move, whatever tool you hold; one click only shows it on the board.
# Bullet: a candidate's line.
help-editing-playing-other-line = A middle click on a candidate on the board, or Add Variation in its right-click menu, adds the candidate's whole line, one undo step for each move.
# Bullet: pasting. $paste: the label of Paste Branch.
help-editing-playing-other-paste = { $paste } adds moves copied as SGF, from this game or another, as a variation.
# Bullet: free handicap stones.
help-editing-playing-other-handicap = When Black places the handicap stones freely, the Play tool's clicks set them down one at a time, and a click on one already placed takes it back, until all of them are down.
# Tip: going to the move of a stone. $shift: the Shift key.
help-editing-playing-tip-shift = { $shift }-click a stone with the Play tool, or choose Go to Move in the stone's right-click menu, to go to the move that put it there.
# Warning: guess mode. $guess: the menu path of Guess.
help-editing-playing-guess = While { $guess } is on, a click with the Play tool is a guess, not a move: the game stays as it is until the answer is shown.
# Warning: playing the engine. $white, $black: the labels of Play as White and Play as Black.
help-editing-playing-play-as = During { $white } or { $black }, clicks with the Play tool do nothing while it is the engine's turn.

## Setting up a position

# The lead, under the page title.
help-editing-setup-lead = Add Black, Add White and Erase change the stones on the board directly instead of playing moves: to build a problem, copy a joseki from a book or prepare a position for the engine.
# Term text: Add Black.
help-editing-setup-black = Places black stones.
# Term text: Add White.
help-editing-setup-white = Places white stones.
# Term text: Erase.
help-editing-setup-erase = Takes stones off, whatever their color.
# Heading of clicks and drags.
help-editing-setup-use-heading = Clicks and drags
# Bullet: one click.
help-editing-setup-use-click = A click on an empty point adds a stone of the tool's color, a click on a stone of that color takes it off, and a click on a stone of the other color turns it over. The see-through stone under the pointer carries a small plus, so you can tell it from a move's preview; under Erase, the stone a click would take off is crossed out.
# Bullet: a drag.
help-editing-setup-use-drag = Dragging adds a stone on every point the pointer passes. The whole drag undoes as one step, and the engine reads the result once you let go.
# Bullet: a drag that clears.
help-editing-setup-use-clear = A drag that starts on a stone of the tool's color takes stones off along its way instead.
# Bullet: Shift. $shift: the Shift key.
help-editing-setup-use-shift = Hold { $shift } and either stone tool places the other color; the preview stone shows it.
# Heading of where the stones go.
help-editing-setup-where-heading = Where the stones go
# Paragraph: the node that holds setup stones.
help-editing-setup-where = Setup stones are kept on one node, as the SGF properties AB, AW and AE. They change the current node only when it holds no move and has nothing after it, such as a new game's empty board. Otherwise the first stone makes a new node after it, with the same player to move, the board goes to it, and the next stones go there too.
# Warning: setup in the middle of a game.
help-editing-setup-where-caution = Setup stones in the middle of a game never change the moves already recorded: when moves follow, the new node is a variation beside them and the game's line stays as it was.
# Paragraph: the stone buttons. $tools: the Tools panel's name.
help-editing-setup-transforms = The stone buttons at the bottom of the { $tools } panel mirror, turn or swap the colors of the stones inside the drawn regions, as one block that takes the regions along, or of the whole board when none is drawn, as one setup edit and one undo step. Stones inside an exclusion stay where they are. A turned block that would run past the board's edge is pulled back onto the board; one that cannot fit, or that would put stones inside an exclusion, is refused with a notice that says why.

## Marks and labels

# The lead, under the page title.
help-editing-marks-lead = Marks point out stones and points: a triangle, a square, a circle, a cross, or a label of letters or digits. They are saved in the SGF file, and every program that reads SGF shows them.
# Heading of placing and removing marks.
help-editing-marks-place-heading = Placing and removing marks
# Bullet: one click.
help-editing-marks-place-click = Choose a mark in the Tools panel and click a point. Clicking again with the same mark takes it off. A point holds one mark at most: another mark replaces it.
# Bullet: a drag.
help-editing-marks-place-drag = Dragging marks every point the pointer passes. A drag that starts on a point that already has the tool's own mark takes that mark off every point it passes instead, and leaves marks of other kinds alone.
# Bullet: the node of a mark.
help-editing-marks-place-node = Marks belong to the position on the board and show only there. They change no stone and make no new node.
# Paragraph: how marks are drawn.
help-editing-marks-colors = Marks are drawn in white on black stones and in black everywhere else. A label on an empty point sits on a small patch of the board's color, so the lines do not run through it.
# Heading of labels.
help-editing-marks-labels-heading = Labels
# Step 1. $label: the Label tool's name.
help-editing-marks-labels-type = Choose { $label } and type the label in the box under the mark tools: a letter, a number or a short word.
# Step 2.
help-editing-marks-labels-click = Click a point. With the box empty, a notice asks for a text. Otherwise the point gets the first label, from the box's text on, that this position does not use yet, and the box moves on past it: a letter to the next letter, イ to ロ, 가 to 나, a number to the next number; other text stays as it is. On another position the box starts again from the first label not yet used there, unless you typed in it.
# Step 3.
help-editing-marks-labels-remove = A click on a label takes it off, whatever it says, and puts its text back in the box, so the next click puts it back.
# Paragraph: the series. $setting: the place of the Labels setting.
help-editing-marks-labels-sequence = The box starts at A, or at the first label of the series chosen in { $setting }: a, イ, 가 or 1. You can also choose the series by right-clicking the Label tool's button, which takes the tool too. A new series puts its first label in the box, and the button shows it.
# Paragraph: typing a label.
help-editing-marks-labels-keys = While you hold the Label tool, a letter or digit key that runs no command puts its character in the box, in capitals, or in small letters when the Labels setting is a, b, c. Keys that run a command still run it.
# Paragraph: dragging labels.
help-editing-marks-labels-drag = A drag writes the same label on every point it passes and moves the box on once. A drag that starts on a label takes off every label it passes, whatever they say.
# Heading of clearing marks.
help-editing-marks-clear-heading = Clearing marks
# Paragraph: clearing. $clear: the label of Clear Marks; $key: its key, or its menu.
help-editing-marks-clear = { $clear } ({ $key }), also the button after the Label tool, takes every mark and label off the position on the board, in one undo step.

## Drawing on the board

# The lead, under the page title.
help-editing-drawings-lead = The drawing tools put freehand lines, straight lines, arrows, rectangles, shading and text on the board, in any color, to explain a position as you would with pen and paper.
# Term text: Pen.
help-editing-drawings-pen = Drag to draw freehand.
# Term text: Line. $shift: the Shift key.
help-editing-drawings-line = Drag from one end to the other. Hold { $shift } to put both ends on points.
# Term text: Arrow. $shift: the Shift key.
help-editing-drawings-arrow = Drawn like a line, with its head where the drag ends; { $shift } puts both ends on points.
# Term text: Rectangle. $shift: the Shift key.
help-editing-drawings-rect = Drag from one corner to the opposite one; { $shift } puts the corners on points. Drag an edge or a corner of a rectangle to resize it.
# Term text: Shade. $shift: the Shift key.
help-editing-drawings-shade = Drag to color an area under the stones; { $shift } puts its corners on points. Drag inside a shaded area to move it, or its edge or corner to resize it.
# Term text: Text. $shift, $enter: the Shift and Enter keys; $esc: the Esc key.
help-editing-drawings-text = Click where the text goes and type; { $shift } while clicking centers it on the nearest point. { $enter } or a click elsewhere ends the typing and keeps the text; { $esc } throws away what you typed. Click a text to edit it.
# Paragraph: where drawings go.
help-editing-drawings-anywhere = Unlike marks, drawings are not tied to the points: they may lie between them or beyond the board's edge. A shape shows see-through while you drag and is added when you let go, as one undo step; Esc before you let go throws it away.
# Heading of colors.
help-editing-drawings-colors-heading = Colors
# Paragraph: the swatches.
help-editing-drawings-colors = Every drawing tool draws in the color chosen among the swatches under the tools: click one to choose it. While a drawing tool is in hand, the chosen swatch has a ring. Each drawing keeps its own color, and choosing a color while you hold another tool takes up the drawing tool you used last.
# Paragraph: more colors. $pick: the Pick color button; $reset: the Reset Colors… item.
help-editing-drawings-colors-more = Double-click or right-click a swatch to edit, copy or delete it. { $pick }, the button under the swatches, opens a picker for any color, and the colors you drew with last come up as swatches above it. Right-clicking a swatch or that button offers { $reset }, which asks first, then brings back the default swatches and removes the others.
# Heading of removing drawings.
help-editing-drawings-remove-heading = Removing drawings
# Bullet: a click.
help-editing-drawings-remove-click = With any drawing tool but Text, a click takes off the topmost drawing within a quarter of a point of the pointer; a shaded area goes only when no other drawing is under the click.
# Bullet: all drawings. $clear: the label of Clear Drawings; $key: its key, or its menu.
help-editing-drawings-remove-all = { $clear } ({ $key }), also the button after the Text tool, takes every drawing off the position.
# Bullet: texts.
help-editing-drawings-remove-text = With any drawing tool but Text, a click within half a point of a text's middle takes the text off; with the Text tool, click the text and delete all its letters.
# Tip: where drawings belong.
help-editing-drawings-tip-node = Drawings, like marks, belong to the position they were made on and do not show on other moves. They are saved in the file with that position; other programs do not show them.

## Moving stones

# The lead, under the page title.
help-editing-move-lead = The Move tool picks a stone up and puts it down somewhere else: to fix a setup stone on the wrong point or to shift a shape. With a region drawn, it moves all the stones of the region together.
# Step 1. $tool: the Move tool's name; $tools: the Tools panel's name.
help-editing-move-step-tool = Choose { $tool } in the { $tools } panel.
# Step 2.
help-editing-move-step-drag = Press on a stone and drag. It leaves the board, and a see-through stone follows the pointer from point to point.
# Step 3.
help-editing-move-step-drop = Let go over the new point; a stone already there is replaced. Nothing changes before you let go, the move is one undo step, and Esc before you let go cancels it.
# Heading of moving a group.
help-editing-move-group-heading = Moving a group
# Paragraph: a region. $region: the label of Region; $key: its key, or its menu.
help-editing-move-group = To move a shape, first draw a region around it with { $region } ({ $key }), then press inside the region with the Move tool and drag: all its stones and the region go along. Several regions move together, and the group stops at the board's edge and slides along it if you drag on outwards.
# Paragraph: the keys. $turn: the five letters R, H, V, D and I; $delete, $backspace: the Delete and Backspace keys.
help-editing-move-group-keys = While a region is drawn and you hold the Move tool, the keys { $turn } turn, mirror and swap the colors of the region's stones, { $delete } or { $backspace } takes them off, and the copy and cut keys pick them up. When only exclusions are drawn, these keys act on all the stones outside them.
# Paragraph: pasting stones.
help-editing-move-group-paste = With the Move tool in hand, the paste key puts the copied stones down as a block whose corner is the point under the pointer (with the pointer off the board: the first region's corner, or where they were copied from), pulled back onto the board at its edge. The stones inside that rectangle make way, and the region is drawn over the new ones, so you can move them at once.
# Heading of moving text.
help-editing-move-text-heading = Moving text
# Paragraph: texts and the Move tool. $shift: the Shift key.
help-editing-move-text = The Move tool carries texts too: a drag that starts on a text takes the text, not the stone under it, and puts it down wherever you let go, between points if you like. Hold { $shift } as you let go to put it on the nearest point. Other drawings stay where they are.
# Warning: setup stones.
help-editing-move-setup = The Move tool changes the position, not the moves: the stones it moves become setup stones. In a position a move made, the change goes into a new node after that move, as with Add Black, and the recorded moves stay as they were.

## Counting a game

# The lead, under the page title.
help-editing-scoring-lead = The Count tool counts a finished game: the engine marks the stones it thinks are dead, you put the marks right, and the tool adds up territory, then captures or stones, and komi by the game's rules. It can write the result into the game.
# Step 1.
help-editing-scoring-step-end = Go to the final position.
# Step 2. $tool: the Count tool's name; $tools: the Tools panel's name; $esc: the Esc key.
help-editing-scoring-step-tool = Choose { $tool } in the { $tools } panel. The count opens in a window beside the board, level with its top. Choosing { $tool } again, pressing { $esc } or closing the window puts the tool down and gives you back the tool you held before. Each point of territory gets a small square in its owner's color. The window says when the engine is reading the position; then the stones it thinks are dead are marked, and the window says how many groups it marked.
# Step 3.
help-editing-scoring-step-dead = Click a stone to turn every stone of its color inside the area the other color walls off from dead to alive, or back. A Shift-click turns only the stone's own chain. While the pointer rests on a stone, the stones a click would change are outlined.
# Step 4. $set: the Set result button.
help-editing-scoring-step-result = When the count is right, click { $set } to write it into the game's result.
# Heading of the Count window.
help-editing-scoring-box-heading = The Count window
# Term: the window's title.
help-editing-scoring-box-title = The title
# Term text: the title.
help-editing-scoring-box-count = Who is ahead and by how much: Count: B+3.5, or Count: Jigo when the count is even.
# Term text: Count as.
help-editing-scoring-box-rules = These two buttons show how the count comes out under territory or under area counting, as a preview only: the game's rules, named above the table, stay as they are, and choosing the game's own way of counting ends the preview.
# Term: the table.
help-editing-scoring-box-lines = The table
# Term text: the table.
help-editing-scoring-box-lines-text = A column for each side: territory first, then captures (territory counting) or stones on the board (area counting), komi on White's side, a handicap bonus where the rules give one, and the total.
# Term text: Set result. $command: the label of Set Result from Count; $key: its key, or its menu.
help-editing-scoring-box-set = Writes the count into the game's result, the dead stones taken off and counted as the window shows, and makes the position a counted one even when no stone in it is dead. It does what { $command } ({ $key }) does. When the result already says the same, the button shows a tick and does nothing.
# Term text: Guess dead stones. $command: the label of Guess Dead Stones.
help-editing-scoring-box-auto = Marks the chains the engine thinks are dead once more, in place of this position's marks, as { $command } does. It needs an engine search of at least 40 visits on the position.
# Term text: Clear. $command: the label of Clear Dead Stones; $key: its key, or its menu.
help-editing-scoring-box-clear = Takes the count off this position with all its dead marks, as { $command } ({ $key }) does, and the engine does not mark the position again by itself.
# Heading of what the board shows.
help-editing-scoring-board-heading = On the board
# Paragraph: the board while counting.
help-editing-scoring-board = Dead stones are drawn faded and crossed out. A gray cross marks a stone that lies in nobody's territory because the area around it is still open, so the marking does not add up yet. Every empty point of territory has a small square in its owner's color; points that score for nobody, such as neutral points and points in seki, have no mark. While you hold the tool, the board leaves out marks, drawings, regions and the last move's mark.
# Paragraph: the pointer.
help-editing-scoring-hover = Rest the pointer on any point and the bottom of the Count window says what the count makes of it: whose territory it is, for whom a dead stone scores, or why the point scores for nobody, and on a stone what a click would do. Nothing is drawn over the board meanwhile.
# Paragraph: how a count is kept.
help-editing-scoring-saved = A count belongs to the position it was made on and is saved in the file as each side's territory, the other side's dead stones included, as other Go programs write counts. Marking a stone or setting the result makes the position a counted one. The engine marks only positions not counted yet, so a count without dead stones, yours or another program's, is left alone. The engine's marks undo like other edits but do not mark the game as changed. A counted position shows its territory whatever tool you hold.
# Tip: rules and komi. $info: the label of Game Info.
help-editing-scoring-tip-rules = The count uses the game's rules and komi. If they are wrong, put them right in { $info } first.
# Warning: the engine's marks. $dead: the label of Engine's Dead Stones.
help-editing-scoring-auto-caution = The engine's marks are only its reading and can be wrong in a fight that is not settled: check them before you set the result. The { $dead } layer shows the engine's view as crosses without marking anything.

## Editing the tree

# The lead, under the page title.
help-editing-tree-lead = These commands put a game's variations in order and trim them: make a variation the game's own line, delete the lines you do not want, and copy branches from one game to another.
# Paragraph: where the commands are. $tree: the Tree panel's name.
help-editing-tree-where = The commands act on the position on the board and are in the Edit menu or on their keys. Right-click a node in the { $tree } panel for the same edits on that node, and to collapse or expand it.
# Heading of what each one does.
help-editing-tree-what-heading = What each one does
# Term text: Promote to Main Line.
help-editing-tree-promote = The node's line becomes the main line: it takes the first place at every fork (every move with more than one continuation) between it and the start. The old main line stays as a variation.
# Term text: Delete Other Variations.
help-editing-tree-prune = Deletes every other variation at this fork; this one stays, with everything after it.
# Term text: Delete Branch.
help-editing-tree-delete = Deletes the node and every move after it; a board that showed one of them goes to the move before the node. The start of the game cannot be deleted.
# Term text: Cut Branch / Copy Branch.
help-editing-tree-copy = Copy puts the node and all that follows it on the clipboard as SGF text; Cut does the same and then deletes them. Chosen from the Tree's menu, both first go to the node you right-clicked.
# Term text: Paste Branch Here.
help-editing-tree-paste = Adds the clipboard's branch as a new variation of this node, after the ones already there. SGF from another game or another program is taken too; a whole game pasted this way keeps its moves but not its game information.
# Term text: Collapse / Expand.
help-editing-tree-collapse = Collapse tucks variations away behind a + on the node, and Expand brings them back. On the main line it hides the variations that leave the node while the main line goes on; inside a variation it hides everything after the node. Double-clicking a node does the same. A board on a hidden move goes up to the node. The game itself does not change, so collapsing is neither saved nor an undo step.
# Warning: the clipboard keys. $copy: the label of Copy SGF; $key: its key, or its menu.
help-editing-tree-caution-clipboard = The usual copy, cut and paste keys work on the branch from the current node, not on the whole game, except that the paste key opens a whole game (or a link to one) copied from a web page or another program. { $copy } ({ $key }) copies the whole game. When a region is drawn and you hold the Move tool, the same keys work on the stones of the region.
# Tip: undo. $key: the key of Undo, or its menu.
help-editing-tree-tip-undo = Each of these edits is one undo step, so { $key } brings back a branch deleted by mistake.

## Comments and titles

# The lead, under the page title.
help-editing-comments-lead = Every position can have a title and a note of your own, written in the Comment panel. Both are saved in the SGF file, where other programs show them too.
# Step 1.
help-editing-comments-step-go = Go to the position.
# Step 2. $comment: the Comment panel's name.
help-editing-comments-step-title = Type a short title, such as "Turning point", in the top box of the { $comment } panel.
# Step 3.
help-editing-comments-step-note = Type your note in the large box under it.
# Heading of when they are written.
help-editing-comments-saved-heading = When they are written
# Bullet: the note.
help-editing-comments-saved-note = The note goes into the game as you type, and keystrokes in quick succession make one undo step, so a sentence typed without a pause undoes at once.
# Bullet: the title.
help-editing-comments-saved-title = The title is written when you leave its box: with Enter, Tab or Esc, a click elsewhere, or going to another position. An empty title removes it.
# Bullet: leaving the position.
help-editing-comments-saved-move = Going to another position, saving and quitting each first write what the boxes hold, to the position they were typed on.
# Bullet: the dot in the tree.
help-editing-comments-saved-dot = A position with a title or a note has a small blue dot on its node in the Tree.
# Heading of typing and shortcuts.
help-editing-comments-keys-heading = Typing and shortcuts
# Paragraph: the keys while typing. $esc: the Esc key.
help-editing-comments-keys = While a text box has the keyboard, letters, arrows and Space go to the text, and the single-key shortcuts are off. The arrows, Page Up, Page Down, Home, End, Backspace and Delete stay with the text with Ctrl, Cmd or Alt held too, to move or delete by word or line. Other shortcuts with Ctrl, Cmd or Alt, and the function keys, still work. { $esc } leaves the box and does nothing else, so the analysis goes on.
# Heading of finding your notes.
help-editing-comments-find-heading = Finding your notes
# Paragraph: finding. $next, $prev, $find: the labels of Next Comment, Previous Comment and Find.
help-editing-comments-find = { $next } and { $prev } stop only at positions with a note (a title alone does not count), and { $find } searches titles and notes for a word.
# Paragraph: another program's review. $from: the panel's heading over it.
help-editing-comments-review = A comment written by another review program, such as KaTrain, is shown read-only under { $from } in the panel; editing your own note leaves it in place.

## Game info

# The lead, under the page title.
help-editing-info-lead = The game information (the players, their ranks, the result, the date, the event, komi and rules) is kept at the head of the game record, where every program that opens the file reads it.
# Step 1. $info: the menu path of Game Info; $key: its key, or its menu.
help-editing-info-step-open = Choose { $info } ({ $key }). The Game Info window opens.
# Step 2.
help-editing-info-step-edit = Change the fields you want.
# Step 3. $apply, $revert: the window's Apply and Revert buttons.
help-editing-info-step-apply = { $apply } writes the changed fields into the game; { $revert } throws the changes away.
# Heading of the fields.
help-editing-info-fields-heading = The fields
# Term text: the players.
help-editing-info-players = The players' names.
# Term text: the ranks.
help-editing-info-ranks = Their ranks, as text: 3k, 1d, 9p.
# Term text: the result.
help-editing-info-result = The result as SGF writes it: B+3.5, W+R (a win by resignation), B+T (a win on time), 0 (a draw).
# Term text: date, event, place and name.
help-editing-info-event = When, where and in what event the game was played, and its name. Any text.
# Term text: komi.
help-editing-info-komi = Drag the value or click it and type. A drag moves it by whole points and keeps the half point (6.5, 7.5), or whole numbers under New Zealand and Ing rules; a number you type is kept as typed. Komi stays between −150 and 150.
# Term text: rules.
help-editing-info-rules = Choose among Japanese, Chinese, Korean, AGA, Tromp-Taylor, New Zealand, Stone scoring and Ing. A game recorded under other rules keeps them until you choose one of these. The rules decide how the Count tool counts and which rules the engine plays by.
# Heading of applying.
help-editing-info-apply-heading = Applying
# Bullet: what Apply writes.
help-editing-info-apply-undo = Apply writes only the fields that changed, as one undo step, and leaves the board where it is. A field you emptied is removed from the game.
# Bullet: the analysis.
help-editing-info-apply-analysis = A new komi or rule set applies to the analysis from then on.
# Bullet: the draft.
help-editing-info-apply-draft = Nothing is written until Apply, or until you save, quit or open another game, which each apply what you typed first. When the game changes meanwhile (an undo or another edit), the fields follow it unless you have typed in them.
# Bullet: the panel. $panel: the Game Info panel's name.
help-editing-info-apply-panel = The same editor is also a panel, { $panel }, which you can give an area of its own; the window and the panel share one set of changes not yet applied.
# Paragraph: other properties. $properties: the SGF Properties panel's name.
help-editing-info-other = The board size and the handicap cannot be changed here. The game's other properties, such as its game comment, are edited in the { $properties } panel at the game's first position.
# Tip: the result from a count. $set: the label of Set Result from Count.
help-editing-info-tip-result = { $set } in the Game menu writes the Count tool's count into the result.

## Undo and redo

# The lead, under the page title.
help-editing-undo-lead = Every edit of the game can be undone. Moves, setup stones, marks, drawings, the stones marked in a count, comments, tree edits and game information all undo alike, whichever panel made them.
# Heading of how undo works.
help-editing-undo-steps-heading = How it works
# Bullet: what undo shows.
help-editing-undo-steps-view = Undo reverses the latest change and goes to the position where it happened, so you see what came back. Redo makes the change again.
# Bullet: drags.
help-editing-undo-steps-drag = One drag is one step, however many points it passed: a line of setup stones, a trail of marks, a moved group. Pressing Esc during a drag ends it: a drag that acts when you let go has no effect, and one that acts as you go stops where it had got to.
# Bullet: typing.
help-editing-undo-steps-typing = Typing a note is one step per burst: keystrokes less than half a second apart join.
# Bullet: the layout.
help-editing-undo-steps-layout = Changes to the layout are steps too, in turn with the game's: splitting, moving, joining, swapping, resizing or closing areas, changing an area's panel, opening or closing panel windows, resetting the layout. Maximizing an area, Focus Mode and a panel's own options, such as a board's layers, are not steps.
# Bullet: a new change.
help-editing-undo-steps-new = A new change after an undo clears what could have been redone.
# Bullet: the limits.
help-editing-undo-steps-limit = The last 1000 changes to the game and the last 100 changes to the layout are kept.
# Heading of what is not a change.
help-editing-undo-not-heading = What is not a change
# Bullet: moving through the game.
help-editing-undo-not-navigation = Going to another position is not an edit, so undo never retraces the positions you visited; clicking a move the tree already has only goes to it.
# Bullet: collapsing.
help-editing-undo-not-collapse = Collapsing a branch in the Tree is not a change either.
# Bullet: regions.
help-editing-undo-not-regions = Analysis regions undo like changes, but they are not saved in the file, so they neither mark the game as changed nor move the view.
# Warning: opening another game.
help-editing-undo-caution-open = Opening, pasting or downloading another game starts a fresh history: undo cannot bring back the previous game.
# Tip: unsaved changes. $key: the key of Save.
help-editing-undo-tip-unsaved = A dot after the game's name (in the menu bar, or on macOS in the window's title) means unsaved changes; { $key } saves them.
