m =							m =
   m m more.
  =
    One par		agraphR

   or=
	 			  