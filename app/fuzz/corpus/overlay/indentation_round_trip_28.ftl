m =    One pem =*[oth
    
		parabaphm =
    																
    				O$n