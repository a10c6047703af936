### Scenes: main, help, settings
### Units, signs and separators: every number that carries a unit, every sign and every
### separator between translated items. Numbers arrive already written in the language's
### digits unless a comment says the variable is a number.

## Counts

units-moves = { $count ->
    [one] { $count } jugada
   *[other] { $count } jugadas
}

## Separators (written as quoted literals so that their spaces survive)

units-list-separator = { ", " }
units-detail-separator = { " · " }
units-clause-separator = { "; " }
units-sentence-separator = { " " }

## Scores

units-lead-even = Igualado
units-lead-black = N+{ $pts }
units-lead-white = B+{ $pts }
units-lead-stdev = { $leader ->
    [black] N+{ $pts }
    [white] B+{ $pts }
   *[even] Igualado
} ±{ $stdev }

## Engine figures

units-percent = { $value } %
units-visits-short-k = { $n }k
units-visits-short-m = { $n }M
units-visits-per-second = { $n }/s
units-visits-idle = En reposo
units-count-k = { $n }K
units-count-m = { $n }M
units-count-b = { $n } mil M

## Sizes

units-size = { $unit ->
   *[b] { $value } B
    [kb] { $value } kB
    [mb] { $value } MB
    [gb] { $value } GB
    [tb] { $value } TB
}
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

units-duration-ms = { $ms } ms
units-duration-s = { $value } s
units-duration-m-s = { $m } min { $s } s
units-duration-h-m = { $h } h { $m } min
units-clock-m-s = { $m }:{ $s }
units-clock-h-m-s = { $h }:{ $m }:{ $s }

## Moves and players

units-pass = pasar
units-rank = { $grade ->
    [kyu] { $n }k
    [dan] { $n }d
    [pro] { $n }p
   *[other] { $text }
}
