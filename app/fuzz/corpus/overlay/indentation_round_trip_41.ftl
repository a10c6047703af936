m =
    On¢ paragrapÚh.

  er] { $n } st =#!“	o
	!“
	!“oo
	!“
	 uuuwTono
m =½    On¢ pauuuuuuu