m =
    O-
  !
  ! .
	    O-
  !
  ! .
	!“
     ao+
	!“o
	!“
      ao t

      Øšß“	o
	!“
     ao t


