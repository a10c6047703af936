m =
    O-
   
    .mmm =“	o
  “	o
   .mm =“	¥
		5
	!“
         Øšß‘Ostone. .mmm =“.mm =“	o
	=“	o
	!“ao t


