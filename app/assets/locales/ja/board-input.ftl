### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

board-notice-label-empty = まずツール棚でラベルの文字を入力してください

board-access-name = 碁盤
board-access-value = { $columns }×{ $rows }路盤、{ $move }手目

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

review-quiz-tally = 予想 { $guesses }回、最善手 { $best }回、平均 { $mean }
review-quiz-empty = 次の一手予想: まだ予想がありません
