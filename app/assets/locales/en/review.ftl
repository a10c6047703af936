### Scenes: main, settings, help
### The names of the mistake classes, worst first.

review-class-blunder = Blunder
review-class-mistake = Mistake
review-class-inaccuracy = Inaccuracy
review-class-slight = Minor
review-class-good = Good
review-class-best = Best
# A class past the six built-in ones. $n: its number from 1, in plain digits.
review-class-extra = Class { $n }
