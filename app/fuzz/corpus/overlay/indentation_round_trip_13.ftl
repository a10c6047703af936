m =
   i $n ->d16˜13bK
   

   -> $n ->
 					  e s