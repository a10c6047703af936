m =
    One ? ->
  p$vm? ->
   
    pao t:g9
   .mm =“	o
	!“
 o
	        Ø
 0 
m  =    
     ²  O 
    pao t:n$vm? ->
  
    p t:g9
  m =“	o
	!“
         Øšß‘Ostone.


