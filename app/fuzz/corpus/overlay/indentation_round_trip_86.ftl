m =
    O-
     ao t:g0
   .om =“	o
	! p@:ot:gB
  z= “	o
	!“ößßß  !“ .mm =“	oœ   .mmz= “	o
	!“ößßß  ao t0g9
   .mr =“	o
	  o
	!“ößßß  ao t0g9
   .mr =“	o
	  .mmz =“	o
	!“
     ao t1g9
