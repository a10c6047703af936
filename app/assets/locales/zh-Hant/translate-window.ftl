### Scenes: translate
### The Help Translate window: the language and filter pickers, the message list, the editor
### pane with its checks, and the foot with the folder, Reload, Reset and Submit.

# @source dd7e90416988
# @by machine
translate-title = 協助翻譯
# @source dad0a5c7d405
# @by machine
translate-language = 語言
# @source f1d63e93dec9
# @by machine
translate-new-language = 新語言…
# @source b7ad8b68d54b
# @by machine
translate-show = 顯示
# @source 2814f2e6319d
# @by machine
translate-search = 搜尋
# @source 7548c9752218
# @by machine
translate-filter-all = 全部
# @source b8ad768b0f21
# @by machine
translate-filter-missing = 未翻譯
# @source 546ee4cea62d
# @by machine
translate-filter-edited = 已編輯
# @source 97f8ba19ee7c
# @by machine
translate-filter-unsubmitted = 尚未提交
# @source 8dbc2f11c6e5
# @by machine
translate-filter-stale = 翻譯後英文有變
# @source d9d658d09433
# @by machine
translate-new-language-tag = 語言代碼（如 ko 或 pt-BR）
# @source 70037f639b07
# @by machine
translate-new-language-start = 開始
# @source cc094fc7ab87
# @by machine
translate-error-tag = 這不是語言代碼。請試試 ko、de 或 pt-BR 這樣的代碼。
# @source 883317db9964
# @by machine
translate-counts = { $total ->
       *[other] { $total } 則訊息
    }，未翻譯 { $missing }，已編輯 { $edited }，尚未提交 { $unsubmitted }
# @source 45c8314b854c
# @by machine
translate-unmatched = { $count ->
       *[other] { $file } 中有 { $count } 則訊息與程式的任何訊息都不對應，未被使用：{ $names }
    }
# @source 5291497a3912
# @by machine
translate-stale = 翻譯之後英文已變更
# @source 581717161ea6
# @by machine
translate-edited = 在此編輯
# @source 4c48a5810e96
# @by machine
translate-none-selected = 在上方選擇一則訊息來翻譯。
# @source 474851592129
# @by machine
translate-location = { $file } · { $scenes }
# @source e001da38e1c5
# @by machine
translate-location-file = { $file }
# @source e22293d1760b
# @by machine
translate-english = 英文
# @source 60834a9278d5
# @by machine
translate-save = 儲存
# @source df172e66f736
# @by machine
translate-revert = 還原為內建翻譯
# @source e35a6136dd2f
# @by machine
translate-error-empty = 翻譯是空的。
# @source d8fd675ad6ef
# @by machine
translate-error-parse = 無法讀取此文字。請檢查每個 {"{"} 都有對應的 {"}"}。
# @source 4978662e52e4
# @by machine
translate-error-missing-variables = 翻譯漏掉了 { $names }。請使用與英文相同的預留位置。
# @source cdbe942be17f
# @by machine
translate-error-extra-variables = 英文中沒有 { $names }。請使用與英文相同的預留位置。
# @source 2ed7187cb119
# @by machine
translate-error-missing-attributes = 請一併填寫 { $names }。
# @source b0ca93661d98
# @by machine
translate-error-extra-attributes = 英文中沒有 { $names }。
# @source 4395670b0bf8
# @by machine
translate-name = 你的名字（選填）
# @source c7d64138c52e
# @by machine
translate-contact = 聯絡方式（選填）
# @source b7db194bab49
# @by machine
translate-open-folder = 開啟資料夾
# @source ec1c4343b53e
# @by machine
translate-reload = 重新載入
# @source 8e01af6160e5
# @by machine
translate-reset = 重設…
# @source 6672793e55e2
# @by machine
translate-submit = 提交…
# @source 6f097f3056f4
# @by machine
translate-submit-english = 英文是所有翻譯的來源，因此對它的編輯只保留在這台電腦上。
# @source bfe38a8ab6c9
# @by machine
translate-reset-question = 刪除你對{ $language }所做的全部編輯？內建的翻譯會重新顯示。
# @source 8b067ea900f0
# @by machine
translate-reset-confirm = 刪除編輯
# @source 2b7c70b45843
# @by machine
translate-reset-cancel = 取消
# @source f6f00a42d174
# @by machine
translate-submit-question = 將 { $count } 則{ $language }翻譯傳送到 { $url }？
# @source fadbd05aacbb
# @by machine
translate-submit-confirm = 傳送
# @source ce392079575a
# @by machine
translate-submit-cancel = 取消
# @source fc06e697f070
# @by machine
translate-submit-too-large = 此提交過大，無法傳送。
# @source 620de8885f06
# @by machine
translate-submit-unreachable = 無法傳送：連不上伺服器。
# @source 78faa6e6207d
# @by machine
translate-submit-failed = 無法傳送：{ $status }
