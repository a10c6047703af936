### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

# @source ea9a02f90bf4
# @by machine
board-notice-label-empty = まずツール棚でラベルの文字を入力してください

# @source edaab64f8ae3
# @by machine
board-notice-exclusion-covers-all = その除外では解析する所が何も残りません

# @source 4177a0572659
# @by machine
board-access-name = 碁盤
# @source 259157ff6f71
# @by machine
board-access-value = { $columns }×{ $rows }路盤、{ $move }手目

# @source 470b714948f8
# @by machine
review-guess-outcome = あなたの予想 { $guess_pass ->
        [yes] パス
       *[no] { $guess }
    }: { $loss }（{ $class ->
        [blunder] 大悪手
        [mistake] 悪手
        [inaccuracy] 疑問手
        [slight] 軽い疑問手
        [good] 好手
        [best] 最善手
        [extra] 分類 { $n }
       *[custom] { $name }
    }）{ $played ->
        [yes] 、実戦の手 { $game_pass ->
            [yes] パス
           *[no] { $game_move }
        }: { $game_loss }
       *[no] {""}
    }、最善 { $best_pass ->
        [yes] パス
       *[no] { $best }
    }

# @source fd0071ccfcd0
# @by machine
review-quiz-tally = 予想 { $guesses }回、最善手 { $best }回、平均 { $mean }
# @source 96354823317f
# @by machine
review-quiz-empty = 次の一手予想: まだ予想がありません

# @source dfa6dc37066a
# @by machine
review-guess-prompt = 次の一手予想 — 打つ場所をクリック
# @source fa00278e074d
# @by machine
review-guess-thinking = 考え中…
