### Scenes: main, settings, help
### The names of the mistake classes, worst first.

review-class-blunder = 大恶手
review-class-mistake = 恶手
review-class-inaccuracy = 疑问手
review-class-slight = 缓手
review-class-good = 好手
review-class-best = 最佳
review-class-extra = 等级 { $n }
