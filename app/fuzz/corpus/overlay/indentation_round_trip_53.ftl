m =    One 					[[[[[[[[[[[[[							)																																									>{ Bn }ooo  =
  :   u - >   *[o    U
n = Two
