m =
  
   
  ‰  .mmm =“	o   .mm =“	o
	  o
m =
    O t


