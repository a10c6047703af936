m =
 
  =
    One paragraphR

   or=
    !One parag6aph.

     : Inmented more.
 m =
  Oneaph.

m =  (  ph.

     : Inmented more.
 m` Inden  ÚN10__cxxabivOne Ó
					+					  			