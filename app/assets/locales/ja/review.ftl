### Scenes: main, settings, help
### The names of the mistake classes, worst first.

review-class-blunder = 大悪手
review-class-mistake = 悪手
review-class-inaccuracy = 疑問手
review-class-slight = 緩手
review-class-good = 好手
review-class-best = 最善手
review-class-extra = 分類 { $n }
