### Scenes: help
### Help › Files and servers: opening a game, the file browser, games from a server, saving,
### copy and paste, and other programs' records and analysis.
###
### Placeables: a name of a command, control, window or setting arrives already styled as a
### label, exactly as the window shows it; none of these texts holds a key chord.

## Opening a game

# The lead, under the page title.
help-files-opening-lead = Moriv.AI opens SGF files and imports records in the GIB, NGF and UGF formats. A game can come from a file, from a file dropped on the window, from the clipboard or from a Go server.
# Heading of the list of ways in.
help-files-opening-ways-heading = Ways to open a game
# Text of the New… row.
help-files-opening-new-text = Starts an empty game. Its window asks for the players, the rules, the board size, the handicap, the komi and the time; the komi and the placement of handicap stones follow the rules you choose.
# Text of the Open… row.
help-files-opening-open-text = Opens a record from your disk through Moriv.AI's own file browser.
# Text of the Open Recent row. $count: how many games the list keeps; $clear: the submenu's clearing row.
help-files-opening-recent-text = Lists the last { $count } games you opened or saved, the newest first. A game whose file is gone is grayed out. { $clear } empties the list.
# Term: dropping a file on the window.
help-files-opening-drop = Drop a file
# Text of the Drop a file row.
help-files-opening-drop-text = Drag a record onto the window. While you drag, the window shows whether it can open the file. If you drop several files, only the first opens, and a notice says how many were left out.
# Text of the Paste SGF row.
help-files-opening-paste-text = Opens the record on the clipboard: text in SGF, GIB, NGF or UGF. A link to a game is downloaded, as Open from URL does.
# Text of the Open from Server… row.
help-files-opening-server-text = Lists the games of players you add on Kelvara, FoxWQ, Tencent, KGS or Yike, and opens the one you choose.
# Text of the Open from URL… row.
help-files-opening-url-text = Downloads the record a link points to. Links to games, reviews and demo boards on Kelvara, to games on Dragon Go Server, and to files and gists on GitHub all work. A link on the clipboard is already in the field when the window opens.
# Term: records opened by the operating system.
help-files-opening-system = From your system
# Text of the From your system row.
help-files-opening-system-text = A file or link named when Moriv.AI starts opens at once. While Moriv.AI runs, a record you open from your file manager opens in the running window, which comes to the front. You can tell Windows, macOS or Linux to open SGF, GIB, NGF and UGF files with Moriv.AI.
# Term: pictures of records in the file manager.
help-files-opening-thumbnails = Thumbnails in your file manager
# Text of the thumbnails row.
help-files-opening-thumbnails-text = Once Moriv.AI is installed, Windows Explorer and the Linux file managers that show thumbnails draw each record's final position as its picture.
# Heading of what happens when a record opens.
help-files-opening-what-heading = What happens when a game opens
# Bullet: where the view lands.
help-files-opening-what-last = The board shows the last move of the main line.
# Bullet: saved analysis.
help-files-opening-what-analysis = Analysis saved in the file shows at once, whether Moriv.AI, KaTrain, Lizzie or Sabaki saved it.
# Bullet: a file with several games.
help-files-opening-what-several = A file that holds several games opens the first one with a notice; Save then asks for a new file, so the other games are never lost.
# Bullet: what is reset.
help-files-opening-what-reset = The undo history, collapsed branches, the find bar, the analysis mode, guess mode and the analysis regions start afresh, and the tool goes back to Play.
# Bullet: damaged files.
help-files-opening-what-problems = A file that loads with problems opens with a warning. A file that cannot be read leaves the game on screen as it was, and the notice says why.
# Heading of the replace question.
help-files-opening-replace-heading = Replacing a game with unsaved edits
# Paragraph. $title: the question window's title, with its question mark.
help-files-opening-replace = Moriv.AI holds one game at a time. When the game on screen has edits you have not saved, opening another first asks { $title } It names the incoming game and its number of moves.
# Text of the Save first button.
help-files-opening-replace-save-text = Saves the game on screen, asking for a name if it has none, then opens the new one.
# Text of the Replace button.
help-files-opening-replace-yes-text = Drops the unsaved edits and opens the new game.
# Text of the Cancel button.
help-files-opening-replace-no-text = Keeps the game on screen as it is; the new game is not opened.
# Tip.
help-files-opening-tip = Analysis found since the last save does not count as an unsaved edit: it never stops you from replacing the game or quitting.
# Heading of the command table; the Saving and Copy and paste pages use it too.
help-files-opening-commands-heading = Commands

