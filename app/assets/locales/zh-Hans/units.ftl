### Scenes: main, help, settings
### Units, signs and separators: every number that carries a unit, every sign and every
### separator between translated items. Numbers arrive already written in the language's
### digits unless a comment says the variable is a number.

## Counts

units-moves = { $count } 手

## Separators (written as quoted literals so that their spaces survive)

units-list-separator = { "、" }
units-detail-separator = { " · " }
units-clause-separator = { "；" }
units-sentence-separator = { "" }

## Scores

units-lead-even = 均势
units-lead-black = 黑+{ $pts }
units-lead-white = 白+{ $pts }
units-lead-stdev = { $leader ->
    [black] 黑+{ $pts }
    [white] 白+{ $pts }
   *[even] 均势
} ±{ $stdev }

## Engine figures

units-percent = { $value }%
units-visits-short-k = { $n }k
units-visits-short-m = { $n }M
units-visits-per-second = { $n }/秒
units-visits-idle = 空闲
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

units-duration-ms = { $ms } 毫秒
units-duration-s = { $value } 秒
units-duration-m-s = { $m } 分 { $s } 秒
units-duration-h-m = { $h } 小时 { $m } 分
units-clock-m-s = { $m }:{ $s }
units-clock-h-m-s = { $h }:{ $m }:{ $s }

## Moves and players

units-pass = 停一手
units-rank = { $grade ->
    [kyu] { $n } 级
    [dan] { $n } 段
    [pro] 职业 { $n } 段
   *[other] { $text }
}
