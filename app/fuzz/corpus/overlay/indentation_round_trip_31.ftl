m =
  m =
   $ Onore.
   
  7->-3
		 ã®ard-3
			ÿÿ28e)6a80
# @      $o     O