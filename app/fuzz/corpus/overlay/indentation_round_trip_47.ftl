m =
   Ò    .mmm =“ o
 	 vmm =“	o
	!“
m =
    O-
   
  ·ß .m psTlour < .mmwwwwwwwwwwwwwwww =t:g8
   .mr =&	  o