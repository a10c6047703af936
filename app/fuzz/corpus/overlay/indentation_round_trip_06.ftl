m =
 =
 				s n=JF u=Two
				s n=JF u=Two
