mm =
  	  One paragrmore.
    
 =  One  =
    One paragrmore.
    
 =  One para¢more.
  $( ag=
  d #a$n   .mm =
  d #a$n $nme -paragrmore.
  $@ ag=
   .mm =
  d #a$n $nme ->
        