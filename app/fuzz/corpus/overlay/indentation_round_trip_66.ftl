mmm =
  ú  One paragrmore.
    
 =   
#    { $nme ->
mm =*/ w One paragrmore.
    
 =   
	    s $nme ->
             e paragrmore.
    
 =   
#    { $nm