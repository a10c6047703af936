m ==ra       									m    =
  w บ;ป																																									  
  Pne 
 บ     บบบ    o
  				>
 