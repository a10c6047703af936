### The game tree, the review summary and the move controls.

## Game tree: the names of its nodes (tooltips, and the heading of a node's menu).

panels-tree-name = Game tree
board-tree-node-start = Start of the game
board-tree-node-setup = Stones placed after move { $move }
board-tree-node-hidden = Move { $move } · —
board-tree-node-move = Move { $move } · { $player ->
        [black] B
       *[white] W
    } { $is_pass ->
        [yes] pass
       *[no] { $vertex }
    }
# A node of the tree as the keyboard reaches it, for a screen reader.
board-tree-node-spoken = Move { $move }, { $player ->
        [black] Black
       *[white] White
    } { $is_pass ->
        [yes] passes
       *[no] { $vertex }
    }
# $node: the node as above; $at of $count: its place among the variations at its fork.
board-tree-node-variation = { $node }, variation { $at } of { $count }

## Review summary.

panels-summary-name = Review summary
report-player = { $who ->
        [named] { $player }
        [black] Black
       *[white] White
    }{ $has_rank ->
        [yes] { " " }({ $rank })
       *[no] {""}
    }
report-no-analysis = Nothing of this game has been analyzed yet
# What stands in place of the engine's opinion while it would give a guess or a game
# against the engine away.
report-hidden = Hidden while you guess
report-hidden-play = Hidden while you play
review-summary-accuracy = Accuracy
    .tooltip = How closely the player's moves matched the engine's, from 0 to 100
review-summary-mean-loss = Mean loss
    .tooltip = Points lost per move on average, by the engine's judgement
# The heading, for screen readers, of the summary's first column (what each row measures).
review-summary-column-measure = Measure
review-summary-figure = { NUMBER($value, minimumFractionDigits: 1, maximumFractionDigits: 1) }
review-summary-no-figure = —
review-summary-number = { NUMBER($value, maximumFractionDigits: 0) }
review-summary-walk-at = { $at } of { $total }
review-summary-walk-none = – of { $total }
review-summary-walk-previous = Previous of these moves
review-summary-walk-next = Next of these moves
review-summary-count = { $who ->
        [named] { $player }
        [black] Black
       *[white] White
    }: { $name } moves, { $count }

## Move controls.

panels-move-controls-name = Move controls
board-controls-goto-move = Jump to this move number in the game
board-controls-divider = Move controls divider
board-controls-prev-finding = Previous
board-controls-next-finding = Next
board-controls-finding-none = –/{ $total }
board-controls-finding-at = { $at }/{ $total }
board-controls-finding-box = Drag or type a number to go to that finding
board-controls-no-findings = No finding on this line under the filter
board-controls-finding-pending = –
    .tooltip = Findings appear once the game is analyzed
board-controls-filter = Findings filter
    .tooltip = Which findings the buttons and the box step through
board-controls-shortcut = { $command } ({ $key })

## The findings filter's menu.
