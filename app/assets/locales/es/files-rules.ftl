### Scenes: main, files
### The names of the preset rule sets. Custom rules show their record text, untranslated.

files-rules-japanese = Japonesas
files-rules-chinese = Chinas
files-rules-korean = Coreanas
files-rules-aga = AGA
files-rules-tromp-taylor = Tromp-Taylor
files-rules-new-zealand = Neozelandesas
files-rules-stone-scoring = Recuento de piedras
files-rules-ing = Ing
