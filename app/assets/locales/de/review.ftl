### Scenes: main, settings, help
### The names of the mistake classes, worst first.

review-class-blunder = Grober Fehler
review-class-mistake = Fehler
review-class-inaccuracy = Ungenauigkeit
review-class-slight = Kleinigkeit
review-class-good = Gut
review-class-best = Bester Zug
review-class-extra = Klasse { $n }
