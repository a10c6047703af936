### Scenes: main, files
### The names of the preset rule sets. Custom rules show their record text, untranslated.

files-rules-japanese = 日本ルール
files-rules-chinese = 中国ルール
files-rules-korean = 韓国ルール
files-rules-aga = AGA ルール
files-rules-tromp-taylor = トロンプ・テイラー
files-rules-new-zealand = ニュージーランドルール
files-rules-stone-scoring = 石数計算
files-rules-ing = 応氏ルール
