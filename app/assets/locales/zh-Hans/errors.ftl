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
# @source 3f74fef0de90
# @by machine
errors-sgf-warning = { $kind ->
    [stray-token] 跳过了对局之外的文字（第 { $line } 行）
    [missing-semicolon] 对局开头缺少必需的“;”，仍照常读取（第 { $line } 行）
    [nesting-too-deep] 变化嵌套太深，较深的部分保留为一条手顺（第 { $line } 行）
    [unexpected-end] 棋谱在变化闭合前结束，已在该处闭合（第 { $line } 行）
    [unexpected-token] 跳过了不属于着手或变化的文字（第 { $line } 行）
    [empty-variation-node] 变化在第一手之前分叉，已插入一个空着手（第 { $line } 行）
    [empty-variation] 跳过了空变化（第 { $line } 行）
    [no-value] 省略了没有值的字段（第 { $line } 行）
    [value-without-key] 省略了不属于任何字段的值（第 { $line } 行）
    [extra-values] 字段只接受一个值；全部保留了（第 { $line } 行）
   *[not-of-type] 字段的内容与预期不符；按原样保留（第 { $line } 行）
}

# @source a2e07892ab09
# @by machine
errors-sgf-warning-repeated = { $warning }，连续 { $count } 次

# @source 2a80b9c0d9ad
# @by machine
errors-command-refused = 无法在那里更改棋盘。
