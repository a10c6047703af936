### Scenes: main, help, settings
### Units, signs and separators: every number that carries a unit, every sign and every
### separator between translated items. Numbers arrive already written in the language's
### digits unless a comment says the variable is a number.

## Counts

# The moves of a record, in the file browser's details strip.
# $count: the number of moves, 0 or more (a number).
units-moves = { $count ->
    [one] { $count } move
   *[other] { $count } moves
}

## Separators (written as quoted literals so that their spaces survive)

# Between independent items of one list (graphics cards, licences); never between sentences.
units-list-separator = { ", " }
# Between the facts of a details strip.
units-detail-separator = { " · " }
# Between the clauses of one sentence; the clauses may hold commas of their own.
units-clause-separator = { "; " }
# Between whole sentences run into one paragraph.
units-sentence-separator = { " " }

## Scores

# The minus sign of a signed figure (a loss, a lead, a change): the minus sign U+2212 "−"
# or the hyphen-minus "-", as the language's number form writes it. Nothing else is read.
units-minus-sign = { "−" }
# A score lead too small to show.
units-lead-even = Even
# Black leads. $pts: the points, one decimal.
units-lead-black = B+{ $pts }
# White leads. $pts: the points, one decimal.
units-lead-white = W+{ $pts }
# A lead with its uncertainty.
# $leader: black, white or even; $pts: the points (empty when even); $stdev: the deviation.
units-lead-stdev = { $leader ->
    [black] B+{ $pts }
    [white] W+{ $pts }
   *[even] Even
} ±{ $stdev }

## Engine figures

# A figure already in percent.
units-percent = { $value }%
# Visit counts written short: thousands and millions. $n: the figure, written.
units-visits-short-k = { $n }k
units-visits-short-m = { $n }M
# The engine's speed. $n: visits per second (a number).
units-visits-per-second = { $n }/s
# The engine is not searching.
units-visits-idle = Idle
# Large counts (training steps, rows) written short. $n: the figure, written.
units-count-k = { $n }K
units-count-m = { $n }M
units-count-b = { $n }B

## Sizes

# A size in units of 1,000. $unit: b, kb, mb, gb or tb; $value: the figure, written.
units-size = { $unit ->
   *[b] { $value } B
    [kb] { $value } kB
    [mb] { $value } MB
    [gb] { $value } GB
    [tb] { $value } TB
}
# A size in units of 1,024, or a speed when $per_second is yes.
# $unit: b, kib, mib or gib; $value: the figure, written; $per_second: yes or no.
units-size-binary = { $per_second ->
    [yes] { $unit ->
           *[b] { $value } B/s
            [kib] { $value } KiB/s
            [mib] { $value } MiB/s
            [gib] { $value } GiB/s
        }
   *[no] { $unit ->
           *[b] { $value } B
            [kib] { $value } KiB
            [mib] { $value } MiB
            [gib] { $value } GiB
        }
}

## Time

# Below a second. $ms: milliseconds (a number).
units-duration-ms = { $ms }ms
# Below a minute. $value: seconds with one decimal, written.
units-duration-s = { $value }s
# Below an hour. $m: minutes (a number); $s: seconds, two digits.
units-duration-m-s = { $m }m { $s }s
# An hour or more. $h: hours (a number); $m: minutes (a number).
units-duration-h-m = { $h }h { $m }m
# A game clock below an hour. $m: minutes (a number); $s: seconds, two digits.
units-clock-m-s = { $m }:{ $s }
# A game clock of an hour or more. $h: hours (a number); $m, $s: two digits each.
units-clock-h-m-s = { $h }:{ $m }:{ $s }

## Moves and players

# Where a point's name would stand for a pass.
units-pass = pass
# A player's rank. $grade: kyu, dan, pro or other; $n: the grade number; $text: the server's
# own text for other ranks.
units-rank = { $grade ->
    [kyu] { $n }k
    [dan] { $n }d
    [pro] { $n }p
   *[other] { $text }
}
