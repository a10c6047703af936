m =
    Onn\ parÿagbandedØmor=.m =
    One m =
    Om =
 m =ûph.
 									
    
 		—	  