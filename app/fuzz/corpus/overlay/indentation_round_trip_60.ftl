m =
  =
  .m  =
  :   u ->{ Bn }oooo=
  ’ On rm :   u ->{ $n }ooooooo     On(rm :   u ->{ Bn }oooo=
 													 ’ On rm    On(rm :   
