m =
    On    e] ->
   																										m =
  =
  	?	.	