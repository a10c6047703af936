### Descriptions of errors, for notices. Most are lower-case clauses that follow a colon.

# @source d036e218abbf
# @by machine
errors-task-failed = Moriv.AI の内部で問題が発生しました。詳細は ヘルプ › ログ にあります
# @source 647fdd8d8591
# @by machine
errors-io = { $kind ->
    [not-found] そのファイルまたはフォルダーはありません
    [permission-denied] アクセスが拒否されました
    [read-only] ディスクは読み取り専用です
    [timed-out] 応答に時間がかかりすぎました
   *[storage-full] ディスクがいっぱいです
}
# @source 471a6cdaf0b4
# @by machine
errors-settings-unreadable = { $path } を読めませんでした: { $error }。この回は既定の設定を使い、ファイルには手を付けないため、上書き保存はされません
# @source 157af59d2dc0
# @by machine
errors-settings-damaged = { $path } { $problem ->
    [object] は設定のオブジェクトではありません
    [parse] を解析できませんでした（{ $detail }）
   *[settings] は設定の文書ではありません（{ $detail }）
}{ $aside ->
    [kept] 。{ $kept } として保存し、既定の設定を使っています
    [full] 。退避できませんでした（以前のコピーがすでに { $max } 個あります）。既定の設定を使っています
   *[failed] 。退避できませんでした（{ $error }）。既定の設定を使っています
}
# @source 8b28b373f885
# @by machine
errors-settings-not-cleared = { $path } を削除できませんでした: { $error }
# @source de49e0d0ebc5
# @by machine
errors-settings-no-directory = この環境には設定フォルダーがないため、設定は保存されません
# @source 976a54c2e394
# @by machine
errors-settings-fields-reset = { $path } の設定のうち { $count } 件を読めなかったため、既定値に戻しました: { $fields }{ $aside ->
    [kept] 。ほかの設定はそのまま使われ、元のファイルは { $kept } として残してあります
    [full] 。ほかの設定はそのまま使われますが、ファイルを退避できなかった（以前のコピーがすでに { $max } 個あります）ため、このセッションではその上に保存しません
   *[failed] 。ほかの設定はそのまま使われますが、ファイルを退避できなかった（{ $error }）ため、このセッションではその上に保存しません
}
# @source 57dd38398378
# @by machine
errors-sgf-error = { $kind ->
    [no-games] 棋譜が含まれていません
    [unterminated] { $line } 行目で開いた括弧が閉じられていません
   *[unclosed] 括弧が閉じられていません
}
# @source 46df5addbf64
# @by machine
errors-game = { $kind ->
    [not-go] 囲碁ではない別のゲームの記録です
   *[too-large] 碁盤が { $max }×{ $max } より大きいです
}
# @source 9cfcc9d78867
# @by machine
errors-sgf-warning = { $kind ->
    [stray-token] 対局の外にある文字を読み飛ばしました（{ $line } 行目）
    [missing-semicolon] 対局が必要な「;」で始まっていませんが、そのまま読みました（{ $line } 行目）
    [nesting-too-deep] 変化の入れ子が { $limit } 段より深いため、深い部分は一本の手順として残しました（{ $line } 行目）
    [unexpected-end] 変化が閉じる前に棋譜が終わっているため、そこで閉じました（{ $line } 行目）
    [unexpected-token] 着手でも変化でもない文字を読み飛ばしました（{ $line } 行目）
    [empty-variation-node] 最初の着手の前で変化が分岐しているため、空の手を入れました（{ $line } 行目）
    [empty-variation] 空の変化を読み飛ばしました（{ $line } 行目）
    [no-value] { $named ->
        [yes] 「{ $field }」の項目（{ $key }）
       *[no] { $key } の項目
    }に値がないため省きました（{ $line } 行目）
    [value-without-key] どの項目にも属さない値を省きました（{ $line } 行目）
    [unclosed-value] 記録が値の途中で終わっています。値は最後まで残しました（{ $line } 行目）
    [stray-close] 何も閉じない「]」を読み飛ばしました（{ $line } 行目）
    [extra-values] { $named ->
        [yes] 「{ $field }」の項目（{ $key }）
       *[no] { $key } の項目
    }は値を一つしか取りませんが、値が { $count } 個あり、すべて残しました（{ $line } 行目）
   *[not-of-type] { $named ->
        [yes] 「{ $field }」の項目（{ $key }）
       *[no] { $key } の項目
    }に{ $type ->
        [flag] フラグ
        [number] 整数
        [real] 数値
        [emphasis] 1 か 2
        [color] B か W
        [text] 一行の文字列
        [text-block] 文字列
        [date] 日付
        [result] 結果
        [point] 座標
        [move] 着手
        [stone] 石
        [point-text] 座標とラベル
        [point-point] 二つの座標
        [number-number] 二つの数
        [number-text] 数と文字列
        [text-text] 二つの文字列
        [number-or-size] 数、または幅と高さ
        [flag-or-number-text] 空、または数と文字列
       *[other] その項目が取る種類の値
    }以外のものが入っていますが、そのまま残しました（{ $line } 行目）
}
# @source bb71fc2e2a58
# @by machine
errors-import-warning = { $key } の項目に{ $type ->
        [flag] フラグ
        [number] 整数
        [real] 数値
        [emphasis] 1 か 2
        [color] B か W
        [text] 一行の文字列
        [text-block] 文字列
        [date] 日付
        [result] 結果
        [point] 座標
        [move] 着手
        [stone] 石
        [point-text] 座標とラベル
        [point-point] 二つの座標
        [number-number] 二つの数
        [number-text] 数と文字列
        [text-text] 二つの文字列
        [number-or-size] 数、または幅と高さ
        [flag-or-number-text] 空、または数と文字列
       *[other] その項目が取る種類の値
    }以外のものが入っています（{ $line } 行目）

