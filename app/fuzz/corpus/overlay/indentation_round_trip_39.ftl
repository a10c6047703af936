m =
   					§			araraph.

  ?    _si_c_type_in stones.
   in stones.
    stone.

 m =[   
   