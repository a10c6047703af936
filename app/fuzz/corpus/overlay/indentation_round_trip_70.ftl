    
    
  
fil= ÿÿÿÿÿÿÿÿ{a-e }
 uuu
	!“
m =
  $ Orefl=ai {-e }p	!“om =
    Onottÿÿÿÿÿ;ÿ{a-e }
 tÿÿÿÿÿÿ{a-e }
 tÿaÿÿÿÿaH`	s(K		e				 be.
		# ÿÿaÿÿÿÿ- 		.#   
# 