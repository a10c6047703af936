m=m =
    =
  										ÿ/				 =
  ~ On rm:  ÿM  =
  ~ O  =
  m =  um =
  	.	m 