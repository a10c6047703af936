### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

# @source ea9a02f90bf4
# @by machine
board-notice-label-empty = 请先在工具栏中输入标签文字

# @source edaab64f8ae3
# @by machine
board-notice-exclusion-covers-all = 这样排除后就没有可分析的地方了

# @source 4177a0572659
# @by machine
board-access-name = 棋盘
# @source 259157ff6f71
# @by machine
board-access-value = { $columns }×{ $rows } 棋盘，第 { $move } 手

# @source 470b714948f8
# @by machine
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

# @source fd0071ccfcd0
# @by machine
review-quiz-tally = 猜测 { $guesses } 次，最佳 { $best } 次，平均 { $mean }
# @source 96354823317f
# @by machine
review-quiz-empty = 猜棋模式：还没有猜测

# @source dfa6dc37066a
# @by machine
review-guess-prompt = 猜棋模式 — 点击你会下的位置
# @source fa00278e074d
# @by machine
review-guess-thinking = 思考中…