## The file browser

# The lead. $open: the Open… command.
help-files-browser-lead = { $open } opens Moriv.AI's own file browser. It reads each game while you browse, so the players, the result, the date and the final position show before you open it.
# Paragraph. $all: the format menu's last entry.
help-files-browser-what = The browser lists folders and the records Moriv.AI opens: SGF, GIB, NGF, UGF and UGI files. Other files show only after you choose { $all } in the format menu.
# Heading of the browser's parts.
help-files-browser-parts-heading = The parts of the browser
# The example's labels of the four parts; also the terms of their rows.
help-files-browser-part-bar = Top bar
help-files-browser-part-places = Places
help-files-browser-part-list = The list
help-files-browser-part-details = Details
# Paragraph. $bar: the name of the top bar.
help-files-browser-bar = The { $bar } holds these controls, from left to right:
# Text of the Back / Forward row.
help-files-browser-back-text = Go back to the folder you were in before, and forward again.
# Text of the Up row.
help-files-browser-up-text = Goes to the folder that holds this one.
# Term: the folder path box.
help-files-browser-path = Path
# Text of the Refresh row.
help-files-browser-refresh-text = Reads the folder again.
# Text of the Path row.
help-files-browser-path-text = The folder shown. Type or paste another folder's path and press Enter to go there.
# Text of the Search row.
help-files-browser-search-text = Keeps only the entries whose name, or whose players' names, hold every word you type.
# Text of the List / Thumbnails row. $list, $thumbnails: the two views.
help-files-browser-view-text = { $list } shows a table of the games with their players, result and date; { $thumbnails } shows each game's final position.
# Text of the format filter row.
help-files-browser-filter-text = Shows only the records of one format. The arrow beside it opens the list of formats.
# Text of the browser settings row.
help-files-browser-settings-text = Shows hidden files, and sets the size of the thumbnails.
# Text of the Places row. $count: how many recent folders it keeps; $recent, $system, $drives: its three headings.
help-files-browser-places-text = { $recent }: the last { $count } folders a game was opened or saved in. { $system }: your home folder and its usual folders. { $drives }: the disks and other volumes. Click a heading to fold its section.
# Text of the list row.
help-files-browser-list-text = Click a column's heading to sort by it, and again to turn the order.
# Second sentence of the list row. $unreadable, $too_large: the list's two notes; $size: the largest file read.
help-files-browser-list-problem-text = A file that cannot be read as a game shows { $unreadable }; a file larger than { $size } is not read and shows { $too_large }.
# Text of the Details row.
help-files-browser-details-text = The strip under the list tells more about the selected file.
# Text of the Open / Cancel row.
help-files-browser-buttons-text = Open opens the selected game; Cancel closes the browser and leaves the game on screen as it was.
# Heading of the keys.
help-files-browser-keys-heading = Keys in the browser
# Text of the Up / Down row.
help-files-browser-key-updown-text = Selects the entry above or below.
# Text of the Left / Right row. $thumbnails: the view's button.
help-files-browser-key-leftright-text = In the { $thumbnails } view, selects the game before or after in the grid.
# Text of the Home / End row.
help-files-browser-key-home-text = Selects the first or the last entry.
# Text of the PgUp / PgDn row.
help-files-browser-key-page-text = Moves the selection a page up or down.
# Term: typing a name.
help-files-browser-key-type = Type a name
# Text of that row.
help-files-browser-key-type-text = Selects the first entry whose name starts with what you type. After a pause of more than a second, typing starts a new name.
# Text of the path key's row.
help-files-browser-key-path-text = Puts the keyboard in the path box.
# Text of the Enter row.
help-files-browser-key-enter-text = Opens the selected folder or game.
# Text of the Backspace row.
help-files-browser-key-backspace-text = Goes to the folder that holds this one.
# Text of the Alt+Left / Alt+Right row.
help-files-browser-key-alt-text = Goes back or forward, as the top bar's arrows do.
# Text of the Esc row.
help-files-browser-key-esc-text = Empties the search when it has the keyboard; otherwise closes the browser.
# Heading of where the browser opens.
help-files-browser-where-heading = Where it opens
# Paragraph.
help-files-browser-where = The browser opens in the folder of the game on screen. For a new game it opens in the folder Moriv.AI was started in from a terminal, until a game is opened or saved; after that in the last folder a game was opened or saved in, or else in your home folder.
# Tip. $recent: the File menu's submenu.
help-files-browser-tip = { $recent } in the File menu opens a game you had lately without the browser.

