### Scenes: main, files
### The names of the preset rule sets. Custom rules show their record text, untranslated.

# @source 8b92328325c2
# @by machine
files-rules-japanese = 일본 규칙
# @source 899abe1a1b5a
# @by machine
files-rules-chinese = 중국 규칙
# @source 967eb7a07c5b
# @by machine
files-rules-korean = 한국 규칙
# @source 941391020641
# @by machine
files-rules-aga = AGA 규칙
# @source 543cabf86425
# @by machine
files-rules-tromp-taylor = 트롬프-테일러
# @source e41ee87fe263
# @by machine
files-rules-new-zealand = 뉴질랜드 규칙
# @source a4599dbb6b0c
# @by machine
files-rules-stone-scoring = 돌 세기
# @source 9398b5f11aac
# @by machine
files-rules-ing = 잉씨 규칙
