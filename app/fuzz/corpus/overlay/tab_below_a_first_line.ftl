m = a
    	x