## Games from a server

# The lead. $server: the Open from Server… command.
help-files-servers-lead = { $server } lists the games of the players you choose on Kelvara, FoxWQ, Tencent, KGS or Yike, the newest first, and opens any of them.
# Heading of adding a player.
help-files-servers-add-heading = Adding a player
# Step. $server: the Open from Server… command.
help-files-servers-step-open = Choose { $server } in the File menu.
# Step. $add: the button under the list of players.
help-files-servers-step-add = Click { $add } under the list on the left.
# Step. $server_label: the form's server picker.
help-files-servers-step-name = Choose the { $server_label } and type the player's name, or their number on Yike.
# Step. $look_up: the form's search button.
help-files-servers-step-look = Click { $look_up }, or press Enter. On Kelvara the search runs by itself while you type.
# Step. $add: the form's button.
help-files-servers-step-pick = Pick the player in the answers and click { $add }.
# Heading of what each server looks up.
help-files-servers-lookup-heading = What each server looks up
# Text of the Username row.
help-files-servers-lookup-search-text = Kelvara takes part of a name and lists the players who match.
# Text of the Username (exact) row.
help-files-servers-lookup-exact-text = FoxWQ, Tencent and KGS take the whole name, spelled exactly as the server spells it. A FoxWQ player who hides their records cannot be added.
# Text of the User ID row.
help-files-servers-lookup-id-text = Yike takes the number of the player's account.
# Text of the KGS account row. $sign_in: the button beside the login fields.
help-files-servers-kgs-text = KGS shows game lists only to a signed-in user, so the form asks for a KGS account and password. One login serves every KGS player you add. When KGS asks again, or refuses the password, the same fields appear under the games with { $sign_in }. The password is kept in your system's password store, never in the settings file; without a store it lasts until Moriv.AI closes.
# Heading of the games.
help-files-servers-games-heading = The games
# Paragraph.
help-files-servers-games = Select a player to see their games. Scroll to the end of the table to load older ones. The window opens on the player you picked last.
# Text of the Date row.
help-files-servers-col-date-text = The day the game ended, in UTC; empty while the game is still being played.
# Text of the Black / White row.
help-files-servers-col-players-text = The players with their ranks; the player you added is in bold.
# Text of the Result row.
help-files-servers-col-result-text = The result as the server records it.
# Text of the Size / H / Komi row.
help-files-servers-col-rules-text = The board size, the handicap (empty when there is none) and the komi.
# Heading of keeping up to date.
help-files-servers-refresh-heading = Keeping up to date
# Paragraph. $minutes: how old a list may be before it is checked; $label: a sample of the count of new games; $retry: the button beside a failure.
help-files-servers-refresh = Each time the window opens, it asks the servers for new games of every player whose games were not fetched in the last { $minutes } minutes. A player with new games shows a count such as { $label }. A spinner shows while a check runs; if it fails, a warning sign gives the reason, with { $retry }.
# Text of the Refresh item.
help-files-servers-refresh-item-text = Asks the server for the player's new games now.
# Text of the Remove item.
help-files-servers-remove-item-text = Forgets the player, with their games and the records downloaded for them.
# Heading of opening a game.
help-files-servers-opening-heading = Opening a game
# Paragraph. $open, $close: the buttons under the games; $retry: the button beside a failure.
help-files-servers-opening = { $open }, Enter or a double-click opens the game, and the window closes; { $close } closes it without opening one. A game is downloaded once and kept on your computer. A download that fails shows why, with { $retry }. The opened game is not a file yet: the menu bar shows it as imported, and the first Save asks where to put it, suggesting a name from the players and the server.
# Warning.
help-files-servers-caution = Opening a game replaces the game on screen. If that game has unsaved edits, Moriv.AI asks first.

## Saving

