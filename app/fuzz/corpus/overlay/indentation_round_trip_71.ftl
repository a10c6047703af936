m =
    Onm =
   																																																																																	e 
  J     One 
m  =        [o										 [ne paragraph.n

      I