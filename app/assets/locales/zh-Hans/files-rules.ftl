### Scenes: main, files
### The names of the preset rule sets. Custom rules show their record text, untranslated.

files-rules-japanese = 日本规则
files-rules-chinese = 中国规则
files-rules-korean = 韩国规则
files-rules-aga = AGA 规则
files-rules-tromp-taylor = Tromp-Taylor 规则
files-rules-new-zealand = 新西兰规则
files-rules-stone-scoring = 数子法
files-rules-ing = 应氏规则
