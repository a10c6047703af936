### Scenes: main, files
### The names of the preset rule sets. Custom rules show their record text, untranslated.

# @source 8b92328325c2
# @by machine
files-rules-japanese = 日本ルール
# @source 899abe1a1b5a
# @by machine
files-rules-chinese = 中国ルール
# @source 967eb7a07c5b
# @by machine
files-rules-korean = 韓国ルール
# @source 941391020641
# @by machine
files-rules-aga = AGA ルール
# @source 543cabf86425
# @by machine
files-rules-tromp-taylor = トロンプ・テイラー
# @source e41ee87fe263
# @by machine
files-rules-new-zealand = ニュージーランドルール
# @source a4599dbb6b0c
# @by machine
files-rules-stone-scoring = 石数計算
# @source 9398b5f11aac
# @by machine
files-rules-ing = 応氏ルール
