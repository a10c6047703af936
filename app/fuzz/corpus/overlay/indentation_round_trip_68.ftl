m =   One par    T

      																																								 One par    T

																																					  U
n = T
    One par    T

       Onwr