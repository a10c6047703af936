m =
  ÿÿÿÿe 'aragraph.

      Indent *[other] { $n } stones.
    
m =O#CC
le =
 ] { $n } stones.
    
m =O#CC
le =
 	!“oo
	!

   ë    U 
 				=O
