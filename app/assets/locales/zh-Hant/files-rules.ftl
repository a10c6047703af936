### Scenes: main, files
### The names of the preset rule sets. Custom rules show their record text, untranslated.

files-rules-japanese = 日本規則
files-rules-chinese = 中國規則
files-rules-korean = 韓國規則
files-rules-aga = AGA 規則
files-rules-tromp-taylor = Tromp-Taylor 規則
files-rules-new-zealand = 紐西蘭規則
files-rules-stone-scoring = 數子法
files-rules-ing = 應氏規則
