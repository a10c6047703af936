### Scenes: main, settings
### The names of the display choices: board and stone themes, last-move marks, what the
### candidate markers write and where, and the background presets.

## Board themes (Room: a picker entry)

settings-theme-board-kaya = 榧木
settings-theme-board-light-wood = 淺色木紋
settings-theme-board-walnut = 胡桃木
settings-theme-board-slate = 石板
settings-theme-board-paper = 紙
settings-theme-board-night = 夜間

## Stone themes

settings-theme-stone-flat = 平面
settings-theme-stone-worn = 舊棋子
settings-theme-stone-glossy = 光澤
settings-theme-stone-night = 夜間

## Last-move marks

settings-theme-last-move-ring = 圓環
settings-theme-last-move-corner-flag = 角旗
settings-theme-last-move-number = 手數
settings-theme-last-move-none = 無

## What a candidate marker writes in one slot

settings-board-field-none = 無
settings-board-field-score-delta = 目差變化
settings-board-field-winrate-delta = 勝率變化
settings-board-field-score = 目差
settings-board-field-winrate = 勝率
settings-board-field-visits = 計算量
settings-board-field-visit-share = 計算量 %
settings-board-field-behind-best = 與最佳手的差距
settings-board-field-prior = 策略機率
settings-board-field-rank = 引擎排名（R1、R2、…）
settings-board-field-order = 引擎排名（0、1、…）

## The slots of a candidate marker

settings-board-slot-line-1 = 第 1 行
settings-board-slot-line-2 = 第 2 行
settings-board-slot-line-3 = 第 3 行
settings-board-slot-top-left = 左上
settings-board-slot-top-right = 右上
settings-board-slot-bottom-left = 左下
settings-board-slot-bottom-right = 右下

## Background presets

settings-background-preset-white = 白色
settings-background-preset-light-gray = 淺灰
settings-background-preset-slate = 石板
settings-background-preset-charcoal = 炭灰
settings-background-preset-black = 黑色
settings-background-preset-theme-shade = 主題色調
