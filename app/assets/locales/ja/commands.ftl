# @source ff3baa822394
# @by machine
errors-command = { $kind ->
    [illegal-move] 着手禁止: { $reason ->
        [occupied] その点にはすでに石があります
        [suicide] 自殺手は禁止されています
        [ko] コウ: すぐには取り返せません
        [superko] 同じ局面が繰り返されます（スーパーコウ）
       *[off-board] その点は碁盤の外です
    }
    [no-such-node] その手はもう棋譜にありません
    [cannot-delete-root] 対局の開始局面は削除できません
    [invalid-shift] 変化図をその位置に移動できません
    [has-moves] 着手がある棋譜では碁盤のサイズを変えられません
    [too-large] 碁盤が25×25より大きいです
   *[invalid-identifier] そのプロパティ名は棋譜に書き込めません
}
# @source d85ff7c17b11
# @by machine
files-variation-failed = この変化図の残りを追加できませんでした: { $reason }
# @source 8f5fdcaba04c
# @by machine
files-result-set = 結果を { $result } にしました
# @source c6c80f2757f9
# @by machine
files-mode-stopped = { $mode ->
    [deeper] 深い解析
    [equalize] 探索数の均等化
    [sweep] 全局解析
   *[alternatives] 代わりの手の探索
}を停止しました: { $reason ->
    [refused] エンジンが要求を拒否しました
    [done] 探すものがもうありません
   *[unanswered] エンジンが応答できませんでした
}
# @source c65e8c90fb0f
# @by machine
files-visit-limit-raised = このセッションの探索数の上限を { $visits } に上げました
# @source 209dca50c299
# @by machine
files-verifying = { $count } 局面を探索数 { $visits } で検証しています{ $raised ->
    [yes] （このセッションで上限を上げました）
   *[no] {""}
}
# @source 260bfc10254e
# @by machine
board-notice-branch-copied = 分岐をクリップボードにコピーしました
# @source b11f5f966dc5
# @by machine
board-notice-branch-paste-failed = { $kind ->
    [unterminated] 分岐を貼り付けられませんでした：{ $line } 行目で開いた括弧が閉じられていません
   *[no-games] 分岐を貼り付けられませんでした：クリップボードに着手がありません
}
# @source c156eb597f5e
# @by machine
board-notice-record-copied = 棋譜をクリップボードにコピーしました
# @source f8bb5e3763cf
# @by machine
board-notice-copy-failed = 棋譜をコピーできませんでした: { $error }
# @source 1edf9231d7cb
# @by machine
board-notice-too-little-for-dead = 死に石を判定するには解析が足りません
# @source dec8bfb6efe1
# @by machine
board-menu-orientation = 向き
# @source 403c2e1ce0c5
# @by machine
menu-group-tools = ツール
# @source e9251ff02e92
# @by machine
files-mode-settled = { $mode ->
    [equalize] 探索数の均等化
   *[deeper] 深い解析
}を停止しました: { $why ->
    [settled] 結果が定まりました
   *[limit] 探索が上限に達しました
}
