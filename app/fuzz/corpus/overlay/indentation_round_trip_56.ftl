m =
    One m =
    Om =
 m =ûph.
   =
  						m           																														           nOn  =
    Om =
 m =					On	