### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

# @source ea9a02f90bf4
# @by machine
board-notice-label-empty = 請先在工具列輸入標籤文字

# @source edaab64f8ae3
# @by machine
board-notice-exclusion-covers-all = 這樣排除後就沒有可分析的地方了

# @source 4177a0572659
# @by machine
board-access-name = 棋盤
# @source 259157ff6f71
# @by machine
board-access-value = { $columns }×{ $rows } 棋盤，第 { $move } 手

# @source 470b714948f8
# @by machine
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

# @source fd0071ccfcd0
# @by machine
review-quiz-tally = 猜測 { $guesses } 次，最佳手 { $best } 次，平均 { $mean }
# @source 96354823317f
# @by machine
review-quiz-empty = 猜棋模式：尚未猜測

# @source dfa6dc37066a
# @by machine
review-guess-prompt = 猜棋模式 — 點擊你會下的位置
# @source fa00278e074d
# @by machine
review-guess-thinking = 思考中…
