m =
         O     Te
 ä.  ll, dort stä
   ll, dort s
         O     Te
 ä.  ll, dort stä
   ll, dort stehen all86a80
					#  e W## d4e6a8 
# tehen all8e6a80
#  e W## d4e6a8 
#  1C