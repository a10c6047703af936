m =
 																		m =
  ( 							  [one]
m =
  ( One par
      ne]
m =
  ( Ont.
  
   =[o