m =
  
   
    .mmm =“	o
   .mm =“	o
	!“
   )  
 om =
	 @slЫЫЫЫЫЫЫЫЫЫЫхяяяm o t


