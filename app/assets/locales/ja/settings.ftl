### Scenes: main, settings
### The names of the display choices: board and stone themes, last-move marks, what the
### candidate markers write and where, and the background presets.

## Board themes (Room: a picker entry)

settings-theme-board-kaya = 榧
settings-theme-board-light-wood = 明るい木目
settings-theme-board-walnut = ウォルナット
settings-theme-board-slate = 石板
settings-theme-board-paper = 紙
settings-theme-board-night = 夜

## Stone themes

settings-theme-stone-flat = フラット
settings-theme-stone-worn = 使い込んだ石
settings-theme-stone-glossy = 光沢
settings-theme-stone-night = 夜

## Last-move marks

settings-theme-last-move-ring = 輪
settings-theme-last-move-corner-flag = 角の旗
settings-theme-last-move-number = 手数
settings-theme-last-move-none = なし

## What a candidate marker writes in one slot

settings-board-field-none = なし
settings-board-field-score-delta = 目差の増減
settings-board-field-winrate-delta = 勝率の増減
settings-board-field-score = 目差
settings-board-field-winrate = 勝率
settings-board-field-visits = 探索数
settings-board-field-visit-share = 探索率
settings-board-field-behind-best = 最善との差
settings-board-field-prior = ポリシー
settings-board-field-rank = 候補順位（R1、R2、…）
settings-board-field-order = 候補順位（0、1、…）

## The slots of a candidate marker

settings-board-slot-line-1 = 1 行目
settings-board-slot-line-2 = 2 行目
settings-board-slot-line-3 = 3 行目
settings-board-slot-top-left = 左上
settings-board-slot-top-right = 右上
settings-board-slot-bottom-left = 左下
settings-board-slot-bottom-right = 右下

## Background presets

settings-background-preset-white = 白
settings-background-preset-light-gray = 薄い灰色
settings-background-preset-slate = 石板
settings-background-preset-charcoal = 炭色
settings-background-preset-black = 黒
settings-background-preset-theme-shade = テーマの色合い
