# @source 98c7314906a2
# @by machine
board-comment-title-hint = 为这个局面取个名字
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = 评论标题
# @source 03bb9d789206
# @by machine
board-comment-note-hint = 你对这一手的注释
# @source 14e6e182ebc8
# @by machine
board-comment-cut = { $cut ->
       *[other] 注释最多容纳 { $limit } 字节的文字：有 { $cut } 个字符放不下，已被略去。
    }
# @source 7927fa3db036
# @by machine
board-comment-partial = { $hidden ->
       *[other] 这条注释超出了文本框的容量：只显示前 { $limit } 字节，且无法修改。其余 { $hidden } 个字符原样保留在棋谱中。
    }
# @source 27776c527b03
# @by machine
board-comment-note-name = 评论
# @source 07bc6fa0d21b
# @by machine
board-comment-shortcuts = { $mac ->
    [yes] 按 Esc 离开文本框——文本框有焦点时，字母键和方向键由它使用；⌘ 加字母的快捷键仍然有效
   *[no] 按 Esc 离开文本框——文本框有焦点时，字母键和方向键由它使用；Ctrl 加字母的快捷键仍然有效
}
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = 来自复盘：
# @source 1b4226fc1359
# @by machine
board-players-captures = 提 { $count } 子
# @source f543030a275d
# @by machine
board-players-captures-tooltip = 截至棋盘上的局面，这一方已提取的棋子数
# @source cc06246e0224
# @by machine
board-players-clock-periods = { $time }（{ $periods }）
# @source 2e15727dcdd2
# @by machine
board-players-clock-tooltip = 按棋谱的记录，这一方最近一手之后钟上剩余的时间。括号中的数字是剩余的读秒次数，或加拿大读秒本阶段剩余的手数。
# @source e132de21e66f
# @by machine
board-players-to-play = 轮到落子
# @source d3d00eb9b46c
# @by machine
files-layouts-title = 布局
# @source 4e0fca992037
# @by machine
files-layouts-intro = 保存面板的排列及其显示选项，或以 JSON 文件交换布局。
# @source c22ad65615fe
# @by machine
files-layouts-name = 名称
# @source eac7c24619de
# @by machine
files-layouts-replace = 替换已保存的布局
# @source 464982f5d0d3
# @by machine
files-layouts-save = 保存当前布局
# @source fab85fef3683
# @by machine
files-layouts-import = 导入布局…
# @source 3b9da1f72091
# @by machine
files-layouts-export-current = 导出当前布局…
# @source 3c24178f9b2a
# @by machine
files-layouts-none = 还没有已保存的布局。
# @source 4bc58a4b6e5d
# @by machine
files-layouts-use = 使用布局
# @source 16e85d70be78
# @by machine
files-layouts-export = 导出…
# @source e46cc2bdd1a6
# @by machine
files-layouts-delete = 删除
# @source d233f8719429
# @by machine
files-layouts-deleted = 已删除布局“{ $name }”
# @source 71903c7cf272
# @by machine
files-layouts-undo = 撤销
