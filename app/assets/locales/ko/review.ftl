### Scenes: main, settings, help
### The names of the mistake classes, worst first.

# @source 376675605791
# @by machine
review-class-blunder = 대악수
# @source 26c44a669753
# @by machine
review-class-mistake = 악수
# @source 2074f5a86350
# @by machine
review-class-inaccuracy = 의문수
# @source 3e46c8d4c43d
# @by machine
review-class-slight = 완착
# @source cc670563ced5
# @by machine
review-class-good = 호수
# @source a039be788a7d
# @by machine
review-class-best = 최선수
# @source 5d3a75ac4d52
# @by machine
review-class-extra = 등급 { $n }
