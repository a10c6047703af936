m =
    Onn\ parÿagbandented mor=.m =
    One m =
    Om =
 m =ûph.
   ph.
      Indented mor=.í =
    One m =
    Om =
 m =ûph.
   =
  									m = 
    
 ÿ  
   :á