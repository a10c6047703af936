### Descriptions of errors, for notices. Most are lower-case clauses that follow a colon.

# @source d036e218abbf
# @by machine
errors-task-failed = Moriv.AI 內部發生問題；詳情請見 說明 › 記錄
# @source 647fdd8d8591
# @by machine
errors-io = { $kind ->
    [not-found] 沒有這個檔案或資料夾
    [permission-denied] 權限遭拒
    [read-only] 磁碟為唯讀
    [timed-out] 回應時間過長
   *[storage-full] 磁碟已滿
}
# @source 471a6cdaf0b4
# @by machine
errors-settings-unreadable = 無法讀取 { $path }：{ $error }；本次使用預設設定並保留該檔案不動，因此不會覆寫它
# @source 157af59d2dc0
# @by machine
errors-settings-damaged = { $path } { $problem ->
    [object] 不是設定物件
    [parse] 無法解析（{ $detail }）
   *[settings] 不是設定文件（{ $detail }）
}{ $aside ->
    [kept] ；已另存為 { $kept }，目前使用預設設定
    [full] ，且無法移開（已有 { $max } 份先前的副本）；目前使用預設設定
   *[failed] ，且無法移開（{ $error }）；目前使用預設設定
}
# @source 8b28b373f885
# @by machine
errors-settings-not-cleared = 無法刪除 { $path }：{ $error }
# @source de49e0d0ebc5
# @by machine
errors-settings-no-directory = 這個平台沒有設定資料夾；設定將不會儲存
# @source 57dd38398378
# @by machine
errors-sgf-error = { $kind ->
    [no-games] 內容沒有任何棋譜
    [unterminated] 第 { $line } 行開啟的括號沒有關閉
   *[unclosed] 有括號沒有關閉
}
# @source 46df5addbf64
# @by machine
errors-game = { $kind ->
    [not-go] 這是其他遊戲的記錄，不是圍棋
   *[too-large] 棋盤大於 { $max }×{ $max }
}
# @source 3f74fef0de90
# @by machine
errors-sgf-warning = { $kind ->
    [stray-token] 略過了對局之外的文字（第 { $line } 行）
    [missing-semicolon] 對局開頭缺少必要的「;」，仍照常讀取（第 { $line } 行）
    [nesting-too-deep] 變化巢狀太深，較深的部分保留為一條手順（第 { $line } 行）
    [unexpected-end] 棋譜在變化關閉前就結束，已在該處關閉（第 { $line } 行）
    [unexpected-token] 略過了不屬於著手或變化的文字（第 { $line } 行）
    [empty-variation-node] 變化在第一手之前分岔，已插入一個空的著手（第 { $line } 行）
    [empty-variation] 略過了空的變化（第 { $line } 行）
    [no-value] 略去了沒有值的欄位（第 { $line } 行）
    [value-without-key] 略去了不屬於任何欄位的值（第 { $line } 行）
    [extra-values] 欄位只接受一個值；全部都保留了（第 { $line } 行）
   *[not-of-type] 欄位的內容與預期不符；照原樣保留（第 { $line } 行）
}

# @source a2e07892ab09
# @by machine
errors-sgf-warning-repeated = { $warning }，連續 { $count } 次

# @source 2a80b9c0d9ad
# @by machine
errors-command-refused = 無法在那裡變更棋盤。
