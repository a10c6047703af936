m=
 	
 	o  “!“ÿ       .mr =“	o
	 om .mmz =	  .mmz =“	o
	!“
     ao t1g9
