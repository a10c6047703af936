### Scenes: main, settings, help
### The names of the mistake classes, worst first.

review-class-blunder = 대악수
review-class-mistake = 악수
review-class-inaccuracy = 의문수
review-class-slight = 완착
review-class-good = 호수
review-class-best = 최선수
review-class-extra = 등급 { $n }
