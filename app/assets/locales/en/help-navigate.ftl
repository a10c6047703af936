### Scenes: help
### Help › Moving through a game: stepping through the moves, variations and the tree, jumping
### to the findings, autoplay, and finding a move or a comment.
###
### Placeables: $key is a key already written for your platform and your own key bindings, or
### the menu that holds the command where you have no key for it. A placeable named for a
### command, panel or setting is that name as the screen shows it. All of these arrive already
### styled.

## Autoplay

# The lead, under the page title.
help-navigate-autoplay-lead = Autoplay replays the game by itself, one move at a time, so that you can sit back and watch.
# Step: starting. $key: the key of Autoplay; $button: the Autoplay button; $controls: the Move Controls panel.
help-navigate-autoplay-step-start = Use { $key }, or click { $button } in { $controls }. The first move comes at once.
# Step: how it goes on. $next: the Next Move command.
help-navigate-autoplay-step-steps = It goes on one move at a time along the line you are on, the same line { $next } follows.
# Step: stopping. $key: the key of Autoplay.
help-navigate-autoplay-step-stop = Autoplay ends when you use { $key } again, or when anything else moves the board: another key, a click on the board, the tree or the chart, or an edit.
# Step: the end of the line.
help-navigate-autoplay-step-end = At the last move of the line, it stops by itself.
# Heading of the part about the speed.
help-navigate-autoplay-speed-heading = Its speed
# Paragraph: the speed setting. $setting: the setting's name; $settings: the Settings command's place in the menus.
help-navigate-autoplay-speed = { $setting }, on the Analysis tab of { $settings }, sets how long autoplay rests on each move: from 200 to 5,000 milliseconds, 1,000 at first.
# The tip.
help-navigate-autoplay-tip = Actions that leave the position alone, such as switching a board layer, do not interrupt autoplay.
