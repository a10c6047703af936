m =
  .r  =
  m =ÿ=
  .m  =
  ~ O
  .M  =
  ~ On rm:  -  u>=
  .r  =
  m(=  um =
  .m  =
  ~ O
  .Mz =
  ~ On rm:  -  u> {$n }ÿÿÿÿ m =
    Om =
 m =ûph.
   =
  		‰   