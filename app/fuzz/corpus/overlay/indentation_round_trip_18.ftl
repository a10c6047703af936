m =
 m =
m =
    One m =
    Om =
 m =ûph.
   =
  		‰				à