m =
 
  er] { $n } sto6tonrm =
   					§																m dh.							¼	

  e		r] { $n }			#	