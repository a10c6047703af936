m =
   																																																																			;;;;;;;;;;;;;			 [ne paragraph.

      Indented
 ?      *[ohr]et { $n } stones.
    stone.

 m =
   y"r 