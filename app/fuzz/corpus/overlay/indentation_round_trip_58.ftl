m =
    O-
     ao t:g0
   .om =ì	o
	! p@aot:gB
   .mm =ì	oú   .mmz= ì	o
	!ì
     ao t1g9
   .mr =ì	o
	  “êmz =ì	o
	!ì
     ao t1g9
