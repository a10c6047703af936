### Scenes: main, settings, help
### The names of the mistake classes, worst first.

# @source 376675605791
# @by machine
review-class-blunder = 大惡手
# @source 26c44a669753
# @by machine
review-class-mistake = 惡手
# @source 2074f5a86350
# @by machine
review-class-inaccuracy = 疑問手
# @source 3e46c8d4c43d
# @by machine
review-class-slight = 緩手
# @source cc670563ced5
# @by machine
review-class-good = 好手
# @source a039be788a7d
# @by machine
review-class-best = 最佳手
# @source 5d3a75ac4d52
# @by machine
review-class-extra = 等級 { $n }
