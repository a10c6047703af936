board-comment-title-hint = 为这个局面取个名字
board-comment-title-name = 评论标题
board-comment-note-hint = 你对这一手的注释
board-comment-note-name = 评论
board-comment-shortcuts = { $mac ->
    [yes] 按 Esc 离开文本框——文本框有焦点时，字母键和方向键由它使用；⌘ 加字母的快捷键仍然有效
   *[no] 按 Esc 离开文本框——文本框有焦点时，字母键和方向键由它使用；Ctrl 加字母的快捷键仍然有效
}
board-comment-from-review = 来自复盘：
board-players-captures = 提 { $count } 子
board-players-captures-tooltip = 截至棋盘上的局面，这一方已提取的棋子数
board-players-clock-periods = { $time }（{ $periods }）
board-players-clock-tooltip = 按棋谱的记录，这一方最近一手之后钟上剩余的时间。括号中的数字是剩余的读秒次数，或加拿大读秒本阶段剩余的手数。
board-players-to-play = 轮到落子
files-layouts-title = 布局
files-layouts-intro = 保存面板的排列及其显示选项，或以 JSON 文件交换布局。
files-layouts-name = 名称
files-layouts-replace = 替换已保存的布局
files-layouts-save = 保存当前布局
files-layouts-import = 导入布局…
files-layouts-export-current = 导出当前布局…
files-layouts-none = 还没有已保存的布局。
files-layouts-use = 使用布局
files-layouts-export = 导出…
files-layouts-delete = 删除
files-layouts-deleted = 已删除布局“{ $name }”
files-layouts-undo = 撤销
