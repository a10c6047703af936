### Scenes: help
### Help › Panels: the captions and labels of the live Board, Graph, Tools and Engine Stats
### examples, shown under and beside each figure and searched with the pages.

## The Engine Stats panel

# Caption under the live Engine Stats grid.
help-panels-engine-stats-live-caption = The real Engine Stats grid on an engine made up for the example: a new sample comes in four times a second, so the rates move and their lines fill from the right. No engine is asked.

## The Tools panel

# Caption under the live tool shelf.
help-panels-tools-live-caption = The real shelf: click a tool to take it up here. Buttons that act at once, such as the flips and the Clear commands, only say what they would do. Your own tool and colors are not touched.
# Small label over the name of the tool in hand.
help-panels-tools-in-hand = In hand

## The Darodavuz graph

# Caption under the live graph beside its board.
help-panels-graph-figure = The graph of the engine's lines after move 14. Rest the pointer on a disc to see its line on the board, the first five moves ringed in the graph's colors; right-click for the four arrangements and the graph's settings.