# The lead, under the page title.
help-files-saving-lead = Saving writes the game and everything the engine found about it into one SGF file, so the review is still there when you open the file again.
# Paragraph before the example.
help-files-saving-what = Other programs read the file as an ordinary SGF game. The analysis travels in properties of its own, which they skip.
# Heading of the three save commands.
help-files-saving-commands-heading = Save, Save As and Save Without Analysis
# Text of the Save row.
help-files-saving-save-text = Writes to the game's own file. A new, imported, server or pasted game has no file yet, so Save asks where to put it.
# Text of the Save As… row.
help-files-saving-save-as-text = Asks for a new name; from then on the game is that file. It suggests the game's own file name, or for a game without one the players' names, with the server for a server game and with the game's date otherwise.
# Text of the Save Without Analysis… row.
help-files-saving-without-text = Writes a copy with no analysis at all, neither Moriv.AI's nor any other program's. The game keeps its own file, and stays unsaved if it was.
# Heading of what a save writes.
help-files-saving-writes-heading = What a save writes
# Term: the game itself.
help-files-saving-tree = The game
# Text of The game row.
help-files-saving-tree-text = Every move, variation, comment, mark, drawing and game detail, each property where it was.
# Text of the MVA row.
help-files-saving-mva-text = Moriv.AI's analysis of each analyzed move: the score, the win rate, the candidate moves and the lines explored in the Darodavuz panels, and, with the maps setting on, the ownership and policy maps. It is compressed, so it reads as a long run of letters.
# Text of the SBKV, SBKS row.
help-files-saving-sbkv-text = The win rate and score of each analyzed position in the form Sabaki uses, so that Sabaki and other tools can draw them.
# Text of the MVN row.
help-files-saving-mvn-text = On the first node: the models the analysis came from, so that a later run can tell when it uses another model.
# Text of the AP, CA row.
help-files-saving-root-text = On the first node: the program that wrote the file and its text encoding, UTF-8, as in any SGF file.
# Term: analysis other programs saved.
help-files-saving-foreign = Other programs' analysis
# Text of that row.
help-files-saving-foreign-text = Analysis saved by KaTrain, Lizzie or Sabaki is written back exactly as it was read.
# Paragraph on comments.
help-files-saving-no-comments = Moriv.AI writes no commentary of its own into the game's comments.
# Heading of how a save is made safe.
help-files-saving-safe-heading = A save you can count on
# Paragraph.
help-files-saving-safe = The whole file is written beside the old one and then put in its place, so a crash or a full disk never leaves half a file. The writing runs in the background while you go on.
# Paragraph. $again: the notice's button for saving once more; $save_as: the failed save's button.
help-files-saving-notices = A save that goes well shows no notice: the dot after the game's name and the asterisk in the window's title go away. If you edited the game, or new analysis arrived, while the file was being written, a notice says so and offers { $again }. A save that fails says why and offers { $save_as }.
# Heading of unsaved edits and quitting.
help-files-saving-quit-heading = Unsaved edits and quitting
# Paragraph on the unsaved marker.
help-files-saving-dot = While the game has unsaved edits, its name at the right end of the menu bar ends with a dot and the window's title starts with an asterisk. On macOS the name is in the title bar, and the close button shows a dot.
# Paragraph. $title: the quit question's title.
help-files-saving-quit = Quitting, or closing the window, with unsaved edits opens { $title }, which asks what to do:
# Text of the Save and quit button.
help-files-saving-quit-save-text = Stops the engine and saves, asking for a name if the game has none. Moriv.AI quits once the file is written; if the save fails, the question comes back.
# Text of the Discard and quit button.
help-files-saving-quit-discard-text = Quits without saving.
# Text of the Cancel button.
help-files-saving-quit-cancel-text = Stays in Moriv.AI.
# Heading of the recovery copy.
help-files-saving-recovery-heading = If Moriv.AI closes unexpectedly
# Paragraph. $title: the restore window's title; $restore, $discard: its buttons.
help-files-saving-recovery = While the game has unsaved edits or analysis, Moriv.AI keeps a copy of it, analysis and all, in its data folder, and brings the copy up to date a minute after each change. Quitting deletes the copy, whatever you answer about unsaved changes. After a crash or a power cut, the next start asks { $title } Choose { $restore } to open the copy as a game with unsaved edits under its old name, so that Save writes it back where it was, or { $discard } to delete the copy; Esc answers neither, and the next start asks again.
# Tip. $setting: the Analysis tab's maps checkbox.
help-files-saving-tip = The ownership and policy maps make up most of a file's size. To make files smaller, turn off { $setting } under Settings › Analysis.

