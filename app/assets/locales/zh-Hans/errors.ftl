### Descriptions of errors, for notices. Most are lower-case clauses that follow a colon.

# @source d036e218abbf
# @by machine
errors-task-failed = Moriv.AI 内部出了问题；详情见 帮助 › 日志
# @source 647fdd8d8591
# @by machine
errors-io = { $kind ->
    [not-found] 没有这个文件或文件夹
    [permission-denied] 权限被拒绝
    [read-only] 磁盘是只读的
    [timed-out] 响应时间过长
   *[storage-full] 磁盘已满
}
# @source 471a6cdaf0b4
# @by machine
errors-settings-unreadable = 无法读取 { $path }：{ $error }；本次使用默认设置，且不改动该文件，因此不会覆盖它
# @source 157af59d2dc0
# @by machine
errors-settings-damaged = { $path } { $problem ->
    [object] 不是设置对象
    [parse] 无法解析（{ $detail }）
   *[settings] 不是设置文档（{ $detail }）
}{ $aside ->
    [kept] ；已另存为 { $kept }，正在使用默认设置
    [full] ，且无法移开（已有 { $max } 份旧副本）；正在使用默认设置
   *[failed] ，且无法移开（{ $error }）；正在使用默认设置
}
# @source 8b28b373f885
# @by machine
errors-settings-not-cleared = 无法删除 { $path }：{ $error }
# @source de49e0d0ebc5
# @by machine
errors-settings-no-directory = 此平台没有配置文件夹；设置将不会保存
# @source 976a54c2e394
# @by machine
errors-settings-fields-reset = { $path } 中有 { $count } 项设置无法读取，已恢复为默认值：{ $fields }{ $aside ->
    [kept] ；其余设置照常使用，原来的文件已保留为 { $kept }
    [full] ；其余设置照常使用，但文件无法移到一旁（已有 { $max } 份旧副本），因此本次会话不会覆盖保存它
   *[failed] ；其余设置照常使用，但文件无法移到一旁（{ $error }），因此本次会话不会覆盖保存它
}
# @source 57dd38398378
# @by machine
errors-sgf-error = { $kind ->
    [no-games] 内容中没有棋谱
    [unterminated] 第 { $line } 行打开的括号没有闭合
   *[unclosed] 有括号没有闭合
}
# @source 46df5addbf64
# @by machine
errors-game = { $kind ->
    [not-go] 这是其他棋类的记录，不是围棋
   *[too-large] 棋盘大于 { $max }×{ $max }
}
# @source 9cfcc9d78867
# @by machine
errors-sgf-warning = { $kind ->
    [stray-token] 跳过了对局之外的文字（第 { $line } 行）
    [missing-semicolon] 对局开头缺少必需的“;”，仍照常读取（第 { $line } 行）
    [nesting-too-deep] 变化嵌套超过 { $limit } 层，较深的部分保留为一条手顺（第 { $line } 行）
    [unexpected-end] 棋谱在变化闭合前结束，已在该处闭合（第 { $line } 行）
    [unexpected-token] 跳过了不属于着手或变化的文字（第 { $line } 行）
    [empty-variation-node] 变化在第一手之前分叉，已插入一个空着手（第 { $line } 行）
    [empty-variation] 跳过了空变化（第 { $line } 行）
    [no-value] { $named ->
        [yes] “{ $field }”字段（{ $key }）
       *[no] { $key } 字段
    }没有值，已省略（第 { $line } 行）
    [value-without-key] 省略了不属于任何字段的值（第 { $line } 行）
    [unclosed-value] 棋谱在某个值的中途结束；该值已保留到结尾（第 { $line } 行）
    [stray-close] 跳过了一个不闭合任何内容的“]”（第 { $line } 行）
    [extra-values] { $named ->
        [yes] “{ $field }”字段（{ $key }）
       *[no] { $key } 字段
    }只接受一个值，但有 { $count } 个值，已全部保留（第 { $line } 行）
   *[not-of-type] { $named ->
        [yes] “{ $field }”字段（{ $key }）
       *[no] { $key } 字段
    }的内容不是{ $type ->
        [flag] 标记
        [number] 整数
        [real] 数
        [emphasis] 1 或 2
        [color] B 或 W
        [text] 一行文字
        [text-block] 文字
        [date] 日期
        [result] 结果
        [point] 一个点
        [move] 一手棋
        [stone] 一颗棋子
        [point-text] 一个点和一个标签
        [point-point] 两个点
        [number-number] 两个数
        [number-text] 一个数和一段文字
        [text-text] 两段文字
        [number-or-size] 一个数或宽和高
        [flag-or-number-text] 空值，或一个数和一段文字
       *[other] 它所接受的那类值
    }；按原样保留（第 { $line } 行）
}
# @source bb71fc2e2a58
# @by machine
errors-import-warning = { $key } 字段的内容不是{ $type ->
        [flag] 标记
        [number] 整数
        [real] 数
        [emphasis] 1 或 2
        [color] B 或 W
        [text] 一行文字
        [text-block] 文字
        [date] 日期
        [result] 结果
        [point] 一个点
        [move] 一手棋
        [stone] 一颗棋子
        [point-text] 一个点和一个标签
        [point-point] 两个点
        [number-number] 两个数
        [number-text] 一个数和一段文字
        [text-text] 两段文字
        [number-or-size] 一个数或宽和高
        [flag-or-number-text] 空值，或一个数和一段文字
       *[other] 它所接受的那类值
    }（第 { $line } 行）

# @source a2e07892ab09
# @by machine
errors-sgf-warning-repeated = { $warning }，连续 { $count } 次

# @source 2a80b9c0d9ad
# @by machine
errors-command-refused = 无法在那里更改棋盘。

# @source 9a4d2021dba9
# @by machine
errors-engine = { $kind ->
    [no-binary] 没有找到 KataGo 程序
    [no-model] 没有找到 KataGo 网络文件
    [files] 无法准备引擎的文件：{ $detail }
    [start-failed] 无法启动引擎：{ $detail }
    [restart-failed] 无法重新启动引擎：{ $detail }
    [exit-code] 引擎以退出代码 { $code } 结束
    [signal] 引擎被信号 { $signal } 终止
    [stopped] 引擎停止了
    [timeout] 引擎没有按时就绪（{ $phase ->
        [loading-model] 当时仍在载入网络
        [tuning] 当时仍在针对这台机器调校
       *[launching] 当时仍在启动
    }）
    [closed-input] 引擎不再读取发送给它的内容
    [not-answering] 引擎已停止响应
    [closed-output] 引擎关闭了输出但没有退出
    [overlong-line] 引擎写出了超过 Moriv.AI 可读长度的一行（超过 { $detail } 字节）
    [events-dropped] 引擎应答太快，Moriv.AI 来不及读取，丢失了部分应答；离开再回到此处即可重新询问
    [shut-down] 引擎已关闭
   *[other] 引擎停止工作了；详情见 帮助 › 日志
}
# @source 68d7ffc554bc
# @by machine
errors-engine-last-line = { $reason }；引擎的最后一条消息：{ $line }
# @source 152bef4024b8
# @by machine
errors-engine-tuning-cancelled = 引擎的调校已取消
# @source 33c01c022686
# @by machine
errors-engine-no-model-at = 在 { $path } 没有找到 KataGo 网络文件
