### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

errors-command = { $kind ->
    [illegal-move] 禁入点：{ $reason ->
        [occupied] 该点已有棋子
        [suicide] 不允许自杀
        [ko] 劫：不能立即提回
        [superko] 局面重复（超级劫）
       *[off-board] 该点在棋盘外
    }
    [no-such-node] 这步棋已不在棋谱中
    [cannot-delete-root] 不能删除对局的开始
    [invalid-shift] 不能把变化移到那个位置
    [has-moves] 已有着手的棋谱不能更改路数
   *[invalid-identifier] 该属性名不能写入棋谱
}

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
