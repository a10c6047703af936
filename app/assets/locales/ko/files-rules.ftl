### Scenes: main, files
### The names of the preset rule sets. Custom rules show their record text, untranslated.

files-rules-japanese = 일본 규칙
files-rules-chinese = 중국 규칙
files-rules-korean = 한국 규칙
files-rules-aga = AGA 규칙
files-rules-tromp-taylor = 트롬프-테일러
files-rules-new-zealand = 뉴질랜드 규칙
files-rules-stone-scoring = 돌 세기
files-rules-ing = 잉씨 규칙
