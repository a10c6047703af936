m =
   Ò O-
   Ò O-
   
 
   .mm =t:g9
  m. r =	o
	!“
m =
    O-
   
  Sÿÿþþ 	o
	!“
m =
   O-
   
 
  	  o