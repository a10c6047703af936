m =þÿÿÿÿÿÿ pUUÿ            
  4.	@	m			ÿ            
  4.	@	m				 =
 	 =
 WWWWuXu=
   m   = e  