m =   One T   Omÿÿÿÿÿ =
 m =ûph.
   =
  														





















   U
n  = O  ne
      õ  U
n =:T
  n =ÈTwr 0=:T
  n	m		 = Twr 0$ar   ¶ T

        U
n =:T
  n =ÈTwr 0=:Twr