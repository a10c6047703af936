m =   One T

        U
n  =   One ÿÿm =    Oh
 ~  
		ÿO