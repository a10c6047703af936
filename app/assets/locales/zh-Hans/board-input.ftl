### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

board-notice-label-empty = 请先在工具栏中输入标签文字

board-access-name = 棋盘
board-access-value = { $columns }×{ $rows } 棋盘，第 { $move } 手

review-guess-outcome = 你的猜测 { $guess_pass ->
        [yes] 停一手
       *[no] { $guess }
    }：{ $loss }（{ $class ->
        [blunder] 大恶手
        [mistake] 恶手
        [inaccuracy] 疑问手
        [slight] 缓手
        [good] 好手
        [best] 最佳
        [extra] 等级 { $n }
       *[custom] { $name }
    }）{ $played ->
        [yes] ；实战 { $game_pass ->
            [yes] 停一手
           *[no] { $game_move }
        }：{ $game_loss }
       *[no] {""}
    }；最佳 { $best_pass ->
        [yes] 停一手
       *[no] { $best }
    }

review-quiz-tally = 猜测 { $guesses } 次，最佳 { $best } 次，平均 { $mean }
review-quiz-empty = 猜棋模式：还没有猜测
