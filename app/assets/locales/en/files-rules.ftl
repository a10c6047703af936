### Scenes: main, files
### The names of the preset rule sets. Custom rules show their record text, untranslated.

files-rules-japanese = Japanese
files-rules-chinese = Chinese
files-rules-korean = Korean
files-rules-aga = AGA
files-rules-tromp-taylor = Tromp-Taylor
files-rules-new-zealand = New Zealand
files-rules-stone-scoring = Stone scoring
files-rules-ing = Ing
