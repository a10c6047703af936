m =
   							m =
   					§																							¼																																									in stones															.
   	 s