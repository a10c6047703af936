### Scenes: main, files
### The names of the preset rule sets. Custom rules show their record text, untranslated.

# @source 8b92328325c2
# @by machine
files-rules-japanese = Japonesas
# @source 899abe1a1b5a
# @by machine
files-rules-chinese = Chinas
# @source 967eb7a07c5b
# @by machine
files-rules-korean = Coreanas
# @source 941391020641
# @by machine
files-rules-aga = AGA
# @source 543cabf86425
# @by machine
files-rules-tromp-taylor = Tromp-Taylor
# @source e41ee87fe263
# @by machine
files-rules-new-zealand = Neozelandesas
# @source a4599dbb6b0c
# @by machine
files-rules-stone-scoring = Recuento de piedras
# @source 9398b5f11aac
# @by machine
files-rules-ing = Ing