# @source a2e07892ab09
# @by machine
errors-sgf-warning-repeated = { $warning }（{ $count } 回連続）

# @source 2a80b9c0d9ad
# @by machine
errors-command-refused = そこでは碁盤を変更できませんでした。

# @source 9a4d2021dba9
# @by machine
errors-engine = { $kind ->
    [no-binary] KataGo のプログラムが見つかりません
    [no-model] KataGo のネットワークファイルが見つかりません
    [files] エンジンのファイルを準備できませんでした: { $detail }
    [start-failed] エンジンを起動できませんでした: { $detail }
    [restart-failed] エンジンを再起動できませんでした: { $detail }
    [exit-code] エンジンが終了コード { $code } で終了しました
    [signal] エンジンがシグナル { $signal } で停止しました
    [stopped] エンジンが停止しました
    [timeout] エンジンが時間内に準備できませんでした（{ $phase ->
        [loading-model] ネットワークを読み込み中でした
        [tuning] このマシン向けの調整中でした
       *[launching] 起動中でした
    }）
    [closed-input] エンジンが送られた内容を読まなくなりました
    [not-answering] エンジンが応答しなくなりました
    [closed-output] エンジンが出力を閉じたまま終了しませんでした
    [overlong-line] エンジンが Moriv.AI の読める長さを超える行を書きました ({ $detail } バイト超)
    [events-dropped] エンジンの応答が速すぎて Moriv.AI が読み切れず、一部の応答が失われました。別の局面に移ってから戻ると再び解析します
    [shut-down] エンジンは終了されました
   *[other] エンジンが動かなくなりました。詳細は ヘルプ › ログ にあります
}
# @source 68d7ffc554bc
# @by machine
errors-engine-last-line = { $reason }。エンジンの最後のメッセージ: { $line }
# @source 152bef4024b8
# @by machine
errors-engine-tuning-cancelled = エンジンの調整は取り消されました
# @source 33c01c022686
# @by machine
errors-engine-no-model-at = { $path } に KataGo のネットワークファイルが見つかりません
