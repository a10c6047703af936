m =    One 						n																One
n =:T
  n = Twr 0=:T
  n = Twr 0ar   ¶ T

        U
n =:T
  n   
																										
n = ^wuo
