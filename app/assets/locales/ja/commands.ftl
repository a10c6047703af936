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
files-variation-failed = この変化図の残りを追加できませんでした: { $reason }
files-result-set = 結果を { $result } にしました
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
files-visit-limit-raised = このセッションの探索数の上限を { $visits } に上げました
files-verifying = { $count } 局面を探索数 { $visits } で検証しています{ $raised ->
    [yes] （このセッションで上限を上げました）
   *[no] {""}
}
board-notice-branch-copied = 分岐をクリップボードにコピーしました
board-notice-record-copied = 棋譜をクリップボードにコピーしました
board-notice-copy-failed = 棋譜をコピーできませんでした: { $error }
board-notice-record-paste-failed = 棋譜を貼り付けられませんでした: { $error }
board-notice-too-little-for-dead = 死に石を判定するには解析が足りません
board-menu-orientation = 向き
menu-group-tools = ツール
files-mode-settled = { $mode ->
    [equalize] 探索数の均等化
   *[deeper] 深い解析
}を停止しました: { $why ->
    [settled] 結果が定まりました
   *[limit] 探索が上限に達しました
}
