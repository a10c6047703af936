### Scenes: main, settings, help
### The names of the mistake classes, worst first.

review-class-blunder = Error grave
review-class-mistake = Error
review-class-inaccuracy = Imprecisión
review-class-slight = Leve
review-class-good = Buena
review-class-best = La mejor
review-class-extra = Clase { $n }
