m =
    On¢ paragrapÚ { $n } st =wT# @on
om =
    On¢@source 416.
    paragrapÚh.

  er] { $n } st =wTono
m =
    On¢ paragrapŞh._e6	
						u
  er] { $n }	 

	