m =
 Ore
#     
  
fil =  ÿÓ-A>
    l= {a-e }
																																																																														 tÿÿaÿÿÿÿ- ."