### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

errors-command = { $kind ->
    [illegal-move] 禁著點：{ $reason ->
        [occupied] 這個點已經有子
        [suicide] 不允許自殺
        [ko] 劫：不能立即提回
        [superko] 局面重複（超級劫）
       *[off-board] 這個點在棋盤外
    }
    [no-such-node] 這手棋已不在棋譜中
    [cannot-delete-root] 無法刪除對局的開始
    [invalid-shift] 無法把變化移到那個位置
    [has-moves] 已有著手的棋譜無法變更路數
   *[invalid-identifier] 這個屬性名稱無法寫入棋譜
}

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
