### Scenes: main, settings, help
### The names of the mistake classes, worst first.

# @source 376675605791
# @by machine
review-class-blunder = 大恶手
# @source 26c44a669753
# @by machine
review-class-mistake = 恶手
# @source 2074f5a86350
# @by machine
review-class-inaccuracy = 疑问手
# @source 3e46c8d4c43d
# @by machine
review-class-slight = 缓手
# @source cc670563ced5
# @by machine
review-class-good = 好手
# @source a039be788a7d
# @by machine
review-class-best = 最佳
# @source 5d3a75ac4d52
# @by machine
review-class-extra = 等级 { $n }
