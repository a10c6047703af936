### Scenes: main, files
### The names of the preset rule sets. Custom rules show their record text, untranslated.

files-rules-japanese = Japanisch
files-rules-chinese = Chinesisch
files-rules-korean = Koreanisch
files-rules-aga = AGA
files-rules-tromp-taylor = Tromp-Taylor
files-rules-new-zealand = Neuseeland
files-rules-stone-scoring = Steinzählung
files-rules-ing = Ing
