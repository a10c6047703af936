m =
    One paragraph.

      Indented more.
    
    { $n ->
        [one]
            One stone.

            Take it.
       *[other] { $n } stones.
    }
    .title =
        T

        U
n = Two
