m =
   i $1n ->  
 e =
    
 # §uuuuu
	!“ouu
	o
	 !“
	!“o%	! “