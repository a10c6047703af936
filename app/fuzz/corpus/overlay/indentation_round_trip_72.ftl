m =
   Ò O-
   
    .mmm =“	o
   vmm    
    .mmm =“	o
   .mm =“	o
	!“
     ao t:g0
   .Mm =“	o
	! pao t:g9
   =“	o
	! pa!“
mmm =“	o
   vmm  
 .mmz =“	o
	!“
  	  o