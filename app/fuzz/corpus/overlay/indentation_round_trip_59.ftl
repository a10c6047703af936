m =
  @
 m =   One T

      :Tφί n = Twr 0ar   Ά T

        U0a
 r   Ά T

     
   U
n =:T
  n =															
n =:T
			 T Twr 0=:T
  r