### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

board-notice-label-empty = 請先在工具列輸入標籤文字

board-access-name = 棋盤
board-access-value = { $columns }×{ $rows } 棋盤，第 { $move } 手

review-guess-outcome = 你的猜測 { $guess_pass ->
        [yes] 虛手
       *[no] { $guess }
    }：{ $loss }（{ $class ->
        [blunder] 大惡手
        [mistake] 惡手
        [inaccuracy] 疑問手
        [slight] 緩手
        [good] 好手
        [best] 最佳手
        [extra] 等級 { $n }
       *[custom] { $name }
    }）{ $played ->
        [yes] ；實戰 { $game_pass ->
            [yes] 虛手
           *[no] { $game_move }
        }：{ $game_loss }
       *[no] {""}
    }；最佳 { $best_pass ->
        [yes] 虛手
       *[no] { $best }
    }

review-quiz-tally = 猜測 { $guesses } 次，最佳手 { $best } 次，平均 { $mean }
review-quiz-empty = 猜棋模式：尚未猜測
