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
# @source 976a54c2e394
# @by machine
errors-settings-fields-reset = { $path } 中有 { $count } 項設定無法讀取，已恢復為預設值：{ $fields }{ $aside ->
    [kept] ；其餘設定照常使用，原來的檔案已保留為 { $kept }
    [full] ；其餘設定照常使用，但檔案無法移到一旁（已有 { $max } 份舊副本），因此這次工作階段不會覆寫它
   *[failed] ；其餘設定照常使用，但檔案無法移到一旁（{ $error }），因此這次工作階段不會覆寫它
}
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
# @source 9cfcc9d78867
# @by machine
errors-sgf-warning = { $kind ->
    [stray-token] 略過了對局之外的文字（第 { $line } 行）
    [missing-semicolon] 對局開頭缺少必要的「;」，仍照常讀取（第 { $line } 行）
    [nesting-too-deep] 變化巢狀超過 { $limit } 層，較深的部分保留為一條手順（第 { $line } 行）
    [unexpected-end] 棋譜在變化關閉前就結束，已在該處關閉（第 { $line } 行）
    [unexpected-token] 略過了不屬於著手或變化的文字（第 { $line } 行）
    [empty-variation-node] 變化在第一手之前分岔，已插入一個空的著手（第 { $line } 行）
    [empty-variation] 略過了空的變化（第 { $line } 行）
    [no-value] { $named ->
        [yes] 「{ $field }」欄位（{ $key }）
       *[no] { $key } 欄位
    }沒有值，已略去（第 { $line } 行）
    [value-without-key] 略去了不屬於任何欄位的值（第 { $line } 行）
    [unclosed-value] 棋譜在某個值的中途結束；該值已保留到結尾（第 { $line } 行）
    [stray-close] 略過了一個不閉合任何內容的「]」（第 { $line } 行）
    [extra-values] { $named ->
        [yes] 「{ $field }」欄位（{ $key }）
       *[no] { $key } 欄位
    }只接受一個值，但有 { $count } 個值，已全部保留（第 { $line } 行）
   *[not-of-type] { $named ->
        [yes] 「{ $field }」欄位（{ $key }）
       *[no] { $key } 欄位
    }的內容不是{ $type ->
        [flag] 標記
        [number] 整數
        [real] 數
        [emphasis] 1 或 2
        [color] B 或 W
        [text] 一行文字
        [text-block] 文字
        [date] 日期
        [result] 結果
        [point] 一個點
        [move] 一手棋
        [stone] 一顆棋子
        [point-text] 一個點和一個標籤
        [point-point] 兩個點
        [number-number] 兩個數
        [number-text] 一個數和一段文字
        [text-text] 兩段文字
        [number-or-size] 一個數或寬和高
        [flag-or-number-text] 空值，或一個數和一段文字
       *[other] 它所接受的那類值
    }；照原樣保留（第 { $line } 行）
}
# @source bb71fc2e2a58
# @by machine
errors-import-warning = { $key } 欄位的內容不是{ $type ->
        [flag] 標記
        [number] 整數
        [real] 數
        [emphasis] 1 或 2
        [color] B 或 W
        [text] 一行文字
        [text-block] 文字
        [date] 日期
        [result] 結果
        [point] 一個點
        [move] 一手棋
        [stone] 一顆棋子
        [point-text] 一個點和一個標籤
        [point-point] 兩個點
        [number-number] 兩個數
        [number-text] 一個數和一段文字
        [text-text] 兩段文字
        [number-or-size] 一個數或寬和高
        [flag-or-number-text] 空值，或一個數和一段文字
       *[other] 它所接受的那類值
    }（第 { $line } 行）

# @source a2e07892ab09
# @by machine
errors-sgf-warning-repeated = { $warning }，連續 { $count } 次

# @source 2a80b9c0d9ad
# @by machine
errors-command-refused = 無法在那裡變更棋盤。

# @source 9a4d2021dba9
# @by machine
errors-engine = { $kind ->
    [no-binary] 找不到 KataGo 程式
    [no-model] 找不到 KataGo 網路檔案
    [files] 無法準備引擎的檔案：{ $detail }
    [start-failed] 無法啟動引擎：{ $detail }
    [restart-failed] 無法重新啟動引擎：{ $detail }
    [exit-code] 引擎以結束代碼 { $code } 結束
    [signal] 引擎被訊號 { $signal } 終止
    [stopped] 引擎停止了
    [timeout] 引擎沒有及時就緒（{ $phase ->
        [loading-model] 當時仍在載入網路
        [tuning] 當時仍在針對這台電腦調校
       *[launching] 當時仍在啟動
    }）
    [closed-input] 引擎不再讀取傳送給它的內容
    [not-answering] 引擎已停止回應
    [closed-output] 引擎關閉了輸出但沒有結束
    [overlong-line] 引擎寫出了超過 Moriv.AI 可讀長度的一行（超過 { $detail } 位元組）
    [events-dropped] 引擎回應太快，Moriv.AI 來不及讀取，遺失了部分回應；離開再回到此處即可重新詢問
    [shut-down] 引擎已關閉
   *[other] 引擎停止運作了；詳情請見 說明 › 記錄
}
# @source 68d7ffc554bc
# @by machine
errors-engine-last-line = { $reason }；引擎的最後一則訊息：{ $line }
# @source 152bef4024b8
# @by machine
errors-engine-tuning-cancelled = 引擎的調校已取消
# @source 33c01c022686
# @by machine
errors-engine-no-model-at = 在 { $path } 找不到 KataGo 網路檔案
