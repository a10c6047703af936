### Scenes: translate
### The Help Translate window: the language and filter pickers, the message list, the editor
### pane with its checks, and the foot with the folder, Reload, Reset and Submit.

# @source dd7e90416988
# @by machine
translate-title = 帮助翻译
# @source dad0a5c7d405
# @by machine
translate-language = 语言
# @source f1d63e93dec9
# @by machine
translate-new-language = 新语言…
# @source b7ad8b68d54b
# @by machine
translate-show = 显示
# @source 2814f2e6319d
# @by machine
translate-search = 搜索
# @source 7548c9752218
# @by machine
translate-filter-all = 全部
# @source b8ad768b0f21
# @by machine
translate-filter-missing = 未翻译
# @source 546ee4cea62d
# @by machine
translate-filter-edited = 已编辑
# @source 97f8ba19ee7c
# @by machine
translate-filter-unsubmitted = 尚未提交
# @source 8dbc2f11c6e5
# @by machine
translate-filter-stale = 翻译后英文有变
# @source d9d658d09433
# @by machine
translate-new-language-tag = 语言代码（如 ko 或 pt-BR）
# @source 70037f639b07
# @by machine
translate-new-language-start = 开始
# @source cc094fc7ab87
# @by machine
translate-error-tag = 这不是语言代码。请试试 ko、de 或 pt-BR 这样的代码。
# @source 883317db9964
# @by machine
translate-counts = { $total ->
       *[other] { $total } 条消息
    }，未翻译 { $missing }，已编辑 { $edited }，尚未提交 { $unsubmitted }
# @source 45c8314b854c
# @by machine
translate-unmatched = { $count ->
       *[other] { $file } 中有 { $count } 条消息与程序的任何消息都不对应，未被使用：{ $names }
    }
# @source 5291497a3912
# @by machine
translate-stale = 翻译之后英文已更改
# @source 581717161ea6
# @by machine
translate-edited = 在此编辑
# @source 4c48a5810e96
# @by machine
translate-none-selected = 在上方选择一条消息来翻译。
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
translate-save = 保存
# @source df172e66f736
# @by machine
translate-revert = 恢复为自带翻译
# @source e35a6136dd2f
# @by machine
translate-error-empty = 翻译为空。
# @source d8fd675ad6ef
# @by machine
translate-error-parse = 无法读取此文本。请检查每个 {"{"} 都有对应的 {"}"}。
# @source 4978662e52e4
# @by machine
translate-error-missing-variables = 翻译漏掉了 { $names }。请使用与英文相同的占位符。
# @source cdbe942be17f
# @by machine
translate-error-extra-variables = 英文中没有 { $names }。请使用与英文相同的占位符。
# @source 2ed7187cb119
# @by machine
translate-error-missing-attributes = 请同时填写 { $names }。
# @source b0ca93661d98
# @by machine
translate-error-extra-attributes = 英文中没有 { $names }。
# @source 4395670b0bf8
# @by machine
translate-name = 你的名字（可选）
# @source c7d64138c52e
# @by machine
translate-contact = 联系方式（可选）
# @source b7db194bab49
# @by machine
translate-open-folder = 打开文件夹
# @source ec1c4343b53e
# @by machine
translate-reload = 重新载入
# @source 8e01af6160e5
# @by machine
translate-reset = 重置…
# @source 6672793e55e2
# @by machine
translate-submit = 提交…
# @source 6f097f3056f4
# @by machine
translate-submit-english = 英文是所有翻译的来源，因此对它的编辑只保留在这台电脑上。
# @source bfe38a8ab6c9
# @by machine
translate-reset-question = 删除你对{ $language }所做的全部编辑？自带的翻译将重新显示。
# @source 8b067ea900f0
# @by machine
translate-reset-confirm = 删除编辑
# @source 2b7c70b45843
# @by machine
translate-reset-cancel = 取消
# @source f6f00a42d174
# @by machine
translate-submit-question = 将 { $count } 条{ $language }翻译发送到 { $url }？
# @source fadbd05aacbb
# @by machine
translate-submit-confirm = 发送
# @source ce392079575a
# @by machine
translate-submit-cancel = 取消
# @source fc06e697f070
# @by machine
translate-submit-too-large = 此提交过大，无法发送。
# @source 620de8885f06
# @by machine
translate-submit-unreachable = 无法发送：连接不到服务器。
# @source 78faa6e6207d
# @by machine
translate-submit-failed = 无法发送：{ $status }