## Copy and paste

# The lead, under the page title.
help-files-clipboard-lead = Copy a game, or one branch of it, as SGF text to paste into another program or a message, and paste games and branches back in.
# Paragraph on the two pairs of commands.
help-files-clipboard-two = There are two pairs of commands. The pair for the whole game is in the File menu; the pair for one branch is in the Edit menu and in the tree's right-click menu.
# Heading of the whole-game commands.
help-files-clipboard-game-heading = A whole game
# Text of the Copy SGF row.
help-files-clipboard-copy-sgf-text = Copies the whole game, with its analysis, as SGF text: the same text a save writes.
# Text of the Paste SGF row.
help-files-clipboard-paste-sgf-text = Opens the game on the clipboard in place of the one on screen.
# Heading of the branch commands.
help-files-clipboard-branch-heading = One branch
# Text of the Copy Branch row.
help-files-clipboard-copy-branch-text = Copies the branch that starts at the current position, as the moves of a game. The analysis stays behind.
# Text of the Cut Branch row.
help-files-clipboard-cut-branch-text = Copies the branch from the current position and then removes it from the tree.
# Text of the Paste Branch row.
help-files-clipboard-paste-branch-text = Chosen from a menu, adds the branch on the clipboard as a variation at the current position. Pressed as its key, it opens a whole game copied from somewhere else, as Paste SGF does.
# Heading of pasting a game.
help-files-clipboard-paste-heading = Pasting a game
# Bullet. $title: the replace question's window title.
help-files-clipboard-paste-ask = Moriv.AI asks { $title } before a pasted game takes the place of one with unsaved edits, and whenever the pasted text did not read cleanly.
# Bullet.
help-files-clipboard-paste-import = A pasted game has no file until its first Save, which asks for a name. The file of the game it replaced stays as it was.
# Tip.
help-files-clipboard-tip = In a text box, such as a comment, the paste keys paste text into the box, not a game.

## Other formats and programs

# The lead, under the page title.
help-files-formats-lead = Besides SGF, Moriv.AI imports the records of other Go servers, and it reads the analysis that KaTrain, Lizzie and Sabaki save in their SGF files.
# Heading of the other record formats.
help-files-formats-import-heading = Other record formats
# Text of the GIB row.
help-files-formats-gib-text = Records of Tygem and FoxWQ.
# Text of the NGF row.
help-files-formats-ngf-text = Records of WBaduk.
# Text of the UGF, UGI row.
help-files-formats-ugf-text = Records of Pandanet, with their review comments.
# Paragraph. $properties: the name of the SGF Properties panel.
help-files-formats-import = An imported record becomes an SGF game, built from its header's details and then its moves. Nothing is written until you save, and the first save asks for an SGF file name. Until then the menu bar shows the game as imported, and the { $properties } panel shows the record's own header as it was read.
# Heading of other programs' analysis.
help-files-formats-analysis-heading = Other programs' analysis
# Paragraph.
help-files-formats-analysis = When such a file opens, its analysis shows on the board and in the chart at once, before the engine has looked at anything. What each program saves differs:
# Bullet: the engine's own analysis.
help-files-formats-analysis-deeper = The engine still analyzes the game. Where its own search of a position goes at least as deep, its result takes the place of the one read from the file.
# Bullet: saving.
help-files-formats-analysis-save = A save writes the other program's analysis back exactly as it was read, beside Moriv.AI's own.
# Bullet: Sabaki.
help-files-formats-analysis-sabaki = Sabaki saves only the win rate and the score, so its positions show no candidate moves until the engine has looked at them.
# Paragraph. $setting: the Analysis tab's maps checkbox.
help-files-formats-maps-note = Moriv.AI's own files also hold the ownership and policy maps, while { $setting } is on.
# Heading of analysis from another model.
help-files-formats-network-heading = Analysis from another model
# Paragraph. $recompute: the notice's button.
help-files-formats-network = A saved file names the models its analysis came from. If the engine now runs another model, a notice says so when the file opens. { $recompute } analyzes the game again with the current model; dismissing the notice keeps the saved analysis.
# Tip. $without: the Save Without Analysis command.
help-files-formats-tip = { $without } leaves out every program's analysis, not only Moriv.AI's.
