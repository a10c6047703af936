m =
         O     Te.Š
  ®ard-3
			ÿÿ28e)6a80
# @b22lle
