### Scenes: main, help, settings
### Units, signs and separators: every number that carries a unit, every sign and every
### separator between translated items. Numbers arrive already written in the language's
### digits unless a comment says the variable is a number.

## Counts

units-moves = { $count }수

## Separators (written as quoted literals so that their spaces survive)

units-list-separator = { ", " }
units-detail-separator = { " · " }
units-clause-separator = { "; " }
units-sentence-separator = { " " }

## Scores

units-lead-even = 호각
units-lead-black = 흑+{ $pts }
units-lead-white = 백+{ $pts }
units-lead-stdev = { $leader ->
    [black] 흑+{ $pts }
    [white] 백+{ $pts }
   *[even] 호각
} ±{ $stdev }

## Engine figures

units-percent = { $value }%
units-visits-short-k = { $n }k
units-visits-short-m = { $n }M
units-visits-per-second = 초당 { $n }
units-visits-idle = 대기 중
units-count-k = { $n }K
units-count-m = { $n }M
units-count-b = { $n }B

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

units-duration-ms = { $ms }밀리초
units-duration-s = { $value }초
units-duration-m-s = { $m }분 { $s }초
units-duration-h-m = { $h }시간 { $m }분
units-clock-m-s = { $m }:{ $s }
units-clock-h-m-s = { $h }:{ $m }:{ $s }

## Moves and players

units-pass = 패스
units-rank = { $grade ->
    [kyu] { $n }급
    [dan] { $n }단
    [pro] 프로 { $n }단
   *[other] { $text }
}
