m =tn0 ___			
			ÿÿ  Im =m
 =
   