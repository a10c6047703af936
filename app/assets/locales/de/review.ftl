### Scenes: main, settings, help
### The names of the mistake classes, worst first.

# @source 376675605791
# @by machine
review-class-blunder = Grober Fehler
# @source 26c44a669753
# @by machine
review-class-mistake = Fehler
# @source 2074f5a86350
# @by machine
review-class-inaccuracy = Ungenauigkeit
# @source 3e46c8d4c43d
# @by machine
review-class-slight = Kleinigkeit
# @source cc670563ced5
# @by machine
review-class-good = Gut
# @source a039be788a7d
# @by machine
review-class-best = Bester Zug
# @source 5d3a75ac4d52
# @by machine
review-class-extra = Klasse { $n }
