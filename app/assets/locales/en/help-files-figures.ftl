### Scenes: help
### Help › Files: the captions and labels of the chapter's examples, shown under and inside
### each figure and searched with the pages.
###
### Placeables: $add and $look_up are the names of buttons of the Open from Server window;
### $with and $without are file sizes written for your language.

## Opening a game

# The file name of the sample game in the figures: a file name, keep it short.
help-files-sample-file = aoi-ren.sgf
# Caption of the step that drops a file on the window.
help-files-open-anim-drop = Drop a game file on the window to open it.
# Caption of the step that opens a file through the File menu. $key: the Open command's key, or its menu path.
help-files-open-anim-menu = { $key } shows the file browser: a double click on a game opens it.
# Caption of the step that pastes a game. $key: the Paste SGF command's key, or its menu path.
help-files-open-anim-paste = Copy a game's SGF text in another program, then paste it here with { $key }.
# Caption of the step that opens a game from a server. $server: the command's menu path.
help-files-open-anim-server = { $server } opens the games of players you follow on Go servers.
# Caption of the step that asks before unsaved edits are replaced.
help-files-open-anim-replace = When the game on screen has edits you have not saved, Moriv.AI asks before it replaces it.
# Caption of the step where the game has opened.
help-files-open-anim-lands = The game opens at its last move, and its analysis begins at once.

## The file browser

# The name of the sample folder of games the browser figure shows.
help-files-browser-sample-folder = Go games

## Open from Server

# The sample player whose games the figure lists. A name, kept as it is in every language.
help-files-servers-sample-player = Aoi
# Caption of the step that clicks the button under the list of players.
help-files-servers-anim-add = { $add } under the list on the left starts a new player.
# Caption of the step that picks the server.
help-files-servers-anim-server = Pick the server the player plays on.
# Caption of the step that types the name.
help-files-servers-anim-name = Type the player's name and click { $look_up }.
# Caption of the step that picks the player in the answers.
help-files-servers-anim-pick = Pick the player in the answers; their latest games show under it. { $add } puts them in the list.
# Caption of the step that shows the player's games.
help-files-servers-anim-list = The player's games are listed, the newest first; a dot marks the games that are new since you last looked.
# Caption of the step that opens a game.
help-files-servers-anim-open = A double click on a game opens it.

## What a save writes

# Legend of the colour of the game's own properties in the saved text.
help-files-save-legend-game = The game
# Legend of the colour of the analysis properties in the saved text.
help-files-save-legend-analysis = The analysis
# Caption under the saved text. $moves: the sample game's moves; $with, $without: file sizes with and without the ownership and policy maps.
help-files-save-sizes = The sample game of { $moves } moves saves as { $with } with the ownership and policy maps, { $without } without them.

## What the copy commands take

# Hint beside the two copy commands, over the game's tree.
help-files-clip-hint = Choose a command, then click a move in the tree.
# What Copy SGF takes. $count: the number of positions.
help-files-clip-game = { $count ->
    [one] The whole game, { $count } position, with its analysis:
   *[other] The whole game, { $count } positions, with its analysis:
}
# What Copy Branch takes. $count: the number of positions.
help-files-clip-branch = { $count ->
    [one] The clicked move alone, { $count } position, without analysis:
   *[other] The clicked move and all that follows it, { $count } positions, without analysis:
}

## What other programs store

# Heading of the column of the SGF properties a program keeps its analysis in.
help-files-formats-col-props = Properties
# Heading of the column: the program saves the score and the win rate.
help-files-formats-col-score = Score, win rate
# Heading of the column: the program saves the candidate moves.
help-files-formats-col-candidates = Candidates
# Heading of the column: the program saves who owns each point.
help-files-formats-col-territory = Territory
# Heading of the column: the program saves the engine's first feel for each move.
help-files-formats-col-policy = Policy
