m =
   				'	(=
  d #ÿ =0 
n =    .mmar¡˜=
   the     U
 î=t the  